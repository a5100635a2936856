// Copies of records whose texts and lists live in an arena (a loaded cache's): everything the
// copy views is copied into another arena, so the copy outlives the storage it came from. The
// walk follows the record declarations, as the decoder does; a type it does not know is copied
// as it stands (numbers, dates, instants, enumerations, and records holding no views).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/decode.h"

namespace json {

template <class T, class Enable = void>
struct DeepCopy {
    static T copy(const T& value, Arena&) { return value; }
};

template <class T>
T deep_copy(const T& value, Arena& arena) {
    return DeepCopy<T>::copy(value, arena);
}

template <>
struct DeepCopy<std::string_view> {
    static std::string_view copy(std::string_view value, Arena& arena) { return arena.copy(value); }
};

template <class T>
struct DeepCopy<std::optional<T>> {
    static std::optional<T> copy(const std::optional<T>& value, Arena& arena) {
        if (!value) return std::nullopt;
        return deep_copy(*value, arena);
    }
};

template <class T>
struct DeepCopy<List<T>> {
    static List<T> copy(const List<T>& value, Arena& arena) {
        if (value.empty()) return {};
        T* const items = arena.allocate<T>(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) new (items + i) T(deep_copy(value[i], arena));
        return List<T>(items, value.size());
    }
};

template <class T>
struct DeepCopy<std::vector<T>> {
    static std::vector<T> copy(const std::vector<T>& value, Arena& arena) {
        std::vector<T> out;
        out.reserve(value.size());
        for (const T& item : value) out.push_back(deep_copy(item, arena));
        return out;
    }
};

template <class K, class T>
struct DeepCopy<std::map<K, T>> {
    static std::map<K, T> copy(const std::map<K, T>& value, Arena& arena) {
        std::map<K, T> out;
        for (const auto& [key, item] : value) out.emplace_hint(out.end(), deep_copy(key, arena), deep_copy(item, arena));
        return out;
    }
};

// Copies every declared field of `from` into `to`.
template <class T>
void copy_fields(const T& from, T& to, Arena& arena) {
    std::apply([&](const auto&... field) { ((to.*(field.member) = deep_copy(from.*(field.member), arena)), ...); },
               fields<T>().fields);
}

// A record: first as it stands (members it does not declare included), then each field deep.
template <IsRecord T>
struct DeepCopy<T> {
    static T copy(const T& value, Arena& arena) {
        T out = value;
        copy_fields(value, out, arena);
        return out;
    }
};

// A record with the arena its views point into, for a record kept past the storage it was read
// from (a ticket kept after its cache is dropped). Moving it keeps the views valid.
template <class T>
struct Owned {
    Arena arena;
    T value{};
};

template <class T>
Owned<T> copy_out(const T& value) {
    Owned<T> owned;
    owned.value = deep_copy(value, owned.arena);
    return owned;
}

}  // namespace json
