// The codecs of the typed-decoding layer: the state of one decoding, and how each kind of value
// is read from a document node and written back (scalars, texts and their views, any value,
// optional values, lists, sets and maps). Records and enumerations build on these
// (core/json/record.h, core/json/enumeration.h); core/json/entry.h reads whole documents.
// Messages follow one pattern everywhere: "invalid type: ..., expected ...".
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "core/json/arena.h"
#include "core/json/describe.h"
#include "core/json/list.h"
#include "core/json/node.h"
#include "core/json/reader.h"
#include "core/json/value.h"

namespace json {


// The state of one decoding: the first fault, how deep the reader is in built containers, and
// where the texts and lists of the records read are kept.
struct Context {
    std::string error;
    std::size_t offset = 0;  // end of the node where the fault was found (0 when unknown)
    std::size_t depth = 0;
    // Room for what the records read keep: null for the thread's loose arena.
    Arena* arena = nullptr;
    // A document text that outlives the records read from it: a text found in it as it stands is
    // kept as a view of it, not copied.
    std::string_view kept;

    bool fail(std::string message, std::size_t at) {
        error = std::move(message);
        offset = at;
        return false;
    }
    Arena& storage() { return arena != nullptr ? *arena : loose_arena(); }
    // A text that lives as long as the records: the text itself where it lies in `kept`, else a
    // copy (a text with escapes, or one read from a tree that is dropped after the reading).
    std::string_view keep(std::string_view text) {
        if (text.data() >= kept.data() && text.data() + text.size() <= kept.data() + kept.size() && !kept.empty()) return text;
        return storage().copy(text);
    }
};

template <class T, class Enable = void>
struct Codec;

// Entering an array or object the reader builds: counts depth like the text reader does.
template <class N>
bool enter(N node, Context& context) {
    if (NodeOps<N>::kind(node) == Kind::TooDeep || context.depth + 1 > kMaxDepth) {
        return context.fail(std::string(kRecursionLimit), NodeOps<N>::offset(node));
    }
    ++context.depth;
    return true;
}

template <class N>
bool wrong_type(N node, std::string_view expected, Context& context) {
    if (NodeOps<N>::kind(node) == Kind::TooDeep) return context.fail(std::string(kRecursionLimit), NodeOps<N>::offset(node));
    return context.fail(invalid_type(describe(node), expected), NodeOps<N>::offset(node));
}

// ---- scalars -------------------------------------------------------------------------------

template <>
struct Codec<bool> {
    static constexpr std::string_view expecting() { return "a boolean"; }
    template <class N>
    static bool decode(N node, bool& out, Context& context) {
        if (NodeOps<N>::kind(node) != Kind::Bool) return wrong_type(node, expecting(), context);
        out = NodeOps<N>::boolean(node);
        return true;
    }
    static Value encode(bool value) { return Value(value); }
};

template <class I>
constexpr std::string_view integer_name() {
    constexpr bool is_signed = std::is_signed_v<I>;
    switch (sizeof(I)) {
        case 1: return is_signed ? "i8" : "u8";
        case 2: return is_signed ? "i16" : "u16";
        case 4: return is_signed ? "i32" : "u32";
        default: return is_signed ? "i64" : "u64";
    }
}

template <class I>
struct Codec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static constexpr std::string_view expecting() { return integer_name<I>(); }
    template <class N>
    static bool decode(N node, I& out, Context& context) {
        using Ops = NodeOps<N>;
        const Kind kind = Ops::kind(node);
        if (kind == Kind::UInt) {
            const std::uint64_t value = Ops::unsigned_number(node);
            if (value > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
                return context.fail(invalid_value(describe(node), expecting()), Ops::offset(node));
            }
            out = static_cast<I>(value);
            return true;
        }
        if (kind == Kind::Int) {
            const std::int64_t value = Ops::signed_number(node);
            if constexpr (std::is_signed_v<I>) {
                if (value >= static_cast<std::int64_t>(std::numeric_limits<I>::min())) {
                    out = static_cast<I>(value);
                    return true;
                }
            }
            return context.fail(invalid_value(describe(node), expecting()), Ops::offset(node));
        }
        return wrong_type(node, expecting(), context);
    }
    static Value encode(I value) { return Value(value); }
};

