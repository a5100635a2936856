// Codecs for files that must be read whole or not at all, where a key given twice anywhere is a
// fault rather than a choice between two values: a text-keyed map that refuses a repeated key
// (the generic map lets the later entry win), and a record reader that, besides refusing a
// repeated field, refuses a repeated unknown key and any repeated key inside an unknown value.
// Both front ends (our tree and the one pass) see every member, so both refuse the same texts.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/json/codec.h"
#include "core/json/record.h"

namespace json {

inline std::string repeated_key(std::string_view key) { return fmt::format("duplicate key `{}`", key); }

// True when no object in the value repeats a key. Values nested past the depth limit are not
// looked into (neither front end builds them), so the walk is as deep as the limit at most.
template <class N>
bool no_repeated_keys(N node, Context& context) {
    using Ops = NodeOps<N>;
    switch (Ops::kind(node)) {
        case Kind::Object: {
            std::vector<std::string> keys;
            return Ops::members(node, [&](std::string_view key, N item) {
                if (std::find(keys.begin(), keys.end(), key) != keys.end()) return context.fail(repeated_key(key), Ops::offset(node));
                keys.emplace_back(key);
                return no_repeated_keys(item, context);
            });
        }
        case Kind::Array:
            return Ops::elements(node, [&](N item) { return no_repeated_keys(item, context); });
        default:
            return true;
    }
}

// A JSON object read into a text-keyed ordered map, every key once.
template <class V>
struct UniqueKeys {
    using Map = std::map<std::string, V, std::less<>>;
    static constexpr std::string_view expecting() { return "a map"; }
    template <class N>
    static bool decode(N node, Map& out, Context& context) {
        using Ops = NodeOps<N>;
        if (Ops::kind(node) != Kind::Object) return wrong_type(node, expecting(), context);
        if (!enter(node, context)) return false;
        out.clear();
        const bool ok = Ops::members(node, [&](std::string_view key, N item) {
            const auto [entry, fresh] = out.try_emplace(std::string(key));
            if (!fresh) return context.fail(repeated_key(key), Ops::offset(node));
            return Codec<V>::decode(item, entry->second, context);
        });
        --context.depth;
        return ok;
    }
    static Value encode(const Map& values) {
        Value out = Value::object();
        for (const auto& [key, value] : values) out.push(key, Codec<V>::encode(value));
        return out;
    }
};

// A declared record (json::fields<T>) read as RecordCodec reads it, except that an unknown key
// given twice, or a repeated key inside an unknown value, refuses the record too.
template <class T>
struct StrictRecord {
    using Plain = RecordCodec<T>;
    static std::string_view expecting() { return Plain::expecting(); }

    template <class N>
    static bool decode(N node, T& out, Context& context) {
        using Ops = NodeOps<N>;
        if (Ops::kind(node) != Kind::Object) return Plain::decode(node, out, context);
        if (!enter(node, context)) return false;
        std::uint64_t seen = 0;
        std::vector<std::string> unknown;  // rare: kept as copies, a key's text may be reused
        const bool ok = record_members(node, Plain::table, [&](std::size_t index, std::string_view key, N item) {
            if (index == Plain::count) {
                if (std::find(unknown.begin(), unknown.end(), key) != unknown.end()) {
                    return context.fail(duplicate_field(key), Ops::offset(node));
                }
                unknown.emplace_back(key);
                return no_repeated_keys(item, context);
            }
            const std::uint64_t bit = std::uint64_t{1} << index;
            if (seen & bit) return context.fail(duplicate_field(key), Ops::offset(node));
            seen |= bit;
            return Plain::decode_field(index, item, out, context);
        });
        --context.depth;
        return ok && Plain::check_missing(seen, Ops::offset(node), context);
    }
    static Value encode(const T& value) { return Plain::encode(value); }
};

}  // namespace json
