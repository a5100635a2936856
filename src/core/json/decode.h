// The typed-decoding layer: a record declares its fields once (name, member, required / optional /
// defaulted) and one generic reader and one writer serve it, from an object or from an array of
// its values in declaration order. Messages follow one pattern everywhere: "missing field `x`",
// "duplicate field `x`", "unknown field `x`, expected ...", "invalid type: ..., expected ...".
//
// Declaring a record (after the struct, outside any namespace or inside `namespace json`):
//
//   template <> constexpr auto json::fields<Attachment>() {
//       return json::record("Attachment",
//           json::required("id", &Attachment::id),
//           json::optional("content_url", &Attachment::content_url));
//   }
//
// A string enumeration: `template <> constexpr auto json::variants<Level>()` returning
// `json::enumeration<Level>("Level", {{"full", Level::Full}, ...})`.
// Any other type gets its own `json::Codec<T>` specialisation with `expecting`, `decode` and `encode`.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "core/json/describe.h"
#include "core/json/names.h"
#include "core/json/node.h"
#include "core/json/reader.h"
#include "core/json/value.h"
#include "core/json/writer.h"
#include "core/result.h"

namespace json {

// The state of one decoding: the first fault, and how deep the reader is in built containers.
struct Context {
    std::string error;
    std::size_t offset = 0;  // end of the node where the fault was found (0 when unknown)
    std::size_t depth = 0;

