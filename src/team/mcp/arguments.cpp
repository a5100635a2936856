// Trimming and length checks of free-text arguments. Characters are Unicode scalar values; the
// white space trimmed is exactly what Unicode gives the White_Space property (so U+200B and U+FEFF
// stay, U+00A0 and U+3000 go).
#include "team/mcp/arguments.h"

#include <fmt/format.h>
#include <unicode/utf8.h>

#include "core/instance.h"
#include "core/utf8.h"

namespace mcp {
namespace {

using utf8::trimmed;

// Scalar values; each malformed byte sequence counts as one, as it would once replaced.
std::uint64_t characters(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::uint64_t count = 0;
    for (std::int32_t at = 0; at < length; ++count) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
    }
    return count;
}

}  // namespace

core::Result<std::optional<std::string>> optional(std::string_view name, std::optional<std::string> value,
                                                  std::uint64_t limit) {
    if (!value) return std::optional<std::string>();
    const std::string_view text = trimmed(*value);
    if (text.empty()) return std::optional<std::string>();
    if (characters(text) > limit) return core::fail(fmt::format("{} must be at most {} characters", name, limit));
    return std::optional<std::string>(std::string(text));
}

core::Result<std::string> required(std::string_view name, std::optional<std::string> value, std::uint64_t limit) {
    auto checked = TRY(optional(name, std::move(value), limit));
    if (!checked) return core::fail(fmt::format("{} must not be empty", name));
    return std::move(*checked);
}

std::string unread_requests(shared::IoError error) {
    return fmt::format("The on-demand fetch files can't be read: {}", error.message);
}

std::string unsaved_request(shared::IoError error) {
    return fmt::format("The fetch requests file can't be saved: {}", error.message);
}

std::string gone(std::uint64_t ticket) {
    return fmt::format("Ticket #{} doesn't exist in {} or you have no access to it.", ticket, instance::server_word());
}

std::string no_answer(std::uint64_t ticket) {
    return fmt::format("{} didn't answer for #{}. Try again in a minute.", instance::server_word(), ticket);
}

}  // namespace mcp
