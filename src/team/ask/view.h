// A screen description: which of Velmora's twelve screens the user is looking at, with its filters
// and selection, as the agent passes it to `on_screen` in the form Velmora's hand-off prompt gives.
// One declaration serves the reader and the writer. The reader is strict about every field it
// reads (an id is a non-negative integer, never 5.0 or "5"; null only where a field may be none)
// and ignores keys its kind does not have. Person ids are user ids here: the agent's pseudonyms are
// turned back before the reader runs, never by it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/dates.h"
#include "core/json/decode.h"
#include "core/json/enumeration.h"
#include "core/json/tagged.h"
#include "core/json/value.h"
#include "core/result.h"
#include "team/moved/range.h"

namespace ask {

using Id = std::uint64_t;
using Date = std::chrono::year_month_day;

// The Notes screen's groups, in index order.
enum class Group { All, Other, Free };

// The sections of Velmora's Team screen, in index order.
enum class Section { Start, Time, People, Work, Agents, Look, Account };

// Whose notes: a person (user id) or a group. Only the JSON type tells them apart.
struct Who {
    std::variant<Id, Group> value;
    bool operator==(const Who&) const = default;
};

// One cell of the Stuck screen's teammate-by-age matrix.
struct Cell {
    std::optional<Id> person_id;
    std::optional<std::vector<std::string>> projects;  // project names
    std::optional<std::uint32_t> age;                  // the age column, 0 to 4
    bool operator==(const Cell&) const = default;
};

struct Stuck {
    std::vector<Id> projects;
    std::optional<Cell> cell;
    bool operator==(const Stuck&) const = default;
};

struct Moved {
    moved::Range range = moved::Range::Today;
    std::uint32_t step = 0;
    std::vector<Id> projects;
    bool report = false;  // read and written; no answer depends on it
    bool operator==(const Moved&) const = default;
};

// The Daily screen.
struct Standup {
    std::vector<Id> projects;
    std::optional<Id> person_id;
    bool operator==(const Standup&) const = default;
};

struct History {
    std::vector<Id> projects;
    std::optional<std::uint64_t> week;  // 0 the oldest weekly row
    std::optional<Id> only;
    bool past = false;
    bool operator==(const History&) const = default;
};

struct Roadmap {
    std::vector<std::string> only;  // team names; empty: every team
    bool operator==(const Roadmap&) const = default;
};

struct Notes {
    Who who;
    std::string query;
    bool operator==(const Notes&) const = default;
};

struct Stash {
    std::string query;
    bool operator==(const Stash&) const = default;
};

// The My time screen.
struct Time {
    Date monday;
    std::optional<Date> day;
    bool operator==(const Time&) const = default;
};

// The My plan screen.
struct Plan {
    bool newest_first = false;
    bool operator==(const Plan&) const = default;
};

struct Search {
    std::string query;
    std::vector<Id> ids;
    bool operator==(const Search&) const = default;
};

struct Proposals {
    std::optional<Id> viewing;
    bool operator==(const Proposals&) const = default;
};

struct Team {
    Section section = Section::Start;
    bool operator==(const Team&) const = default;
};

// The twelve kinds in index order: the order of the reader's list of kinds and of the dispatch.
struct View {
    std::variant<Stuck, Moved, Standup, History, Roadmap, Notes, Stash, Time, Plan, Search, Proposals, Team> value;
    bool operator==(const View&) const = default;
};

// The description in a JSON value, or the reader's message.
core::Result<View> read(const json::Value& value);

// Every field of the kind, nulls included, `kind` first.
json::Value write(const View& view);

// The kind's name as the description writes it ("stuck", ..., "team").
std::string_view kind_name(const View& view);

// A section by its name.
std::string_view section_name(Section section);

// The one message for a `who` that is neither a user id nor a group name.
inline constexpr std::string_view kNotWho = "data did not match any variant of untagged enum Who";

}  // namespace ask

template <>
constexpr auto json::variants<ask::Group>() {
    using ask::Group;
    return json::enumeration<Group>("Group", {{"all", Group::All}, {"other", Group::Other}, {"free", Group::Free}});
}

template <>
constexpr auto json::variants<ask::Section>() {
    using ask::Section;
    return json::enumeration<Section>("Section", {{"start", Section::Start},
                                                  {"time", Section::Time},
                                                  {"people", Section::People},
                                                  {"work", Section::Work},
                                                  {"agents", Section::Agents},
                                                  {"look", Section::Look},
                                                  {"account", Section::Account}});
}

