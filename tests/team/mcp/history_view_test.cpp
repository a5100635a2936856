// The History screen's content as a call builds it: the same view with the values kept for the
// cache as without them, from a fresh read and from the kept one, and no side file read (a
// standing verdict and an absence in their files change nothing).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"
#include "support/cache_text.h"
#include "team/mcp/call.h"
#include "team/mcp/derived.h"
#include "team/mcp/kept_cache.h"
#include "team/mcp/process.h"

namespace team_mcp_history_view_test {

using support::TicketText;

void write(const std::filesystem::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

struct Screen {
    testing_clock::Zone zone{testing_clock::kWarsaw};
    testing_files::TempDir data;
    testing_files::TempDir shared;
    mcp::Process server;

    Screen() {
        server.data_dir = data.path();
        server.shared_dir = shared.path();
        server.clock = [] { return testing_clock::local("2024-01-10T12:00:00").instant; };
        write(shared / "instance.json", R"({"url": "https://tickets.example.com", "kind": "easy8"})");
        write(data / "team.json", R"({"projects": [1], "people": [{"id": 7, "name": "Anna Nowak", "login": "anowak"}]})");
        write(data / "history.json", R"({"version":1,"fetched_on":"2024-01-10","people":[7],)"
                                     R"("closed":[{"id":90,"assignee":7,"project":1,"created":"2023-12-04","closed":"2023-12-08"}]})");
        // Standing by the user's verdict and held by someone away: the view reads neither file.
        write(shared / "standing.json", R"({"standing": {"101": true}})");
        write(data / "absence.json", R"({"version": 1, "days": {"7": ["2024-01-08", "2024-01-09"]}})");
        std::string issues;
        for (std::uint64_t id = 101; id <= 104; ++id) {
            TicketText ticket(id);
            ticket.assignee = 7;
            ticket.created_on = fmt::format("2024-01-0{}T09:00:00Z", id - 99);
            ticket.journals = fmt::format(
                R"([{{"id":{}1,"user":{{"id":8,"name":"Piotr"}},"created_on":"2024-01-02T09:00:00Z","details":[{{"property":"attr","name":"easy_sprint_id","old_value":"","new_value":"2"}}]}}])",
                id);
            std::string text = ticket.json();
            text.insert(text.size() - 1, R"(,"easy_sprint":{"id":2,"name":"Sprint 30.12.2023 - 12.01.2024","due_date":"2024-01-12"})");
            issues += fmt::format(R"({}"{}":{})", issues.empty() ? "" : ",", id, text);
        }
        write(data / "cache.json",
              fmt::format(R"({{"baseUrl": "https://tickets.example.com", "fetchedAt": "2024-01-10T08:00:00Z", "openStatusIds": [1],)"
                          R"( "issues": {{{}}}}})",
                          issues));
    }
};

TEST(CallHistoryView, KeptValuesGiveTheSameView) {
    Screen screen;
    std::this_thread::sleep_for(mcp::KeptCache::kSettled + std::chrono::milliseconds(200));
    for (int round = 0; round < 2; ++round) {
        mcp::Call call(screen.server);
        auto view = call.history_view({});
        ASSERT_TRUE(view) << view.error().text;
        const team_history::HistoryView plain =
            team_history::view(call.history(), call.cache(), call.today(), {}, call.team(), call.now());
        EXPECT_EQ(*view, plain) << "round " << round;
        ASSERT_TRUE(view->idle);
        EXPECT_EQ(view->idle->open, 4u);
        ASSERT_TRUE(view->sprint);
        EXPECT_EQ(view->sprint->added.size(), 4u);
        EXPECT_EQ(view->closed.size(), 1u);
        EXPECT_TRUE(view->read);
    }
    EXPECT_TRUE(screen.server.kept.holds());
    EXPECT_TRUE(mcp::Call(screen.server).derived().holds_history());
    // The idle drop lets the derived values go with the cache: the next call's store has none.
    screen.server.idle();
    EXPECT_FALSE(screen.server.kept.holds());
    EXPECT_FALSE(mcp::Call(screen.server).derived().holds_history());
}

TEST(CallHistoryView, NeverSynced) {
    Screen screen;
    std::filesystem::remove(screen.data / "cache.json");
    mcp::Call call(screen.server);
    const auto view = call.history_view({1});
    ASSERT_FALSE(view);
    EXPECT_EQ(view.error().text, mcp::kNeverSynced);
}

}  // namespace
