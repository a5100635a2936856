// Builds the shared shapes of the catalogue. Key order is part of what the client sees, so every
// object here is built member by member in the order it is shown.
#include "team/mcp/schema.h"

#include <fmt/format.h>

#include "team/mcp/propose/texts.h"

namespace mcp {

namespace {

// Used only in the wording of `limit_value`. Nothing here applies it, so a tool's own default has
// to agree with this number.
constexpr int kDefaultLimit = 30;

}  // namespace

json::Value tool(std::string_view name, std::string_view description, json::Value input_schema) {
    return json::object({{"name", name}, {"description", description}, {"inputSchema", std::move(input_schema)}});
}

// The required names are not checked against the properties. Since additional properties are
// refused, a required name with no property makes a schema that no input meets: without the member
// it is incomplete, with it there is one too many.
json::Value schema(json::Value properties, std::initializer_list<std::string_view> required) {
    json::Value names = json::Value::array();
    for (std::string_view name : required) names.push(json::Value(name));
    return json::object({{"type", "object"},
                         {"properties", std::move(properties)},
                         {"required", std::move(names)},
                         {"additionalProperties", false}});
}

// In JSON Schema "minimum" tests only numbers and "pattern" only strings, so each bounds its own
// type: 7 and "Person-12" pass, 0 and "Person-" do not.
json::Value person_property(std::string_view description) {
    return json::object({{"type", json::Value::array({"integer", "string"})},
                         {"minimum", 1},
                         {"pattern", "^Person-[0-9]+$"},
                         {"description", description}});
}

json::Value ticket_number_value(const ServerWords& words) {
    return json::object({{"type", "integer"}, {"minimum", 1}, {"description", fmt::format("{} ticket number", words.name)}});
}

// `Server::revise_proposal` hands the same kWhyLimit to its check of the reason, so the length
// shown and the length checked change together.
json::Value why_value() {
    return json::object({{"type", "string"},
                         {"minLength", 1},
                         {"maxLength", kWhyLimit},
                         {"description", "Why you propose this; the user reads it before confirming"}});
}

json::Value message_value() {
    return json::object({{"type", "string"},
                         {"minLength", 1},
                         {"maxLength", kMessageLimit},
                         {"description",
                          fmt::format("The message itself, opening with the ticket id and the ask. No greeting and no "
                                      "name: Velmora already shows who it goes to. {}",
                                      kDraftingSentence)}});
}

json::Value person_filter_value() { return person_property("Only this person, by the id the read tools show"); }

json::Value assignee_or_none_value() {
    json::Value property = person_property(
        "handOff: the new assignee, like in propose_hand_off. newIssue: who should do it, or null to drop the "
        "suggested assignee so the new-ticket form uses its usual default");
    // Widening the type is enough to admit null, because neither "minimum" nor "pattern" applies
    // to it.
    property.set("type", json::Value::array({"integer", "string", "null"}));
    return property;
}

// No maximum is declared, so a limit of 1000 meets this schema; an upper bound has to come from
// the tool.
json::Value limit_value() {
    return json::object({{"type", "integer"},
                         {"minimum", 1},
                         {"description", fmt::format("At most this many; {} if left out", kDefaultLimit)}});
}

// Removing b from a, b, c, d leaves a, d, c. A key that is not there changes nothing.
void remove_moving_last(json::Value& properties, std::string_view key) {
    json::Object& members = properties.as_object();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].key != key) continue;
        // When the match is itself the last member, the test avoids moving it onto itself.
        if (i + 1 != members.size()) members[i] = std::move(members.back());
        members.pop_back();
        // Stops at the first match; going on would step past the member just moved into this
        // place.
        return;
    }
}

}  // namespace mcp
