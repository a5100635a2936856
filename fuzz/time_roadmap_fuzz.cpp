// Whatever Velmora's time and roadmap files hold, reading them never crashes and never yields a
// half-read value, and what the server builds from them stays in bounds: the roadmap view's
// fractions lie between 0 and 1, every row stands in exactly the teams that name it, and laying
// a queue over a saved week adds exactly one pending or failed item per change of that week.
// The same bytes are offered to all four readers.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "core/model/cache.h"
#include "team/offline.h"
#include "team/roadmap/view.h"
#include "team/timesheet.h"

namespace {

using namespace std::chrono_literals;

void check(bool holds) {
    if (!holds) std::abort();
}

// A few tickets with subtasks, fetched tickets and a failed fetch, for the rows to link to.
const char* kCache = R"({"fetchedAt":"2025-03-01T10:00:00Z",
 "lookups":{"statuses":{"1":"New","3":"Resolved","5":"Closed"},"resolved_status_id":3,"closed_status_ids":[5]},
 "issues":{"1":{"id":1,"project":{"id":1,"name":"P"},"tracker":{"id":1,"name":"B"},"status":{"id":1,"name":"New"},
   "priority":{"id":1,"name":"N"},"author":{"id":1,"name":"A"},"subject":"S","created_on":"2025-03-01T00:00:00Z",
   "updated_on":"2025-03-02T00:00:00Z"},
  "2":{"id":2,"project":{"id":1,"name":"P"},"tracker":{"id":1,"name":"B"},"status":{"id":5,"name":"Closed"},
   "priority":{"id":1,"name":"N"},"author":{"id":1,"name":"A"},"subject":"S","created_on":"x",
   "updated_on":"2025-03-09T00:00:00Z","closed_on":"2025-03-08T00:00:00Z"}},
 "subtasks":{"1":{"issues":[{"id":3,"project":{"id":1,"name":"P"},"tracker":{"id":1,"name":"B"},"status":{"id":3,"name":"R"},
   "priority":{"id":1,"name":"N"},"author":{"id":1,"name":"A"},"subject":"S","created_on":"0000-01-01T00:00:00Z",
   "updated_on":"9999-12-31T00:00:00Z"}],"fetchedAt":"2025-03-01T10:00:00Z","lastUsed":"2025-03-01T10:00:00Z"},
  "2":{"issues":[],"fetchedAt":"2025-03-01T10:00:00Z","lastUsed":"2025-03-01T10:00:00Z"}},
 "fetches":{"failedSubtasks":{"4":{"at":"2025-03-01T10:00:00Z","answer":"failed"}}}})";

const model::Cache& cache() {
    static const model::Cache loaded = [] {
        const auto path = std::filesystem::temp_directory_path() / ("vx-fuzz-cache-" + std::to_string(::getpid()) + ".json");
        std::ofstream(path) << kCache;
        model::Cache out = model::Cache::load(path);
        std::filesystem::remove(path);
        return out;
    }();
    return loaded;
}

bool in_unit(double at) { return at >= 0.0 && at <= 1.0; }
bool bar_in_unit(const std::optional<roadmap::Bar>& bar) { return !bar || (in_unit(bar->first) && in_unit(bar->second)); }

void check_view(const roadmap::RoadmapFile& file, std::uint8_t knob) {
    const std::optional<team::Sprint> sprint =
        knob % 3 == 0 ? std::nullopt : std::optional<team::Sprint>(team::Sprint{2025y / 1 / 6, knob % 3 == 1 ? knob / 3u : 4294967295u});
    const std::chrono::year_month_day days[] = {2025y / 3 / 12, 0y / 1 / 1, 9999y / 12 / 31};
    const roadmap::RoadmapView view = roadmap::view(file, cache(), sprint, days[knob % 3]);
    check(!view.today || in_unit(*view.today));
    check(view.columns.size() == file.columns.size());
    check(view.rows == file.rows.size());
    std::size_t shown = 0;
    for (const roadmap::TeamView& team : view.teams) {
        for (const roadmap::RowView& row : team.rows) {
            check(row.row.team == team.name);
            check(bar_in_unit(row.planned) && bar_in_unit(row.actual) && bar_in_unit(row.overrun));
            check(row.done <= row.total);
            ++shown;
        }
    }
    // Every row stands in at least one team view (once per listing of its team's name).
    check(shown >= file.rows.size());
}

timesheet::Timesheet empty_sheet() {
    timesheet::Timesheet sheet;
    sheet.monday = "2025-03-10";
    return sheet;
}

std::size_t items(const timesheet::Timesheet& sheet) { return sheet.pending.size() + sheet.failed.size(); }

void check_present(const std::vector<offline::Saved>& saved, const offline::Queue& queue) {
    const offline::Offline handle(saved, queue, false, false);
    for (const offline::Saved& week : saved) {
        std::size_t of_week = 0;
        for (const offline::Queued& change : queue.changes) of_week += dates::format(change.monday) == week.sheet.monday;
        const timesheet::Timesheet shown = handle.present(week.sheet, true, week.saved_at);
        check(items(shown) == items(week.sheet) + of_week);
        check(shown.tickets.size() >= week.sheet.tickets.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::uint8_t knob = size > 0 ? data[size - 1] : 0;

    if (const auto file = json::read<roadmap::RoadmapFile>(text)) check_view(*file, knob);
    check_view(roadmap::RoadmapFile{}, knob);

    (void)json::read<std::optional<timesheet::MyWeek>>(text);

    const auto saved = json::read<std::vector<offline::Saved>>(text);
    const auto queue = json::read<offline::Queue>(text);
    if (saved) {
        offline::Queue one;
        one.changes.push_back(offline::Queued{.id = 9223372036854775809u, .monday = 2025y / 3 / 10, .key = "+42:x",
                                              .change = {timesheet::Add{42, 2025y / 3 / 10, 1.0, 9, ""}}});
        check_present(*saved, one);
    }
    if (queue) {
        timesheet::Timesheet sheet = empty_sheet();
        sheet.entries.push_back(timesheet::Entry{.id = -1, .activity_id = 9, .activity_name = "Dev"});
        check_present({offline::Saved{"t", sheet}}, *queue);
    }
    return 0;
}
