// The team board's stuck lists from one call's cache: the stalls turned into rows with the
// person's absence and a ready nudge, and the open team tickets nobody owns. Reads no file: the
// side files come read beside the cache.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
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
    std::shared_ptr<const stuck::Due> due;  // held apart: a board has thousands of rows, few with one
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

// The people away today, each with the last day of the absence: an absence that starts later does
// not count yet. A row of someone away is not stuck and offers no nudge.
std::map<Id, std::chrono::year_month_day> away_today(const team::SideFiles& sides, std::chrono::year_month_day today);
// Whether an open ticket may be on the board today: not one that stands (standing.json's verdict,
// else the rule) nor one the user marked as not delayed since its last change.
bool on_board(const model::Issue& ticket, const model::Cache& cache, const team::SideFiles& sides,
              std::chrono::year_month_day today);
// The tickets of the cache that are not on the board today, in ascending id.
std::vector<Id> off_board(const model::Cache& cache, const team::SideFiles& sides, std::chrono::year_month_day today);

// One call's board: the verdicts of its open tickets, ranked, and the rows made of them on demand.
// `now` is the current instant; today is its local date. Links are "{base_url}/issues/{id}".
// Views the team, cache, side files and kept facts, which must outlive it.
class Board {
public:
    // Every open ticket of the cache that is on the board today. `asked`, when given, holds
    // stuck::asked_of(cache, team.people) found before; else the facts are found here.
    Board(const team::TeamSettings& team, const model::Cache& cache, const team::SideFiles& sides, model::Instant now,
          std::string_view base_url, const stuck::Asked* asked);
    // Only those of `concerned` (no order needed) that are on the board today.
    Board(const team::TeamSettings& team, const model::Cache& cache, const team::SideFiles& sides, model::Instant now,
          std::string_view base_url, std::span<const model::Issue* const> concerned, const stuck::Asked* asked);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Days descending, then ticket id.
    const std::vector<stuck::Verdict>& verdicts() const { return verdicts_; }
    // The row of a verdict: with its subject, reason, due record and nudge when `shown` (and its
    // why-stuck facts when `because` too); else only what the verdict gives (id, person, kind,
    // days, stuck, absence).
    StuckRow row(const stuck::Verdict& verdict, bool shown, bool because) const;
    // The open team tickets nobody owns, days descending, then ticket id.
    std::vector<StuckRow> unowned() const;
    // The people away today, with the last day of the absence.
    const std::map<Id, std::chrono::year_month_day>& away() const { return away_; }

private:
    const team::TeamSettings& team_;
    const model::Cache& cache_;
    std::string base_url_;
    std::map<Id, std::chrono::year_month_day> away_;
    std::optional<stuck::Asked> found_;  // when no facts were kept
    std::vector<stuck::Facts> found_list_;
    stuck::Tickets tickets_;
    stuck::Context context_;
    std::vector<stuck::Verdict> verdicts_;
};

// A stall row `wanted` does not take (asked once per stall, in the rows' order) holds only what the
// verdict gives (id, person, kind, days, stuck, absence), no texts, due record or why-stuck facts:
// a board of thousands of rows shows a few, and only those are written out. `asked`, when given,
// holds stuck::asked_of(cache, team.people) found before.
Snapshot snapshot(const team::TeamSettings& team, const model::Cache& cache, const team::SideFiles& sides,
                  model::Instant now, std::string_view base_url, const stuck::Wanted& wanted = {},
                  const stuck::Asked* asked = nullptr);

// The stall rows of one person alone, equal to the rows of `snapshot` whose person that is, in the
// same order, without why-stuck facts; those `wanted` takes (asked once per row, in order;
// without it, all) with their subject and nudge. `concerned` must hold
// every open ticket of the cache assigned to the person or waiting on them (no order needed): a
// ticket is judged whole, since someone else's wait on it decides the person's rows too.
std::vector<StuckRow> person_rows(const team::TeamSettings& team, const model::Cache& cache, const team::SideFiles& sides,
                                  model::Instant now, std::string_view base_url, Id person,
                                  std::span<const model::Issue* const> concerned, const stuck::Asked* asked,
                                  const stuck::Wanted& wanted = {});

}  // namespace stuck
