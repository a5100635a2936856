// Standing tickets: long-running open tickets that belong to the team's routine rather than being
// late. The user declares them in Velmora (standing.json in the shared directory); otherwise a
// ticket stands when it is old, has not changed status for long and the user keeps working on it.
// Standing tickets stay out of the stuck lists. Nothing here writes, and a standing.json that is
// missing or does not read counts as no verdicts, never as a failure.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/json/decode.h"
#include "core/model/cache.h"

namespace standing {

using Id = std::uint64_t;
using Date = std::chrono::year_month_day;

// standing.json: the user's verdict per ticket; "ids" is read only to be accepted.
struct Overrides {
    std::map<Id, bool> standing;
    std::vector<Id> ids;
    bool operator==(const Overrides&) const = default;
};

// How a ticket came to stand: the user said so, or the rule found it.
enum class Standing { Marked, Detected };

// The user's verdicts of the shared directory's standing.json; empty on any failure.
std::map<Id, bool> overrides(const std::filesystem::path& shared_dir);

// Whether the ticket stands: the override decides when there is one; otherwise the user worked on
// it in at least 4 of this week and the seven before (`weeks`), it was created at least 90
// calendar days ago and entered its status at least 60 days ago (dates in UTC).
std::optional<Standing> standing(const model::Issue& ticket, const std::set<Date>& weeks, Date today,
                                 std::optional<bool> override);

// Whether one ticket of the cache stands, as `all` judges it: its user verdict, else the rule over
// the cache's "myWeeks". Asks nothing about whether the ticket is open.
std::optional<Standing> of(const model::Cache& cache, const std::map<Id, bool>& overrides, const model::Issue& ticket, Date today);

// Every open ticket of the cache that stands, with the user's verdicts of standing.json
// (`overrides`) and the cache's "myWeeks" as the weeks.
std::map<Id, Standing> all(const model::Cache& cache, const std::map<Id, bool>& overrides, Date today);

}  // namespace standing

template <>
constexpr auto json::fields<standing::Overrides>() {
    using standing::Overrides;
    return json::record("Overrides",
        json::defaulted("standing", &Overrides::standing),
        json::defaulted("ids", &Overrides::ids));
}
