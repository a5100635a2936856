// The value of one field of a team ticket, as a field-change proposal takes it: the agent's value
// read and resolved per field (a due date, a sprint, a priority, a parent ticket, a status, or
// null to clear), refused with the choices the ticket has when it names nothing known or would
// change nothing; and the value the ticket holds now, stored beside the proposal so the user sees
// the change. Shared by proposing and revising, so both refuse alike.
#pragma once

#include <optional>
#include <string>

#include "core/json/value.h"
#include "core/model/cache.h"
#include "core/proposals/fields.h"
#include "core/result.h"
#include "core/workdays.h"
#include "team/mask/mask.h"

namespace mcp {

// A field's value and its label for the user (none and none: the field is empty or cleared).
struct FieldPair {
    std::optional<json::Value> value;
    std::optional<std::string> label;
    bool operator==(const FieldPair&) const = default;
};

// The resolved value of `value` for the ticket's field, or the sentence refusing it. Names of
// sprints and priorities listed in a refusal, and the current label a no-change refusal quotes,
// go through the call's Mask; the labels returned are real. `today` places the project's sprints.
core::Result<FieldPair> field_value(const mask::Mask& mask, const model::Cache& cache, const model::Issue& ticket,
                                    const json::Value& value, proposals::Field field, workdays::Date today);

// What the cached ticket holds in the field, with the names cached on the ticket itself.
FieldPair field_now(const model::Issue& ticket, proposals::Field field);

}  // namespace mcp
