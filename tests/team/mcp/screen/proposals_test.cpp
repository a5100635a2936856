// The Proposals screen through the request handler: the proposals tool's answer with its pending
// list cut by the budget, then the count left out and the proposal the user has open, on one read
// of cache.json; the tool's errors unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_fixture.h"
#ifdef __linux__
#include "helpers/file_opens.h"
#endif

namespace team_mcp_screen_proposals_test {

using screen_fixture::Screens;

// Joins the member names in the order the object holds them, each followed by a space, so one
// string comparison checks which keys are present and their order. The expected text therefore
// ends in a space too.
std::string keys(const json::Value& answer) {
    std::string out;
    for (const json::Member& member : answer.as_object()) out += member.key + " ";
    return out;
}

// `count` pending time entries of the agent on ticket 203.
std::string pending(int count) {
    std::string list;
    for (int id = 1; id <= count; ++id) {
        list += fmt::format(R"({}{{"id":{},"createdAt":"2026-03-03T08:00:00Z","source":"agent","issueId":203,"subject":"Export",)"
                            R"("why":"Worked on it","kind":"logTime","hours":2,"spentOn":"2026-03-03","comment":"Fixed the filter",)"
                            R"("masked":{{"why":"Worked on it","comment":"Fixed the filter"}}}})",
                            id > 1 ? "," : "", id);
    }
    // `next` is one past the last id: 31 entries take ids 1 to 31 and leave 32. With a count of 0
    // the list is empty and `next` is 1.
    return fmt::format(R"({{"next":{},"list":[{}]}})", count + 1, list);
}

TEST(ProposalsScreen, TheToolsAnswerCutWithViewingLast) {
    Screens screens;
    screens.tickets({screen_fixture::ticket(203, "Fix export filter")});
#ifdef __linux__
    // Starts after the fixture has written cache.json and before the first call, so the count
    // covers the answer alone.
    testing_files::FileOpens opens(screens.data(), "cache.json");
    ASSERT_TRUE(opens.ok());
#endif
    const json::Value empty = screens.answer(R"({"kind":"proposals","viewing":12})");
    // The streamed `view` call runs only when the assertion fails, so on success it adds no second
    // read of cache.json to the count below.
    ASSERT_TRUE(empty.is_object()) << screens.view(R"({"kind":"proposals","viewing":12})");
#ifdef __linux__
    // Taken before the later calls, each of which builds a harness of its own.
    EXPECT_EQ(opens.take(), 1);
#endif
    EXPECT_EQ(keys(empty), "fetchedAt language proposals history proposalsMore viewing screen ");
    EXPECT_EQ(json::dump(*empty.find("fetchedAt")), fmt::format(R"("{}")", screen_fixture::kFetchedAt));
    EXPECT_EQ(json::dump(*empty.find("language")), R"("en")");
    EXPECT_EQ(json::dump(*empty.find("proposals")), "[]");
    EXPECT_EQ(empty.find("proposalsMore")->as_u64(), 0u);
    // The number given comes back even though no proposal 12 is pending.
    EXPECT_EQ(empty.find("viewing")->as_u64(), 12u);
    // Without `viewing` in the request the key is still there, holding null.
    EXPECT_TRUE(screens.answer(R"({"kind":"proposals"})").find("viewing")->is_null());

    // 31 short entries, one more than the answer is expected to show: 30 listed and 1 counted in
    // `proposalsMore`.
    screens.write(screens.shared() / "proposals.json", pending(31));
    const json::Value many = screens.answer(R"({"kind":"proposals","viewing":31})");
    ASSERT_TRUE(many.is_object());
    EXPECT_EQ(many.find("proposals")->as_array().size(), 30u);
    EXPECT_EQ(many.find("proposalsMore")->as_u64(), 1u);
    // The list still starts at id 1, so the cut spares the front.
    EXPECT_EQ(many.find("proposals")->as_array()[0].find("id")->as_u64(), 1u);
    EXPECT_EQ(keys(many), "fetchedAt language proposals history proposalsMore viewing screen ");
}

TEST(ProposalsScreen, HistoryAndRatiosAreNeverCut) {
    Screens screens;
    screens.level("full");
    std::string entries;
    // Three answered estimates: a history of that kind.
    for (int i = 0; i < 3; ++i) {
        entries += fmt::format(R"({}{{"feature":"proposal","kind":"estimate","outcome":"accepted","issueId":203,"value":2,)"
                               R"("at":"2026-03-02T10:00:00+01:00"}})",
                               i ? "," : "");
    }
    screens.write(screens.shared() / "signals.json", R"({"version":1,"entries":[)" + entries + "]}");
    auto estimated = screen_fixture::ticket(203, "Fix export filter");
    screens.tickets({estimated});
    // Long proposals: only a few fit the budget.
    std::string big(3000, 'x');
    std::string list;
    for (int id = 1; id <= 10; ++id) {
        // `why` alone takes 3000 characters, so the ten entries come to over 30000.
        list += fmt::format(R"({}{{"id":{},"createdAt":"2026-03-03T08:00:00Z","source":"agent","issueId":203,"subject":"Export",)"
                            R"("why":"{}","kind":"comment","text":"Ping","masked":{{}}}})",
                            id > 1 ? "," : "", id, big);
    }
    screens.write(screens.shared() / "proposals.json", R"({"next":11,"list":[)" + list + "]}");
    const json::Value answer = screens.answer(R"({"kind":"proposals"})");
    ASSERT_TRUE(answer.is_object()) << screens.view(R"({"kind":"proposals"})");
    const std::size_t shown = answer.find("proposals")->as_array().size();
    // Bounds instead of an exact number keep the test independent of the budget's size: 0 would
    // mean that nothing fitted, 10 that nothing was cut.
    EXPECT_GT(shown, 0u);
    EXPECT_LT(shown, 10u);
    // Shown and left out must add up to the ten written: 4 shown would need 6 here.
    EXPECT_EQ(answer.find("proposalsMore")->as_u64(), 10u - shown);
    const json::Value* history = answer.find("history");
    ASSERT_NE(history, nullptr);
    // The history must still name the kind from signals.json although the pending list was cut.
    EXPECT_NE(json::dump(*history).find("estimate"), std::string::npos) << json::dump(*history);
}

TEST(ProposalsScreen, TheToolsErrorsUnchanged) {
    Screens screens;
    screens.write(screens.shared() / "proposals.json", "{not json");
    const std::string corrupt = screens.view(R"({"kind":"proposals"})");
    // Only the start is compared, as the rest of the message may vary with the parser's detail.
    EXPECT_TRUE(corrupt.starts_with("tool error: The proposals file can't be read: ")) << corrupt;
    // proposals.json is still corrupt here, so the next call also shows that the missing
    // connection is reported ahead of the unreadable file.
    std::filesystem::remove(screens.shared() / "instance.json");
    const std::string offline = screens.view(R"({"kind":"proposals"})");
    EXPECT_TRUE(offline.starts_with("tool error: Velmora is not connected")) << offline;
}

}  // namespace
