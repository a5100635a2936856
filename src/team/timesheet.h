// The user's time as Velmora saves it: the sheet of one week (`timesheet::Timesheet`) with its
// entries, ticket names and queued-change items, the kinds and bodies of queued time changes, and
// the hours logged per day of one week ("my_week.json"). Velmora alone writes these; the server
// reads and copies them and never writes one back. The readers are strict on purpose: every key
// binds, and one value of the wrong form makes the whole document count as missing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/dates.h"
#include "core/json/decode.h"
#include "core/json/tagged.h"
#include "team/ticket/row.h"

namespace timesheet {

using Id = std::uint64_t;

struct Entry {
    std::int64_t id = 0;  // negative: a queued new entry, shown under its negated queue number
    std::optional<Id> issue_id;
    std::string project_name;
    Id activity_id = 0;
    std::string activity_name;
    double hours = 0.0;
    std::string spent_on;  // "YYYY-MM-DD", kept as text
    std::string comments;
    bool operator==(const Entry&) const = default;
};

struct TicketName {
    std::string subject;
    std::string project;
    bool operator==(const TicketName&) const = default;
};

struct Activity {
    Id id = 0;
    std::string name;
    bool operator==(const Activity&) const = default;
};

enum class Kind { Add, Set, Delete };

// A queued change that waits without a failure.
struct Pending {
    std::string key;
    Kind kind = Kind::Add;
    Id id = 0;
    bool operator==(const Pending&) const = default;
};

// A queued change that failed.
struct Failed {
    std::string key;
    std::string message;
    Id id = 0;
    bool gone = false;
    bool operator==(const Failed&) const = default;
};

struct Timesheet {
    std::string monday;  // compared as text, never parsed
    std::vector<std::string> days;
    std::vector<Entry> entries;
    std::map<Id, TicketName> tickets;
    std::vector<ticket::Row> recent;
    Id default_activity_id = 0;
    std::map<Id, Activity> activities;
    std::optional<double> usual_day;
    bool offline = false;
    std::optional<std::string> as_of;
    std::vector<Pending> pending;
    std::vector<Failed> failed;
    bool queue_unreadable = false;
    bool queue_save_failed = false;
    bool operator==(const Timesheet&) const = default;
};

// The bodies of a queued time change; their keys are snake case, unlike the records around them.
struct Add {
    Id issue_id = 0;
    std::chrono::year_month_day spent_on;
    double hours = 0.0;
    Id activity_id = 0;
    std::string comments;
    bool operator==(const Add&) const = default;
};

struct Set {
    std::int64_t entry_id = 0;
    double hours = 0.0;
    std::optional<std::string> comments;  // none keeps the entry's comments
    bool operator==(const Set&) const = default;
};

struct Delete {
    std::int64_t entry_id = 0;
    bool operator==(const Delete&) const = default;
};

// One queued change, tagged by "kind".
struct Change {
    std::variant<Add, Set, Delete> value;
    Kind kind() const { return static_cast<Kind>(value.index()); }
    bool operator==(const Change&) const = default;
};

struct LoggedDay {
    std::string day;  // "YYYY-MM-DD", compared as text
    double logged = 0.0;
    bool operator==(const LoggedDay&) const = default;
};

// The hours the user logged in one week.
struct MyWeek {
    std::string monday;
    std::string updated_at;  // RFC 3339 as Velmora wrote it; parsed by whoever uses it
    std::optional<double> usual_day;
    std::vector<LoggedDay> days;
    bool operator==(const MyWeek&) const = default;
};

// "my_week.json" of the data directory; none when it is missing, holds null or is faulty.
std::optional<MyWeek> load_my_week(const std::filesystem::path& data_dir);

}  // namespace timesheet

