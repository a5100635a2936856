// String enumerations of the typed-decoding layer: each value written as its name, read from the
// name or from an object of exactly that one key with a null value.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/json/codec.h"

namespace json {

// ---- string enumerations -------------------------------------------------------------------

template <class E>
struct Variant {
    std::string_view name;
    E value;
};

// K is part of the type, so the variant count is a compile-time constant and the codec can size
// its own tables from it.
template <class E, std::size_t K>
struct Enumeration {
    std::string_view name;
    std::array<Variant<E>, K> variants;
};

// K is deduced from the braced list, so a declaration never states its count. The built-in array
// cannot initialise a std::array directly, hence the element-by-element copy.
template <class E, std::size_t K>
constexpr Enumeration<E, K> enumeration(std::string_view name, const Variant<E> (&variants)[K]) {
    Enumeration<E, K> out{name, {}};
    for (std::size_t i = 0; i < K; ++i) out.variants[i] = variants[i];
    return out;
}

// Deleted for a type with no declaration of its own, which makes IsEnumeration false for it
// instead of an error.
template <class E>
constexpr auto variants() = delete;

template <class E>
concept IsEnumeration = requires { variants<E>(); };

template <IsEnumeration E>
struct Codec<E> {
    static constexpr auto declaration = variants<E>();
    static constexpr std::size_t count = declaration.variants.size();
    // Kept in declaration order as static storage, because by_name passes a span of it to
    // unknown_variant.
    static constexpr std::array<std::string_view, count> names = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<std::string_view, count>{declaration.variants[I].name...};
    }(std::make_index_sequence<count>{});
    static constexpr std::string_view expecting() { return "string or map"; }

    // Exact, case-sensitive match; `out` stays untouched when no name fits.
    static bool by_name(std::string_view name, E& out, Context& context, std::size_t at) {
        for (const auto& variant : declaration.variants) {
            if (variant.name == name) {
                out = variant.value;
                return true;
            }
        }
        return context.fail(unknown_variant(name, std::span<const std::string_view>(names)), at);
    }

    // A text, or an object of exactly one key (the variant) whose value is null.
    template <class N>
    static bool decode(N node, E& out, Context& context) {
        using Ops = NodeOps<N>;
        const Kind kind = Ops::kind(node);
        if (kind == Kind::String) return by_name(Ops::string(node), out, context, Ops::offset(node));
        if (kind != Kind::Object) return wrong_type(node, expecting(), context);
        std::size_t members = 0;
        // Counted in a separate walk before any key is looked up: {"full": null, "x": 1} fails for
        // its two keys, not for an unknown variant "x".
        Ops::members(node, [&](std::string_view, N) { return ++members, true; });
        if (members != 1) return context.fail(invalid_value("map", "map with a single key"), Ops::offset(node));
        bool ok = true;
        // The callback's return value only steers the walk, so the outcome travels in `ok`. With
        // {"full": 1}, `out` is already set when the value is refused.
        Ops::members(node, [&](std::string_view key, N item) {
            ok = by_name(key, out, context, Ops::offset(node));
            if (ok && Ops::kind(item) != Kind::Null) ok = wrong_type(item, "unit", context);
            return false;
        });
        return ok;
    }

    // The first match wins: if two names share a value, both are read but the earlier one is
    // written.
    static std::string_view name_of(E value) {
        for (const auto& variant : declaration.variants) {
            if (variant.value == value) return variant.name;
        }
        return {};
    }
    static Value encode(E value) { return Value(name_of(value)); }
};

}  // namespace json
