// Reading and changing the on-demand fetch files. The decisions (which request is valid, which
// answer counts, what the queue becomes) are pure functions of the values read and of "now"; the
// file work around them is the shared-file protocol's.
#include "core/on_demand/requests.h"

#include <algorithm>
#include <system_error>

#include "core/json/reader.h"

namespace on_demand {

namespace {

std::filesystem::path requests_file(const std::filesystem::path& shared_dir) {
    return shared::data_file(shared_dir, kRequestsStem);
}

// The raw requests of the file as it stands: none when missing or malformed.
core::Result<std::vector<json::Value>, shared::IoError> raw_requests(const std::filesystem::path& shared_dir) {
    auto bytes = shared::read_file(requests_file(shared_dir));
    if (!bytes) {
        // A missing file is an empty queue, since nothing has been asked yet; any other read error
        // goes to the caller, so it can't pass for "no requests".
        if (bytes.error().kind == shared::IoError::Kind::NotFound) return std::vector<json::Value>{};
        return core::fail(std::move(bytes).error());
    }
    auto queue = json::read<Queue>(*bytes);
    if (!queue) return std::vector<json::Value>{};
    return std::move(queue->requests);
}

}  // namespace

// Entries are tried in list order and the first match wins, even if a later one is newer. An
// answer dated exactly `since` counts.
std::optional<Answer> Results::since(Id id, Kind kind, Time since) const {
    for (const Answered& entry : answers) {
        if (entry.id == id && entry.kind == kind && entry.at >= since) return entry.answer;
    }
    return std::nullopt;
}

std::optional<Request> valid(const json::Value& raw, Time now) {
    auto request = json::decode<Request>(raw);
    if (!request) return std::nullopt;
    // Both ends are inclusive: with now at 100 s, times from 70 s to 105 s pass.
    if (request->requested_at < now - kLifetime || request->requested_at > now + kSkew) return std::nullopt;
    return std::move(request).value();
}

core::Result<bool, shared::IoError> oversized(const std::filesystem::path& shared_dir) {
    std::error_code error;
    // The overload taking an error_code reports failure through it instead of throwing, so the
    // cases below can be told apart.
    const std::uintmax_t size = std::filesystem::file_size(requests_file(shared_dir), error);
    if (error) {
        if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return false;
        return core::fail(shared::IoError{shared::IoError::Kind::Other, error.message()});
    }
    return size > kSizeLimit;
}

core::Result<std::vector<Request>, shared::IoError> pending(const std::filesystem::path& shared_dir, Time now) {
    // The size is checked before the read, so that an oversized file is not loaded and parsed just
    // to be ignored.
    if (TRY(oversized(shared_dir))) return std::vector<Request>{};
    std::vector<Request> out;
    for (const json::Value& raw : TRY(raw_requests(shared_dir))) {
        if (auto request = valid(raw, now)) out.push_back(*request);
    }
    return out;
}

core::Result<bool, shared::IoError> still_queued(const std::filesystem::path& shared_dir, Id id, Kind kind, Time asked) {
    if (TRY(oversized(shared_dir))) return false;
    for (const json::Value& raw : TRY(raw_requests(shared_dir))) {
        // Decoded without `valid`, because an expired request that is still in the file must be
        // found too. The time has to equal `asked` exactly, so pass the one `request` returned.
        const auto request = json::decode<Request>(raw);
        if (request && request->id == id && request->kind == kind && request->requested_at == asked) return true;
    }
    return false;
}

Results read_results(std::string_view text) {
    Results out;
    auto parsed = json::parse(text);
    if (!parsed || !parsed->is_object()) return out;
    const json::Value* answers = parsed->find("answers");
    if (answers == nullptr || !answers->is_array()) return out;
    for (const json::Value& entry : answers->as_array()) {
        if (auto answered = json::decode<Answered>(entry)) out.answers.push_back(*answered);
    }
    return out;
}

core::Result<Results, shared::IoError> results(const std::filesystem::path& shared_dir) {
    auto bytes = shared::read_file(shared_dir / kResultsFile);
    if (!bytes) {
        if (bytes.error().kind == shared::IoError::Kind::NotFound) return Results{};
        return core::fail(std::move(bytes).error());
    }
    return read_results(*bytes);
}

bool refused(const Results& results, Id id, Time now) {
    // The kind is not compared. With now at 10000 s, a refusal at 6401 s stands and one at 6400 s
    // has lapsed. A time ahead of now gives a negative age, which would pass the window test,
    // hence the separate skew bound.
    return std::any_of(results.answers.begin(), results.answers.end(), [&](const Answered& entry) {
        return entry.id == id && entry.answer == Answer::Refused && entry.at <= now + kSkew &&
               now - entry.at < kRefusalWindow;
    });
}

Time enqueue(Queue& queue, Id id, Kind kind, Time now) {
    std::optional<Time> asked;
    // One pass does two jobs: it drops invalid entries and notes the time of a matching valid one.
    // Kept entries stay as raw values, which preserves their extra keys.
    std::erase_if(queue.requests, [&](const json::Value& raw) {
        const auto request = valid(raw, now);
        if (!request) return true;
        if (!asked && request->id == id && request->kind == kind) asked = request->requested_at;
        return false;
    });
    // The earlier time is returned, not `now`, because `still_queued` looks for the time stored in
    // the file.
    if (asked) return *asked;
    queue.requests.push_back(json::encode(Request{id, now, kind}));
    return now;
}

core::Result<Asked, shared::IoError> request(const std::filesystem::path& shared_dir, Id id, Kind kind, Time now) {
    const Results answers = TRY(results(shared_dir));
    if (refused(answers, id, now)) return Asked{};
    // This must come before the update: `pending` and `still_queued` treat an oversized file as
    // empty, so a request added to it would go unseen. Requests already in the file are lost with
    // it.
    if (TRY(oversized(shared_dir))) TRY(shared::remove(shared_dir, kRequestsStem));
    const Time asked = TRY(shared::update_or_reset<Queue>(shared_dir, kRequestsStem,
                                                          [&](Queue& queue) { return enqueue(queue, id, kind, now); }));
    return Asked{asked};
}

}  // namespace on_demand
