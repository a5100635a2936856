// Value descriptions for reader messages. Texts are quoted the way a debug print quotes them, so
// control and invisible characters show as escapes instead of breaking the message.
#include "core/json/describe.h"

#include <fmt/format.h>
#include <unicode/uchar.h>

#include "core/json/writer.h"

namespace json {
namespace {

bool printable(UChar32 code) {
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

// Decodes one UTF-8 sequence of valid text (the reader has checked it).
UChar32 next_code(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return text[at++];
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    UChar32 code = lead & (0x3F >> (length - 1));
    for (int i = 1; i < length && at + static_cast<std::size_t>(i) < text.size(); ++i) {
        code = (code << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3F);
    }
    at += static_cast<std::size_t>(length);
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

}  // namespace json
