// Everything the My plan screen shows about the user's day: the day plan with the reason of each
// entry, the subjects of the entries' tickets, the user's other tickets in progress, where the user
// left off and the Friday review of the week. Reads no file and writes nothing: the caller reads
// Velmora's files and hands their records in; the result borrows texts from the cache and lives no
// longer than it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/accepted.h"
#include "core/briefing.h"
#include "core/briefing/plan.h"
#include "core/classify.h"
#include "core/habits.h"
#include "core/learn/store.h"
#include "core/model/cache.h"
#include "core/ticket_reminders.h"
#include "core/workdays.h"
#include "team/plan/left_off.h"
#include "team/plan/week_review.h"
#include "team/team.h"
#include "team/view/in_progress.h"

namespace plan {

// The records of the files the plan reads, borrowed for the call.
struct Inputs {
    std::span<const ticket_reminders::Reminder> reminders;  // reminders.json, file order
    std::span<const briefing::Skip> skips;                   // the skips in force today
    std::span<const std::uint64_t> picks;                    // today's picks, file order
    const accepted::Map& accepted;
    const habits::Log& habits;
    // Why an open ticket needs the user; when empty, the waiting rule for the user as the team
    // describes them. A caller that keeps the rule's results passes them in here.
    briefing::NeedsYou needs_you;
    // briefing::user_facts of the cache for its `me`, when a caller keeps them; none: found as
    // the steps go.
    const briefing::UserFacts* facts = nullptr;
};

struct TeamPlan {
    briefing::Plan plan;
    std::optional<WeekReview> week;
    std::vector<view::InProgressRow> in_progress;       // days in status descending, then id
    std::optional<LeftOff> left_off;
    std::map<std::uint64_t, std::string_view> tickets;  // the subject of each entry's cached ticket
    std::map<std::uint64_t, classify::Reason> reasons;  // of the entries that have one; `text` is shown
};

// The user is the cache's `me`; without one only reminders that have come and today's picks make
// entries. With a learned memory the free slots are filled by the learned ranking, which labels,
// trains and extends that memory (the caller's own copy); without one by the rule ranking. Never
// fails: what does not read counts as absent.
TeamPlan own_plan(const team::TeamSettings& team, const model::Cache& cache, const Inputs& inputs, const workdays::Timestamp& now,
                  learn::Memory* memory);

// The user's open tickets not done for them that are not among the plan's entries, days in status
// descending, then id ascending. None without a user.
std::vector<view::InProgressRow> in_progress(const model::Cache& cache, const briefing::Plan& plan, const workdays::Timestamp& now,
                                             const briefing::UserFacts* facts = nullptr);

}  // namespace plan
