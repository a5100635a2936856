// The strict reader: an explicit stack instead of recursion, faults worded and placed the same
// way for every caller.
#include "core/json/reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>

#include "core/json/grammar.h"

namespace json {

// The code turns JSON text into a Value tree, or into one ParseError that says what is wrong and
// where. parse() hands the text to a Reader, which moves a single cursor forward and keeps open
// containers on its own stacks. Each finished value is passed up to the container that holds it
// until the outermost one is complete. Failing steps record the fault first and then return an
// empty result, which callers pass on unchanged. Byte offsets become lines and columns only when a
// fault is recorded. valid_utf8 stands apart and shares just the sequence check with the string
// reader.
std::string ParseError::message() const { return fmt::format("{} at line {} column {}", fault, line, column); }

Position position_of(std::string_view text, std::size_t offset) {
    Position position;
    std::size_t line_start = 0;
    const std::size_t end = std::min(offset, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            line_start = i + 1;
        }
    }
    position.column = end - line_start;
    return position;
}

namespace {

// The UTF-8 sequence starting at `at`: its length, or 0 when it is not well-formed. `cut_short`
// tells a sequence that is well-formed as far as the text goes but stops with the text (a file
// read while it was being written) from bytes that could never be one.
struct Utf8Sequence {
    std::size_t length = 0;
    bool cut_short = false;
};

// `at` must lie inside the text, because the lead byte is read without a check. The lead byte
// decides the length and, for four special leads, a narrower range for the second byte; later
// bytes need only be 80 to BF.
Utf8Sequence utf8_sequence(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {1};
    std::size_t length = 0;
    // This range applies to the second byte alone. E0 and F0 raise the low end to refuse overlong
    // forms, ED lowers the high end to refuse surrogates, and F4 lowers it to stop at U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 are left out because they could only start overlong two-byte forms; like stray
    // continuation bytes they fall through to the empty result.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    // The bytes that are there are checked before the sequence is called cut short. A text ending
    // in E2 82 is cut short, while one ending in E0 80 is malformed, since 80 is below A0 and no
    // further byte could mend it.
    const std::size_t available = std::min(length, text.size() - at);
    if (available > 1 && (byte(at + 1) < low || byte(at + 1) > high)) return {};
    for (std::size_t i = 2; i < available; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return {};
    }
    if (available < length) return {0, true};
    return {length};
}


// One open array or object.
struct Frame {
    Value container;
    std::string key;    // the key whose value is being read (objects)
    bool is_array = false;
    // Collapse mode only: where each key stands, once an object grows past a few members.
    std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
};

// Holds the state of one parse. A method that returns nullopt, or false from a bool method, has
// already filled error_; a false inside an optional<bool> is no failure but means the container
// has closed.
class Reader {
public:
    Reader(std::string_view text, ReadOptions options) : text_(text), options_(options) {}

    core::Result<Value, ParseError> run() {
        auto result = read_document();
        // error_ is dereferenced unchecked, so a new failing path has to go through fault_on or
        // fault_eof before it returns nothing.
        if (!result) return core::fail(std::move(*error_));
        return std::move(*result);
    }

private:
    std::optional<Value> read_document() {
        std::optional<Value> value = read_value_tree();
        if (!value) return std::nullopt;
        skip_space();
        if (at_ < text_.size()) return fault_here("trailing characters");
        return value;
    }

    bool done() const { return at_ >= text_.size(); }
    char peek() const { return text_[at_]; }