template <>
struct Codec<double> {
    static constexpr std::string_view expecting() { return "f64"; }
    template <class N>
    static bool decode(N node, double& out, Context& context) {
        using Ops = NodeOps<N>;
        switch (Ops::kind(node)) {
            case Kind::UInt: out = static_cast<double>(Ops::unsigned_number(node)); return true;
            case Kind::Int: out = static_cast<double>(Ops::signed_number(node)); return true;
            case Kind::Float: out = Ops::float_number(node); return true;
            default: return wrong_type(node, expecting(), context);
        }
    }
    static Value encode(double value) { return Value(value); }
};

template <>
struct Codec<std::string> {
    static constexpr std::string_view expecting() { return "a string"; }
    template <class N>
    static bool decode(N node, std::string& out, Context& context) {
        if (NodeOps<N>::kind(node) != Kind::String) return wrong_type(node, expecting(), context);
        out.assign(NodeOps<N>::string(node));
        return true;
    }
    static Value encode(const std::string& value) { return Value(value); }
};

// A text of a record that lives as long as the records read with it (see Context::keep).
template <>
struct Codec<std::string_view> {
    static constexpr std::string_view expecting() { return "a string"; }
    template <class N>
    static bool decode(N node, std::string_view& out, Context& context) {
        if (NodeOps<N>::kind(node) != Kind::String) return wrong_type(node, expecting(), context);
        out = context.keep(NodeOps<N>::string(node));
        return true;
    }
    static Value encode(std::string_view value) { return Value(std::string(value)); }
};

// Any JSON value, kept as it is (built containers still count towards the depth limit).
template <>
struct Codec<Value> {
    static constexpr std::string_view expecting() { return "any valid JSON value"; }
    template <class N>
    static bool decode(N node, Value& out, Context& context) {
        using Ops = NodeOps<N>;
        switch (Ops::kind(node)) {
            case Kind::Null: out = Value(); return true;
            case Kind::Bool: out = Value(Ops::boolean(node)); return true;
            case Kind::UInt: out = Value(Ops::unsigned_number(node)); return true;
            case Kind::Int: out = Value(Ops::signed_number(node)); return true;
            case Kind::Float: out = Value(Ops::float_number(node)); return true;
            case Kind::String: out = Value(std::string(Ops::string(node))); return true;
            case Kind::TooDeep: return enter(node, context);
            case Kind::Array: {
                if (!enter(node, context)) return false;
                out = Value::array();
                const bool ok = Ops::elements(node, [&](N item) {
                    Value element;
                    if (!decode(item, element, context)) return false;
                    out.as_array().push_back(std::move(element));
                    return true;
                });
                --context.depth;
                return ok;
            }
            case Kind::Object: {
                if (!enter(node, context)) return false;
                out = Value::object();
                const bool ok = Ops::members(node, [&](std::string_view key, N item) {
                    Value element;
                    if (!decode(item, element, context)) return false;
                    out.push(std::string(key), std::move(element));
                    return true;
                });
                --context.depth;
                // A repeated key keeps its first place and its last value, as on a request line.
                collapse_repeated_keys(out.as_object());
                return ok;
            }
        }
        return true;
    }
    static Value encode(const Value& value) { return value; }
};

// ---- containers ----------------------------------------------------------------------------

// Absent and null both read as none.
template <class T>
struct Codec<std::optional<T>> {
    static std::string_view expecting() { return Codec<T>::expecting(); }
    template <class N>
    static bool decode(N node, std::optional<T>& out, Context& context) {
        if (NodeOps<N>::kind(node) == Kind::Null) {
            out.reset();
            return true;
        }
        out.emplace();
        return Codec<T>::decode(node, *out, context);
    }
    static Value encode(const std::optional<T>& value) { return value ? Codec<T>::encode(*value) : Value(); }
};

