// The contents of cache.json, Velmora's synced snapshot of the team's server, plus the status
// norms the server learns from it. Never written back.
//
// A loaded cache owns the file's text and an arena: the texts of its records are views of that
// text (a text with escapes is copied into the arena) and their lists lie in the arena, so the
// records need no destructor and dropping the cache is two releases, whose pages go to the spare
// for the next load (core/json/spare.h). Nothing read from a cache outlives it unless it is
// copied out (json::copy_out). A cache is moved, never copied by accident: `clone` copies.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/calendar.h"
#include "core/dates.h"
#include "core/json/buffer.h"
#include "core/json/copy.h"
#include "core/json/decode.h"
#include "core/model/issue.h"
#include "core/model/tickets.h"
#include "core/model/lookups.h"
#include "core/model/me.h"
#include "core/model/parts.h"
#include "core/norms.h"
#include "core/on_demand/fetched.h"

namespace model {

using Date = std::chrono::year_month_day;

// Velmora's last known state of a ticket that blocks a team ticket.
struct Blocker {
    std::string_view status;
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
    Tickets issues;
    Lookups lookups;
    std::set<Id> open_status_ids;
    std::optional<std::string_view> fetched_at;  // absent: never synced
    std::map<Id, double> my_hours;
    std::optional<std::string_view> my_hours_at;
    std::map<Id, LastEntry> my_last;
    std::map<Id, std::set<Date>> my_weeks;
    std::map<Id, std::map<Date, double>> my_days;
    std::optional<Me> me;
    std::map<Id, std::string_view> dropped;
    std::map<Id, on_demand::OnDemand> on_demand;
    std::map<Id, on_demand::Subtasks> subtasks;
    std::map<Id, json::List<Issue>> backlog;
    on_demand::Ledger fetches;
    std::optional<TimesheetPlugin> timesheet_plugin;
    std::map<Id, Blocker> blockers;
    std::optional<std::string_view> base_url;
    std::optional<Date> server_date;
    std::map<std::string, std::vector<MemberChoice>> members;

    // Not in the file: the norms, learned at load.
    norms::Norms norms;
    // The tickets' status stays, gathered while "issues" is read; load settles them into the
    // norms and empties this. Part of no cache's value (see norms::Gathering).
    norms::Gathering gathered;

    // Decodes a whole cache.json text read by the caller and learns the norms. On success the
    // cache keeps the bytes (`bytes` is left empty); on any fault nothing is returned and the
    // bytes stay with the caller, who may read something else from them.
    // Working days are counted in the calendar given, the current one when none is.
    static std::optional<Cache> decode(json::Buffer& bytes, std::shared_ptr<const calendar::Calendar> calendar = nullptr);
    // Reads and decodes cache.json; any failure gives the empty cache.
    static Cache load(const std::filesystem::path& path);

    // Relearns the norms and settles the learned resolved status, unless the tickets equal the
    // previous snapshot's.
    void learn(const Cache& previous, std::shared_ptr<const calendar::Calendar> calendar = nullptr);
    // learn(Cache{}) for a cache just read, whose tickets' stays were gathered as they were read.
    void learn_as_read(std::shared_ptr<const calendar::Calendar> calendar = nullptr);

    // The lookups' closed statuses when given (even empty), else the known statuses not open.
    std::set<Id> closed_status_ids() const;
    // The hours the user logged on the ticket, 0 when none.
    double hours_on(Id ticket) const;

    // A deep copy with storage of its own, the fields not in the file included.
    Cache clone() const;

    // Where the texts and lists read into this cache are kept (the decoder asks).
    json::Arena& arena() { return arena_; }

    Cache() = default;
    Cache(Cache&&) = default;
    Cache& operator=(Cache&&) = default;
    bool operator==(const Cache&) const = default;

private:
    // The file's text, which the records view; and the room of what they do not find there.
    json::Buffer text_;
    json::Arena arena_;
};

// "issues": the tickets, each also handed to the cache's gathering of status stays as soon as it
// is read, while its parts are still in the processor's cache.
struct TicketsCodec {
    static constexpr std::string_view expecting() { return "a map"; }
    static constexpr std::size_t kTicketBytes = 1024;
    template <class N>
    static bool decode_in(N node, Cache& cache, Tickets& out, json::Context& context) {
        return decode_each(node, out, context, [&cache](Id id, const Issue& ticket) { cache.gathered.add(id, ticket); });
    }
    template <class N>
    static bool decode(N node, Tickets& out, json::Context& context) {
        return decode_each(node, out, context, [](Id, const Issue&) {});
    }
    template <class N, class F>
    static bool decode_each(N node, Tickets& out, json::Context& context, F&& each) {
        using Ops = json::NodeOps<N>;
        if (Ops::kind(node) != json::Kind::Object) return json::wrong_type(node, expecting(), context);
        if (!json::enter(node, context)) return false;
        out.clear();
        // A ticket takes more than a kilobyte of the file: room for the tickets the whole text
        // could hold at that size, so that none is moved as the list grows. Room the tickets do
        // not fill is never written, and pages never written are not taken from the system.
        out.reserve(context.kept.size() / kTicketBytes);
        const bool ok = Ops::members(node, [&](std::string_view key_text, N item) {
            Id id = 0;
            if (!json::KeyCodec<Id>::decode(key_text, id, context, Ops::offset(node))) return false;
            Issue& ticket = out.append(id);
            if (!json::Codec<Issue>::decode(item, ticket, context)) return false;
            each(id, ticket);
            return true;
        });
        --context.depth;
        out.settle();
        return ok;
    }
    static json::Value encode(const Tickets& tickets) {
        json::Value out = json::Value::object();
        for (const auto& [id, ticket] : tickets) out.push(std::to_string(id), json::encode(ticket));
        return out;
    }
};

}  // namespace model

template <>
struct json::DeepCopy<model::Tickets> {
    static model::Tickets copy(const model::Tickets& tickets, Arena& arena) {
        model::Tickets out;
        for (const auto& [id, ticket] : tickets) out.append(id) = deep_copy(ticket, arena);
        return out;
    }
};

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
