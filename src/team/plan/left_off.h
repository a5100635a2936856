// Where the user left off: the ticket the user last worked on before today, which the user's plan
// offers as a place to resume. Read from the habit log and the loaded cache alone (or what a caller
// kept of the cache); nothing is kept or written.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/briefing/plan.h"
#include "core/habits.h"
#include "core/model/cache.h"
#include "core/workdays.h"

namespace plan {

// Where the user left off; the subject points into the cache it was found in.
struct LeftOff {
    std::string_view subject;
    std::uint64_t id = 0;
    bool operator==(const LeftOff&) const = default;
};

// The open cached ticket the user last picked, opened, acted on or wrote on before today: none
// once the user skipped, picked, opened or acted on anything today. Of equal moments the later
// one wins, the user's journals coming after the habit entries.
// `facts`, when given and of this user, are briefing::user_facts of the cache.
std::optional<LeftOff> left_off(const habits::Log& log, const model::Cache& cache, std::uint64_t user_id,
                                const workdays::Timestamp& now, const briefing::UserFacts* facts = nullptr);

}  // namespace plan
