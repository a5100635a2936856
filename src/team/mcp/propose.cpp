// The end of the proposal road: the sent texts and the wording of the store's failures.
#include "team/mcp/propose.h"

#include <fmt/format.h>

#include "core/utf8.h"

namespace mcp {

ToolError store_error(const proposals::StoreError& error) {
    using Kind = proposals::StoreError::Kind;
    switch (error.kind) {
        case Kind::Unreadable: return ToolError{fmt::format("The proposals file can't be read: {}", error.message)};
        case Kind::Unwritable: return ToolError{fmt::format("The proposals file can't be written: {}", error.message)};
        case Kind::Full:
        case Kind::NoIdLeft: break;
    }
    return ToolError{error.message};
}

json::Value sent(const std::vector<std::pair<std::string_view, std::optional<std::string_view>>>& texts) {
    json::Value object = json::Value::object();
    for (const auto& [key, text] : texts) {
        if (!text) continue;
        const std::string_view trimmed = utf8::trimmed(*text);
        if (!trimmed.empty()) object.push(std::string(key), json::Value(trimmed));
    }
    return object;
}

}  // namespace mcp
