// A value of a record read from our own tree, held without a copy: a request's arguments may be
// megabytes, and a record member that takes any JSON value (a screen description, a person given
// as a name or a number) would otherwise copy all of it. It reads exactly as a `Value` member
// does: a tree nested too deep is refused the same way, and a value whose objects repeat a key is
// read as the copy would be (first place, last value), which only then is made.
//
// A Borrowed member must not outlive the tree it was read from: a tool's argument record lives
// only while its call's arguments do. Only records read from a tree may hold one.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_set>

#include "core/json/codec.h"

namespace json {

class Borrowed {
public:
    Borrowed() = default;
    explicit Borrowed(const Value* value) : value_(value) {}
    explicit Borrowed(Value owned) : owned_(std::make_shared<const Value>(std::move(owned))), value_(owned_.get()) {}

    const Value& value() const { return value_ != nullptr ? *value_ : null(); }
    operator const Value&() const { return value(); }
    const Value& operator*() const { return value(); }
    const Value* operator->() const { return &value(); }

    bool operator==(const Borrowed& other) const { return value() == other.value(); }

private:
    static const Value& null() {
        static const Value none;
        return none;
    }

    std::shared_ptr<const Value> owned_;
    const Value* value_ = nullptr;
};

namespace detail {

// Whether a copy of the tree would differ from it: some object repeats a key.
inline bool repeats_a_key(const Value& value) {
    if (value.is_array()) {
        for (const Value& item : value.as_array()) {
            if (repeats_a_key(item)) return true;
        }
        return false;
    }
    if (!value.is_object()) return false;
    const Object& members = value.as_object();
    std::unordered_set<std::string_view> keys;
    keys.reserve(members.size());
    for (const Member& member : members) {
        if (!keys.insert(member.key).second || repeats_a_key(member.value)) return true;
    }
    return false;
}

// The depth check a copy makes, without the copy.
inline bool within_depth(const Value* node, Context& context) {
    using Ops = NodeOps<const Value*>;
    switch (node->kind()) {
        case Kind::TooDeep: return enter(node, context);
        case Kind::Array:
        case Kind::Object: {
            if (!enter(node, context)) return false;
            bool ok = true;
            if (node->is_array()) {
                ok = Ops::elements(node, [&](const Value* item) { return within_depth(item, context); });
            } else {
                ok = Ops::members(node, [&](std::string_view, const Value* item) { return within_depth(item, context); });
            }
            --context.depth;
            return ok;
        }
        default: return true;
    }
}

}  // namespace detail

template <>
struct Codec<Borrowed> {
    static constexpr std::string_view expecting() { return Codec<Value>::expecting(); }
    template <class N>
    static bool decode(N node, Borrowed& out, Context& context) {
        static_assert(std::is_same_v<N, const Value*>, "a borrowed value is read only from a tree");
        if (!detail::within_depth(node, context)) return false;
        if (!detail::repeats_a_key(*node)) {
            out = Borrowed(node);
            return true;
        }
        Value copy;
        if (!Codec<Value>::decode(node, copy, context)) return false;
        out = Borrowed(std::move(copy));
        return true;
    }
    static Value encode(const Borrowed& value) { return value.value(); }
};

}  // namespace json
