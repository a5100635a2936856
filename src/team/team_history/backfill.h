// The daily open-ticket counts of the people history.json covers, rebuilt for the last working
// days where loads.json recorded too few of them: who held each open ticket that day, plus the
// closed rows that were still open then. Changes the in-memory load record only; a recorded count
// is never replaced or hidden.
#pragma once

#include <chrono>

#include "core/model/cache.h"
#include "team/loads/load_file.h"
#include "team/team_history/held.h"
#include "team/team_history/history.h"

namespace team_history {

// The working days rebuilt, before today.
inline constexpr std::uint32_t kBackfillDays = 20;

void backfill(loads::LoadFile& load, const HistoryFile& history, const model::Cache& cache, Date today);
// The same with `holdings` of this very cache made beforehand (it depends on the cache alone).
void backfill(loads::LoadFile& load, const HistoryFile& history, const model::Cache& cache, Date today, const Holdings* held);

}  // namespace team_history
