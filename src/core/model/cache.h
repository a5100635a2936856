// The contents of cache.json, Velmora's synced snapshot of the team's server, plus what the
// server learns or sets for one tool call (status norms, the view maps). A plain value owned by
// the tool call that loaded it; never written back, never kept between calls.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/json/decode.h"
#include "core/model/issue.h"
#include "core/model/lookups.h"
#include "core/model/me.h"
#include "core/model/parts.h"
#include "core/norms.h"
#include "core/on_demand/fetched.h"

namespace json {
class FastReader;
}

namespace model {

using Date = std::chrono::year_month_day;

// Velmora's last known state of a ticket that blocks a team ticket.
struct Blocker {
    std::string status;
    bool open = false;
    bool operator==(const Blocker&) const = default;
};

// A person offered by Velmora's setup when the user picks the team.
struct MemberChoice {
    Id id = 0;
    std::string name;
    bool active = false;
    std::vector<Id> projects;
    std::uint32_t shared = 0;
    bool operator==(const MemberChoice&) const = default;
};

// "timesheetPlugin": a date with a flag, written as a list of exactly these two values.
using TimesheetPlugin = std::pair<Date, bool>;

struct Cache {
    std::map<Id, Issue> issues;
    Lookups lookups;
    std::set<Id> open_status_ids;
    std::optional<std::string> fetched_at;  // absent: never synced
    std::map<Id, double> my_hours;
    std::optional<std::string> my_hours_at;
    std::map<Id, LastEntry> my_last;
    std::map<Id, std::set<Date>> my_weeks;
    std::map<Id, std::map<Date, double>> my_days;
    std::optional<Me> me;
    std::map<Id, std::string> dropped;
    std::map<Id, on_demand::OnDemand> on_demand;
    std::map<Id, on_demand::Subtasks> subtasks;
    std::map<Id, std::vector<Issue>> backlog;
    on_demand::Ledger fetches;
    std::optional<TimesheetPlugin> timesheet_plugin;
    std::map<Id, Blocker> blockers;
    std::optional<std::string> base_url;
    std::optional<Date> server_date;
    std::map<std::string, std::vector<MemberChoice>> members;

    // Not in the file. The norms are learned at load; the three view maps are filled by the tools
    // showing team views for the length of one call.
    norms::Norms norms;
    // The tickets' status stays, gathered while "issues" is read; load settles them into the
    // norms and empties this. Part of no cache's value (see norms::Gathering).
    norms::Gathering gathered;
    std::map<Id, bool> standing_overrides;     // ticket -> the user's standing verdict
    std::map<Id, std::vector<Date>> absences;  // person -> absent days
    std::map<Id, std::string> not_delayed;     // ticket -> its updated_on when marked not delayed

    // Reads cache.json (any failure gives the empty cache) and learns the norms. The reader's
    // buffers are reused across calls and keep the last file's memory; the overload without one
    // gives everything back before it returns. Defined by the server library (team/cache.cpp).
    static Cache load(const std::filesystem::path& path, json::FastReader& reader);
    static Cache load(const std::filesystem::path& path);

    // Relearns the norms and settles the learned resolved status, unless the tickets equal the
    // previous snapshot's.
    void learn(const Cache& previous);
    // learn(Cache{}) for a cache just read, whose tickets' stays were gathered as they were read.
    void learn_as_read();

    // The lookups' closed statuses when given (even empty), else the known statuses not open.
    std::set<Id> closed_status_ids() const;
    // The hours the user logged on the ticket, 0 when none.
    double hours_on(Id ticket) const;

