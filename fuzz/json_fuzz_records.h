// A small set of records for the JSON fuzz targets: between them they use every kind of field
// and codec the decoder has (ids, signed and float numbers, texts, optional / defaulted /
// required, lists, sets, id maps, text maps, enumerations, nested records, any-value fields, the
// kept rest, refused unknown keys, texts kept as views and read-only lists in an arena the record
// owns), so arbitrary bytes reach every decoding path.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json/decode.h"
#include "core/json/tagged.h"

namespace fuzzing {

enum class Level { Full, NoPeople, Metadata };

struct Leaf {
    std::uint64_t id = 0;
    std::optional<std::string> name;
    bool operator==(const Leaf&) const = default;
};

struct Tree {
    std::uint64_t id = 0;
    std::int32_t delta = 0;
    double hours = 0.0;
    std::string title;
    std::optional<Level> level;
    std::vector<Leaf> leaves;
    std::set<std::uint64_t> tags;
    std::map<std::uint64_t, Leaf> by_id;
    std::map<std::string, std::int64_t> counts;
    std::optional<json::Value> extra;
    bool operator==(const Tree&) const = default;
};

struct Strict {
    std::uint64_t id = 0;
    bool operator==(const Strict&) const = default;
};

// An internally tagged union, one variant holding a nested record (read in place in the array form).
struct Mark {
    std::uint64_t at = 0;
    std::optional<std::string> note;
    bool operator==(const Mark&) const = default;
};

struct Boxed {
    Leaf leaf;
    std::vector<std::uint64_t> ids;
    bool operator==(const Boxed&) const = default;
};

struct Shape {
    std::variant<Mark, Boxed> value;
    bool operator==(const Shape&) const = default;
};

// Texts as views and read-only lists, kept in the arena of the record that holds them.
struct Twig {
    std::uint64_t id = 0;
    std::string_view label;
    std::optional<std::string_view> tag;
    json::List<std::uint64_t> ids;
    bool operator==(const Twig&) const = default;
};

struct Grove {
    std::string_view name;
    json::List<Twig> twigs;
    json::Arena storage;
    json::Arena& arena() { return storage; }
};

struct Open {
    std::string kind;
    std::uint8_t small = 0;
    json::Value others;
    bool operator==(const Open&) const = default;
};

}  // namespace fuzzing

template <>
constexpr auto json::variants<fuzzing::Level>() {
    using fuzzing::Level;
    return json::enumeration<Level>("Level", {{"full", Level::Full}, {"noPeople", Level::NoPeople}, {"metadata", Level::Metadata}});
}

template <>
constexpr auto json::fields<fuzzing::Leaf>() {
    using fuzzing::Leaf;
    return json::record("Leaf", json::required("id", &Leaf::id), json::optional("name", &Leaf::name));
}

template <>
constexpr auto json::fields<fuzzing::Tree>() {
    using fuzzing::Tree;
    return json::record("Tree",
        json::required("id", &Tree::id),
        json::defaulted("delta", &Tree::delta),
        json::defaulted("hours", &Tree::hours),
        json::defaulted("title", &Tree::title),
        json::optional("level", &Tree::level),
        json::defaulted("leaves", &Tree::leaves).omit_default(),
        json::defaulted("tags", &Tree::tags).omit_default(),
        json::defaulted("by_id", &Tree::by_id).omit_default(),
        json::defaulted("counts", &Tree::counts).omit_default(),
        json::optional("extra", &Tree::extra));
}

template <>
constexpr auto json::fields<fuzzing::Twig>() {
    using fuzzing::Twig;
    return json::record("Twig",
        json::required("id", &Twig::id),
        json::required("label", &Twig::label),
        json::defaulted("tag", &Twig::tag),
        json::defaulted("ids", &Twig::ids));
}

template <>
constexpr auto json::fields<fuzzing::Grove>() {
    using fuzzing::Grove;
    return json::record("Grove", json::defaulted("name", &Grove::name), json::defaulted("twigs", &Grove::twigs));
}

template <>
constexpr auto json::fields<fuzzing::Strict>() {
    using fuzzing::Strict;
    return json::record("Strict", json::required("id", &Strict::id)).refusing_unknown();
}

template <>
constexpr auto json::fields<fuzzing::Open>() {
    using fuzzing::Open;
    return json::record("Open", json::required("kind", &Open::kind), json::defaulted("small", &Open::small))
        .keeping_rest(&Open::others)
        .tagged_by("tag");
}

template <>
constexpr auto json::fields<fuzzing::Mark>() {
    using fuzzing::Mark;
    return json::record("Mark", json::required("at", &Mark::at), json::optional("note", &Mark::note)).tagged_by("kind");
}

template <>
constexpr auto json::fields<fuzzing::Boxed>() {
    using fuzzing::Boxed;
    return json::record("Boxed", json::required("leaf", &Boxed::leaf), json::defaulted("ids", &Boxed::ids))
        .tagged_by("kind");
}

template <>
constexpr auto json::union_of<fuzzing::Shape>() {
    return json::tagged_union("Shape", "kind", &fuzzing::Shape::value, {"mark", "boxed"});
}
