// Revising a pending proposal in place, under the file's lock. The proposal keeps its id, place,
// kind and header; it takes the new action and "why", the time of the revision, the values the
// revision replaced ("previous") so Velmora can show what changed, and the revision's texts in
// their stored form ("masked"). What may change in each kind, and how, is the caller's change
// function; this only finds the proposal, gives the refusals and updates the stored record.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/json/value.h"
#include "core/proposals/action.h"
#include "core/proposals/proposal.h"
#include "core/proposals/store.h"
#include "core/proposals/timestamp.h"
#include "core/result.h"

namespace proposals {

// Why a revision was not made.
struct Refusal {
    enum class Kind {
        Unknown,     // no known pending proposal has the id, and it was never given (0, or not below "next")
        NotPending,  // it was given, and has been answered, withdrawn, replaced, or is kept aside
        Refused,     // the change function refused; `message` is its text
    };
    Kind kind = Kind::Unknown;
    std::string message;
    bool operator==(const Refusal&) const = default;
};

// The change function's answer: the new "why" as stored, and the stored action with the revised
// values set (same kind; values left alone compare equal and stay out of "previous"). `cleared`
// names the texts the revision emptied: their stored copies leave "masked", or the agent would be
// shown a text that is no longer there (an earlier wording stays under "previous" when recorded).
// `texts` are the revision's texts in stored form, keyed by argument name, merged into "masked":
// the change function gives them, since what they hold may depend on the stored proposal.
// `rewritten` names the texts the agent wrote anew as it sees them: they count as replaced even
// where their values read alike, since a text that restores to its stored value must not tell a
// right guess of a hidden value from a wrong one.
struct Revision {
    std::string why;
    Action action;
    std::vector<std::string> cleared;
    json::Value texts = json::Value::object();
    std::vector<std::string> rewritten = {};
};

// The server's entry for the revised proposal beside proposals.json, both called inside the
// locked edit: `read` before the change function with the entry as kept (null when none), `write`
// after a revision was made, with the proposal as revised; what it returns is kept.
struct Kept {
    std::function<void(const json::Value& entry)> read;
    std::function<json::Value(const Proposal& revised)> write;
};

// Called at most once, inside the locked edit, with the stored proposal, which it only reads; a
// refusal is an error whose message is handed back unchanged. It must not edit proposals.json.
using Reviser = std::function<core::Result<Revision>(const Proposal&)>;

// The proposal as stored after the revision, or why there was none.
using Revised = std::variant<Proposal, Refusal>;

// `written`, when given, receives the known pending proposals as the edit wrote them.
core::Result<Revised, StoreError> revise(const std::filesystem::path& shared_dir, std::uint64_t id,
                                         const Reviser& change, const Clock& clock = system_now,
                                         std::vector<Proposal>* written = nullptr, const Kept* kept = nullptr);

namespace detail {
// What the locked edit of `revise` decides on the file's contents, without the file.
Revised revise_in(Proposals& proposals, std::uint64_t id, const Reviser& change,
                  std::chrono::system_clock::time_point now);
}  // namespace detail

}  // namespace proposals
