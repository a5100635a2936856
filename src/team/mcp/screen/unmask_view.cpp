// Unmasking and reading a screen description.
#include "team/mcp/screen/unmask_view.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace mcp::screen {

namespace {

constexpr std::string_view kPseudonym = "Person-";

// The value a JSON pointer of object keys names, or null.
template <class V>
V* at(V& value, std::initializer_list<std::string_view> keys) {
    V* here = &value;
    for (const std::string_view key : keys) {
        if (!here->is_object()) return nullptr;
        here = here->find(key);
        if (here == nullptr) return nullptr;
    }
    return here;
}

// The three places that may hold a person, in the order their refusals are read.
template <class V>
std::array<V*, 3> people(V& view) {
    return {at(view, {"personId"}), at(view, {"cell", "personId"}), at(view, {"who"})};
}

bool pseudonym(const json::Value* person) {
    return person != nullptr && person->is_string() && person->as_string().starts_with(kPseudonym);
}

core::Result<ask::View, ToolError> read(const json::Value& view) {
    auto read = ask::read(view);
    if (!read) return core::fail(ToolError{"The view is not one Velmora shows: " + std::move(read).error().message});
    return std::move(read).value();
}

}  // namespace

core::Result<ask::View, ToolError> unmask_view(const mask::Mask& mask, const json::Value& view) {
    // While people are masked a user id is no way to name a person: answering it would tell the
    // agent whose pseudonym the id bears, so it is refused as every other tool refuses it.
    const auto to_unmask = [&](const json::Value* person) {
        return pseudonym(person) || (person != nullptr && person->is_number() && mask.masks_people());
    };
    const auto given = people(view);
    // A view with no pseudonym is read as it came: it may be as large as the request line.
    if (std::none_of(given.begin(), given.end(), to_unmask)) return read(view);
    json::Value unmasked = view;
    // In this order: the first refusal is the one the agent reads.
    for (json::Value* person : people(unmasked)) {
        if (!to_unmask(person)) continue;
        auto id = mask.unmask_id(*person);
        if (!id) return core::fail(ToolError{std::move(id).error().message});
        *person = json::Value(*id);
    }
    return read(unmasked);
}

}  // namespace mcp::screen
