// Runs of absence days over the current calendar, and the reading of absence.json.
#include "team/absence.h"

#include <algorithm>

#include "core/reminders.h"
#include "team/store.h"

namespace absence {

std::map<Id, std::vector<Date>> load(const std::filesystem::path& data_dir) {
    return store::load<AbsenceFile>(data_dir / "absence.json").people;
}

std::optional<Absent> absent(std::span<const Date> dates, Date today) {
    // Walked as listed, days out of order would split a run and let a later run be found first,
    // so that somebody away today looked present.
    std::vector<Date> days(dates.begin(), dates.end());
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());

    struct Run {
        Date first;
        Date last;
    };
    std::vector<Run> runs;
    for (const Date day : days) {
        if (!runs.empty() && reminders::next_workday(runs.back().last) == day) {
            runs.back().last = day;
        } else {
            runs.push_back({day, day});
        }
    }
    const auto week_ahead = Date{std::chrono::sys_days{today} + std::chrono::days{7}};
    for (const Run& run : runs) {
        if (run.last < today || run.first > week_ahead) continue;
        return Absent{std::max(run.first, today), run.last};
    }
    return std::nullopt;
}

}  // namespace absence