    bool fail(std::string message, std::size_t at) {
        error = std::move(message);
        offset = at;
        return false;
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

// ---- records -------------------------------------------------------------------------------

enum class Presence { Required, Optional, Defaulted };
enum class Write { Always, OmitNone, OmitDefault };

template <class T, class M, class C = Codec<M>>
struct Field {
    using Owner = T;
    using Type = M;
    using Coder = C;
    std::string_view name;
    M T::*member;
    Presence presence;
    Write write;

    // Leave the member out when it holds its type's default value (an empty list, 0, false).
    constexpr Field omit_default() const { return {name, member, presence, Write::OmitDefault}; }
    // Write an absent optional member as null instead of leaving it out.
    constexpr Field write_null() const { return {name, member, presence, Write::Always}; }
    // Read and write this one member with another codec than its type's own (a field whose file
    // form is looser or stricter than the type's everywhere else). The codec works on M.
    template <class Other>
    constexpr Field<T, M, Other> with_codec() const { return {name, member, presence, write}; }
};

// A member that must be present (null is refused unless the member is optional).
template <class T, class M>
constexpr Field<T, M> required(std::string_view name, M T::*member) {
    return {name, member, Presence::Required, Write::Always};
}
// A std::optional member: absent or null reads as none; none is left out when written.
template <class T, class M>
constexpr Field<T, std::optional<M>> optional(std::string_view name, std::optional<M> T::*member) {
    return {name, member, Presence::Optional, Write::OmitNone};
}
// A member that keeps the value of a default-constructed record when absent (null is refused
// unless the member is optional). Also the rule for a missing trailing value in the array form.
template <class T, class M>
constexpr Field<T, M> defaulted(std::string_view name, M T::*member) {
    return {name, member, Presence::Defaulted, Write::Always};
}

// The keys a record does not list, kept in order in a JSON object member (written after the fields).
template <class T>
struct Rest {
    Value T::*member = nullptr;
};

template <class T, class... F>
struct Record {
    std::string_view name;
    std::tuple<F...> fields;
    bool refuse_unknown = false;
    bool array_form = true;
    Rest<T> rest{};
    std::string_view tag{};  // a key skipped when reading (the tag of a tagged union)

    constexpr Record refusing_unknown() const {
        Record copy = *this;
        copy.refuse_unknown = true;
        return copy;
    }
    constexpr Record object_only() const {
        Record copy = *this;
        copy.array_form = false;
        return copy;
    }
    constexpr Record keeping_rest(Value T::*member) const {
        Record copy = *this;
        copy.rest.member = member;
        copy.array_form = false;
        return copy;
    }
    constexpr Record tagged_by(std::string_view key) const {
        Record copy = *this;
        copy.tag = key;
        return copy;
    }
};

template <class... F>
struct FirstOwner {
    using type = void;
};
template <class F, class... Rest>
struct FirstOwner<F, Rest...> {
    using type = typename F::Owner;
};

template <class T = void, class... F>
constexpr auto record(std::string_view name, F... fields) {
    using Owner = std::conditional_t<std::is_void_v<T>, typename FirstOwner<F...>::type, T>;
    return Record<Owner, F...>{name, std::tuple<F...>(fields...)};
}

// Specialise for each record type.
template <class T>
constexpr auto fields() = delete;

template <class T>
concept IsRecord = requires { fields<T>(); };

template <class M>
inline constexpr bool is_optional = false;
template <class M>
inline constexpr bool is_optional<std::optional<M>> = true;

// The members of an object read as a record's: each visited with the index of its name in the
// table (the table's count for a name it does not hold). A reader that can match names in place
// does so; any other looks each key up.
template <class N, class F>
bool record_members(N node, const NameTable& table, F&& visit) {
    if constexpr (requires { NodeOps<N>::named_members(node, table, visit); }) {
        return NodeOps<N>::named_members(node, table, visit);
    } else {
        std::size_t expected = 0;
        return NodeOps<N>::members(node, [&](std::string_view key, N item) {
            const std::size_t index = table.find(key, expected);
            expected = index + 1;
            return visit(index, key, item);
        });
    }
}

template <class T>
struct RecordCodec {
    static constexpr auto declaration = fields<T>();
    static constexpr std::size_t count = std::tuple_size_v<decltype(declaration.fields)>;
    static_assert(count <= 64, "a record reader tracks at most 64 fields");

    static constexpr std::array<std::string_view, count> names = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<std::string_view, count>{std::get<I>(declaration.fields).name...};
    }(std::make_index_sequence<count>{});

    static std::string_view expecting() {
        static const std::string text = fmt::format("struct {}", declaration.name);
        return text;
    }
    static std::string_view length_text() {
        static const std::string text =
            fmt::format("struct {} with {} element{}", declaration.name, count, count == 1 ? "" : "s");
        return text;
    }

    static constexpr std::array<PaddedName, count> padded = [] {
        std::array<PaddedName, count> out{};
        for (std::size_t i = 0; i < count; ++i) out[i] = padded_name(names[i]);
        return out;
    }();
    static_assert([] {
        for (const std::string_view name : names) {
            if (!plain_name(name)) return false;
        }
        return true;
    }(), "a member name is written without escapes");
    static constexpr NameTable table{names.data(), padded.data(), count};

    // A field's codec may ask for the whole record being read as well (`decode_in`).
    template <std::size_t I = 0, class N>
    static bool decode_field(std::size_t index, N node, T& out, Context& context) {
        if constexpr (I < count) {
            if (index != I) return decode_field<I + 1>(index, node, out, context);
            const auto& field = std::get<I>(declaration.fields);
            using Coder = typename std::decay_t<decltype(field)>::Coder;
            if constexpr (requires { Coder::decode_in(node, out, out.*(field.member), context); }) {
                return Coder::decode_in(node, out, out.*(field.member), context);
            } else {
                return Coder::decode(node, out.*(field.member), context);
            }
        } else {
            return true;
        }
    }

    template <std::size_t I = 0>
    static bool check_missing(std::uint64_t seen, std::size_t at, Context& context) {
        if constexpr (I < count) {
            const auto& field = std::get<I>(declaration.fields);
            if (!(seen & (std::uint64_t{1} << I)) && field.presence == Presence::Required) {
                using M = typename std::decay_t<decltype(field)>::Type;
                if constexpr (!is_optional<M>) return context.fail(missing_field(field.name), at);
            }
            return check_missing<I + 1>(seen, at, context);
        } else {
            return true;
        }
    }

    template <class N>
    static bool decode_object(N node, T& out, Context& context) {
        using Ops = NodeOps<N>;
        std::uint64_t seen = 0;
        const bool ok = record_members(node, table, [&](std::size_t index, std::string_view key, N item) {
            if (index == count) {
                if (!declaration.tag.empty() && key == declaration.tag) return true;
                if (declaration.rest.member != nullptr) {
                    Value kept;
                    if (!Codec<Value>::decode(item, kept, context)) return false;
                    (out.*(declaration.rest.member)).push(std::string(key), std::move(kept));
                    return true;
                }
                if (declaration.refuse_unknown) {
                    return context.fail(unknown_field(key, std::span<const std::string_view>(names)), Ops::offset(node));
                }
                return true;
            }
            const std::uint64_t bit = std::uint64_t{1} << index;
            if (seen & bit) return context.fail(duplicate_field(key), Ops::offset(node));
            seen |= bit;
            return decode_field(index, item, out, context);
        });
        if (!ok) return false;
        if (declaration.rest.member != nullptr) {
            Value& rest = out.*(declaration.rest.member);
            if (rest.is_object()) collapse_repeated_keys(rest.as_object());
        }
        return check_missing(seen, Ops::offset(node), context);
    }

    template <std::size_t I = 0>
    static bool check_short(std::size_t length, std::size_t at, Context& context) {
        if constexpr (I < count) {
            if (I >= length && std::get<I>(declaration.fields).presence != Presence::Defaulted) {
                return context.fail(invalid_length(I, length_text()), at);
            }
            return check_short<I + 1>(length, at, context);
        } else {
            return true;
        }
    }

    template <class N>
    static bool decode_array(N node, T& out, Context& context) {
        using Ops = NodeOps<N>;
        std::size_t index = 0;
        bool failed = false;
        bool surplus = false;
        Ops::elements(node, [&](auto item) {  // a node of the tree (N may be a view of one)
            if (index >= count) return surplus = true, false;  // refused below, unread
            failed = !decode_field(index++, item, out, context);
            return !failed;
        });
        if (failed) return false;
        if (surplus) return context.fail(invalid_length(Ops::length(node), "fewer elements in array"), Ops::offset(node));
        return check_short(index, Ops::offset(node), context);
    }

    template <class N>
    static bool decode(N node, T& out, Context& context) {
        using Ops = NodeOps<N>;
        const Kind kind = Ops::kind(node);
        const bool as_array = kind == Kind::Array && declaration.array_form;
        if (kind != Kind::Object && !as_array) return wrong_type(node, expecting(), context);
        if (!enter(node, context)) return false;
        const bool ok = as_array ? decode_array(node, out, context) : decode_object(node, out, context);
        --context.depth;
        return ok;
    }

    template <std::size_t I = 0>
    static void encode_fields(const T& value, Value& out) {
        if constexpr (I < count) {
            const auto& field = std::get<I>(declaration.fields);
            using M = typename std::decay_t<decltype(field)>::Type;
            const M& member = value.*(field.member);
            bool skip = false;
            if constexpr (is_optional<M>) skip = field.write == Write::OmitNone && !member.has_value();
            if constexpr (std::is_default_constructible_v<M> && std::equality_comparable<M>) {
                if (field.write == Write::OmitDefault && member == M{}) skip = true;
            }
            using Coder = typename std::decay_t<decltype(field)>::Coder;
            if (!skip) out.push(std::string(field.name), Coder::encode(member));
            encode_fields<I + 1>(value, out);
        }
    }

    static Value encode(const T& value) {
        Value out = Value::object();
        encode_fields(value, out);
        if (declaration.rest.member != nullptr) {
            // A kept key that a field also writes replaces the field's value in its place.
            for (const Member& member : (value.*(declaration.rest.member)).as_object()) out.push(member.key, member.value);
            collapse_repeated_keys(out.as_object());
        }
        return out;
    }
};

template <IsRecord T>
struct Codec<T> {
    static std::string_view expecting() { return RecordCodec<T>::expecting(); }
    template <class N>
    static bool decode(N node, T& out, Context& context) {
        return RecordCodec<T>::decode(node, out, context);
    }
    static Value encode(const T& value) { return RecordCodec<T>::encode(value); }
};

// ---- string enumerations -------------------------------------------------------------------

template <class E>
struct Variant {
    std::string_view name;
    E value;
};

template <class E, std::size_t K>
struct Enumeration {
    std::string_view name;
    std::array<Variant<E>, K> variants;
};

template <class E, std::size_t K>
constexpr Enumeration<E, K> enumeration(std::string_view name, const Variant<E> (&variants)[K]) {
    Enumeration<E, K> out{name, {}};
    for (std::size_t i = 0; i < K; ++i) out.variants[i] = variants[i];
    return out;
}

template <class E>
constexpr auto variants() = delete;

template <class E>
concept IsEnumeration = requires { variants<E>(); };

template <IsEnumeration E>
struct Codec<E> {
    static constexpr auto declaration = variants<E>();
    static constexpr std::size_t count = declaration.variants.size();
    static constexpr std::array<std::string_view, count> names = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<std::string_view, count>{declaration.variants[I].name...};
    }(std::make_index_sequence<count>{});
    static constexpr std::string_view expecting() { return "string or map"; }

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
        Ops::members(node, [&](std::string_view, N) { return ++members, true; });
        if (members != 1) return context.fail(invalid_value("map", "map with a single key"), Ops::offset(node));
        bool ok = true;
        Ops::members(node, [&](std::string_view key, N item) {
            ok = by_name(key, out, context, Ops::offset(node));
            if (ok && Ops::kind(item) != Kind::Null) ok = wrong_type(item, "unit", context);
            return false;
        });
        return ok;
    }

    static std::string_view name_of(E value) {
        for (const auto& variant : declaration.variants) {
            if (variant.value == value) return variant.name;
        }
        return {};
    }
    static Value encode(E value) { return Value(name_of(value)); }
};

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