    void skip_space() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return;
            ++at_;
        }
    }

    // A fault at the byte about to be read.
    std::nullopt_t fault_here(const char* fault) { return fault_on(fault, at_); }
    // A fault at the byte just read (the last of an escape or a number).
    std::nullopt_t fault_behind(const char* fault) { return fault_on(fault, at_ - 1); }
    // A fault at one byte: its line, and its column counted from 1. The byte may itself be a line
    // feed (inside a string or a literal); it still belongs to the line it ends.
    std::nullopt_t fault_on(const char* fault, std::size_t index) {
        const Position position = position_of(text_, index);
        error_ = ParseError{fault, position.line, position.column + 1, false};
        return std::nullopt;
    }
    // A fault once the text ran out: the column is the length of the last line.
    std::nullopt_t fault_eof(const char* fault) {
        const Position position = position_of(text_, text_.size());
        error_ = ParseError{fault, position.line, position.column, true};
        return std::nullopt;
    }

    // Both stacks count, as the containers in unbuilt_ are nested inside those in stack_.
    std::size_t depth() const { return stack_.size() + unbuilt_.size(); }

    // The outer loop reads one scalar or opens one container, and the inner loop closes whatever
    // that completes. For "[1,[]]", 1 goes into the outer array, whose comma asks for another
    // value; the inner array closes at once and goes into the outer one; the outer then meets its
    // bracket, closes, and is returned because both stacks are empty.
    std::optional<Value> read_value_tree() {
        while (true) {
            skip_space();
            if (done()) return fault_eof("EOF while parsing a value");
            std::optional<Value> scalar;
            const char c = peek();
            if (c == '[' || c == '{') {
                if (!open(c)) return std::nullopt;
                std::optional<bool> ready = begin_container(c);
                if (!ready) return std::nullopt;
                if (*ready) continue;  // read the first element or member value
                scalar = close();      // an empty container is complete at once
            } else {
                scalar = read_scalar();
                if (!scalar) return std::nullopt;
            }
            // Hand the finished value up until a container still wants more.
            Value finished = std::move(*scalar);
            while (true) {
                // This test must come before add_to_top, which takes the back of a stack without
                // checking that there is one.
                if (stack_.empty() && unbuilt_.empty()) return finished;
                std::optional<bool> more = add_to_top(std::move(finished));
                if (!more) return std::nullopt;
                if (*more) break;
                finished = close();
            }
        }
    }

    bool open(char c) {
        // With a limit of 127, the 127th nested container is still built and the 128th is past the
        // limit.
        const bool past_limit = depth() + 1 > kMaxDepth;
        if (past_limit && options_.depth == Depth::Limit) {
            // The cursor has not moved yet, so the fault points at the bracket that goes too deep.
            fault_here("recursion limit exceeded");
            return false;
        }
        if (past_limit) {
            // Containers opened inside this one are past the limit too, so while unbuilt_ is not
            // empty its back is the innermost open container.
            unbuilt_.push_back(c == '[');
        } else {
            Frame frame;
            frame.is_array = c == '[';
            frame.container = frame.is_array ? Value::array() : Value::object();
            stack_.push_back(std::move(frame));
        }
        ++at_;
        return true;
    }

    bool top_is_array() const { return unbuilt_.empty() ? stack_.back().is_array : unbuilt_.back(); }
    // Keys past the depth limit are still read and checked, but each overwrites the last in the
    // scratch string, since no member will be stored under them.
    std::string& top_key() { return unbuilt_.empty() ? stack_.back().key : scratch_key_; }

    // After the opening bracket: true when a value must be read next, false when it closed at once.
    std::optional<bool> begin_container(char c) {
        skip_space();
        if (c == '[') {
            if (done()) return fault_eof("EOF while parsing a list");
            // A closing bracket is accepted here only straight after the opening one; after a
            // comma, read_separator refuses it as a trailing comma.
            if (peek() == ']') {
                ++at_;
                return false;
            }
            return true;
        }
        if (done()) return fault_eof("EOF while parsing an object");
        if (peek() == '}') {
            ++at_;
            return false;
        }
        if (peek() != '"') return fault_here("key must be a string");
        if (!read_key()) return std::nullopt;
        return true;
    }

    // Reads a key and its colon into the top frame.
    bool read_key() {
        // Callers have already seen the quote under the cursor. On success the cursor is just past
        // the colon, and the key waits in the top frame until store() uses it.
        ++at_;  // the opening quote
        std::optional<std::string> key = read_string_body();
        if (!key) return false;
        top_key() = std::move(*key);
        skip_space();
        // The comma operator records the fault and then yields the false that this bool function
        // returns.
        if (done()) return fault_eof("EOF while parsing an object"), false;
        if (peek() != ':') return fault_here("expected `:`"), false;
        ++at_;
        return true;
    }

    // Called once the closing bracket has been consumed, so the end offset is the one just past
    // it.
    Value close() {
        if (!unbuilt_.empty()) {
            unbuilt_.pop_back();
            // Every unbuilt container yields a marker, but one whose parent is unbuilt as well is
            // dropped by add_to_top. Only the outermost marker reaches a real container.
            Value marker = Value::too_deep();
            marker.set_end(at_);
            return marker;
        }
        Frame frame = std::move(stack_.back());
        stack_.pop_back();
        frame.container.set_end(at_);
        return std::move(frame.container);
    }

    // Puts a finished value into the top container; true when that container reads on.
    std::optional<bool> add_to_top(Value value) {
        // Storing has to come before reading the separator: in an object, read_separator also
        // reads the next key, which would overwrite the key this value belongs to. Inside an
        // unbuilt container the value is simply dropped.
        if (unbuilt_.empty()) store(stack_.back(), std::move(value));
        return read_separator(top_is_array());
    }

    void store(Frame& frame, Value value) {
        if (frame.container.is_array()) {
            frame.container.as_array().push_back(std::move(value));
            return;
        }
        Object& members = frame.container.as_object();
        if (options_.duplicates == Duplicates::Keep) {
            members.push_back(Member{std::move(frame.key), std::move(value)});
            return;
        }
        // Small objects are searched member by member. When the 16th distinct key is added, the
        // index is built, so that large objects do not pay for a full scan on each new key.
        constexpr std::size_t kIndexFrom = 16;
        if (!frame.index) {
            for (Member& member : members) {
                if (member.key == frame.key) {
                    // The member keeps its place and takes the new value: {"a":1,"b":2,"a":3}
                    // becomes a = 3, b = 2.
                    member.value = std::move(value);
                    return;
                }
            }
            members.push_back(Member{std::move(frame.key), std::move(value)});
            if (members.size() >= kIndexFrom) {
                frame.index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
                // The index stores positions, not pointers, so it stays right when the member list
                // grows and moves its elements.
                for (std::size_t i = 0; i < members.size(); ++i) frame.index->emplace(members[i].key, i);
            }
            return;
        }
        // members.size() is the position the new member gets from the push_back below. The key is
        // copied here, not moved, because that push_back still needs it.
        auto [place, inserted] = frame.index->emplace(frame.key, members.size());
        if (!inserted) {
            members[place->second].value = std::move(value);
            return;
        }
        members.push_back(Member{std::move(frame.key), std::move(value)});
    }

    // After a value inside a container: a comma and what follows it, or the closing bracket.
    std::optional<bool> read_separator(bool is_array) {
        skip_space();
        if (done()) return fault_eof(is_array ? "EOF while parsing a list" : "EOF while parsing an object");
        const char c = peek();
        if (is_array) {
            if (c == ']') {
                ++at_;
                return false;
            }
            if (c != ',') return fault_here("expected `,` or `]`");
            ++at_;
            skip_space();
            if (done()) return fault_eof("EOF while parsing a value");
            if (peek() == ']') return fault_here("trailing comma");
            return true;
        }
        if (c == '}') {
            ++at_;
            return false;
        }
        if (c != ',') return fault_here("expected `,` or `}`");
        ++at_;
        skip_space();
        if (done()) return fault_eof("EOF while parsing a value");
        if (peek() == '}') return fault_here("trailing comma");
        if (peek() != '"') return fault_here("key must be a string");
        // The next key is consumed here too, so true means the same for arrays and objects: the
        // cursor stands before a value.
        if (!read_key()) return std::nullopt;
        return true;
    }

    std::optional<Value> read_scalar() {
        const char c = peek();
        std::optional<Value> value;
        switch (c) {
            case '"': {
                ++at_;
                std::optional<std::string> text = read_string_body();
                if (!text) return std::nullopt;
                value = Value(std::move(*text));
                break;
            }
            case 't':
                if (!read_literal("true")) return std::nullopt;
                value = Value(true);
                break;
            case 'f':
                if (!read_literal("false")) return std::nullopt;
                value = Value(false);
                break;
            case 'n':
                if (!read_literal("null")) return std::nullopt;
                value = Value();
                break;
            default:
                if (c == '-' || (c >= '0' && c <= '9')) {
                    value = read_number();
                    if (!value) return std::nullopt;
                    break;
                }
                return fault_here("expected value");
        }
        // The cursor is just past the last byte of the scalar, which matches the end offset that
        // close() gives containers.
        value->set_end(at_);
        return value;
    }

    bool read_literal(std::string_view word) {
        // read_scalar chose the word by its first letter, so comparing starts at the second. "tru"
        // runs out of text, "trux" faults on the x, and "nulls" passes here and leaves its s for
        // whoever reads on.
        ++at_;
        for (std::size_t i = 1; i < word.size(); ++i) {
            if (done()) return fault_eof("EOF while parsing a value"), false;
            if (peek() != word[i]) return fault_here("expected ident"), false;
            ++at_;
        }
        return true;
    }

    // Whole numbers that fit 64 bits stay integers; a fraction, an exponent or too large a
    // magnitude turns the number into a double made from its original text.
    std::optional<Value> read_number() {
        const std::size_t start = at_;
        const bool negative = peek() == '-';
        if (negative) {
            ++at_;
            if (done()) return fault_eof("EOF while parsing a value");
            if (!is_digit(peek())) return fault_here("invalid number");
        }
        bool integer_overflow = false;
        std::uint64_t significand = 0;
        if (peek() == '0') {
            ++at_;
            // A leading zero must stand alone before the fraction or exponent, so "01" faults on
            // the 1.
            if (!done() && is_digit(peek())) return fault_here("invalid number");
        } else {
            while (!done() && is_digit(peek())) {
                const std::uint64_t digit = static_cast<std::uint64_t>(peek() - '0');
                // Tests before multiplying, so the sum never wraps. With 1844674407370955161 read
                // so far, a 5 gives exactly UINT64_MAX and is accepted, while a 6 sets the flag.
                // Scanning goes on after that to find the end of the number, and the significand
                // is no longer used.
                if (significand > (UINT64_MAX - digit) / 10) integer_overflow = true;
                else significand = significand * 10 + digit;
                ++at_;
            }
        }
        bool is_float = false;
        if (!done() && peek() == '.') {
            is_float = true;
            ++at_;
            if (done()) return fault_eof("EOF while parsing a value");
            if (!is_digit(peek())) return fault_here("invalid number");
            while (!done() && is_digit(peek())) ++at_;
        }
        if (!done() && (peek() == 'e' || peek() == 'E')) {
            is_float = true;
            ++at_;
            if (!done() && (peek() == '+' || peek() == '-')) ++at_;
            if (done()) return fault_eof("EOF while parsing a value");
            if (!is_digit(peek())) return fault_here("invalid number");
            while (!done() && is_digit(peek())) ++at_;
        }
        if (!is_float && !integer_overflow) {
            if (!negative) return Value(significand);
            // An integer cannot hold a negative zero, so "-0" becomes a double to keep its sign.
            if (significand == 0) return Value(-0.0);
            // The magnitude may be one more than INT64_MAX, so -9223372036854775808 is still an
            // integer. The unsigned subtraction wraps to the right bit pattern without overflowing
            // a signed type; one lower goes on to the double below.
            if (significand <= static_cast<std::uint64_t>(INT64_MAX) + 1) {
                return Value(static_cast<std::int64_t>(0 - significand));
            }
        }
        const std::optional<double> number = number_value(text_.substr(start, at_ - start));
        // The cursor is past the number by now, so the fault is placed on its last byte.
        if (!number) return fault_behind("number out of range");
        return Value(*number);
    }

    std::optional<std::uint32_t> read_hex4() {
        // Fewer than four bytes left is the end of the text, whatever they are.
        if (text_.size() - at_ < 4) {
            at_ = text_.size();
            return fault_eof("EOF while parsing a string");
        }
        std::uint32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            std::uint32_t digit = 0;
            if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
            else return fault_here("invalid escape");
            // Shifts the earlier digits up by one hex place: "00e9" runs through 0, 0, 14 and ends
            // at 14 * 16 + 9 = 233.
            code = code * 16 + digit;
            ++at_;
        }
        return code;
    }

    // After the opening quote; leaves the position past the closing quote.
    std::optional<std::string> read_string_body() {
        std::string out;
        while (true) {
            // Plain ASCII is collected as a run and appended in one go; the loop stops at a quote,
            // a backslash, a control character or a non-ASCII byte, each handled below.
            const std::size_t run_start = at_;
            while (at_ < text_.size()) {
                const unsigned char b = static_cast<unsigned char>(text_[at_]);
                if (b == '"' || b == '\\' || b < 0x20 || b >= 0x80) break;
                ++at_;
            }
            out.append(text_.data() + run_start, at_ - run_start);
            if (done()) return fault_eof("EOF while parsing a string");
            const unsigned char b = static_cast<unsigned char>(peek());
            if (b == '"') {
                ++at_;
                return out;
            }
            if (b < 0x20) return fault_here("control character (\\u0000-\\u001F) found while parsing a string");
            if (b >= 0x80) {
                const auto [length, cut_short] = utf8_sequence(text_, at_);
                // A character broken off by the end of the text is reported as missing text,
                // whereas a malformed one is a fault on its first byte, since the cursor has not
                // moved.
                if (cut_short) return fault_eof("EOF while parsing a string");
                if (length == 0) return fault_here("invalid unicode code point");
                out.append(text_.data() + at_, length);
                at_ += length;
                continue;
            }
            ++at_;  // the backslash
            if (done()) return fault_eof("EOF while parsing a string");
            const char escape = peek();
            // Steps over the escape letter before the switch, so that fault_behind in the default
            // case points at that letter.
            ++at_;
            switch (escape) {
                case '"': out.push_back('"'); break;
                case '\\': out.push_back('\\'); break;
                case '/': out.push_back('/'); break;
                case 'b': out.push_back('\b'); break;
                case 'f': out.push_back('\f'); break;
                case 'n': out.push_back('\n'); break;
                case 'r': out.push_back('\r'); break;
                case 't': out.push_back('\t'); break;
                case 'u': {
                    std::optional<std::uint32_t> code = read_hex4();
                    if (!code) return std::nullopt;
                    // The second half of a surrogate pair cannot come first. The fault falls on
                    // the last hex digit just read.
                    if (*code >= 0xDC00 && *code <= 0xDFFF) {
                        return fault_behind("lone leading surrogate in hex escape");
                    }
                    if (*code >= 0xD800 && *code <= 0xDBFF) {
                        if (done()) return fault_eof("EOF while parsing a string");
                        if (peek() != '\\') return fault_behind("lone leading surrogate in hex escape");
                        ++at_;
                        if (done()) return fault_eof("EOF while parsing a string");
                        if (peek() != 'u') return fault_behind("lone leading surrogate in hex escape");
                        ++at_;
                        std::optional<std::uint32_t> low = read_hex4();
                        if (!low) return std::nullopt;
                        if (*low < 0xDC00 || *low > 0xDFFF) return fault_behind("lone leading surrogate in hex escape");
                        *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                    }
                    append_utf8(out, *code);
                    break;
                }
                default: return fault_behind("invalid escape");
            }
        }
    }

    // A view, so the caller's text must stay alive while run() works.
    std::string_view text_;
    ReadOptions options_;
    // Offset of the next unread byte. It never passes the end of the text, and peek() may be
    // called only while it is below the end.
    std::size_t at_ = 0;
    // Outermost container first. Its size never exceeds kMaxDepth, as deeper containers go to
    // unbuilt_ or are refused.
    std::vector<Frame> stack_;
    // Defer mode: the kinds of the containers past the depth limit (true for an array); their
    // children are checked but not kept, so depth costs a byte each.
    std::vector<bool> unbuilt_;
    std::string scratch_key_;
    std::optional<ParseError> error_;
};

}  // namespace

core::Result<Value, ParseError> parse(std::string_view text, ReadOptions options) {
    return Reader(text, options).run();
}

bool valid_utf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        // Runs of ASCII eight bytes at a time: written answers are mostly ASCII.
        while (at + 8 <= text.size()) {
            // Copying with memcpy allows a load from any alignment. The mask tests the top bit of
            // all eight bytes, so the byte order of the machine does not matter.
            std::uint64_t chunk = 0;
            std::memcpy(&chunk, text.data() + at, 8);
            if ((chunk & 0x8080808080808080ull) != 0) break;
            at += 8;
        }
        if (at >= text.size()) break;
        // Reached for the last few bytes of a text, or for ASCII that shares a chunk with a
        // non-ASCII byte; it takes one byte and then lets the fast loop try again.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = utf8_sequence(text, at).length;
        // A sequence cut short by the end of the text also has length 0, so here it counts as
        // malformed like any other.
        if (length == 0) return false;
        at += length;
    }
    return true;
}

}  // namespace json
