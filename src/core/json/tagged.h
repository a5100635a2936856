// Internally tagged unions: one JSON object holds a tag key ("kind") naming the variant beside that
// variant's own keys. Each variant is a record declared with `.tagged_by(tag)`, so its reader skips
// the tag; the union reads the tag first, wherever it stands, and hands the object to the variant.
// The tag is written first, then the variant's keys in declaration order.
//
// Declaring one (after the struct, like a record):
//
//   struct Shape { struct Circle {...}; struct Square {...}; std::variant<Circle, Square> value; };
//   template <> constexpr auto json::union_of<Shape>() {
//       return json::tagged_union("Shape", "kind", &Shape::value, {"circle", "square"});
//   }
//
// Reading accepts three forms: the object form (the tag given once, anywhere among the keys), an
// array whose first element is the tag followed by the variant's values in declaration order, and
// the tag given as the variant's position (an integer below the number of variants). A union
// declared `.by_name_only()` refuses a position: where the agent writes the tag, a number would
// only be a slip that picks a variant by chance.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <fmt/format.h>

#include "core/json/decode.h"

namespace json {

// An array seen without its first element: the values of a variant after its tag. Only what a
// record's array-form reader uses is offered.
template <class N>
struct AfterTag {
    N array;
};

template <class N>
struct NodeOps<AfterTag<N>> {
    static std::size_t length(AfterTag<N> node) { return NodeOps<N>::length(node.array) - 1; }
    static std::size_t offset(AfterTag<N> node) { return NodeOps<N>::offset(node.array); }
    template <class F>
    static bool elements(AfterTag<N> node, F&& visit) {
        bool at_tag = true;
        return NodeOps<N>::elements(node.array, [&](N item) {
            if (at_tag) {
                at_tag = false;
                return true;
            }
            return visit(item);
        });
    }
};

template <class T, class... V>
struct TaggedUnion {
    static constexpr std::size_t count = sizeof...(V);
    std::string_view name;  // as in "internally tagged enum {name}"
    std::string_view tag;
    std::variant<V...> T::*member;
    std::array<std::string_view, count> names;
    bool positions = true;  // a tag may be the variant's position

    constexpr TaggedUnion by_name_only() const {
        TaggedUnion copy = *this;
        copy.positions = false;
        return copy;
    }
};

template <class T, class... V>
constexpr TaggedUnion<T, V...> tagged_union(std::string_view name, std::string_view tag, std::variant<V...> T::*member,
                                            const std::string_view (&names)[sizeof...(V)]) {
    TaggedUnion<T, V...> out{name, tag, member, {}, true};
    for (std::size_t i = 0; i < sizeof...(V); ++i) out.names[i] = names[i];
    return out;
}

// Specialise for each union type.
template <class T>
constexpr auto union_of() = delete;

template <class T>
concept IsTaggedUnion = requires { union_of<T>(); };

template <IsTaggedUnion T>
struct Codec<T> {
    static constexpr auto declaration = union_of<T>();
    static constexpr std::size_t count = declaration.count;
    using Variant = std::remove_cvref_t<decltype(std::declval<T>().*(declaration.member))>;

    static std::string_view expecting() {
        static const std::string text = fmt::format("internally tagged enum {}", declaration.name);
        return text;
    }

    // The tag's text of the variant a value holds.
    static std::string_view name_of(const T& value) { return declaration.names[(value.*(declaration.member)).index()]; }

    template <class N>
    static bool decode(N node, T& out, Context& context) {
        using Ops = NodeOps<N>;
        const Kind kind = Ops::kind(node);
        if (kind != Kind::Object && kind != Kind::Array) return wrong_type(node, expecting(), context);
        if (!enter(node, context)) return false;
        const bool ok = kind == Kind::Object ? decode_members(node, out, context) : decode_array(node, out, context);
        --context.depth;
        return ok;
    }

