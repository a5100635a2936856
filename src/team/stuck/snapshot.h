// The team board's stuck lists from one call's cache: the stalls turned into rows with the
// person's absence and a ready nudge, and the open team tickets nobody owns. Reads no file: the
// side files come read beside the cache.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/cache.h"
#include "core/why.h"
#include "team/side_files.h"
#include "team/stuck/stalls.h"
#include "team/team.h"

namespace stuck {

using Id = std::uint64_t;

struct StuckRow {
    Id id = 0;
    std::string subject;
    std::optional<Id> person;  // none for an unowned row
    bool blocked = false;
    bool quiet = false;
    bool due_kind = false;  // overdue, due soon or at risk
    std::optional<stuck::Due> due;
    std::string reason;
    std::uint32_t days = 0;
    bool stuck = false;
    std::string nudge;  // Polish; empty when none is offered
    std::optional<std::chrono::year_month_day> absent_until;
    std::vector<why::Why> because;
};

struct Snapshot {
    std::vector<StuckRow> stalls;   // days descending, then ticket id
    std::vector<StuckRow> unowned;  // the same order
};

// `now` is the current instant; today is its local date. Links are "{base_url}/issues/{id}".
Snapshot snapshot(const team::TeamSettings& team, const model::Cache& cache, const team::SideFiles& sides,
                  model::Instant now, std::string_view base_url);

}  // namespace stuck
