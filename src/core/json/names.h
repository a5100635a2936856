// The member names a record lists, as a record reader looks them up. Writers put a record's keys
// in declaration order, so the name after the last one found is tried first; and each name is also
// kept padded, followed by its closing quote, so that a reader of raw text can recognise it in
// place with two sixteen-byte compares instead of reading the key first.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace json {

// A name and its closing quote, zero-filled to a fixed width (names of kPaddedName bytes or more
// are matched by their text only).
inline constexpr std::size_t kPaddedName = 32;
using PaddedName = std::array<char, kPaddedName>;

constexpr PaddedName padded_name(std::string_view name) {
    PaddedName out{};
    if (name.size() >= kPaddedName) return out;
    for (std::size_t i = 0; i < name.size(); ++i) out[i] = name[i];
    out[name.size()] = '"';
    return out;
}

// Whether a name can stand unescaped in a JSON text exactly as written (no quote, backslash or
// control character), so that finding its bytes in a text means finding the name.
constexpr bool plain_name(std::string_view name) {
    for (const char c : name) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

struct NameTable {
    const std::string_view* names;
    const PaddedName* padded;
    std::size_t count;

    constexpr std::size_t find(std::string_view key) const {
        for (std::size_t i = 0; i < count; ++i) {
            if (names[i] == key) return i;
        }
        return count;
    }
    constexpr std::size_t find(std::string_view key, std::size_t expected) const {
        if (expected < count && names[expected] == key) return expected;
        return find(key);
    }
};

}  // namespace json
