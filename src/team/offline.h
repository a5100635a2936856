// The user's time when the project-management server has not confirmed it: the weeks Velmora
// saved ("timesheets.json") and its queue of unsent time changes ("time-queue.json"), and
// `Offline`, which lays the queued changes of one week over a copy of that week's saved sheet for
// the time screen. Both files are Velmora's: read whole, without a lock, never written, repaired
// or moved aside; a faulty file counts as empty and nothing is reported.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/decode.h"
#include "core/json/tagged.h"
#include "core/workdays.h"
#include "team/timesheet.h"

namespace offline {

using Id = std::uint64_t;

// One saved copy of a week.
struct Saved {
    std::string saved_at;  // verbatim, never parsed
    timesheet::Timesheet sheet;
    bool operator==(const Saved&) const = default;
};

// One element of a queued change's "sent": Velmora's bookkeeping, read for its form only.
struct Version {
    double hours = 0.0;
    std::string comments;
    bool operator==(const Version&) const = default;
};

struct Queued {
    Id id = 0;  // a queued new entry is shown under the negated number
    std::chrono::year_month_day monday;
    std::string key;  // the ticket id in decimal before the first ":", the rest opaque
    timesheet::Change change;
    std::optional<timesheet::TicketName> ticket;
    std::vector<Id> known;
    std::vector<Version> sent;
    std::optional<workdays::Timestamp> unsure_since;
    bool withdrawn = false;
    std::uint32_t attempts = 0;
    std::optional<std::string> failed;  // present: the change failed, with this message
    bool gone = false;
    bool operator==(const Queued&) const = default;
};

struct Queue {
    Id next = 0;
    std::vector<Queued> changes;  // queue order
    std::vector<std::array<Id, 2>> resolved;
    bool operator==(const Queue&) const = default;
};

// The ticket id before the first ":" of a queued change's key: an optional "+", then decimal
// digits (leading zeros allowed) of a value that fits 64 bits unsigned; none otherwise.
std::optional<Id> key_ticket(std::string_view key);

// A read-only handle over the two files for one request of the time screen.
class Offline {
public:
    // Reads both files of the data directory; never fails.
    static Offline peek(const std::filesystem::path& data_dir);
    // Built from values already read (the queue flags say what happened to the queue).
    Offline(std::vector<Saved> saved, Queue queue, bool queue_unreadable, bool queue_save_failed);

    // A fresh copy of the first saved week whose "monday" is this Monday written "YYYY-MM-DD".
    std::optional<Saved> copy(std::chrono::year_month_day monday) const;
    // Lays the queued changes of the sheet's week over the sheet and sets its status keys.
    timesheet::Timesheet present(timesheet::Timesheet sheet, bool offline, std::optional<std::string> as_of) const;

    const std::vector<Saved>& saved() const { return saved_; }
    const Queue& queue() const { return queue_; }
    bool queue_unreadable() const { return queue_unreadable_; }

private:
    // One queued change of the walk over the sheet.
    static void record(const Queued& change, timesheet::Timesheet& sheet);

    std::vector<Saved> saved_;
    Queue queue_;
    bool queue_unreadable_ = false;
    bool queue_save_failed_ = false;
};

// A queued change is an object whose "kind" is one of its three texts; the array form and a kind
// given by its position, which other tagged readers take, are no change here.
struct ChangeObject {
    using Union = json::Codec<timesheet::Change>;
    static std::string_view expecting() { return Union::expecting(); }
    template <class N>
    static bool decode(N node, timesheet::Change& out, json::Context& context) {
        using Ops = json::NodeOps<N>;
        if (Ops::kind(node) != json::Kind::Object) return json::wrong_type(node, expecting(), context);
        bool named = true;
        Ops::members(node, [&](std::string_view key, N item) {
            if (key == "kind" && Ops::kind(item) != json::Kind::String) named = json::wrong_type(item, "a string", context);
            return named;
        });
        return named && Union::decode(node, out, context);
    }
    static json::Value encode(const timesheet::Change& change) { return Union::encode(change); }
};

}  // namespace offline

template <>
constexpr auto json::fields<offline::Saved>() {
    return json::record("Saved",
        json::required("savedAt", &offline::Saved::saved_at),
        json::required("sheet", &offline::Saved::sheet));
}

template <>
constexpr auto json::fields<offline::Version>() {
    return json::record("Version",
        json::required("hours", &offline::Version::hours),
        json::required("comments", &offline::Version::comments));
}

template <>
constexpr auto json::fields<offline::Queued>() {
    using offline::Queued;
    return json::record("Queued",
        json::required("id", &Queued::id),
        json::required("monday", &Queued::monday),
        json::required("key", &Queued::key),
        json::required("change", &Queued::change).with_codec<offline::ChangeObject>(),
        json::optional("ticket", &Queued::ticket),
        json::defaulted("known", &Queued::known),
        json::defaulted("sent", &Queued::sent),
        json::optional("unsureSince", &Queued::unsure_since),
        json::defaulted("withdrawn", &Queued::withdrawn),
        json::defaulted("attempts", &Queued::attempts),
        json::optional("failed", &Queued::failed),
        json::defaulted("gone", &Queued::gone));
}

template <>
constexpr auto json::fields<offline::Queue>() {
    using offline::Queue;
    return json::record("Queue",
        json::defaulted("next", &Queue::next),
        json::defaulted("changes", &Queue::changes),
        json::defaulted("resolved", &Queue::resolved));
}
