// What cache.json holds of Velmora's fetches on request: the tickets and subtask lists it fetched
// because this server asked, and its own ledger of those fetches. Read only, so that the file is
// accepted whole; the server takes refusals and failures from fetch-results.json instead.
// None of these records accepts null anywhere, not even for a field that has a default.
#pragma once

#include <map>
#include <vector>

#include "core/json/decode.h"
#include "core/model/instant.h"
#include "core/model/issue.h"
#include "core/on_demand/answer.h"

namespace on_demand {

using Id = std::uint64_t;

struct OnDemand {
    model::Issue issue;
    model::Instant fetched_at;
    model::Instant last_used;  // Velmora's own; the server takes nothing from it
    bool operator==(const OnDemand&) const = default;
};

struct Subtasks {
    json::List<model::Issue> issues;  // Velmora's order
    model::Instant fetched_at;
    model::Instant last_used;
    bool operator==(const Subtasks&) const = default;
};

struct Failure {
    model::Instant at;
    Answer answer = Answer::Failed;
    bool operator==(const Failure&) const = default;
};

struct Ledger {
    std::vector<model::Instant> attempts;
    std::map<Id, model::Instant> refused;
    std::map<Id, Failure> failed;
    std::map<Id, Failure> failed_subtasks;
    bool operator==(const Ledger&) const = default;
};

}  // namespace on_demand

template <>
constexpr auto json::fields<on_demand::OnDemand>() {
    using on_demand::OnDemand;
    return json::record("OnDemand",
        json::required("issue", &OnDemand::issue),
        json::required("fetchedAt", &OnDemand::fetched_at),
        json::required("lastUsed", &OnDemand::last_used));
}

template <>
constexpr auto json::fields<on_demand::Subtasks>() {
    using on_demand::Subtasks;
    return json::record("Subtasks",
        json::required("issues", &Subtasks::issues),
        json::required("fetchedAt", &Subtasks::fetched_at),
        json::required("lastUsed", &Subtasks::last_used));
}

template <>
constexpr auto json::fields<on_demand::Failure>() {
    return json::record("Failure",
        json::required("at", &on_demand::Failure::at),
        json::required("answer", &on_demand::Failure::answer));
}

template <>
constexpr auto json::fields<on_demand::Ledger>() {
    using on_demand::Ledger;
    return json::record("Ledger",
        json::defaulted("attempts", &Ledger::attempts),
        json::defaulted("refused", &Ledger::refused),
        json::defaulted("failed", &Ledger::failed),
        json::defaulted("failedSubtasks", &Ledger::failed_subtasks));
}
