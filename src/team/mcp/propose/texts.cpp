// Trimming and length checks of free-text arguments, in the terms of core/utf8.h: characters are
// Unicode scalar values and the white space trimmed is the White_Space property.
#include "team/mcp/propose/texts.h"

#include <fmt/format.h>

#include "core/utf8.h"

namespace mcp {

core::Result<std::optional<std::string>> text_optional(std::string_view name, std::optional<std::string> value,
                                                       std::uint64_t limit) {
    if (!value) return std::optional<std::string>();
    // The trimmed text is a view into `value`, so it is copied into a new string before it is
    // returned.
    const std::string_view text = utf8::trimmed(*value);
    if (text.empty()) return std::optional<std::string>();
    // Counted after trimming and in characters, not bytes: " Zażółć " counts as 6. Exactly `limit`
    // characters pass, one more is refused.
    if (utf8::characters(text) > limit) return core::fail(fmt::format("{} must be at most {} characters", name, limit));
    return std::optional<std::string>(std::string(text));
}

// An absent text and a blank one both come back from text_optional as no value, so one test
// refuses both.
core::Result<std::string> text_required(std::string_view name, std::optional<std::string> value, std::uint64_t limit) {
    auto checked = TRY(text_optional(name, std::move(value), limit));
    if (!checked) return core::fail(fmt::format("{} must not be empty", name));
    return std::move(*checked);
}

core::Result<std::string, ToolError> unmasked_required(const mask::Mask& mask, std::string_view name,
                                                       std::string_view text, std::uint64_t limit) {
    // The text is always present here, so an empty result means it was blank as written or blank
    // once unmasked.
    std::optional<std::string> real = TRY(unmasked_optional(mask, name, std::string(text), limit));
    if (!real) return core::fail(ToolError{fmt::format("{} must not be empty", name)});
    return std::move(*real);
}

core::Result<std::optional<std::string>, ToolError> unmasked_optional(const mask::Mask& mask, std::string_view name,
                                                                      const std::optional<std::string>& text,
                                                                      std::uint64_t limit) {
    if (!text) return std::optional<std::string>();
    // Nothing was filled in beforehand, so the same text is both measured and unmasked.
    return unmasked_filled(mask, name, *text, *text, limit);
}

// Works on two forms of one text: `written` decides whether there is a text and whether it fits,
// `filled` supplies what is returned. With a limit of 8, "Person-3" passes however long the real
// name is. Callers must therefore not assume that the result keeps within the limit.
core::Result<std::optional<std::string>, ToolError> unmasked_filled(const mask::Mask& mask, std::string_view name,
                                                                    std::string_view written, std::string_view filled,
                                                                    std::uint64_t limit,
                                                                    const std::vector<mask::HeldPerson>* held) {
    const std::string real = TRY(mask.unmask_proposal(filled, held));
    // Only the presence of a value and the refusal matter here; the trimmed copy of the written
    // text is dropped.
    const std::optional<std::string> given = TRY(text_optional(name, std::string(written), limit));
    if (!given) return std::optional<std::string>();
    // A token stands for a name and a placeholder for a value, never for nothing.
    const std::string_view kept = utf8::trimmed(real);
    // Text that is blank after unmasking is treated as no value, which unmasked_required then
    // turns into its refusal.
    if (kept.empty()) return std::optional<std::string>();
    return std::optional<std::string>(std::string(kept));
}

// A key is pushed only with a non-blank text, so "why" given as " ok " and "comment" given as a
// single space yield an object with "why": "ok" alone.
json::Value sent(const std::vector<std::pair<std::string_view, std::optional<std::string_view>>>& texts) {
    json::Value object = json::Value::object();
    for (const auto& [key, text] : texts) {
        if (!text) continue;
        const std::string_view trimmed = utf8::trimmed(*text);
        if (!trimmed.empty()) object.push(std::string(key), json::Value(trimmed));
    }
    return object;
}

ToolError store_error(const proposals::StoreError& error) {
    using Kind = proposals::StoreError::Kind;
    // The kinds are listed by name without a default, so a compiler that checks switches can point
    // out a new one. Those that break pass the store's own message on unchanged.
    switch (error.kind) {
        case Kind::Unreadable: return unreadable("proposals", error.message);
        case Kind::Unwritable: return ToolError{fmt::format("The proposals file can't be written: {}", error.message)};
        case Kind::Full:
        case Kind::NoIdLeft: break;
    }
    return ToolError{error.message};
}

std::string newer_velmora(std::uint64_t id) {
    return fmt::format("Proposal {} comes from a newer Velmora. Ask the user to update Velmora before changing it.", id);
}

}  // namespace mcp