template <class T>
struct Codec<std::vector<T>> {
    static constexpr std::string_view expecting() { return "a sequence"; }
    template <class N>
    static bool decode(N node, std::vector<T>& out, Context& context) {
        using Ops = NodeOps<N>;
        if (Ops::kind(node) != Kind::Array) return wrong_type(node, expecting(), context);
        if (!enter(node, context)) return false;
        out.clear();
        bool ok = true;
        if constexpr (Ops::kOnePass) {
            // The number of elements is known only once they are read: gather them in room the
            // reader keeps, then move them into a vector of exactly their number.
            std::vector<T>& items = Ops::template scratch<T>(node);
            items.clear();
            ok = Ops::elements(node, [&](N item) {
                items.emplace_back();
                return Codec<T>::decode(item, items.back(), context);
            });
            out.reserve(items.size());
            std::move(items.begin(), items.end(), std::back_inserter(out));
            items.clear();
        } else {
            out.reserve(Ops::length(node));
            ok = Ops::elements(node, [&](N item) {
                out.emplace_back();
                return Codec<T>::decode(item, out.back(), context);
            });
        }
        --context.depth;
        return ok;
    }
    static Value encode(const std::vector<T>& values) {
        Value out = Value::array();
        out.as_array().reserve(values.size());
        for (const T& value : values) out.as_array().push_back(Codec<T>::encode(value));
        return out;
    }
};

// A read-only list in the context's arena. The one-pass reader learns the number of elements only
// by reading them: they are gathered in room it keeps, then copied into exactly their room.
template <class T>
struct Codec<List<T>> {
    static constexpr std::string_view expecting() { return "a sequence"; }
    template <class N>
    static bool decode(N node, List<T>& out, Context& context) {
        using Ops = NodeOps<N>;
        if (Ops::kind(node) != Kind::Array) return wrong_type(node, expecting(), context);
        if (!enter(node, context)) return false;
        out = List<T>();
        bool ok = true;
        if constexpr (Ops::kOnePass) {
            std::vector<T>& items = Ops::template scratch<T>(node);
            items.clear();
            ok = Ops::elements(node, [&](N item) {
                items.emplace_back();
                return Codec<T>::decode(item, items.back(), context);
            });
            if (ok) out = List<T>(context.storage().copy(std::span<const T>(items)));
            items.clear();
        } else {
            const std::size_t count = Ops::length(node);
            T* const items = count == 0 ? nullptr : context.storage().template allocate<T>(count);
            std::size_t index = 0;
            ok = Ops::elements(node, [&](N item) {
                T* const slot = new (items + index++) T{};
                return Codec<T>::decode(item, *slot, context);
            });
            if (ok) out = List<T>(items, count);
        }
        --context.depth;
        return ok;
    }
    static Value encode(const List<T>& values) {
        Value out = Value::array();
        out.as_array().reserve(values.size());
        for (const T& value : values) out.as_array().push_back(Codec<T>::encode(value));
        return out;
    }
};

// A fixed number of values written as an array of exactly that many (a pair of ids, say).
template <class T, std::size_t K>
struct Codec<std::array<T, K>> {
    static std::string_view expecting() {
        static const std::string text = fmt::format("a tuple of size {}", K);
        return text;
    }
    template <class N>
    static bool decode(N node, std::array<T, K>& out, Context& context) {
        using Ops = NodeOps<N>;
        if (Ops::kind(node) != Kind::Array) return wrong_type(node, expecting(), context);
        if (!enter(node, context)) return false;
        std::size_t index = 0;
        bool failed = false;
        Ops::elements(node, [&](N item) {
            if (index < K) failed = !Codec<T>::decode(item, out[index], context);
            ++index;
            return !failed && index <= K;
        });
        --context.depth;
        if (failed) return false;
        if (index != K) return context.fail(invalid_length(index, expecting()), Ops::offset(node));
        return true;
    }
    static Value encode(const std::array<T, K>& values) {
        Value out = Value::array();
        for (const T& value : values) out.as_array().push_back(Codec<T>::encode(value));
        return out;
    }
};

