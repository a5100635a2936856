// The fabricated demo data under examples/demo reads whole: a broken demo file would silently
// become an empty cache or team, so each is checked to differ from its default.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/calendar.h"
#include "core/instance.h"
#include "core/model/cache.h"
#include "team/loads/load_file.h"
#include "team/offline.h"
#include "team/roadmap/view.h"
#include "team/team.h"
#include "team/team_history/history.h"
#include "team/timesheet.h"

namespace team_demo_data_test {

const std::filesystem::path kDemo = std::filesystem::path(VX_SOURCE_DIR) / "examples" / "demo";

std::string text_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(DemoData, CacheTeamAndInstanceAreReadWhole) {
    const model::Cache cache = model::Cache::load(kDemo / "data" / "cache.json");
    EXPECT_NE(cache, model::Cache{});
    EXPECT_TRUE(cache.fetched_at);
    EXPECT_GE(cache.issues.size(), 5u);
    EXPECT_TRUE(cache.me);
    EXPECT_FALSE(cache.norms.stays.empty());
    // "blockers" holds the state of blocking tickets that are not cached themselves.
    for (const auto& [id, blocker] : cache.blockers) {
        EXPECT_FALSE(cache.issues.contains(id)) << id;
        const bool blocks_one = std::any_of(cache.issues.begin(), cache.issues.end(), [&](const auto& entry) {
            return std::ranges::count(model::blocker_ids(entry.second), id) > 0;
        });
        EXPECT_TRUE(blocks_one) << id;
    }

    const auto team = json::read<team::TeamSettings>(text_of(kDemo / "data" / "team.json"));
    ASSERT_TRUE(team.ok()) << team.error().message;
    EXPECT_NE(*team, team::TeamSettings{});
    ASSERT_NE(team->person(cache.me->id), nullptr);

    // The cache belongs to the server that instance.json names.
    EXPECT_EQ(instance::load(kDemo / "shared"), cache.base_url);
}

// The time and roadmap files name only tickets of the cache, under the subjects it gives them.
TEST(DemoData, TimeAndRoadmapFilesAgreeWithTheCache) {
    using namespace std::chrono_literals;
    const std::filesystem::path data = kDemo / "data";
    const model::Cache cache = model::Cache::load(data / "cache.json");
    const auto subject_of = [&](std::uint64_t id) {
        const auto found = cache.issues.find(id);
        if (found == cache.issues.end()) return std::string();
        const auto& [key, ticket] = *found;
        return std::string(ticket.subject);
    };

    const offline::Offline time = offline::Offline::peek(data);
    ASSERT_EQ(time.saved().size(), 2u);
    ASSERT_EQ(time.queue().changes.size(), 2u);
    EXPECT_FALSE(time.queue_unreadable());
    for (const offline::Saved& saved : time.saved()) {
        for (const auto& [id, names] : saved.sheet.tickets) EXPECT_EQ(names.subject, subject_of(id)) << id;
        for (const timesheet::Entry& entry : saved.sheet.entries) EXPECT_TRUE(saved.sheet.tickets.contains(*entry.issue_id));
    }
    const auto week = time.copy(2025y / 6 / 9);
    ASSERT_TRUE(week);
    const timesheet::Timesheet shown = time.present(week->sheet, false, week->saved_at);
    ASSERT_EQ(shown.entries.size(), 2u);
    EXPECT_EQ(shown.entries[0].hours, 2.5);
    EXPECT_EQ(shown.entries[1].id, -4);
    EXPECT_EQ(shown.tickets.at(103).subject, subject_of(103));
    EXPECT_EQ(shown.pending.size(), 2u);

    const auto logged = timesheet::load_my_week(data);
    ASSERT_TRUE(logged);
    // Saved at the sync on Tuesday: Monday's hours, and none yet on the Tuesday, as the cache has them.
    ASSERT_EQ(logged->days.size(), 2u);
    EXPECT_EQ(logged->days[0].logged, cache.my_days.at(101).at(2025y / 6 / 9));
    EXPECT_EQ(logged->days[1].day, "2025-06-10");
    EXPECT_EQ(logged->days[1].logged, 0.0);
    for (const auto& [ticket, days] : cache.my_days) EXPECT_FALSE(days.contains(2025y / 6 / 10)) << ticket;
    EXPECT_EQ(logged->updated_at, "2025-06-10T09:30:00+02:00");
    EXPECT_EQ(cache.fetched_at, "2025-06-10T07:30:00Z");

    const roadmap::RoadmapFile file = roadmap::load(data);
    EXPECT_NE(file, roadmap::RoadmapFile{});
    for (const roadmap::Row& row : file.rows) {
        if (row.issue_id) {
            EXPECT_TRUE(cache.issues.contains(*row.issue_id) || cache.on_demand.contains(*row.issue_id)) << row.id;
        }
    }
    const auto team = json::read<team::TeamSettings>(text_of(data / "team.json"));
    ASSERT_TRUE(team.ok());
    calendar::set(calendar::Calendar{});
    const roadmap::RoadmapView view = roadmap::view(file, cache, team->sprint, 2025y / 6 / 10);
    ASSERT_EQ(view.teams.size(), 3u);
    EXPECT_EQ(view.teams[2].name, "Data");
    EXPECT_EQ(view.current_end, 2025y / 6 / 13);
    EXPECT_EQ(view.unlinked, 2u);
}

// The team's recorded loads and closed-ticket history read whole, about the team's people.
TEST(DemoData, LoadsAndHistoryReadWhole) {
    const std::filesystem::path data = kDemo / "data";
    const auto team = json::read<team::TeamSettings>(text_of(data / "team.json"));
    ASSERT_TRUE(team.ok());
    const loads::LoadFile load = loads::read(data / "loads.json");
    EXPECT_FALSE(load.days.empty());
    for (const auto& [day, counts] : load.days) {
        for (const auto& [person, count] : counts) EXPECT_NE(team->person(person), nullptr) << person;
    }
    const team_history::HistoryFile history = team_history::read(data / "history.json");
    EXPECT_TRUE(history.fetched_on);
    EXPECT_FALSE(history.closed.empty());
    for (const std::uint64_t person : history.people) EXPECT_NE(team->person(person), nullptr) << person;
}

}  // namespace
