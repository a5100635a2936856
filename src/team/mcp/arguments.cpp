// Trimming and length checks of free-text arguments, in the terms of core/utf8.h: characters are
// Unicode scalar values and the white space trimmed is the White_Space property.
#include "team/mcp/arguments.h"

#include <fmt/format.h>

#include "core/utf8.h"
#include "team/mcp/server_words.h"

namespace mcp {

// Blank text is a success holding no value, so callers must tell it from the error of a text over
// the limit. Trimming comes before counting, so surrounding white space never uses up the limit.
core::Result<std::optional<std::string>> optional(std::string_view name, std::optional<std::string> value,
                                                  std::uint64_t limit) {
    if (!value) return std::optional<std::string>();
    const std::string_view text = utf8::trimmed(*value);
    if (text.empty()) return std::optional<std::string>();
    if (utf8::characters(text) > limit) return core::fail(fmt::format("{} must be at most {} characters", name, limit));
    // Copies the text because the trimmed view points into the parameter, which ends with the
    // call.
    return std::optional<std::string>(std::string(text));
}

core::Result<std::string> required(std::string_view name, std::optional<std::string> value, std::uint64_t limit) {
    // A text over the limit returns from here with the refusal made by optional, so the check
    // below only meets missing or blank values.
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
    // The server's name is looked up on each call, so build this while the request it answers is
    // still current.
    return fmt::format("Ticket #{} doesn't exist in {} or you have no access to it.", ticket, ServerWords::current().name);
}

std::string no_answer(std::uint64_t ticket) {
    return fmt::format("{} didn't answer for #{}. Try again in a minute.", ServerWords::current().name, ticket);
}

}  // namespace mcp
