// Keeping the set of pending proposals in proposals.json: adding a proposal (or letting it take
// the place of a pending one that asks for the same thing), withdrawing one, listing them, and
// telling whether an id belongs to an entry of a newer build. Every change is one locked edit that
// writes the whole file back, also when the change is refused; a failure to read, lock, write or
// rename leaves the file's bytes as they were and is reported, never taken for success.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/value.h"
#include "core/proposals/file.h"
#include "core/proposals/numbers.h"
#include "core/proposals/proposal.h"
#include "core/proposals/timestamp.h"
#include "core/result.h"

namespace proposals {

// The file's stem in the shared directory: proposals.json, proposals.lock.
inline constexpr std::string_view kStem = "proposals";

// At most this many pending entries, known and kept aside together; a replacement is always allowed.
inline constexpr std::size_t kLimit = 50;

struct StoreError {
    enum class Kind {
        Unreadable,  // proposals.json could not be read, or its content was rejected
        Unwritable,  // the lock could not be taken, or the new file could not be written or renamed
        Full,        // the limit of pending proposals; nothing was stored
        NoIdLeft,    // every id has been given; nothing was stored
    };
    Kind kind = Kind::Unreadable;
    std::string message;  // the file layer's own text, or the refusal's
    bool operator==(const StoreError&) const = default;
};

// What a caller decides of a new proposal; the store gives the id and "createdAt".
struct NewProposal {
    std::string source;
    std::uint64_t issue_id = 0;
    std::string subject;
    std::string why;
    Action action;
    json::Value masked = json::Value::object();
};

struct Added {
    std::uint64_t id = 0;
    bool replaced = false;  // it took the place of a pending proposal that asked for the same thing
    bool operator==(const Added&) const = default;
};

// Stores the proposal under a new id, in the place of the first pending one it replaces or at the
// end. The id is the largest of "next", 1 and one more than any id in the file, and "next" becomes
// one more than it, so no id is ever given twice even when another writer left "next" behind.
// `written`, when given, receives the known pending proposals as the edit wrote them, so the
// caller knows the file it left without reading it again.
core::Result<Added, StoreError> add(const std::filesystem::path& shared_dir, const NewProposal& proposal,
                                    const Clock& clock = system_now, std::vector<Proposal>* written = nullptr);

// Whether the new proposal takes the existing one's place: by kind, ticket, and for new tickets,
// field changes and roadmap changes what they change.
bool same_slot(const Proposal& existing, const NewProposal& proposal);

// Takes the first known proposal with the id out of the file; none when there is none.
// (Every change also drops the kept entries of proposals no longer in the file: answered in
// Velmora, withdrawn or replaced.)
core::Result<std::optional<Proposal>, StoreError> remove(const std::filesystem::path& shared_dir, std::uint64_t id);

// The known pending proposals in file order, read without the lock.
core::Result<std::vector<Proposal>, StoreError> list(const std::filesystem::path& shared_dir);

// The server's kept entries of the pending proposals, read without the lock; none when the file is
// missing. Read after the proposals: an edit writes this file first, so it never lags behind them.
core::Result<Numbers, StoreError> numbers(const std::filesystem::path& shared_dir);

// Whether an entry kept aside (of a kind this build does not know) has the id, read without the lock.
core::Result<bool, StoreError> from_newer_build(const std::filesystem::path& shared_dir, std::uint64_t id);

namespace detail {
// The locked edit every change goes through, with its failure sorted into the store's kinds: a
// lock, temporary file or rename that fails is Unwritable, a file that cannot be read or is
// rejected is Unreadable. The file is written back after every run of the change.
core::Status<StoreError> edit(const std::filesystem::path& shared_dir, const std::function<void(Proposals&)>& change);
// The same with the server's kept entries beside them, loaded after the proposals and written
// before them when changed, under the same lock and as durably; after the change an entry whose
// proposal is not in the list is dropped.
core::Status<StoreError> edit(const std::filesystem::path& shared_dir,
                              const std::function<void(Proposals&, Numbers&)>& change);

// What the locked edits decide on the file's contents, without the file.
// Stores the proposal as `add` does, created at `now`; a refusal changes nothing.
core::Result<Added, StoreError> add_to(Proposals& proposals, const NewProposal& proposal,
                                       std::chrono::system_clock::time_point now);
// Takes the first known proposal with the id out of the list.
std::optional<Proposal> remove_from(Proposals& proposals, std::uint64_t id);
}  // namespace detail

}  // namespace proposals
