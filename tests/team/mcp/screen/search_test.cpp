// The Search screen through the request handler: the first 20 ids in their order, cached rows and
// the rest apart, the query trimmed, capped and masked before it is echoed.
#include <gtest/gtest.h>

#include <string>

#include "screen_fixture.h"

namespace team_mcp_screen_search_test {

using screen_fixture::Screens;
using screen_fixture::ticket;

std::string tail() { return fmt::format(R"("screen":"search","fetchedAt":"{}"}})", screen_fixture::kFetchedAt); }

TEST(SearchScreen, ListsTheFirstTwentyIdsInTheirOrder) {
    Screens screens;
    std::vector<support::TicketText> tickets = {ticket(201, "Login fails", std::nullopt)};
    for (std::uint64_t id = 21; id <= 25; ++id) tickets.push_back(ticket(id));
    screens.tickets(tickets);
    const std::string row = R"({"id":201,"subject":"Login fails","project":"Web","status":"In progress","assignee":null})";
    struct Case {
        std::string arguments;
        std::string expected;
    };
    const Case cases[] = {
        {R"({"view":{"query":"  login  ","kind":"search","ids":[999,201,201],"zzz":1}})",
         R"(value {"query":"login","tickets":[)" + row + "," + row + R"(],"notCached":[999],)" + tail()},
        {R"([{"query":"  login  ","kind":"search","ids":[999,201,201],"zzz":1}])",
         R"(value {"query":"login","tickets":[)" + row + "," + row + R"(],"notCached":[999],)" + tail()},
        {R"({"view":{"kind":"search"}})", R"(value {"query":"","tickets":[],"notCached":[],)" + tail()},
        {R"({"view":{"kind":"search","query":" \u3000\t "}})", R"(value {"query":"","tickets":[],"notCached":[],)" + tail()},
        // 25 ids: the 21st to 25th, cached, are nowhere.
        {R"({"view":{"kind":"search","ids":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25]}})",
         R"(value {"query":"","tickets":[],"notCached":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20],)" + tail()},
        {R"({"view":{"kind":"search","query":"  password: Secr3tX9  ","ids":[]}})",
         R"(value {"query":"password: [password]","tickets":[],"notCached":[],)" + tail()},
    };
    for (const Case& c : cases) EXPECT_EQ(screens.on_screen(c.arguments), c.expected) << c.arguments;
}

// Masked whole, then cut at the last word that ends within 1000 characters, "…" after it; a single
// word longer than that keeps nothing, since a cut inside it could leave half a name or number.
TEST(SearchScreen, EchoesAHugeQueryCutAtAWordWithinAThousandCharacters) {
    const Screens screens;
    std::string words = "  ";
    for (int i = 0; i < 1 << 17; ++i) words += "żżżżżżżżż ";  // 10 characters, 19 bytes
    const json::Value answer = screens.answer(R"({"kind":"search","query":")" + words + R"("})");
    ASSERT_TRUE(answer.is_object()) << json::dump(answer).substr(0, 200);
    EXPECT_EQ(answer.find("query")->as_string(), words.substr(2, 100 * 19 - 1) + "…");

    std::string word = "  ";
    for (int i = 0; i < 1 << 20; ++i) word += "ż";
    EXPECT_EQ(screens.answer(R"({"kind":"search","query":")" + word + R"("})").find("query")->as_string(), "…");
}

TEST(SearchScreen, AssigneesThroughTheMask) {
    Screens screens;
    auto outside = ticket(203, "Outside", 30);
    outside.assignee_name = "Marek Wolny";
    auto stranger = ticket(204, "Stranger", 31);
    stranger.assignee_name = "Zofia Obca";
    auto mine = ticket(202, "Mine", 12);
    mine.assignee_name = "Ewa Lis";
    screens.tickets({ticket(201, "Anna's", screen_fixture::kAnna), mine, outside, stranger, ticket(205, "Nobody's", std::nullopt)});
    const std::string view = R"({"kind":"search","ids":[201,202,203,204,205]})";
    const auto assignees = [&] {
        const json::Value answer = screens.answer(view);
        if (answer.find("tickets") == nullptr) return screens.view(view);
        std::string out;
        for (const json::Value& row : answer.find("tickets")->as_array()) out += json::dump(*row.find("assignee")) + " ";
        return out;
    };
    // Masked: a teammate by pseudonym, the user as "the user", people off the team whom the cache
    // names by pseudonym; no assignee as null.
    EXPECT_EQ(assignees(), R"("Person-1" "the user" "Person-4" "Person-5" null )");
    screens.level("full");
    EXPECT_EQ(assignees(), R"("Anna Nowak" "Ewa Lis" "Marek Wolny" "Zofia Obca" null )");
}

}  // namespace

namespace team_mcp_screen_search_test {

// A guess typed into a query is masked as a value of the agent's own: it never comes back under the
// number of the value the server hid, right or wrong, while the placeholders it copied stay.
TEST(SearchScreen, TheEchoNumbersNoGuessAsTheHiddenValue) {
    Screens screens;
    screens.tickets({ticket(201, "Call tel. 601234567 or PESEL 44051401359", std::nullopt)});
    const json::Value shown = screens.answer(R"({"kind":"search","ids":[201]})");
    EXPECT_EQ(shown.find("tickets")->as_array().front().find("subject")->as_string(), "Call tel. [phone 1] or PESEL [pesel 1]");
    struct Case {
        std::string query;
        std::string echoed;
    };
    const Case cases[] = {
        {"tel. 600000003 tel. 601234567", "tel. [phone] tel. [phone]"},
        {"601 234 567", "[phone]"},
        {"PESEL 44051401359 or 02070803628", "PESEL [pesel] or [pesel]"},
        {"tel. [phone 1] [pesel 1] [phone 7]", "tel. [phone 1] [pesel 1] [phone 7]"},
        {"[phone 1] tel. 601234567", "[phone 1] tel. [phone]"},
    };
    for (const Case& c : cases) {
        const json::Value answer = screens.answer(fmt::format(R"({{"kind":"search","query":"{}"}})", c.query));
        EXPECT_EQ(answer.find("query")->as_string(), c.echoed) << c.query;
    }
    // The Stash screen echoes its search text alike.
    const json::Value stash = screens.answer(R"({"kind":"stash","query":"tel. 601234567 [phone 1]"})");
    EXPECT_EQ(stash.find("query")->as_string(), "tel. [phone] [phone 1]");
}

}  // namespace team_mcp_screen_search_test
