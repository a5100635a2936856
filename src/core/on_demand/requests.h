// The two files through which the server asks Velmora for a ticket (or a ticket's subtasks) that
// cache.json lacks: fetch-requests.json, which only this server writes, always under its lock and
// by a rename, and fetch-results.json, Velmora's answers, which the server only reads. Velmora
// takes requests out of the first file; nothing here ever removes an answer from the second.
// Every rule about time takes "now" from the caller, so the windows can be tested exactly.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/json/decode.h"
#include "core/json/value.h"
#include "core/model/instant.h"
#include "core/on_demand/answer.h"
#include "core/result.h"
#include "core/shared_file.h"

namespace on_demand {

using Id = std::uint64_t;
using Time = model::ExactInstant;

// What is fetched: the ticket itself, or the list of its subtasks.
enum class Kind { Ticket, Subtasks };

// A request is valid while it is at most this old ...
inline constexpr std::chrono::seconds kLifetime{30};
// ... and at most this far ahead of the clock (another process's clock may run ahead).
inline constexpr std::chrono::seconds kSkew{5};
// After a refusal, no new request for the ticket for this long.
inline constexpr std::chrono::seconds kRefusalWindow{3600};
// A requests file larger than this is deleted before the next request is added.
inline constexpr std::uintmax_t kSizeLimit = 65536;

inline constexpr std::string_view kRequestsStem = "fetch-requests";
inline constexpr std::string_view kResultsFile = "fetch-results.json";

struct Request {
    Id id = 0;
    Time requested_at;
    Kind kind = Kind::Ticket;
    bool operator==(const Request&) const = default;
};

// fetch-requests.json. The requests are kept as read, so keys Velmora added inside one survive a
// rewrite; other keys of the file do not.
struct Queue {
    std::vector<json::Value> requests;
    bool operator==(const Queue&) const = default;
};

// One answer of fetch-results.json.
struct Answered {
    Id id = 0;
    Time at;
    Answer answer = Answer::Failed;
    Kind kind = Kind::Ticket;
    bool operator==(const Answered&) const = default;
};

struct Results {
    std::vector<Answered> answers;  // Velmora's order

    // The answer of the first entry for the ticket and kind given at `since` or later.
    std::optional<Answer> since(Id id, Kind kind, Time since) const;
    bool operator==(const Results&) const = default;
};

// The outcome of `request`: none when a recent refusal stands, else the time of the request now in
// the file (made now, or an earlier one still valid).
using Asked = std::optional<Time>;

// The request the value holds, when it reads as one and is within its lifetime and skew at `now`.
std::optional<Request> valid(const json::Value& raw, Time now);

// Whether fetch-requests.json is larger than the limit; a missing file is not.
core::Result<bool, shared::IoError> oversized(const std::filesystem::path& shared_dir);

// The valid requests of fetch-requests.json in file order, without a lock: none when the file is
// missing, oversized or malformed.
core::Result<std::vector<Request>, shared::IoError> pending(const std::filesystem::path& shared_dir, Time now);

// Whether the file still holds the request made at `asked` for the ticket and kind, whatever its age
// (the server is the only one that adds requests, and Velmora removes them as it takes them).
core::Result<bool, shared::IoError> still_queued(const std::filesystem::path& shared_dir, Id id, Kind kind, Time asked);

// fetch-results.json: each answer read on its own, so one malformed entry (or one Velmora wrote in a
// later version) does not hide the others. A missing file, or one that is not an object with a list
// of answers, has none; a file that cannot be read is an error.
core::Result<Results, shared::IoError> results(const std::filesystem::path& shared_dir);
Results read_results(std::string_view text);

// Asks for the ticket (or its subtasks) unless Velmora refused it within the hour; reuses a valid
// request for the same ticket and kind.
core::Result<Asked, shared::IoError> request(const std::filesystem::path& shared_dir, Id id, Kind kind, Time now);

// The change `request` makes under the lock, on the queue as read: invalid requests dropped, then
// the valid one reused or a new one added. Yields the request's time.
Time enqueue(Queue& queue, Id id, Kind kind, Time now);

// Whether a refusal of the ticket (of either kind) within the window stands at `now`. A refusal
// dated more than the skew ahead of now is no refusal: it cannot have been written yet.
bool refused(const Results& results, Id id, Time now);

}  // namespace on_demand

template <>
constexpr auto json::variants<on_demand::Kind>() {
    using on_demand::Kind;
    return json::enumeration<Kind>("Kind", {{"ticket", Kind::Ticket}, {"subtasks", Kind::Subtasks}});
}

template <>
constexpr auto json::fields<on_demand::Request>() {
    using on_demand::Request;
    return json::record("Request",
        json::required("id", &Request::id),
        json::required("requestedAt", &Request::requested_at),
        json::defaulted("kind", &Request::kind));
}

template <>
constexpr auto json::fields<on_demand::Queue>() {
    return json::record("Queue", json::defaulted("requests", &on_demand::Queue::requests));
}

template <>
constexpr auto json::fields<on_demand::Answered>() {
    using on_demand::Answered;
    return json::record("Answered",
        json::required("id", &Answered::id),
        json::required("at", &Answered::at),
        json::required("answer", &Answered::answer),
        json::defaulted("kind", &Answered::kind));
}