// An id first, then a group; when both fail, one fixed message that blames neither attempt.
template <>
struct json::Codec<ask::Who> {
    static constexpr std::string_view expecting() { return "a user id or a group name"; }
    template <class N>
    static bool decode(N node, ask::Who& out, Context& context) {
        Context attempt = context;
        ask::Id id = 0;
        if (Codec<ask::Id>::decode(node, id, attempt)) {
            out.value = id;
            return true;
        }
        attempt = context;
        ask::Group group = ask::Group::All;
        if (Codec<ask::Group>::decode(node, group, attempt)) {
            out.value = group;
            return true;
        }
        return context.fail(std::string(ask::kNotWho), NodeOps<N>::offset(node));
    }
    static Value encode(const ask::Who& who) {
        if (const ask::Id* id = std::get_if<ask::Id>(&who.value)) return Value(*id);
        return Codec<ask::Group>::encode(std::get<ask::Group>(who.value));
    }
};

template <>
constexpr auto json::fields<ask::Cell>() {
    using ask::Cell;
    return json::record("Cell",
        json::optional("personId", &Cell::person_id).write_null(),
        json::optional("projects", &Cell::projects).write_null(),
        json::optional("age", &Cell::age).write_null());
}

template <>
constexpr auto json::fields<ask::Stuck>() {
    using ask::Stuck;
    return json::record("Stuck",
        json::defaulted("projects", &Stuck::projects),
        json::optional("cell", &Stuck::cell).write_null()).tagged_by("kind");
}

template <>
constexpr auto json::fields<ask::Moved>() {
    using ask::Moved;
    return json::record("Moved",
        json::required("range", &Moved::range),
        json::defaulted("step", &Moved::step),
        json::defaulted("projects", &Moved::projects),
        json::defaulted("report", &Moved::report)).tagged_by("kind");
}

template <>
constexpr auto json::fields<ask::Standup>() {
    using ask::Standup;
    return json::record("Standup",
        json::defaulted("projects", &Standup::projects),
        json::optional("personId", &Standup::person_id).write_null()).tagged_by("kind");
}

template <>
constexpr auto json::fields<ask::History>() {
    using ask::History;
    return json::record("History",
        json::defaulted("projects", &History::projects),
        json::optional("week", &History::week).write_null(),
        json::optional("only", &History::only).write_null(),
        json::defaulted("past", &History::past)).tagged_by("kind");
}

template <>
constexpr auto json::fields<ask::Roadmap>() {
    return json::record("Roadmap", json::defaulted("only", &ask::Roadmap::only)).tagged_by("kind");
}

template <>
constexpr auto json::fields<ask::Notes>() {
    using ask::Notes;
    return json::record("Notes",
        json::required("who", &Notes::who),
        json::defaulted("query", &Notes::query)).tagged_by("kind");
}

template <>
constexpr auto json::fields<ask::Stash>() {
    return json::record("Stash", json::defaulted("query", &ask::Stash::query)).tagged_by("kind");
}

template <>
constexpr auto json::fields<ask::Time>() {
    using ask::Time;
    return json::record("Time",
        json::required("monday", &Time::monday),
        json::optional("day", &Time::day).write_null()).tagged_by("kind");
}

template <>
constexpr auto json::fields<ask::Plan>() {
    return json::record("Plan", json::defaulted("newestFirst", &ask::Plan::newest_first)).tagged_by("kind");
}

template <>
constexpr auto json::fields<ask::Search>() {
    using ask::Search;
    return json::record("Search",
        json::defaulted("query", &Search::query),
        json::defaulted("ids", &Search::ids)).tagged_by("kind");
}

template <>
constexpr auto json::fields<ask::Proposals>() {
    return json::record("Proposals", json::optional("viewing", &ask::Proposals::viewing).write_null()).tagged_by("kind");
}

template <>
constexpr auto json::fields<ask::Team>() {
    return json::record("Team", json::required("section", &ask::Team::section)).tagged_by("kind");
}

// A name, never a position: a number where the agent writes the kind is a slip, not a choice.
template <>
constexpr auto json::union_of<ask::View>() {
    return json::tagged_union("View", "kind", &ask::View::value,
                              {"stuck", "moved", "standup", "history", "roadmap", "notes", "stash", "time", "plan",
                               "search", "proposals", "team"})
        .by_name_only();
}
