// The road every screen shares, through the request handler: the checks before the view, the
// view's unmasking and reading, the dispatch, `screen` and `fetchedAt` last, and that a screen
// call changes no file but pseudonyms.json.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_fixture.h"

namespace team_mcp_screen_on_screen_test {

using screen_fixture::Screens;

// Sends argument records to the on_screen tool and compares what comes back, as one string or as
// parsed JSON. The string starts with "value" for an answer, "tool error:" for a refusal the agent
// can act on and "rpc -32602:" for arguments that do not read. on_screen() takes the whole
// argument record, while view() and answer() take just the view. Together the tests fix the order
// of the checks: unknown arguments, the connection, the sync, a missing view, then the view
// itself.
constexpr std::string_view kNotAView = "tool error: The view is not one Velmora shows: ";

TEST(OnScreen, RefusesWhatIsNoScreen) {
    const Screens screens;
    struct Case {
        std::string_view arguments;
        std::string expected;
    };
    const std::string kinds =
        "`stuck`, `moved`, `standup`, `history`, `roadmap`, `notes`, `stash`, `time`, `plan`, `search`, `proposals`, `team`";
    // An unknown argument is refused before the view is looked at, so it wins over a null view and
    // spoils a good one. Kinds and sections match exactly, which is why "Plan" and " plan" both
    // fail, and a view passed as JSON text is not parsed a second time. 2026-02-30 has the right
    // form but is no day. The standup answer runs from 23:00 UTC on the 2nd to 23:00 UTC on the
    // 4th, which in Warsaw's winter time is midnight to midnight over 3 and 4 March.
    const Case cases[] = {
        {R"({})", "tool error: No screen was given. Pass view, the screen and its filters as the hand-off prompt names them."},
        {R"({"view":null})", "tool error: No screen was given. Pass view, the screen and its filters as the hand-off prompt names them."},
        {R"({"view":{"kind":"team","section":"look"},"x":1})", "rpc -32602: Invalid params: unknown field `x`, expected `view`"},
        {R"({"view":null,"x":1})", "rpc -32602: Invalid params: unknown field `x`, expected `view`"},
        {R"({"x":1})", "rpc -32602: Invalid params: unknown field `x`, expected `view`"},
        {R"({"view":{"kind":"Plan"}})", std::string(kNotAView) + "unknown variant `Plan`, expected one of " + kinds},
        {R"({"view":{"kind":" plan"}})", std::string(kNotAView) + "unknown variant ` plan`, expected one of " + kinds},
        {R"({"view":8})", std::string(kNotAView) + "invalid type: integer `8`, expected internally tagged enum View"},
        {R"({"view":{"kind":"moved"}})", std::string(kNotAView) + "missing field `range`"},
        {R"({"view":{"kind":"moved","step":"1"}})", std::string(kNotAView) + R"(invalid type: string "1", expected u32)"},
        {R"({"view":"{\"kind\":\"plan\"}"})",
         std::string(kNotAView) + R"(invalid type: string "{\"kind\":\"plan\"}", expected internally tagged enum View)"},
        {R"({"view":["stuck"]})", std::string(kNotAView) + "invalid length 1, expected struct Stuck with 2 elements"},
        {R"({"view":{"kind":"time","monday":"2026-02-30"}})",
         std::string(kNotAView) + R"(invalid value: string "2026-02-30", expected a date (YYYY-MM-DD))"},
        {R"({"view":{"kind":"notes","who":"the user"}})", std::string(kNotAView) + "data did not match any variant of untagged enum Who"},
        {R"({"view":{"kind":"team","section":"Look"}})",
         std::string(kNotAView) + "unknown variant `Look`, expected one of `start`, `time`, `people`, `work`, `agents`, `look`, `account`"},
        // The pseudonyms at the three places that hold a person, in the Mask's words.
        {R"({"view":{"kind":"notes","who":"Person-99"}})", "tool error: Person-99 is not known to Velmora."},
        {R"({"view":{"kind":"notes","who":"Person-3x"}})", "tool error: Use the Person-<number> id from the read tools."},
        {R"({"view":{"kind":"standup","personId":"Person-99"}})", "tool error: Person-99 is not known to Velmora."},
        {R"({"view":{"kind":"stuck","cell":{"personId":"Person-99"}}})", "tool error: Person-99 is not known to Velmora."},
        // A person turned back into a user id reads.
        {R"({"view":{"kind":"standup","personId":"Person-1"}})",
         R"(value {"person":{"personId":"Person-1","person":"Person-1"},"from":"2026-03-02T23:00:00Z","to":"2026-03-04T23:00:00Z",)"
         R"("tickets":[],"ticketsMore":0,"stuck":[],"stuckMore":0,"load":{"now":0,"usual":null},"screen":"standup",)"
         R"("fetchedAt":"2026-03-04T08:00:00Z"})"},
        {R"({"view":{"kind":"notes","who":"Person-2"}})",
         R"(value {"notes":[],"notesMore":0,"screen":"notes","fetchedAt":"2026-03-04T08:00:00Z"})"},
        {R"({"view":{"kind":"stuck","cell":{"personId":"Person-0"}}})",
         R"(value {"rows":[],"more":0,"total":0,"screen":"stuck","fetchedAt":"2026-03-04T08:00:00Z"})"},
    };
    // The arguments are printed on a mismatch, since many cases share their expected text.
    for (const Case& c : cases) EXPECT_EQ(screens.on_screen(c.arguments), c.expected) << c.arguments;
}

TEST(OnScreen, ChecksTheConnectionAndTheSyncFirst) {
    Screens screens;
    // Without this file the connection message has to win over a missing view and over a kind that
    // does not exist; both would otherwise get messages of their own.
    std::filesystem::remove(screens.shared() / "instance.json");
    EXPECT_EQ(screens.on_screen("{}"), "tool error: Velmora is not connected to an Easy8 server. Open Velmora and connect it.");
    EXPECT_EQ(screens.view(R"({"kind":"nothing"})"), "tool error: Velmora is not connected to an Easy8 server. Open Velmora and connect it.");
    // An argument record that does not read is refused before any file is read, connected or not.
    EXPECT_EQ(screens.on_screen(R"({"view":null,"x":1})"), "rpc -32602: Invalid params: unknown field `x`, expected `view`");

    screens.write(screens.shared() / "instance.json", R"({"url":"https://pm.example","kind":"easy8"})");
    // A cache file with the server's address and an empty ticket list does not count as synced.
    // The empty arguments show that this check, too, comes before the one for a missing view.
    screens.write(screens.data() / "cache.json", R"({"baseUrl":"https://pm.example","issues":{}})");
    EXPECT_EQ(screens.on_screen("{}"), "tool error: Velmora has not synced yet. Open Velmora once and try again.");
}

TEST(OnScreen, EndsWithScreenAndFetchedAt) {
    const Screens screens;
    const json::Value answer = screens.answer(R"({"kind":"search","ids":[1]})");
    ASSERT_TRUE(answer.is_object());
    const json::Object& members = answer.as_object();
    // The size is unsigned, so with fewer than two members the subtraction below would wrap round
    // and index far outside the list.
    ASSERT_GE(members.size(), 2u);
    EXPECT_EQ(members[members.size() - 2].key, "screen");
    EXPECT_EQ(members[members.size() - 2].value, json::Value("search"));
    EXPECT_EQ(members.back().key, "fetchedAt");
    EXPECT_EQ(members.back().value, json::Value(screen_fixture::kFetchedAt));
}

TEST(OnScreen, EveryKindIsBuilt) {
    const Screens screens;
    // Beside each kind stand the fields it can't be read without; moved, for one, is refused when
    // its range is missing. Kinds with {} have to build from the kind alone.
    const std::vector<std::pair<std::string_view, std::string_view>> kinds = {
        {"stuck", "{}"},     {"moved", R"({"range":"today"})"}, {"standup", "{}"}, {"history", "{}"},
        {"roadmap", "{}"},   {"notes", R"({"who":"all"})"},      {"stash", "{}"},   {"plan", "{}"},
        {"proposals", "{}"}, {"search", R"({"ids":[1]})"},       {"team", R"({"section":"start"})"},
    };
    for (const auto& [kind, fields] : kinds) {
        json::Value view = *json::parse(fields);
        // The kind joins the row's own fields, so {"range":"today"} becomes a complete moved view.
        view.set("kind", json::Value(kind));
        const json::Value answer = screens.answer(json::dump(view));
        // A refusal is not an object, and stopping here keeps the next line from following a null
        // pointer.
        ASSERT_TRUE(answer.is_object()) << kind << " " << json::dump(answer);
        EXPECT_EQ(*answer.find("screen"), json::Value(kind));
    }
}

TEST(OnScreen, ChangesNoFileButThePseudonyms) {
    Screens screens;
    // The name in the subject gives the masking something to replace, as no level is set and
    // people are masked.
    screens.tickets({screen_fixture::ticket(201, "Login fails for Anna Nowak")});
    screens.write(screens.data() / "team.json", R"({"projects":[1],"backlog":[201],"people":[{"id":7,"name":"Anna Nowak","login":"anowak"}]})");
    // Taken after the setup and before the first call, so whatever differs at the end was changed
    // by a call.
    const auto before = screens.files();
    // The last view names an unknown pseudonym and is refused; a refused call must leave the files
    // alone as well. Of the two ids searched for, only 201 is a ticket written here.
    for (const std::string_view view : {R"({"kind":"team","section":"start"})", R"({"kind":"search","query":"x","ids":[201,5]})",
                                        R"({"kind":"notes","who":"Person-99"})"}) {
        const std::string answer = screens.view(view);
        // What the answers say is not the point here, only that each call gave one.
        EXPECT_FALSE(answer.empty()) << view;
    }
    EXPECT_EQ(screens.files(), before);
    EXPECT_TRUE(std::filesystem::exists(screens.data() / "pseudonyms.json"));
}

}  // namespace
