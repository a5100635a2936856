// The JSON writer. Numbers follow the shortest round-trip digits of std::to_chars, laid out so
// that integral floats keep their ".0" and stay floats when read back.
#include "core/json/writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>
#include <unicode/utf8.h>

#include "core/json/reader.h"

namespace json {
namespace {

// Shortest round-trip digits of |number| and the decimal exponent of the first digit.
struct Digits {
    std::string digits;  // no leading or trailing zeros (but "0" for zero)
    int exponent = 0;    // number = 0.d1d2d3... * 10^(exponent + 1), i.e. d1 stands at 10^exponent
};

Digits shortest_digits(double number) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(number), std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    Digits digits;
    for (char c : text.substr(0, e)) {
        if (c != '.') digits.digits.push_back(c);
    }
    digits.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    while (digits.digits.size() > 1 && digits.digits.back() == '0') digits.digits.pop_back();
    return digits;
}

void write_value(std::string& out, const Value& value, int indent, int level);

void newline(std::string& out, int indent, int level) {
    out.push_back('\n');
    out.append(static_cast<std::size_t>(indent * level), ' ');
}

void write_array(std::string& out, const Array& items, int indent, int level) {
    if (items.empty()) {
        out.append("[]");
        return;
    }
    out.push_back('[');
    bool first = true;
    for (const Value& item : items) {
        if (!first) out.push_back(',');
        first = false;
        if (indent > 0) newline(out, indent, level + 1);
        write_value(out, item, indent, level + 1);
    }
    if (indent > 0) newline(out, indent, level);
    out.push_back(']');
}

void write_object(std::string& out, const Object& members, int indent, int level) {
    if (members.empty()) {
        out.append("{}");
        return;
    }
    out.push_back('{');
    bool first = true;
    for (const Member& member : members) {
        if (!first) out.push_back(',');
        first = false;
        if (indent > 0) newline(out, indent, level + 1);
        append_quoted(out, member.key);
        out.append(indent > 0 ? ": " : ":");
        write_value(out, member.value, indent, level + 1);
    }
    if (indent > 0) newline(out, indent, level);
    out.push_back('}');
}

void write_value(std::string& out, const Value& value, int indent, int level) {
    switch (value.kind()) {
        case Kind::Null:
        case Kind::TooDeep: out.append("null"); return;
        case Kind::Bool: out.append(value.as_bool() ? "true" : "false"); return;
        case Kind::UInt: fmt::format_to(std::back_inserter(out), "{}", value.as_u64()); return;
        case Kind::Int: fmt::format_to(std::back_inserter(out), "{}", value.as_i64()); return;
        case Kind::Float: append_number(out, value.as_double()); return;
        case Kind::String: append_quoted(out, value.as_string()); return;
        case Kind::Array: write_array(out, value.as_array(), indent, level); return;
        case Kind::Object: write_object(out, value.as_object(), indent, level); return;
    }
}

}  // namespace

namespace {

// The text with every byte run that is no UTF-8 character replaced by U+FFFD. Texts read by our
// reader are valid already; one built in code from outside bytes (a path, an environment value)
// may not be, and a written line must stay JSON that any client can read.
std::string with_replacement_characters(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t at = 0;
    while (at < text.size()) {
        const auto window = static_cast<std::int32_t>(std::min<std::size_t>(4, text.size() - at));
        std::int32_t length = 0;
        UChar32 code = 0;
        U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data() + at), length, window, code);
        if (code < 0) out.append("\xEF\xBF\xBD");
        else out.append(text.substr(at, static_cast<std::size_t>(length)));
        at += static_cast<std::size_t>(length);
    }
    return out;
}

// Whether any of the eight bytes at `bytes` is below 0x20, a quote or a backslash (the classic
// tests for a zero byte, on the bytes and on their differences from '"' and '\\').
bool needs_escape(const char* bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, bytes, 8);
    const auto zero_byte = [](std::uint64_t x) { return (x - kOnes) & ~x & kHigh; };
    const std::uint64_t below = (chunk - kOnes * 0x20) & ~chunk & kHigh;  // a byte < 0x20 (or a false alarm)
    return below != 0 || zero_byte(chunk ^ (kOnes * '"')) != 0 || zero_byte(chunk ^ (kOnes * '\\')) != 0;
}

}  // namespace

void append_quoted(std::string& out, std::string_view text) {
    if (!valid_utf8(text)) {
        append_quoted(out, with_replacement_characters(text));
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Eight bytes at a time past those that need no escape (no control byte, quote or
        // backslash): a long text is copied in runs.
        while (i + 8 <= text.size() && !needs_escape(text.data() + i)) i += 8;
        if (i >= text.size()) break;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        out.push_back('\\');
        switch (c) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '\b': out.push_back('b'); break;
            case '\t': out.push_back('t'); break;
            case '\n': out.push_back('n'); break;
            case '\f': out.push_back('f'); break;
            case '\r': out.push_back('r'); break;
            default:
                out.append("u00");
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 0xF]);
        }
    }
    out.append(text.data() + run, text.size() - run);
    out.push_back('"');
}

void append_number(std::string& out, double number) {
    if (!std::isfinite(number)) {
        out.append("null");
        return;
    }
    if (std::signbit(number)) out.push_back('-');
    if (number == 0.0) {
        out.append("0.0");
        return;
    }
    const Digits d = shortest_digits(number);
    const int length = static_cast<int>(d.digits.size());
    const int k = d.exponent - length + 1;  // exponent of the last digit
    const int kk = length + k;              // position of the decimal point
    if (k >= 0 && kk <= 16) {
        out.append(d.digits);
        out.append(static_cast<std::size_t>(k), '0');
        out.append(".0");
    } else if (kk > 0 && kk <= 16) {
        out.append(d.digits, 0, static_cast<std::size_t>(kk));
        out.push_back('.');
        out.append(d.digits, static_cast<std::size_t>(kk));
    } else if (kk > -5 && kk <= 0) {
        out.append("0.");
        out.append(static_cast<std::size_t>(-kk), '0');
        out.append(d.digits);
    } else if (length == 1) {
        out.append(d.digits);
        fmt::format_to(std::back_inserter(out), "e{}", kk - 1);
    } else {
        out.push_back(d.digits[0]);
        out.push_back('.');
        out.append(d.digits, 1);
        fmt::format_to(std::back_inserter(out), "e{}", kk - 1);
    }
}

std::string number_text(double number) {
    std::string out;
    append_number(out, number);
    return out;
}

std::string positional_number(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-inf" : "inf";
    std::string out;
    if (std::signbit(number)) out.push_back('-');
    if (number == 0.0) return out + "0.0";
    const Digits d = shortest_digits(number);
    const int length = static_cast<int>(d.digits.size());
    const int point = d.exponent + 1;  // digits before the decimal point
    if (point <= 0) {
        out.append("0.");
        out.append(static_cast<std::size_t>(-point), '0');
        out.append(d.digits);
    } else if (point >= length) {
        out.append(d.digits);
        out.append(static_cast<std::size_t>(point - length), '0');
        out.append(".0");
    } else {
        out.append(d.digits, 0, static_cast<std::size_t>(point));
        out.push_back('.');
        out.append(d.digits, static_cast<std::size_t>(point));
    }
    return out;
}

std::string dump(const Value& value) {
    std::string out;
    write_value(out, value, 0, 0);
    return out;
}

std::string pretty(const Value& value) {
    std::string out;
    write_value(out, value, 2, 0);
    return out;
}

}  // namespace json
