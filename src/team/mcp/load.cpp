// Call::load and Call::lookup: the wait for a ticket Velmora fetches on request. The deadline
// is fixed once, when the request is made; the request time is the wall clock's, the deadline the
// monotonic clock's, so a clock set back or forward during the wait neither ends nor extends it.
#include "team/mcp/load.h"

#include <sys/stat.h>

#include <thread>

#include <fmt/format.h>

#include "team/mcp/call.h"
#include "team/mcp/process.h"
#include "team/mcp/server_words.h"

namespace mcp {

namespace {

// How many minutes the agent is asked to wait after the server failed to answer Velmora.
constexpr int kRetryMinutes = 5;

constexpr std::string_view kCancelled = "The call was cancelled.";

on_demand::Time wall_now() { return std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()); }

// Which file is at the path now; none when there is no regular file to read.
std::optional<FileStamp> identity(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FileStamp::of(status);
}

std::optional<std::string> answer_text(on_demand::Answer answer, model::Id id) {
    switch (answer) {
        case on_demand::Answer::Refused: return gone(id);
        case on_demand::Answer::Failed: return failed_answer(id);
        case on_demand::Answer::Limited: return limited_answer();
        case on_demand::Answer::Key: return key_answer(id);
    }
    return std::nullopt;
}

}  // namespace

bool has_loaded(const model::Cache& cache, model::Id id, on_demand::Kind kind) {
    if (kind == on_demand::Kind::Subtasks) return cache.subtasks.contains(id);
    return cache.issues.contains(id) || cache.on_demand.contains(id);
}

std::optional<model::Instant> loaded_at(const model::Cache& cache, model::Id id, on_demand::Kind kind) {
    if (kind == on_demand::Kind::Subtasks) {
        const auto found = cache.subtasks.find(id);
        if (found == cache.subtasks.end()) return std::nullopt;
        return found->second.fetched_at;
    }
    const auto found = cache.on_demand.find(id);
    if (found == cache.on_demand.end()) return std::nullopt;
    return found->second.fetched_at;
}

const model::Issue* with_loaded(const model::Cache& cache, model::Id id) {
    if (const auto found = cache.issues.find(id); found != cache.issues.end()) return &found->second;
    if (const auto found = cache.on_demand.find(id); found != cache.on_demand.end()) return &found->second.issue;
    return nullptr;
}

std::string failed_answer(model::Id id) {
    return fmt::format("{} didn't answer for #{}. Try again in {} minutes.", ServerWords::current().name, id, kRetryMinutes);
}

std::string limited_answer() { return "Too many tickets loaded in the last hour; try later."; }

std::string key_answer(model::Id id) {
    const std::string_view word = ServerWords::current().name;
    return fmt::format("Velmora can't sign in to {}, so #{} can't be loaded. Ask the user to check the {} API key in Velmora.",
                       word, id, word);
}

std::string unread_requests(shared::IoError error) {
    return fmt::format("The on-demand fetch files can't be read: {}", error.message);
}

std::string unsaved_request(shared::IoError error) {
    return fmt::format("The fetch requests file can't be saved: {}", error.message);
}

std::string gone(std::uint64_t ticket) {
    return fmt::format("Ticket #{} doesn't exist in {} or you have no access to it.", ticket, ServerWords::current().name);
}

std::string no_answer(std::uint64_t ticket) {
    return fmt::format("{} didn't answer for #{}. Try again in a minute.", ServerWords::current().name, ticket);
}

std::string not_running(model::Id id) {
    return fmt::format("Velmora isn't running, so #{} can't be loaded. Ask the user to open Velmora.", id);
}

Part<model::Cache> Call::load(model::Id id, on_demand::Kind kind) {
    const std::filesystem::path& shared_dir = process_.shared_dir;
    std::optional<FileStamp> seen = snapshot().stamp;
    const model::Cache* cache = &TRY(synced()).get();

    const on_demand::Time now = wall_now();
    // Compared in the fetch time's own unit: a year far ahead held to the microsecond does not fit
    // in nanoseconds.
    const model::Instant now_micro = std::chrono::floor<std::chrono::microseconds>(now);
    if (const auto fetched = loaded_at(*cache, id, kind); fetched && now_micro - *fetched > kRefreshAge) {
        // Served as it is; the fresh copy is for the next call, so the outcome does not matter.
        (void)on_demand::request(shared_dir, id, kind, now);
    }
    if (has_loaded(*cache, id, kind)) return std::cref(*cache);

    if (process_.input_ended && process_.input_ended()) {
        // Nobody is left to read the answer, so Velmora is not asked for a ticket nobody waits for.
        // A refusal still answers, as it needs no wait.
        auto answers = on_demand::results(shared_dir);
        if (!answers) return core::fail(ToolError{unread_requests(std::move(answers).error())});
        if (on_demand::refused(*answers, id, now)) return core::fail(ToolError{gone(id)});
        if (process_.pause) (void)process_.pause(std::chrono::steady_clock::duration::zero());  // leaves it unanswered
        return core::fail(ToolError{std::string(kCancelled)});
    }

    auto asked = on_demand::request(shared_dir, id, kind, now);
    if (!asked) return core::fail(ToolError{unsaved_request(std::move(asked).error())});
    if (!*asked) return core::fail(ToolError{gone(id)});
    const on_demand::Time requested = **asked;
    const auto deadline = std::chrono::steady_clock::now() + process_.fetch_wait;
    const std::filesystem::path path = process_.data_dir / "cache.json";

    for (;;) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= decltype(left)::zero()) break;
        const auto nap = std::min<std::chrono::steady_clock::duration>(left, kLongestSleep);
        if (!process_.pause) {
            std::this_thread::sleep_for(nap);
        } else if (process_.pause(nap)) {
            return core::fail(ToolError{std::string(kCancelled)});  // never answered: the client cancelled it
        }

        if (std::optional<FileStamp> now_seen = identity(path); now_seen != seen) {
            seen = now_seen;
            reread_cache();
            cache = &TRY(synced()).get();
            if (has_loaded(*cache, id, kind)) return std::cref(*cache);
        }
        auto answers = on_demand::results(shared_dir);
        if (!answers) return core::fail(ToolError{unread_requests(std::move(answers).error())});
        if (const auto answer = answers->since(id, kind, requested)) {
            if (auto text = answer_text(*answer, id)) return core::fail(ToolError{std::move(*text)});
        }
    }

    auto queued = on_demand::still_queued(shared_dir, id, kind, requested);
    if (!queued) return core::fail(ToolError{unread_requests(std::move(queued).error())});
    if (*queued) return core::fail(ToolError{not_running(id)});
    return core::fail(ToolError{no_answer(id)});
}

core::Result<Looked, ToolError> Call::lookup(model::Id id) {
    const model::Cache& cache = TRY(load(id, on_demand::Kind::Ticket)).get();
    const model::Issue* ticket = with_loaded(cache, id);
    if (ticket == nullptr) return core::fail(ToolError{gone(id)});  // has_loaded said it is there
    return Looked{&cache, ticket};
}

}  // namespace mcp