    // A deep copy, the fields not in the file included.
    Cache clone() const { return *this; }
    bool operator==(const Cache&) const = default;
};

// "issues": the tickets, each also handed to the cache's gathering of status stays as soon as it
// is read, while its parts are still in the processor's cache.
struct TicketsCodec {
    using Tickets = std::map<Id, Issue>;
    static constexpr std::string_view expecting() { return json::Codec<Tickets>::expecting(); }
    template <class N>
    static bool decode_in(N node, Cache& cache, Tickets& out, json::Context& context) {
        return json::Codec<Tickets>::decode_each(node, out, context,
                                                 [&cache](Id id, const Issue& ticket) { cache.gathered.add(id, ticket); });
    }
    template <class N>
    static bool decode(N node, Tickets& out, json::Context& context) {
        return json::Codec<Tickets>::decode(node, out, context);
    }
    static json::Value encode(const Tickets& tickets) { return json::Codec<Tickets>::encode(tickets); }
};

}  // namespace model

// Dates as map keys ("myDays"): the same text as a date value.
template <>
struct json::KeyCodec<std::chrono::year_month_day> {
    static bool decode(std::string_view key, std::chrono::year_month_day& out, Context& context, std::size_t at) {
        const auto date = dates::parse(key);
        if (!date) return context.fail(invalid_value(describe_string(key), "a date (YYYY-MM-DD)"), at);
        out = *date;
        return true;
    }
    static std::string encode(std::chrono::year_month_day key) { return dates::format(key); }
};

// Exactly two values: a date, then a boolean.
template <>
struct json::Codec<model::TimesheetPlugin> {
    static constexpr std::string_view expecting() { return "a tuple of size 2"; }
    template <class N>
    static bool decode(N node, model::TimesheetPlugin& out, Context& context) {
        using Ops = NodeOps<N>;
        if (Ops::kind(node) != Kind::Array) return wrong_type(node, expecting(), context);
        if (Ops::length(node) != 2) return context.fail(invalid_length(Ops::length(node), expecting()), Ops::offset(node));
        if (!enter(node, context)) return false;
        std::size_t index = 0;
        const bool ok = Ops::elements(node, [&](N item) {
            return index++ == 0 ? Codec<std::chrono::year_month_day>::decode(item, out.first, context)
                                : Codec<bool>::decode(item, out.second, context);
        });
        --context.depth;
        return ok;
    }
    static Value encode(const model::TimesheetPlugin& value) {
        return Value::array({Codec<std::chrono::year_month_day>::encode(value.first), Value(value.second)});
    }
};

template <>
constexpr auto json::fields<model::Blocker>() {
    return json::record("Blocker",
        json::defaulted("status", &model::Blocker::status),
        json::defaulted("open", &model::Blocker::open));
}

template <>
constexpr auto json::fields<model::MemberChoice>() {
    using model::MemberChoice;
    return json::record("MemberChoice",
        json::required("id", &MemberChoice::id),
        json::required("name", &MemberChoice::name),
        json::required("active", &MemberChoice::active),
        json::required("projects", &MemberChoice::projects),
        json::required("shared", &MemberChoice::shared));
}

template <>
constexpr auto json::fields<model::Cache>() {
    using model::Cache;
    return json::record("Cache",
        json::defaulted("issues", &Cache::issues).with_codec<model::TicketsCodec>(),
        json::defaulted("lookups", &Cache::lookups),
        json::defaulted("openStatusIds", &Cache::open_status_ids),
        json::defaulted("fetchedAt", &Cache::fetched_at),
        json::defaulted("myHours", &Cache::my_hours),
        json::defaulted("myHoursAt", &Cache::my_hours_at),
        json::defaulted("myLast", &Cache::my_last),
        json::defaulted("myWeeks", &Cache::my_weeks),
        json::defaulted("myDays", &Cache::my_days),
        json::defaulted("me", &Cache::me),
        json::defaulted("dropped", &Cache::dropped),
        json::defaulted("onDemand", &Cache::on_demand),
        json::defaulted("subtasks", &Cache::subtasks),
        json::defaulted("backlog", &Cache::backlog),
        json::defaulted("fetches", &Cache::fetches),
        json::defaulted("timesheetPlugin", &Cache::timesheet_plugin),
        json::defaulted("blockers", &Cache::blockers),
        json::defaulted("baseUrl", &Cache::base_url),
        json::defaulted("serverDate", &Cache::server_date),
        json::defaulted("members", &Cache::members));
}
