// Records of the typed-decoding layer: a record declares its fields once (name, member, required
// / optional / defaulted) and one generic reader and one writer serve it, from an object or from
// an array of its values in declaration order. Messages: "missing field `x`", "duplicate field
// `x`", "unknown field `x`, expected ...". How to declare one is told in core/json/decode.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <fmt/format.h>

#include "core/json/codec.h"
#include "core/json/names.h"

namespace json {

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
        // A record that owns an arena keeps in it what the records read inside it keep.
        Arena* const lent = context.arena;
        if constexpr (requires { out.arena(); }) context.arena = &out.arena();
        const bool ok = as_array ? decode_array(node, out, context) : decode_object(node, out, context);
        context.arena = lent;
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

}  // namespace json