template <>
constexpr auto json::fields<timesheet::Entry>() {
    using timesheet::Entry;
    return json::record("Entry",
        json::required("id", &Entry::id),
        json::optional("issueId", &Entry::issue_id),
        json::required("projectName", &Entry::project_name),
        json::required("activityId", &Entry::activity_id),
        json::required("activityName", &Entry::activity_name),
        json::required("hours", &Entry::hours),
        json::required("spentOn", &Entry::spent_on),
        json::required("comments", &Entry::comments));
}

template <>
constexpr auto json::fields<timesheet::TicketName>() {
    return json::record("TicketName",
        json::required("subject", &timesheet::TicketName::subject),
        json::required("project", &timesheet::TicketName::project));
}

template <>
constexpr auto json::fields<timesheet::Activity>() {
    return json::record("Activity",
        json::required("id", &timesheet::Activity::id),
        json::required("name", &timesheet::Activity::name));
}

template <>
constexpr auto json::variants<timesheet::Kind>() {
    using timesheet::Kind;
    return json::enumeration<Kind>("Kind", {{"add", Kind::Add}, {"set", Kind::Set}, {"delete", Kind::Delete}});
}

template <>
constexpr auto json::fields<timesheet::Pending>() {
    using timesheet::Pending;
    return json::record("Pending",
        json::required("key", &Pending::key),
        json::required("kind", &Pending::kind),
        json::required("id", &Pending::id));
}

template <>
constexpr auto json::fields<timesheet::Failed>() {
    using timesheet::Failed;
    return json::record("Failed",
        json::required("key", &Failed::key),
        json::required("message", &Failed::message),
        json::required("id", &Failed::id),
        json::required("gone", &Failed::gone));
}

template <>
constexpr auto json::fields<timesheet::Timesheet>() {
    using timesheet::Timesheet;
    return json::record("Timesheet",
        json::required("monday", &Timesheet::monday),
        json::required("days", &Timesheet::days),
        json::required("entries", &Timesheet::entries),
        json::required("tickets", &Timesheet::tickets),
        json::required("recent", &Timesheet::recent),
        json::required("defaultActivityId", &Timesheet::default_activity_id),
        json::defaulted("activities", &Timesheet::activities),
        json::optional("usualDay", &Timesheet::usual_day),
        json::defaulted("offline", &Timesheet::offline),
        json::defaulted("asOf", &Timesheet::as_of),
        json::defaulted("pending", &Timesheet::pending),
        json::defaulted("failed", &Timesheet::failed),
        json::defaulted("queueUnreadable", &Timesheet::queue_unreadable),
        json::defaulted("queueSaveFailed", &Timesheet::queue_save_failed));
}

template <>
constexpr auto json::fields<timesheet::Add>() {
    using timesheet::Add;
    return json::record("Add",
        json::required("issue_id", &Add::issue_id),
        json::required("spent_on", &Add::spent_on),
        json::required("hours", &Add::hours),
        json::required("activity_id", &Add::activity_id),
        json::required("comments", &Add::comments))
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<timesheet::Set>() {
    using timesheet::Set;
    return json::record("Set",
        json::required("entry_id", &Set::entry_id),
        json::required("hours", &Set::hours),
        json::optional("comments", &Set::comments))
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<timesheet::Delete>() {
    return json::record("Delete", json::required("entry_id", &timesheet::Delete::entry_id)).tagged_by("kind");
}

template <>
constexpr auto json::union_of<timesheet::Change>() {
    return json::tagged_union("Change", "kind", &timesheet::Change::value, {"add", "set", "delete"});
}

template <>
constexpr auto json::fields<timesheet::LoggedDay>() {
    return json::record("LoggedDay",
        json::required("day", &timesheet::LoggedDay::day),
        json::required("logged", &timesheet::LoggedDay::logged));
}

template <>
constexpr auto json::fields<timesheet::MyWeek>() {
    using timesheet::MyWeek;
    return json::record("MyWeek",
        json::required("monday", &MyWeek::monday),
        json::required("updatedAt", &MyWeek::updated_at),
        json::optional("usualDay", &MyWeek::usual_day),
        json::required("days", &MyWeek::days));
}