// A set of ids or texts written as an array; a repeated element is kept once.
template <class T>
struct Codec<std::set<T>> {
    static constexpr std::string_view expecting() { return "a sequence"; }
    template <class N>
    static bool decode(N node, std::set<T>& out, Context& context) {
        using Ops = NodeOps<N>;
        if (Ops::kind(node) != Kind::Array) return wrong_type(node, expecting(), context);
        if (!enter(node, context)) return false;
        out.clear();
        const bool ok = Ops::elements(node, [&](N item) {
            T value{};
            if (!Codec<T>::decode(item, value, context)) return false;
            out.insert(std::move(value));
            return true;
        });
        --context.depth;
        return ok;
    }
    static Value encode(const std::set<T>& values) {
        Value out = Value::array();
        for (const T& value : values) out.as_array().push_back(Codec<T>::encode(value));
        return out;
    }
};

// Reads a map key: texts as they are, ids as plain decimal digits (no sign, no leading zero but
// "0" itself, no blanks, fraction or exponent).
template <class K>
struct KeyCodec;

template <>
struct KeyCodec<std::string> {
    static bool decode(std::string_view key, std::string& out, Context&, std::size_t) {
        out.assign(key);
        return true;
    }
    static std::string encode(const std::string& key) { return key; }
};

template <>
struct KeyCodec<std::uint64_t> {
    static bool decode(std::string_view key, std::uint64_t& out, Context& context, std::size_t at) {
        const bool plain = !key.empty() && (key.size() == 1 || key[0] != '0') &&
                           key.find_first_not_of("0123456789") == std::string_view::npos;
        std::uint64_t value = 0;
        bool fits = plain && key.size() <= 20;
        for (char c : key) {
            if (!fits) break;
            const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
            if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) fits = false;
            else value = value * 10 + digit;
        }
        if (!fits) return context.fail(invalid_value(describe_string(key), "u64"), at);
        out = value;
        return true;
    }
    static std::string encode(std::uint64_t key) { return std::to_string(key); }
};

// A JSON object read into an ordered map; when a key occurs twice the later entry wins.
template <class K, class T>
struct Codec<std::map<K, T>> {
    static constexpr std::string_view expecting() { return "a map"; }
    template <class N>
    static bool decode(N node, std::map<K, T>& out, Context& context) {
        return decode_each(node, out, context, [](const K&, const T&) {});
    }
    // The same, calling `each` with every entry as soon as it is read (a key read again is
    // handed over again, with its later value).
    template <class N, class F>
    static bool decode_each(N node, std::map<K, T>& out, Context& context, F&& each) {
        using Ops = NodeOps<N>;
        if (Ops::kind(node) != Kind::Object) return wrong_type(node, expecting(), context);
        if (!enter(node, context)) return false;
        out.clear();
        const bool ok = Ops::members(node, [&](std::string_view key_text, N item) {
            K key{};
            if (!KeyCodec<K>::decode(key_text, key, context, Ops::offset(node))) return false;
            // Decoded in place (files list ids ascending, so the hint makes the insert cheap); a
            // repeated key starts again from a fresh value, so the later entry wins whole.
            const std::size_t before = out.size();
            const auto entry = out.try_emplace(out.end(), std::move(key));
            if (out.size() == before) entry->second = T{};
            if (!Codec<T>::decode(item, entry->second, context)) return false;
            each(entry->first, entry->second);
            return true;
        });
        --context.depth;
        return ok;
    }
    static Value encode(const std::map<K, T>& values) {
        Value out = Value::object();
        for (const auto& [key, value] : values) out.push(KeyCodec<K>::encode(key), Codec<T>::encode(value));
        return out;
    }
};

}  // namespace json
