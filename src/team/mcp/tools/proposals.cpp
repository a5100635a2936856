// The `proposals` tool: its catalogue entry and its run. It takes no arguments. What waits for the
// user in Velmora and what the user's earlier answers teach. It only reads: the proposals and
// signals files whole, without their locks (Velmora replaces them by renaming, so a read sees a
// whole file), and the call's one read of cache.json. The signals are an aid, never a reason to
// fail: a signals file that cannot be read counts as no answers.
#include "team/mcp/tools/proposals.h"

#include <chrono>

#include "core/signals.h"
#include "team/mcp/call.h"
#include "team/mcp/common_args.h"
#include "team/mcp/mask_records.h"
#include "team/mcp/reads.h"
#include "team/mcp/rows/ticket_row.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"
#include "team/proposals/learned.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "proposals";
// How far back the answers count, in days, the first day included.
constexpr int kWindowDays = 56;

json::Value entry(const CatalogueContext&) {
    return tool(kName,
                "Proposals still waiting for the user in Velmora, and history: how the user answered earlier "
                "proposals of each kind in the last 8 weeks (quiet marks a kind the user mostly dismisses). "
                "hoursRatio is the median of the hours the user logged over the hours proposed for the same ticket "
                "and day; estimateRatio is the median of a ticket's estimate over the proposed one; each is left out "
                "until there are 3 cases. Call this before proposing so you do not repeat one. A number, password, "
                "token or address you typed into a proposal is shown numbered within that proposal, [phone #1], "
                "[password #2]; a number you copied stays [phone 2].",
                schema(json::Value::object(), {}));
}

ToolResult body(Call& call, const NoArgs&) { return proposals_answer(call); }

}  // namespace

ToolResult proposals_answer(Call& call) {
    const std::string address = TRY(call.base());
    // As stored: no people of the login files added, since nothing here names a person by login.
    const model::Cache& cache = call.cache();
    const mask::Mask& mask = TRY(call.mask());

    const std::vector<proposals::Proposal>& pending = TRY(call.pending());
    json::Value shown = json::Value::array();
    const proposals::Numbers& kept = call.kept_numbers();
    for (const proposals::Proposal& proposal : pending) {
        const auto numbers = kept.entries.find(proposal.id);
        shown.push(mask_proposal(mask, proposal, address, numbers == kept.entries.end() ? nullptr : &numbers->second));
    }

    const signals::Log& log = call.signals();
    const workdays::Date today = call.today();
    const workdays::Date since{std::chrono::sys_days(today) - std::chrono::days(kWindowDays)};
    const std::vector<proposals::KindRate> rates = proposals::learned(signals::rates(log, signals::Feature::Proposal, since));
    const std::optional<double> hours_ratio = signals::hours_ratio(log, cache.my_days, today, since);
    const std::optional<double> estimate_ratio = signals::median(signals::estimate_ratio(log, since, cache.issues));

    json::Value answer = json::Value::object();
    answer.push("fetchedAt", rows::fetched_at(cache));
    answer.push("language", call.lang() == lang::Lang::Pl ? "pl" : "en");
    answer.push("proposals", std::move(shown));
    answer.push("history", proposals::history(rates));
    if (hours_ratio) answer.push("hoursRatio", *hours_ratio);
    if (estimate_ratio) answer.push("estimateRatio", *estimate_ratio);
    return answer;
}

constinit const Tool proposals_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<NoArgs, body>,
};

}  // namespace mcp
