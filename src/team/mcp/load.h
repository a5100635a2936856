// The cache of a tool that needs one ticket, or one ticket's subtasks: served at once when
// cache.json holds it, else asked of Velmora through fetch-requests.json and waited for a few
// seconds. The wait sleeps at most kLongestSleep at a time and looks after each sleep at
// cache.json's identity (a stat) and fetch-results.json; cache.json is read again only after
// Velmora replaced it. Every outcome but the cache is one English sentence for the agent.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "core/model/cache.h"
#include "core/on_demand/requests.h"
#include "core/shared_file.h"

namespace mcp {

// A ticket or subtask list fetched longer ago than this is served, and fetched again for next time.
inline constexpr std::chrono::seconds kRefreshAge{300};
// The longest single sleep of the wait.
inline constexpr std::chrono::milliseconds kLongestSleep{250};

// Whether the cache holds what was asked for: a ticket in "issues" or "onDemand", a subtask list in
// "subtasks".
bool has_loaded(const model::Cache& cache, model::Id id, on_demand::Kind kind);
// When Velmora fetched it on request; none for a ticket only in "issues".
std::optional<model::Instant> loaded_at(const model::Cache& cache, model::Id id, on_demand::Kind kind);
// The ticket wherever the cache holds it: "issues" first (a synced copy stays as it is), else the
// copy fetched on request; none when neither has it.
const model::Issue* with_loaded(const model::Cache& cache, model::Id id);

// The tool errors of the wait's answers and of its end. English only; the server word is the
// current request's.
std::string failed_answer(model::Id id);
std::string limited_answer();
std::string key_answer(model::Id id);
std::string not_running(model::Id id);
std::string unread_requests(shared::IoError error);  // a fetch file cannot be read
std::string unsaved_request(shared::IoError error);  // the request cannot be written
std::string gone(std::uint64_t ticket);               // the server refused the ticket
std::string no_answer(std::uint64_t ticket);          // the wait ended, the request taken but unanswered

}  // namespace mcp
