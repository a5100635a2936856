// Names, logins and secrets by the paths beside the ticket tool: the Stuck rows' nudges, comment
// excerpts and activity texts, the roadmap's people, the Notes search, the echoed query, user ids in
// a screen description, a repeated level in agents.json and two shapes of the secret scanner. Each
// case runs through the request handler at every level it applies to: the real value is absent,
// the placeholder or pseudonym stands in its place, and the text around it stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/json/value.h"
#include "core/json/writer.h"
#include "team/mcp/screen/screen_fixture.h"

namespace team_mcp_privacy_paths_test {

using screen_fixture::kAnna;
using screen_fixture::kNow;
using screen_fixture::kPiotr;
using screen_fixture::Screens;
using screen_fixture::ticket;

constexpr std::uint64_t kMarek = 30;  // in the lookups, off the team

// Anna's login is all digits.
constexpr std::string_view kTeam =
    R"({"projects":[1],"people":[{"id":7,"name":"Anna Nowak","login":"100234"},{"id":8,"name":"Piotr Zielinski","login":"pzielinski"}]})";

// Comments whose secret only the note's structure names, and the plain one the excerpts cut.
const std::vector<std::string>& comments() {
    static const std::vector<std::string> kComments = {
        "<table><tr><th>Login</th><th>Hasło</th></tr><tr><td>jan</td><td>Tb1Pass9x</td></tr></table>",
        "<p>Hasło:</p>\n<p>Adj4cent9x</p>",
        "<p>Hasło:</p>\n<p>&nbsp;</p>\n<p>Zima2024x</p>",
    };
    return kComments;
}

std::string quoted(std::string_view text) { return json::dump(json::Value(std::string(text))); }

// A journal with a note, by a user, on Tuesday of the fixed week.
std::string noted(std::uint64_t id, std::uint64_t user, std::string_view name, std::string_view note) {
    return fmt::format(R"({{"id":{},"user":{{"id":{},"name":"{}"}},"created_on":"2026-03-03T1{}:00:00Z","notes":{},"details":[]}})",
                       id, user, name, id % 10, quoted(note));
}

// Anna's stuck tickets, each subject starting with a number; a ticket of Piotr's that Anna and
// Marek commented on; the roadmap's people with numbers beside their names; a note with secrets.
void set_up(Screens& screens) {
    const auto quiet = [](std::uint64_t id, std::string subject) {
        auto out = ticket(id, std::move(subject), kAnna);
        out.created_on = "2026-02-17T09:00:00Z";
        return out;
    };
    auto due = quiet(205, "501 234 567 pilne");
    due.created_on = "2026-03-03T09:00:00Z";
    due.due = "2026-03-05";
    auto commented = ticket(301, "Deploy", kPiotr);
    commented.created_on = "2026-03-03T08:00:00Z";
    std::string journals;
    for (std::size_t n = 0; n < comments().size(); ++n) {
        journals += (journals.empty() ? "" : ",") + noted(3010 + n, kAnna, "Anna Nowak", comments()[n]) + "," +
                    noted(3020 + n, kMarek, "Marek Wolny", comments()[n]);
    }
    commented.journals = "[" + journals + "]";
    screens.tickets({quiet(201, "605 678 912 oddzwonić"), quiet(202, "tel. 22 123 45 67 centrala"),
                     quiet(203, "4111 1111 1111 1111 karta"), quiet(204, "61 1090 1014 0000 0712 1981 2874 przelew"), due,
                     commented});
    screens.team(kTeam);
    screens.write(screens.data() / "roadmap.json",
                  R"({"columns":[{"key":"s1","label":"S1","later":false}],"current":"s1","teams":["Web"],"rows":[)"
                  R"({"id":"r1","team":"Web","title":"Launch","pm":"Anna Nowak tel. 605 678 912","pmBackup":"Piotr Zielinski 44051401359"}]})");
    screens.write(screens.data() / "notes.json",
                  R"({"201":{"text":"hasło: zaq12wsx, PESEL 44051401359, Piotr Zielinski","updatedAt":"2026-03-03T10:00:00Z"}})");
}

// One tools/call in a fresh process at the fixed now, as one line.
std::string call(const Screens& screens, std::string_view tool, std::string_view arguments) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    testing_harness::Harness harness(screens.data(), screens.shared(), kNow);
    return harness.call(tool, arguments);
}

struct Case {
    std::string what;
    std::vector<std::string_view> levels;
    std::string_view tool;
    std::string arguments;             // "{}" with "%person%" for the level's id of Marek (off the team) or Anna
    std::vector<std::string> absent;
    std::vector<std::string> shown;    // each in the answer, in this order
    bool nudges = false;               // each nudge holds "#<id> " and its row's subject as shown
};

