// The slower paths of the one-pass reader: numbers, escapes, and values read past unseen. Each
// follows the strict reader's grammar rule for rule (its fault texts aside: here a fault is only
// a no).
#include "core/json/stream.h"

#include <limits>

#include "core/json/grammar.h"

namespace json {

namespace {

using stream_detail::space;
using stream_detail::text_stop;

bool digit(char c) { return c >= '0' && c <= '9'; }

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Four hex digits from `at` (stops at the first byte that is none, so never past the zero after
// the text).
bool hex4(const char* at, std::uint32_t& code) {
    code = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hex_digit(at[i]);
        if (digit < 0) return false;
        code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
}

// At a backslash: the position past the escape (a surrogate pair is one), appending what it
// stands for to `out` when given. Null where the strict reader refuses the escape.
const char* escape(const char* at, std::string* out) {
    char plain = 0;
    switch (at[1]) {
        case '"': plain = '"'; break;
        case '\\': plain = '\\'; break;
        case '/': plain = '/'; break;
        case 'b': plain = '\b'; break;
        case 'f': plain = '\f'; break;
        case 'n': plain = '\n'; break;
        case 'r': plain = '\r'; break;
        case 't': plain = '\t'; break;
        case 'u': {
            std::uint32_t code = 0;
            if (!hex4(at + 2, code)) return nullptr;
            const char* next = at + 6;
            if (code >= 0xDC00 && code <= 0xDFFF) return nullptr;
            if (code >= 0xD800 && code <= 0xDBFF) {
                if (next[0] != '\\' || next[1] != 'u') return nullptr;
                std::uint32_t low = 0;
                if (!hex4(next + 2, low) || low < 0xDC00 || low > 0xDFFF) return nullptr;
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                next += 6;
            }
            if (out != nullptr) append_utf8(*out, code);
            return next;
        }
        default: return nullptr;
    }
    if (out != nullptr) out->push_back(plain);
    return at + 2;
}

// At an opening quote: past the closing one, or null.
const char* skip_string(const char* at) {
    const char* stop = text_stop(at + 1);
    while (stop != nullptr && *stop == '\\') {
        const char* next = escape(stop, nullptr);
        if (next == nullptr) return nullptr;
        stop = text_stop(next);
    }
    return stop != nullptr && *stop == '"' ? stop + 1 : nullptr;
}

// At a member name: past the name, its colon and the white space before the value, or null.
const char* skip_name(const char* at) {
    if (*at != '"') return nullptr;
    at = skip_string(at);
    if (at == nullptr) return nullptr;
    at = space(at);
    if (*at != ':') return nullptr;
    return space(at + 1);
}

const char* skip_literal(const char* at, std::string_view word) {
    return std::memcmp(at, word.data(), word.size()) == 0 ? at + word.size() : nullptr;
}

}  // namespace

Stream::Stream(std::string_view text) : begin_(text.data()), end_(text.data() + text.size()) {}

bool Stream::finish(Cursor root) {
    const char* at = end_of(root);
    return at != nullptr && space(at) == end_;
}

std::string& Stream::key_scratch(std::uint32_t level) {
    while (key_scratch_.size() <= level) key_scratch_.push_back(std::make_unique<std::string>());
    return *key_scratch_[level];
}

const char* Stream::read_escaped(const char* start, const char* stop, std::string_view& out, std::string& scratch) {
    scratch.assign(start, stop);
    while (*stop == '\\') {
        const char* next = escape(stop, &scratch);
        if (next == nullptr) return nullptr;
        stop = text_stop(next);
        if (stop == nullptr) return nullptr;
        scratch.append(next, stop);
    }
    if (*stop != '"') return nullptr;  // a control character, or the end of the text
    out = scratch;
    return stop + 1;
}

const Stream::Number& Stream::no_number() {
    fail();
    number_ = Number{};
    return number_;
}

const Stream::Number& Stream::read_number(const char* at) {
    Number read;
    read.at = at;
    const char* p = at;
    const bool negative = *p == '-';
    if (negative) ++p;
    if (!digit(*p)) return no_number();
    bool overflow = false;
    std::uint64_t significand = 0;
    if (*p == '0') {
        ++p;
        if (digit(*p)) return no_number();
    } else {
        // Nineteen digits always fit; only a twentieth can overflow, and more always do.
        const char* const digits = p;
        for (; digit(*p) && p - digits < 19; ++p) significand = significand * 10 + static_cast<std::uint64_t>(*p - '0');
        if (digit(*p)) {
            const auto next = static_cast<std::uint64_t>(*p - '0');
            overflow = significand > (std::numeric_limits<std::uint64_t>::max() - next) / 10;
            if (!overflow) significand = significand * 10 + next;
            for (++p; digit(*p); ++p) overflow = true;
        }
    }
    bool is_float = false;
    if (*p == '.') {
        is_float = true;
        ++p;
        if (!digit(*p)) return no_number();
        while (digit(*p)) ++p;
    }
    if (*p == 'e' || *p == 'E') {
        is_float = true;
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (!digit(*p)) return no_number();
        while (digit(*p)) ++p;
    }
    constexpr auto kLowest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    if (!is_float && !overflow && !negative) {
        read.kind = Kind::UInt;
        read.value.u = significand;
    } else if (!is_float && !overflow && significand == 0) {
        read.kind = Kind::Float;  // -0 is no integer
        read.value.f = -0.0;
    } else if (!is_float && !overflow && significand <= kLowest) {
        read.kind = Kind::Int;
        read.value.i = static_cast<std::int64_t>(0 - significand);
    } else {
        const auto converted = number_value(std::string_view(at, static_cast<std::size_t>(p - at)));
        if (!converted) return no_number();
        read.kind = Kind::Float;
        read.value.f = *converted;
    }
    read.end = p;
    number_ = read;
    complete(at, p);
    return number_;
}

std::size_t Stream::length(Cursor array) {
    std::size_t count = 0;
    elements(array, [&count](Cursor) { return ++count, true; });
    return count;
}

// Iterative, so that no depth of skipped nesting can overflow the stack; `skip_stack_` holds the
// closing bracket each open container waits for.
const char* Stream::skip(const char* at) {
    std::string& open = skip_stack_;
    open.clear();
    while (true) {
        switch (*at) {
            case '{':
                at = space(at + 1);
                if (*at == '}') {
                    ++at;
                    break;
                }
                open.push_back('}');
                at = skip_name(at);
                if (at == nullptr) return fail(), nullptr;
                continue;
            case '[':
                at = space(at + 1);
                if (*at == ']') {
                    ++at;
                    break;
                }
                open.push_back(']');
                continue;
            case '"': at = skip_string(at); break;
            case 't': at = skip_literal(at, "true"); break;
            case 'f': at = skip_literal(at, "false"); break;
            case 'n': at = skip_literal(at, "null"); break;
            default: {
                const Number& read = number(at);
                if (read.end == nullptr) return nullptr;  // not a number: failed already
                at = read.end;
                break;
            }
        }
        if (at == nullptr) return fail(), nullptr;
        // A value is complete: close every container that ends here, then go on to the next value.
        while (true) {
            if (open.empty()) return at;
            at = space(at);
            if (*at == open.back()) {
                ++at;
                open.pop_back();
                continue;
            }
            if (*at != ',') return fail(), nullptr;
            at = space(at + 1);
            if (open.back() == '}') {
                at = skip_name(at);
                if (at == nullptr) return fail(), nullptr;
            }
            break;
        }
    }
}

}  // namespace json
