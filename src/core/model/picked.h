// A field that tells three states apart where most readers see two: the key not given, given as
// null, or given with a value (kept as the JSON value itself). Revisions use it to tell "leave as
// it is" from "clear it" from "set it". It never refuses a value.
#pragma once

#include <utility>

#include "core/json/decode.h"

namespace model {

struct Picked {
    enum class State { NotGiven, Null, Value };
    State state = State::NotGiven;
    json::Value value;  // the value as given when `state` is Value; null otherwise

    static Picked null() { return {State::Null, json::Value()}; }
    static Picked of(json::Value given) { return {State::Value, std::move(given)}; }

    bool given() const { return state != State::NotGiven; }
    bool operator==(const Picked&) const = default;
};

}  // namespace model

// Declare the field with json::defaulted so an absent key stays NotGiven. NotGiven is written as
// null; add .omit_default() to leave the key out instead.
template <>
struct json::Codec<model::Picked> {
    static constexpr std::string_view expecting() { return "any valid JSON value"; }
    template <class N>
    static bool decode(N node, model::Picked& out, Context& context) {
        if (NodeOps<N>::kind(node) == Kind::Null) {
            out = model::Picked::null();
            return true;
        }
        json::Value value;
        if (!Codec<json::Value>::decode(node, value, context)) return false;
        out = model::Picked::of(std::move(value));
        return true;
    }
    static Value encode(const model::Picked& picked) { return picked.value; }
};
