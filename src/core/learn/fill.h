// Filling the day plan's free slots: the labels of earlier days read from what the user did, the
// choice between the rule order, the model's order and a comparison of both, and the fill itself.
// Works on the call's own store (`Memory`) and never fails: a store that knows too little gives
// the rule order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/briefing.h"
#include "core/briefing/ranking.h"
#include "core/habits.h"
#include "core/learn/store.h"
#include "core/workdays.h"

namespace learn {

// Labelled examples needed before the model orders anything.
inline constexpr std::size_t kLabelledNeeded = 20;
// Items each side of the comparison needs before the rules can win it.
inline constexpr std::size_t kComparedNeeded = 10;
// How much more often the user must act on the rules' tickets for the rules to win.
inline constexpr double kRulesMargin = 0.050000001;

// What the user did on a day, asked of the habit log and the logged hours; each day's bounds and
// answers found once.
class Labeller {
public:
    Labeller(const habits::Log& habits, const Hours& hours) : habits_(habits), hours_(hours) {}

    // Any habit entry on the day, or any ticket with hours above 0 on it.
    bool active(Date day);
    // The label of the ticket for the day, when what the user did gives one.
    std::optional<Outcome> outcome(std::uint64_t issue_id, Date day);

private:
    using Instant = std::chrono::sys_time<std::chrono::microseconds>;
    struct Range {
        Instant begin, end;  // the instants whose local date is the day
    };
    const Range& range(Date day);

    const habits::Log& habits_;
    const Hours& hours_;
    std::vector<Instant> instants_;  // of every habit entry, copied on the first question
    std::unordered_map<std::int64_t, Range> ranges_;
    std::unordered_map<std::int64_t, bool> active_;
};

bool active(const habits::Log& habits, const Hours& hours, Date day);
std::optional<Outcome> outcome(const habits::Log& habits, const Hours& hours, std::uint64_t issue_id, Date day);

struct Interleaved {
    std::vector<std::uint64_t> order;
    std::vector<std::uint64_t> a;  // the ids credited to each side
    std::vector<std::uint64_t> b;
    bool operator==(const Interleaved&) const = default;
};
// Team-draft interleaving: the side with fewer picks picks next, ties broken by the seed.
Interleaved interleave(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b, std::int64_t seed);

// Appends at most `slots` less the plan's entries "fill" entries to the plan, and records today's
// candidates in the memory.
void fill(briefing::Plan& plan, const briefing::RankContext& context, const workdays::Timestamp& now, std::size_t slots,
          Memory& memory);

}  // namespace learn
