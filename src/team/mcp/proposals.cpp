// Server::proposals: what waits for the user in Velmora and what the user's earlier answers teach.
// It only reads: the proposals and signals files whole, without their locks (Velmora replaces them
// by renaming, so a read sees a whole file), and the call's one read of cache.json. The signals
// are an aid, never a reason to fail: a signals file that cannot be read counts as no answers.
#include <chrono>

#include <fmt/format.h>

#include "core/proposals/store.h"
#include "core/signals.h"
#include "team/mcp/call.h"
#include "team/mcp/mask_records.h"
#include "team/mcp/reads.h"
#include "team/mcp/server.h"
#include "team/proposals/learned.h"

namespace mcp {

namespace {

// How far back the answers count, in days, the first day included.
constexpr int kWindowDays = 56;

}  // namespace

core::Result<json::Value, ToolError> Server::proposals(Call& call) const {
    const std::string address = TRY(base(call));
    // As stored: no people of the login files added, since nothing here names a person by login.
    const model::Cache& cache = call.cache();
    const mask::Mask mask = TRY(this->mask(call));

    auto pending = proposals::list(shared_dir);
    if (!pending) return core::fail(ToolError{fmt::format("The proposals file can't be read: {}", pending.error().message)});
    json::Value shown = json::Value::array();
    for (proposals::Proposal& proposal : *pending) shown.push(mask_proposal(mask, std::move(proposal), address));

    auto loaded = signals::Log::load(shared_dir);
    const signals::Log log = loaded ? std::move(loaded).value() : signals::Log{};
    const workdays::Date today = this->today();
    const workdays::Date since{std::chrono::sys_days(today) - std::chrono::days(kWindowDays)};
    const std::vector<proposals::KindRate> rates = proposals::learned(signals::rates(log, signals::Feature::Proposal, since));
    const std::optional<double> hours_ratio = signals::hours_ratio(log, cache.my_days, today, since);
    const std::optional<double> estimate_ratio = signals::median(signals::estimate_ratio(log, since, cache.issues));

    json::Value answer = json::Value::object();
    answer.push("fetchedAt", fetched_at(cache));
    answer.push("language", call.lang() == lang::Lang::Pl ? "pl" : "en");
    answer.push("proposals", std::move(shown));
    answer.push("history", proposals::history(rates));
    if (hours_ratio) answer.push("hoursRatio", *hours_ratio);
    if (estimate_ratio) answer.push("estimateRatio", *estimate_ratio);
    return TRY(mask.done(std::move(answer)));
}

core::Result<json::Value, ToolError> Server::proposals() {
    Call call(*this);
    return proposals(call);
}

}  // namespace mcp
