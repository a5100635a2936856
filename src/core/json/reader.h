// The one strict JSON reader of the server (RFC 8259, UTF-8). Every request line and every file
// whose fault text may reach a client goes through it, so all of them share the same rules and
// the same fault descriptions ("expected value at line 1 column 1").
// It never recurses, so no input depth can overflow the stack.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/json/value.h"
#include "core/result.h"

namespace json {

// Arrays and objects nest at most this deep in a built value, the outermost counted.
inline constexpr std::size_t kMaxDepth = 127;

enum class Duplicates {
    Collapse,  // a repeated key keeps its first place and takes the later value (request lines)
    Keep,      // every member is kept, so a record reader can refuse a repeated field (files)
};

enum class Depth {
    Limit,  // nesting past kMaxDepth is the fault "recursion limit exceeded"
    Defer,  // nesting past kMaxDepth is read but not built: a TooDeep marker stands for it, and
            // the fault arises only if a record reader looks inside (skipped values are unlimited)
};

struct ReadOptions {
    Duplicates duplicates = Duplicates::Collapse;
    Depth depth = Depth::Limit;
};

struct ParseError {
    std::string fault;        // "expected value", "trailing characters", ...
    std::size_t line = 1;     // 1-based: the line holding the offending byte (a line feed ends its line)
    std::size_t column = 0;   // 1-based byte column of the offending byte; at the end of the text,
                              // the length of the last line (so "" is line 1 column 0)
    bool eof = false;         // the text stopped before the value was complete

    std::string message() const;  // "{fault} at line {line} column {column}"
    bool operator==(const ParseError&) const = default;
};

// Line and column of a byte offset, counted the way the reader reports faults.
struct Position {
    std::size_t line = 1;
    std::size_t column = 0;
};
Position position_of(std::string_view text, std::size_t offset);

core::Result<Value, ParseError> parse(std::string_view text, ReadOptions options = {});

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool valid_utf8(std::string_view text);

}  // namespace json
