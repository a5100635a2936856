// Counts characters on the request's own text in place: no copy, no folding, no unmasking.
#include "team/mcp/argument_bounds.h"

#include <fmt/format.h>

#include "core/utf8.h"

namespace mcp {

namespace {

std::optional<std::uint64_t> bound(const json::Value& property, std::string_view key) {
    const json::Value* value = property.find(key);
    if (value == nullptr || value->kind() != json::Kind::UInt) return std::nullopt;
    return value->as_u64();
}

// A ticket number: `issueId`, or a property the catalogue describes as one. A number below its
// minimum would be asked of Velmora and waited for; other minima (limits, people, proposal ids)
// keep the answers their tools give.
bool ticket_number(std::string_view name, const json::Value& property) {
    if (name == "issueId") return true;
    const json::Value* description = property.find("description");
    return description != nullptr && description->is_string() && description->as_string().ends_with("ticket number");
}

std::optional<ToolOutcome> refusal(const json::Value& properties, std::string_view name, const json::Value& value) {
    const json::Value* property = properties.find(name);
    if (property == nullptr || !property->is_object()) return std::nullopt;
    if (value.kind() == json::Kind::UInt && ticket_number(name, *property)) {
        if (const auto minimum = bound(*property, "minimum"); minimum && value.as_u64() < *minimum) {
            return ToolOutcome{RpcError{-32602, fmt::format("Invalid params: {} must be at least {}", name, *minimum)}};
        }
    }
    if (value.is_string()) {
        const auto longest = bound(*property, "maxLength");
        if (longest && utf8::characters(utf8::trimmed(value.as_string())) > *longest) {
            return ToolOutcome{ToolError{fmt::format("{} must be at most {} characters", name, *longest)}};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<ToolOutcome> out_of_bounds(const json::Value& input_schema, std::span<const std::string_view> names,
                                         const json::Value& arguments) {
    const json::Value* properties = input_schema.find("properties");
    if (properties == nullptr || !properties->is_object()) return std::nullopt;
    if (arguments.is_object()) {
        for (const json::Member& member : arguments.as_object()) {
            if (auto refused = refusal(*properties, member.key, member.value)) return refused;
        }
    } else if (arguments.is_array()) {
        const json::Array& items = arguments.as_array();
        for (std::size_t at = 0; at < items.size() && at < names.size(); ++at) {
            if (auto refused = refusal(*properties, names[at], items[at])) return refused;
        }
    }
    return std::nullopt;
}

}  // namespace mcp
