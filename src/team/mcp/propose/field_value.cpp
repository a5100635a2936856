// Reading, resolving and comparing the value of a field-change proposal.
#include "team/mcp/propose/field_value.h"

#include <vector>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/sprint.h"
#include "core/utf8.h"
#include "team/reply/descendants.h"

namespace mcp {

namespace {

using proposals::Field;

// An id is a JSON integer that is not negative: 7.0, "7" and -7 are none.
std::optional<model::Id> id_of(const json::Value& value) {
    // A number that is not negative may be held as either integer kind, so both are read. The sign
    // is tested before the cast.
    if (value.kind() == json::Kind::UInt) return value.as_u64();
    if (value.kind() == json::Kind::Int && value.as_i64() >= 0) return static_cast<model::Id>(value.as_i64());
    return std::nullopt;
}

// How many choices a refusal lists at most; more end the list with "…".
constexpr std::size_t kListed = 30;

// " Use one of: Low (1), Normal (2)." : each choice by its name as the agent may see it and its id;
// nothing when there is no choice.
template <class Choices, class Id, class Name>
std::string listed(const mask::Mask& mask, const Choices& choices, Id id, Name name) {
    std::vector<std::string> items;
    for (const auto& choice : choices) {
        // Tested before an item is added, so the mark appears only when a 31st choice exists;
        // exactly 30 choices are listed whole.
        if (items.size() == kListed) {
            items.push_back("…");
            break;
        }
        // The name goes through the Mask because this text is sent to the agent, unlike the labels
        // in a FieldPair, which stay real.
        items.push_back(fmt::format("{} ({})", mask.text(name(choice)), id(choice)));
    }
    // The sentence brings its own leading space, so callers append the result directly and an
    // empty one leaves their refusal ending cleanly.
    if (items.empty()) return {};
    return fmt::format(" Use one of: {}.", fmt::join(items, ", "));
}

// A lookup iterates as pairs of id and name, in the container's own order.
template <class Lookup>
std::string listed_lookup(const mask::Mask& mask, const Lookup& lookup) {
    return listed(mask, lookup, [](const auto& entry) { return entry.first; }, [](const auto& entry) { return entry.second; });
}

std::optional<std::vector<sprint::Option>> sprint_choices(const model::Cache& cache, const model::Issue& ticket,
                                                          workdays::Date today) {
    // These point into the cache's own issues and are used only for the call below. All cached
    // tickets are passed, with the ticket's project given beside them.
    std::vector<const model::Issue*> tickets;
    tickets.reserve(cache.issues.size());
    for (const auto& [key, cached] : cache.issues) tickets.push_back(&cached);
    return sprint::options(tickets, ticket.project.id, today);
}

std::string listed_sprints(const mask::Mask& mask, const std::vector<sprint::Option>& choices) {
    return listed(mask, choices, [](const sprint::Option& o) { return o.id; }, [](const sprint::Option& o) { return o.name; });
}

// The choices a field takes, as a refusal lists them; nothing for a due date or a parent.
std::string choices(const mask::Mask& mask, const model::Cache& cache, const model::Issue& ticket, Field field,
                    workdays::Date today) {
    switch (field) {
        case Field::Sprint:
            // Without sprint options the refusal simply lists nothing; sprint_of is where a
            // project without sprints gets its own wording.
            if (const auto options = sprint_choices(cache, ticket, today)) return listed_sprints(mask, *options);
            return {};
        case Field::Priority: return listed_lookup(mask, cache.lookups.priorities);
        case Field::Status: return listed_lookup(mask, cache.lookups.statuses);
        case Field::Due:
        case Field::Parent: return {};
    }
    return {};
}

core::Result<FieldPair> due(const json::Value& value) {
    if (value.is_null()) return FieldPair{};
    // A value that is not a string takes the same road as a string that is no date, so 20240301 as
    // a number gets the same refusal.
    const auto day = value.is_string() ? dates::parse(utf8::trimmed(value.as_string())) : std::nullopt;
    if (!day) return core::fail("A due date is a day as YYYY-MM-DD, or null to clear it.");
    // The date is written afresh rather than kept as sent, so blanks around it can't hide a match
    // with the ticket's current date in field_value.
    const std::string text = dates::format(*day);
    return FieldPair{json::Value(text), text};
}

core::Result<FieldPair> sprint_of(const mask::Mask& mask, const model::Cache& cache, const model::Issue& ticket,
                                  model::Id id, workdays::Date today) {
    const auto options = sprint_choices(cache, ticket, today);
    // No options at all differs from an unknown id: the first refusal has nothing to list, the one
    // after the loop lists the project's sprints.
    if (!options) return core::fail("This ticket's project does not use sprints.");
    for (const sprint::Option& choice : *options) {
        if (choice.id == id) return FieldPair{json::Value(id), choice.name};
    }
    return core::fail(fmt::format("Sprint #{} is not one of the sprints of this ticket's project.{}", id,
                                  listed_sprints(mask, *options)));
}

core::Result<FieldPair> priority_of(const mask::Mask& mask, const model::Cache& cache, model::Id id) {
    const auto& priorities = cache.lookups.priorities;
    // The label kept is the real name from the lookup; only the list in the refusal is masked.
    if (const auto found = priorities.find(id); found != priorities.end()) return FieldPair{json::Value(id), found->second};
    return core::fail(fmt::format("Priority #{} is not known to Velmora.{}", id, listed_lookup(mask, priorities)));
}

core::Result<FieldPair> parent_of(const model::Cache& cache, const model::Issue& ticket, model::Id id) {
    if (id == ticket.id) return core::fail(fmt::format("#{} cannot be its own parent.", id));
    // This keeps the tree free of loops. If #10 has subtask #11 and that has #12, neither can
    // become the parent of #10. It is tested before the cache check, so a descendant is refused
    // for the loop it would make.
    if (reply::descendants(cache.issues, ticket.id).contains(id)) {
        return core::fail(fmt::format("#{} is a subtask of #{} or of one of its subtasks, so it cannot be its parent.",
                                      id, ticket.id));
    }
    // The parent must be among the cached issues, since the descendants above are worked out from
    // those alone.
    if (!cache.issues.contains(id)) {
        return core::fail(fmt::format("#{} isn't one of your team's open tickets, so it cannot be the parent.", id));
    }
    return FieldPair{json::Value(id), fmt::format("#{}", id)};
}

core::Result<FieldPair> status_of(const mask::Mask& mask, const model::Cache& cache, model::Id id) {
    const auto& statuses = cache.lookups.statuses;
    if (const auto found = statuses.find(id); found != statuses.end()) return FieldPair{json::Value(id), found->second};
    return core::fail(fmt::format("Status #{} is not known to Velmora.{}", id, listed_lookup(mask, statuses)));
}

core::Result<FieldPair> resolved(const mask::Mask& mask, const model::Cache& cache, const model::Issue& ticket,
                                 const json::Value& value, Field field, workdays::Date today) {
    const std::string_view noun = proposals::word(field);
    // Due goes first because its value is a string, which the id check below would refuse; due
    // also handles its own null.
    if (field == Field::Due) return due(value);
    if (value.is_null()) {
        // A ticket always holds a priority and a status, as field_now shows, so null has no
        // meaning for them. For a sprint or a parent it gives the empty pair, which means cleared.
        if (field == Field::Priority || field == Field::Status) {
            return core::fail(fmt::format("A {0} cannot be cleared; pass the id of the {0} to set.", noun));
        }
        return FieldPair{};
    }
    const auto id = id_of(value);
    if (!id) {
        // For a parent the choices are empty, so the refusal is only its first sentence.
        return core::fail(fmt::format("A {} is given by its id number.{}", noun, choices(mask, cache, ticket, field, today)));
    }
    switch (field) {
        case Field::Sprint: return sprint_of(mask, cache, ticket, *id, today);
        case Field::Priority: return priority_of(mask, cache, *id);
        case Field::Parent: return parent_of(cache, ticket, *id);
        case Field::Status: return status_of(mask, cache, *id);
        // Due has returned above; it is named here so the switch covers each Field.
        case Field::Due: break;
    }
    return FieldPair{};
}

}  // namespace

core::Result<FieldPair> field_value(const mask::Mask& mask, const model::Cache& cache, const model::Issue& ticket,
                                    const json::Value& value, Field field, workdays::Date today) {
    // Resolving comes before the comparison, so an unknown id is refused with the choices and
    // never reaches the no-change tests.
    FieldPair pair = TRY(resolved(mask, cache, ticket, value, field, today));
    const FieldPair now = field_now(ticket, field);
    // Clearing a field that is empty already would store a proposal that does nothing. Only due,
    // sprint and parent can get here, as the other two always have a value.
    if (!pair.value && !now.value) {
        return core::fail(fmt::format("#{} already has no {}.", ticket.id, proposals::word(field)));
    }
    // Values are compared, not labels: a sprint with the same id is no change even if its name on
    // the ticket differs from the one in the options. Both sides hold an id or a date text, never
    // the agent's raw value.
    if (pair.value && now.value && *pair.value == *now.value) {
        // The label comes from the ticket and is real, so it is masked before it is quoted.
        return core::fail(fmt::format("#{} already has {} {}.", ticket.id, proposals::word(field),
                                      mask.text(now.label.value_or(""))));
    }
    return pair;
}

// Must give values in the same form as the resolving functions above, an id or the date's text, or
// the equality test in field_value would miss an unchanged field.
FieldPair field_now(const model::Issue& ticket, Field field) {
    const auto text = [](std::string_view view) { return std::string(view); };
    switch (field) {
        case Field::Due:
            if (!ticket.due_date) return {};
            return FieldPair{json::Value(*ticket.due_date), text(*ticket.due_date)};
        case Field::Sprint:
            if (!ticket.easy_sprint) return {};
            return FieldPair{json::Value(ticket.easy_sprint->id), text(ticket.easy_sprint->name)};
        case Field::Priority: return FieldPair{json::Value(ticket.priority.id), text(ticket.priority.name)};
        case Field::Parent:
            if (!ticket.parent) return {};
            // The same "#id" label as parent_of gives, so old and new parent read alike to the
            // user.
            return FieldPair{json::Value(ticket.parent->id), fmt::format("#{}", ticket.parent->id)};
        case Field::Status: return FieldPair{json::Value(ticket.status.id), text(ticket.status.name)};
    }
    return {};
}

}  // namespace mcp
