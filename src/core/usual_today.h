// The status norms as one call reads them on one day: each status's usual stay worked out once,
// and the local dates and working days of the tickets it judges counted through one day counter
// (the current calendar's prefix sums, the zone asked once per day). It lives for one call and is
// never kept: what it holds depends on now and on the calendar of the moment.
#pragma once

#include <optional>
#include <unordered_map>

#include "core/day_counter.h"
#include "core/norms.h"

namespace norms {

class UsualToday {
public:
    // The norms must outlive it.
    UsualToday(const Norms& norms, model::Instant now);

    // As Norms::usual_in at now.
    const std::optional<Usual>& usual_in(Id project, Id status);
    // As Norms::usual at now.
    std::optional<Usual> usual(const model::Issue& ticket);
    // The working days from the local date of the instant to that of now.
    std::uint32_t working_days_since(model::Instant since);

private:
    const Norms& norms_;
    workdays::DayCounter counter_;
    workdays::Date today_;
    std::unordered_map<Key, std::optional<Usual>, KeyHash> usual_;
};

}  // namespace norms
