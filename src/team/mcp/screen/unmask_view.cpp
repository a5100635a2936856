// Unmasking and reading a screen description.
#include "team/mcp/screen/unmask_view.h"

#include <initializer_list>
#include <string_view>

namespace mcp::screen {

namespace {

constexpr std::string_view kPseudonym = "Person-";

// The value a JSON pointer of object keys names, or null.
json::Value* at(json::Value& value, std::initializer_list<std::string_view> keys) {
    json::Value* here = &value;
    for (const std::string_view key : keys) {
        if (!here->is_object()) return nullptr;
        here = here->find(key);
        if (here == nullptr) return nullptr;
    }
    return here;
}

}  // namespace

core::Result<ask::View, ToolError> unmask_view(const mask::Mask& mask, json::Value view) {
    // In this order: the first refusal is the one the agent reads.
    for (json::Value* person : {at(view, {"personId"}), at(view, {"cell", "personId"}), at(view, {"who"})}) {
        if (person == nullptr) continue;
        // While people are masked a user id is no way to name a person: answering it would tell
        // the agent whose pseudonym the id bears, so it is refused as every other tool refuses it.
        const bool user_id = person->is_number() && mask.masks_people();
        if (!user_id && !(person->is_string() && person->as_string().starts_with(kPseudonym))) continue;
        auto id = mask.unmask_id(*person);
        if (!id) return core::fail(ToolError{std::move(id).error().message});
        *person = json::Value(*id);
    }
    auto read = ask::read(view);
    if (!read) return core::fail(ToolError{"The view is not one Velmora shows: " + std::move(read).error().message});
    return std::move(read).value();
}

}  // namespace mcp::screen
