// The view a record reader has of a document. Two things stand behind it: our own parsed `Value`
// tree (request lines, small files) and the one-pass reader of large files (json::Stream), so one
// set of record declarations serves both with the same rules and messages.
#pragma once

#include <string>
#include <string_view>

#include "core/json/describe.h"
#include "core/json/value.h"

namespace json {

template <class N>
struct NodeOps;

// Our own tree: a node is a pointer to a value.
template <>
struct NodeOps<const Value*> {
    using Node = const Value*;
    static constexpr bool kOnePass = false;  // lengths are known before the elements are read
    static Kind kind(Node node) { return node->kind(); }
    static bool boolean(Node node) { return node->as_bool(); }
    static std::uint64_t unsigned_number(Node node) { return node->as_u64(); }
    static std::int64_t signed_number(Node node) { return node->as_i64(); }
    static double float_number(Node node) { return node->as_double(); }
    static std::string_view string(Node node) { return node->as_string(); }
    static std::size_t length(Node node) { return node->as_array().size(); }
    static std::size_t offset(Node node) { return node->end(); }
    template <class F>
    static bool members(Node node, F&& visit) {
        for (const Member& member : node->as_object()) {
            if (!visit(std::string_view(member.key), &member.value)) return false;
        }
        return true;
    }
    template <class F>
    static bool elements(Node node, F&& visit) {
        for (const Value& item : node->as_array()) {
            if (!visit(&item)) return false;
        }
        return true;
    }
};

// What a reader found, in the words of its messages.
template <class N>
std::string describe(N node) {
    using Ops = NodeOps<N>;
    switch (Ops::kind(node)) {
        case Kind::Null: return describe_null();
        case Kind::Bool: return describe_bool(Ops::boolean(node));
        case Kind::UInt: return describe_unsigned(Ops::unsigned_number(node));
        case Kind::Int: return describe_signed(Ops::signed_number(node));
        case Kind::Float: return describe_float(Ops::float_number(node));
        case Kind::String: return describe_string(Ops::string(node));
        case Kind::Array: return describe_array();
        case Kind::Object:
        case Kind::TooDeep: return describe_object();
    }
    return describe_null();
}

}  // namespace json
