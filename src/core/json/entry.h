// The entry points of the typed-decoding layer: a record read from a value already parsed (tool
// arguments) or from a file's text (with the fault's line and column), and a record written as a
// value or as a file's text.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/json/codec.h"
#include "core/json/reader.h"
#include "core/json/value.h"
#include "core/json/writer.h"
#include "core/result.h"

namespace json {

// ---- entry points --------------------------------------------------------------------------

// A decoding fault: the message, and whether the text itself stopped short (for callers that
// tell an unexpected end of file from other invalid data).
struct ReadError {
    std::string message;
    bool eof = false;
};

// Reads a record out of a value already parsed; the message carries no position (tool arguments).
template <class T>
core::Result<T> decode(const Value& value) {
    T out{};
    Context context;
    if (!Codec<T>::decode(&value, out, context)) return core::fail(std::move(context.error));
    return out;
}

// How deep a file's values may nest: by default only where its record reads them, so a value the
// record skips may nest at any depth. A file whose own rule limits every value says so by
// specialising this as Depth::Limit.
template <class T>
inline constexpr Depth read_depth = Depth::Defer;

// Parses a file's text and reads the record; the message names the line and column.
// Repeated keys are kept for the record to refuse, and values nested too deep are refused only
// when the record reads them (unless the record's read_depth limits them all).
template <class T>
core::Result<T, ReadError> read(std::string_view text) {
    auto parsed = parse(text, ReadOptions{Duplicates::Keep, read_depth<T>});
    if (!parsed) return core::fail(ReadError{parsed.error().message(), parsed.error().eof});
    T out{};
    Context context;
    if (!Codec<T>::decode(static_cast<const Value*>(&*parsed), out, context)) {
        const Position at = position_of(text, context.offset);
        return core::fail(ReadError{fmt::format("{} at line {} column {}", context.error, at.line, at.column), false});
    }
    return out;
}

template <class T>
Value encode(const T& value) {
    return Codec<T>::encode(value);
}

// The file form: pretty, two-space indent, no final newline.
template <class T>
std::string to_file_text(const T& value) {
    return pretty(encode(value));
}

}  // namespace json
