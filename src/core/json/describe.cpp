// Value descriptions for reader messages. Texts are quoted the way a debug print quotes them, so
// control and invisible characters show as escapes instead of breaking the message.
#include "core/json/describe.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "core/json/writer.h"

namespace json {
namespace {

// Shown as it is in a message: not a control, format, private, unassigned or separator
// character (but the space), and not a mark that would join the character before it (a
// combining accent right after the opening quote would sit on the quote).
bool printable(UChar32 code) {
    if (u_hasBinaryProperty(code, UCHAR_GRAPHEME_EXTEND)) return false;
    const auto category = static_cast<UCharCategory>(u_charType(code));
    switch (category) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_UNASSIGNED:
        case U_PRIVATE_USE_CHAR:
        case U_SURROGATE:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR: return false;
        case U_SPACE_SEPARATOR: return code == ' ';
        default: return true;
    }
}

// Decodes one UTF-8 sequence; negative when the bytes are not one. Text from the reader is
// valid, but a value built in code may not be.
UChar32 next_code(std::string_view text, std::size_t& at) {
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    auto index = static_cast<std::int32_t>(at);
    UChar32 code = 0;
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), index, length, code);
    at = static_cast<std::size_t>(index);
    return code;
}

}  // namespace

std::string describe_null() { return "null"; }
std::string describe_bool(bool value) { return fmt::format("boolean `{}`", value); }
std::string describe_unsigned(unsigned long long value) { return fmt::format("integer `{}`", value); }
std::string describe_signed(long long value) { return fmt::format("integer `{}`", value); }
std::string describe_float(double value) { return fmt::format("floating point `{}`", positional_number(value)); }

std::string describe_string(std::string_view text) {
    std::string out = "string \"";
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        const UChar32 code = next_code(text, at);
        if (code < 0) {
            out.append("\xEF\xBF\xBD");  // U+FFFD for bytes that are no character
            continue;
        }
        switch (code) {
            case '"': out.append("\\\""); continue;
            case '\\': out.append("\\\\"); continue;
            case '\n': out.append("\\n"); continue;
            case '\r': out.append("\\r"); continue;
            case '\t': out.append("\\t"); continue;
            case 0: out.append("\\0"); continue;
            default: break;
        }
        if (printable(code)) out.append(text.substr(start, at - start));
        else fmt::format_to(std::back_inserter(out), "\\u{{{:x}}}", code);
    }
    out.push_back('"');
    return out;
}

std::string one_of(std::span<const std::string_view> names) {
    if (names.size() == 1) return fmt::format("`{}`", names[0]);
    if (names.size() == 2) return fmt::format("`{}` or `{}`", names[0], names[1]);
    std::string out = "one of ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out.append(", ");
        fmt::format_to(std::back_inserter(out), "`{}`", names[i]);
    }
    return out;
}

std::string invalid_type(std::string_view found, std::string_view expected) {
    return fmt::format("invalid type: {}, expected {}", found, expected);
}
std::string invalid_value(std::string_view found, std::string_view expected) {
    return fmt::format("invalid value: {}, expected {}", found, expected);
}
std::string invalid_length(std::size_t length, std::string_view expected) {
    return fmt::format("invalid length {}, expected {}", length, expected);
}
std::string missing_field(std::string_view name) { return fmt::format("missing field `{}`", name); }
std::string duplicate_field(std::string_view name) { return fmt::format("duplicate field `{}`", name); }

std::string unknown_field(std::string_view name, std::span<const std::string_view> expected) {
    if (expected.empty()) return fmt::format("unknown field `{}`, there are no fields", name);
    return fmt::format("unknown field `{}`, expected {}", name, one_of(expected));
}

std::string unknown_variant(std::string_view name, std::span<const std::string_view> expected) {
    if (expected.empty()) return fmt::format("unknown variant `{}`, there are no variants", name);
    return fmt::format("unknown variant `{}`, expected {}", name, one_of(expected));
}

std::string without_values(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    std::size_t at = 0;
    while (at < message.size()) {
        const std::string_view rest = message.substr(at);
        if (rest.starts_with("string \"")) {
            out.append("string");
            std::size_t p = at + 8;
            while (p < message.size() && message[p] != '"') p += message[p] == '\\' ? 2 : 1;
            at = std::min(message.size(), p + 1);
            continue;
        }
        bool dropped = false;
        for (const std::string_view before : {"integer ", "floating point ", "boolean ", "unknown field ", "unknown variant "}) {
            if (!rest.starts_with(before) || rest.size() <= before.size() || rest[before.size()] != '`') continue;
            const std::size_t close = message.find('`', at + before.size() + 1);
            if (close == std::string_view::npos) break;
            out.append(before.substr(0, before.size() - 1));
            at = close + 1;
            dropped = true;
            break;
        }
        if (dropped) continue;
        out.push_back(message[at]);
        ++at;
    }
    return out;
}

}  // namespace json