constexpr std::string_view kAll[] = {"full", "noPeople", "metadata"};
const std::vector<std::string_view> kEvery(std::begin(kAll), std::end(kAll));
const std::vector<std::string_view> kMasked = {"noPeople", "metadata"};
const std::vector<std::string_view> kTexts = {"full", "noPeople"};

// The numbers of the stuck subjects: absent from every answer, at every level.
const std::vector<std::string> kNumbers = {"678 912", "123 45 67", "1111 1111", "1090 1014", "234 567"};

// Where the stuck subjects' numbers stand in the answers.
const std::vector<std::string> kPlaceholders = {"[phone ", "[card ", "[iban "};

// A search text of `filler` characters, one word break in the middle, then the tail.
std::string query_of(std::size_t filler, std::string_view tail) {
    std::string out(filler, 'y');
    out[filler / 2] = ' ';
    return out + std::string(tail);
}

const std::vector<Case>& cases() {
    const std::vector<std::string> excerpt_secrets = {"Tb1Pass9x", "Adj4cent9x", "Zima2024x"};
    const std::vector<std::string> excerpts = {"Login Hasło jan [password]", "Hasło: [password]", "Hasło: [password]"};
    static const std::vector<Case> kCases = {
        // 1, 4: nudges and due nudges of Stuck rows; a login of digits in the mention.
        {"team_stuck", kEvery, "team_stuck", "{}", kNumbers, kPlaceholders, true},
        {"the Stuck screen", kEvery, "on_screen", R"({"view":{"kind":"stuck"}})", kNumbers, kPlaceholders, true},
        {"person's stuck rows", kEvery, "person", R"({"personId":%anna%})", kNumbers, kPlaceholders, true},
        {"the Daily person page", kEvery, "on_screen", R"({"view":{"kind":"standup","personId":%anna%}})", kNumbers,
         kPlaceholders, true},
        {"a login of digits in a nudge", kMasked, "team_stuck", "{}", {"100234"}, {R"("nudge":"@Person-1 #20)"}},
        {"a login of digits on the Stuck screen", kMasked, "on_screen", R"({"view":{"kind":"stuck"}})", {"100234"},
         {R"("nudge":"@Person-1 #20)"}},

        // 2: comment excerpts and activity texts, masked as the ticket shows the note.
        {"person's comment excerpts", kTexts, "person", R"({"personId":%marek%})", excerpt_secrets, excerpts},
        {"moved_this_week's activity", kTexts, "moved_this_week", R"({"range":"thisWeek"})", excerpt_secrets, excerpts},
        {"the Moved screen", kTexts, "on_screen", R"({"view":{"kind":"moved","range":"thisWeek"}})", excerpt_secrets,
         excerpts},
        {"the Daily page's activity", kTexts, "on_screen", R"({"view":{"kind":"standup","personId":%piotr%}})",
         excerpt_secrets, {"Login Hasło jan [password]"}},

        // 3: the roadmap's people at level full: names as written, numbers masked.
        {"roadmap pm and pmBackup", {"full"}, "on_screen", R"({"view":{"kind":"roadmap"}})", {"678 912", "44051401359"},
         {R"("pm":"Anna Nowak tel. [phone 1]")", R"("pmBackup":"Piotr Zielinski [pesel 1]")"}},
        {"roadmap pm and pmBackup", kMasked, "on_screen", R"({"view":{"kind":"roadmap"}})",
         {"678 912", "44051401359", "Nowak", "Zielinski"}, {R"("title":"Launch")"}},

        // 5: the Notes search looks at the texts with their secrets masked.
        {"the Notes search for a password's start", kEvery, "on_screen",
         R"({"view":{"kind":"notes","who":"all","query":"zaq12"}})", {"zaq12", "issueId"}, {R"("notes":[])"}},
        {"the Notes search for a number's first digits", kEvery, "on_screen",
         R"({"view":{"kind":"notes","who":"all","query":"4405"}})", {"44051401359", "issueId"}, {R"("notes":[])"}},
        {"the Notes search for a placeholder", kTexts, "on_screen",
         R"({"view":{"kind":"notes","who":"all","query":"[password]"}})", {"zaq12"},
         {R"("issueId":201)", R"("text":"hasło: [password], PESEL [pesel 1], )"}},
        {"the Notes search for a name", {"full"}, "on_screen",
         R"({"view":{"kind":"notes","who":"all","query":"Zielinski"}})", {"zaq12"}, {R"("issueId":201)"}},

        // 6: the query echo is masked, then cut at a word.
        {"the Search screen's query", kMasked, "on_screen",
         R"({"view":{"kind":"search","query":")" + query_of(990, " Anna Nowak i Piotr") + R"(","ids":[]}})",
         {"Nowa", "Anna", "Piotr"}, {R"(y Person-1…")"}},
        {"the Stash screen's query", kMasked, "on_screen",
         R"({"view":{"kind":"stash","query":")" + query_of(990, " Anna Nowak i Piotr") + R"("}})",
         {"Nowa", "Anna", "Piotr"}, {R"(y Person-1…")"}},
        {"a query with a number across the cut", kEvery, "on_screen",
         R"({"view":{"kind":"search","query":")" + query_of(994, " 605 678 912 dalej") + R"(","ids":[]}})",
         {"678", "[phone"}, {R"(y…")"}},
        {"a query with a number", kEvery, "on_screen",
         R"({"view":{"kind":"search","query":")" + query_of(20, " 605 678 912 dalej") + R"(","ids":[]}})", {"678"},
         {R"(y [phone] dalej")"}},

        // 7: user ids in a screen description while people are masked.
        {"the Daily page of a user id", kMasked, "on_screen", R"({"view":{"kind":"standup","personId":7}})", {"Anna"},
         {"tool error: Use the Person-<number> id from the read tools."}},
        {"the notes of a user id", kMasked, "on_screen", R"({"view":{"kind":"notes","who":7}})", {"Anna"},
         {"tool error: Use the Person-<number> id from the read tools."}},
        {"a Stuck cell of a user id", kMasked, "on_screen", R"({"view":{"kind":"stuck","cell":{"personId":7}}})",
         {"Anna"}, {"tool error: Use the Person-<number> id from the read tools."}},
        {"the Daily page of a user id", {"full"}, "on_screen", R"({"view":{"kind":"standup","personId":7}})", {},
         {"value {", "Anna Nowak"}},
    };
    return kCases;
}

// Marek's and Anna's ids as the level lets the agent give them.
std::string with_people(std::string arguments, std::string_view level) {
    const bool full = level == "full";
    for (const auto& [mark, id, pseudonym] : {std::tuple{std::string("%marek%"), kMarek, std::string("\"Person-4\"")},
                                             std::tuple{std::string("%anna%"), kAnna, std::string("\"Person-1\"")},
                                             std::tuple{std::string("%piotr%"), kPiotr, std::string("\"Person-2\"")}}) {
        for (std::size_t at = arguments.find(mark); at != std::string::npos; at = arguments.find(mark)) {
            arguments.replace(at, mark.size(), full ? std::to_string(id) : pseudonym);
        }
    }
    return arguments;
}

// Every object with a nudge: the nudge holds "#<id> " and the subject as the row shows it (on the
// row itself or its ticket), so both show the same placeholder. Returns how many there were.
std::size_t paired(const std::string& where, const json::Value& value) {
    std::size_t count = 0;
    if (value.is_array()) {
        for (const json::Value& item : value.as_array()) count += paired(where, item);
    }
    if (!value.is_object()) return count;
    for (const json::Member& member : value.as_object()) count += paired(where, member.value);
    const json::Value* nudge = value.find("nudge");
    if (nudge == nullptr || !nudge->is_string()) return count;
    const json::Value* ticket = value.find("ticket");
    const json::Value& row = ticket && ticket->is_object() ? *ticket : value;
    const json::Value* subject = row.find("subject");
    const json::Value* id = row.find("id");
    if (id == nullptr) id = value.find("issueId");
    EXPECT_TRUE(subject && id) << where << ": " << json::dump(value);
    if (!subject || !id) return count;
    EXPECT_NE(nudge->as_string().find("#" + json::dump(*id) + " " + subject->as_string()), std::string::npos)
        << where << ": " << json::dump(value);
    return count + 1;
}

std::size_t paired_nudges(const std::string& what, std::string_view level, const std::string& answer) {
    if (!answer.starts_with("value ")) return 0;
    const auto value = json::parse(answer.substr(6));
    if (!value) return 0;
    return paired(what + " at " + std::string(level), *value);
}

TEST(PrivacyPaths, NoRealValueReachesTheAgentAtAnyLevel) {
    Screens screens;
    set_up(screens);
    for (const Case& c : cases()) {
        for (const std::string_view level : c.levels) {
            screens.level(level);
            const std::string answer = call(screens, c.tool, with_people(c.arguments, level));
            for (const std::string& value : c.absent) {
                EXPECT_EQ(answer.find(value), std::string::npos) << c.what << " at " << level << ", " << value << ": " << answer;
            }
            if (c.nudges) {
                EXPECT_GE(paired_nudges(c.what, level, answer), 1u) << c.what << " at " << level << ": " << answer;
            }
            std::size_t from = 0;
            for (const std::string& expected : c.shown) {
                const std::size_t at = answer.find(expected, from);
                EXPECT_NE(at, std::string::npos) << c.what << " at " << level << ", " << expected << ": " << answer;
                if (at != std::string::npos) from = at + expected.size();
            }
        }
    }
}

// A repeated "level" fails the whole read, so every tool family answers at noPeople: the read tools,
// the team tools, the screens and the proposal tools.
TEST(PrivacyPaths, ARepeatedLevelKeyMasksPeopleInEveryToolFamily) {
    struct Family {
        std::string_view tool;
        std::string arguments;
        std::string shown;  // at noPeople
    };
    const Family families[] = {
        {"ticket", R"({"id":301})", R"("assignee":"Person-2")"},
        {"person", R"({"personId":"Person-1"})", R"("person":"Person-1")"},
        {"team_stuck", "{}", R"("person":"Person-1")"},
        {"team_load", "{}", R"("Person-1")"},
        {"moved_this_week", R"({"range":"thisWeek"})", R"("Person-1")"},
        {"on_screen", R"({"view":{"kind":"stuck"}})", R"("Person-1")"},
        {"on_screen", R"({"view":{"kind":"standup","personId":7}})", "tool error: Use the Person-<number> id from the read tools."},
        {"propose_hand_off", R"({"issueId":301,"assigneeId":7,"why":"x"})", "Use the Person-<number> id from the read tools."},
    };
    for (const std::string_view text : {R"({"level": "metadata", "level": "full"})", R"({"level": "full", "level": "full"})"}) {
        Screens screens;
        set_up(screens);
        screens.write(screens.data() / "agents.json", text);
        for (const Family& family : families) {
            const std::string answer = call(screens, family.tool, family.arguments);
            EXPECT_NE(answer.find(family.shown), std::string::npos) << text << ", " << family.tool << ": " << answer;
            EXPECT_EQ(answer.find("Anna Nowak"), std::string::npos) << text << ", " << family.tool << ": " << answer;
            EXPECT_EQ(answer.find("Zielinski"), std::string::npos) << text << ", " << family.tool << ": " << answer;
        }
        // noPeople, not metadata: the texts still show.
        EXPECT_NE(call(screens, "ticket", R"({"id":301})").find(R"("comments":[{)"), std::string::npos) << text;
    }
}

// The two scanner shapes through the ticket tool: a password in the paragraph right after its
// label, and an identifier element that is no secret.
TEST(PrivacyPaths, ScannerShapesThroughTheTicketTool) {
    struct Shape {
        std::string html;
        std::vector<std::string> absent;
        std::string shown;
    };
    const Shape shapes[] = {
        {"<p>Hasło:</p>\n<p>Adj4cent9x</p>", {"Adj4cent9x"}, "<p>Hasło:</p>\n<p>[password]</p>"},
        {"<pre><code>&lt;UserSecretsId&gt;79a3edd0-2092-40a2-a04d-dcb46d5ca9ed&lt;/UserSecretsId&gt;</code></pre>",
         {"[secret", "[password"}, "&lt;UserSecretsId&gt;79a3edd0-2092-40a2-a04d-dcb46d5ca9ed&lt;/UserSecretsId&gt;"},
    };
    for (const Shape& shape : shapes) {
        Screens screens;
        auto one = ticket(401, "Shape", kAnna);
        one.journals = "[" + noted(4010, kPiotr, "Piotr Zielinski", shape.html) + "]";
        screens.tickets({one});
        for (const std::string_view level : {"full", "noPeople"}) {
            screens.level(level);
            const json::Value answer = [&] {
                const testing_clock::Zone zone(testing_clock::kWarsaw);
                testing_harness::Harness harness(screens.data(), screens.shared(), kNow);
                return harness.answer("ticket", R"({"id":401})");
            }();
            const json::Value* value = answer.find("result")->find("structuredContent");
            ASSERT_NE(value, nullptr) << json::dump(answer);
            const std::string html = value->find("comments")->as_array().front().find("html")->as_string();
            for (const std::string& text : shape.absent) EXPECT_EQ(html.find(text), std::string::npos) << level << ": " << html;
            EXPECT_NE(html.find(shape.shown), std::string::npos) << level << ": " << html;
        }
    }
}

}  // namespace