    // Reads the union out of an object's members without entering it (for a union whose keys sit
    // in an enclosing record's object). Keys the variant does not list are skipped.
    template <class N>
    static bool decode_members(N node, T& out, Context& context) {
        using Ops = NodeOps<N>;
        std::optional<N> tag;
        bool repeated = false;
        Ops::members(node, [&](std::string_view key, N item) {
            if (key != declaration.tag) return true;
            if (tag) {
                repeated = true;
                return false;
            }
            tag = item;
            return true;
        });
        if (repeated) return context.fail(duplicate_field(declaration.tag), Ops::offset(node));
        if (!tag) return context.fail(missing_field(declaration.tag), Ops::offset(node));
        std::size_t index = 0;
        if (!variant_index(*tag, index, context)) return false;
        return decode_variant<Form::Object>(index, node, out, context);
    }

    static Value encode(const T& value) {
        Value out = Value::object();
        encode_into(value, out);
        return out;
    }

    // Appends the tag and the variant's keys to an object being built.
    static void encode_into(const T& value, Value& out) {
        const auto& held = value.*(declaration.member);
        out.push(std::string(declaration.tag), Value(declaration.names[held.index()]));
        std::visit(
            [&](const auto& variant) {
                using V = std::remove_cvref_t<decltype(variant)>;
                Value fields = Codec<V>::encode(variant);
                for (Member& member : fields.as_object()) out.push(std::move(member.key), std::move(member.value));
            },
            held);
    }

private:
    enum class Form { Object, Array };

    static std::string_view index_text() {
        static const std::string text = fmt::format("variant index 0 <= i < {}", count);
        return text;
    }

    template <class N>
    static bool variant_index(N tag, std::size_t& index, Context& context) {
        using Ops = NodeOps<N>;
        switch (Ops::kind(tag)) {
            case Kind::String: {
                const std::string_view name = Ops::string(tag);
                for (std::size_t i = 0; i < count; ++i) {
                    if (declaration.names[i] == name) {
                        index = i;
                        return true;
                    }
                }
                return context.fail(unknown_variant(name, std::span<const std::string_view>(declaration.names)),
                                    Ops::offset(tag));
            }
            case Kind::UInt: {
                if (!declaration.positions) return wrong_type(tag, "variant identifier", context);
                const std::uint64_t position = Ops::unsigned_number(tag);
                if (position >= count) return context.fail(invalid_value(describe(tag), index_text()), Ops::offset(tag));
                index = static_cast<std::size_t>(position);
                return true;
            }
            default: return wrong_type(tag, "variant identifier", context);
        }
    }

    // The array form: the tag, then the variant's values in declaration order, read where they
    // stand (so a fault among them is placed, and a record among them refuses a repeated key).
    template <class N>
    static bool decode_array(N node, T& out, Context& context) {
        using Ops = NodeOps<N>;
        std::optional<N> tag;
        Ops::elements(node, [&](N item) {
            tag = item;
            return false;
        });
        if (!tag) return context.fail(missing_field(declaration.tag), Ops::offset(node));
        std::size_t index = 0;
        if (!variant_index(*tag, index, context)) return false;
        return decode_variant<Form::Array>(index, AfterTag<N>{node}, out, context);
    }

    template <Form form, std::size_t I = 0, class N>
    static bool decode_variant(std::size_t index, N node, T& out, Context& context) {
        if constexpr (I < count) {
            if (index != I) return decode_variant<form, I + 1>(index, node, out, context);
            using V = std::variant_alternative_t<I, Variant>;
            static_assert(RecordCodec<V>::declaration.tag == declaration.tag,
                          "each variant of a tagged union is a record declared .tagged_by(the union's tag)");
            V value{};
            bool ok = false;
            if constexpr (form == Form::Object) ok = RecordCodec<V>::decode_object(node, value, context);
            else ok = RecordCodec<V>::decode_array(node, value, context);
            if (!ok) return false;
            (out.*(declaration.member)).template emplace<I>(std::move(value));
            return true;
        } else {
            return true;
        }
    }
};

}  // namespace json
