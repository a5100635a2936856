// The standing rule and the reading of standing.json.
#include "team/standing.h"

#include <algorithm>

#include "core/norms.h"
#include "core/shared_file.h"
#include "core/workdays.h"

namespace standing {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr std::size_t kMinWeeks = 4;
constexpr days kMinAge{90};
constexpr days kMinInStatus{60};

// The UTC date of a timestamp text; none when it does not parse.
std::optional<sys_days> utc_day(std::string_view text) {
    const auto parsed = workdays::parse(text);
    if (!parsed) return std::nullopt;
    return std::chrono::floor<days>(parsed->instant);
}

}  // namespace

std::map<Id, bool> overrides(const std::filesystem::path& shared_dir) {
    auto read = shared::load<Overrides>(shared_dir, "standing");
    if (!read) return {};
    return std::move(read->standing);
}

std::optional<Standing> standing(const model::Issue& ticket, const std::set<Date>& weeks, Date today,
                                 std::optional<bool> override) {
    if (override) return *override ? std::optional(Standing::Marked) : std::nullopt;

    // This week and the seven before: from the Monday seven weeks before this week's Monday.
    const sys_days day{today};
    const sys_days monday = day - (std::chrono::weekday{day} - std::chrono::Monday);
    const Date cutoff{monday - days{49}};
    const auto recent = std::distance(weeks.lower_bound(cutoff), weeks.end());
    if (static_cast<std::size_t>(recent) < kMinWeeks) return std::nullopt;

    const auto created = utc_day(ticket.created_on);
    if (!created || day - *created < kMinAge) return std::nullopt;
    const auto entered = utc_day(norms::status_since(ticket));
    if (!entered || day - *entered < kMinInStatus) return std::nullopt;
    return Standing::Detected;
}

std::optional<Standing> of(const model::Cache& cache, const std::map<Id, bool>& overrides, const model::Issue& ticket, Date today) {
    static const std::set<Date> kNoWeeks;
    const auto weeks = cache.my_weeks.find(ticket.id);
    const auto verdict = overrides.find(ticket.id);
    return standing(ticket, weeks == cache.my_weeks.end() ? kNoWeeks : weeks->second, today,
                    verdict == overrides.end() ? std::nullopt : std::optional(verdict->second));
}

std::map<Id, Standing> all(const model::Cache& cache, const std::map<Id, bool>& overrides, Date today) {
    // A ticket stands by the user's verdict or by weeks the user worked on it: only those are
    // looked at, in ascending id.
    std::vector<Id> looked;
    looked.reserve(overrides.size() + cache.my_weeks.size());
    for (const auto& [id, verdict] : overrides) looked.push_back(id);
    for (const auto& [id, weeks] : cache.my_weeks) looked.push_back(id);
    std::sort(looked.begin(), looked.end());
    looked.erase(std::unique(looked.begin(), looked.end()), looked.end());
    std::map<Id, Standing> out;
    for (const Id id : looked) {
        const auto ticket = cache.issues.find(id);
        if (ticket == cache.issues.end() || !cache.open_status_ids.contains(ticket->second.status.id)) continue;
        if (const auto kind = of(cache, overrides, ticket->second, today)) out.emplace_hint(out.end(), id, *kind);
    }
    return out;
}

}  // namespace standing
