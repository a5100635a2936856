// Every decision of a change is made inside the locked edit, on the file as it is at that moment,
// so concurrent writers (other server processes, Velmora) never make it decide on a stale list.
#include "core/proposals/store.h"

#include <algorithm>
#include <limits>
#include <variant>

#include <fmt/format.h>

#include "core/shared_file.h"
#include "core/utf8.h"

namespace proposals {
namespace {

// Two row names are one when they differ only in white space at their ends and in case.
bool same_text(std::string_view a, std::string_view b) {
    return utf8::folded(utf8::trimmed(a)) == utf8::folded(utf8::trimmed(b));
}

bool same_roadmap_slot(const Action::Roadmap& existing, const Action::Roadmap& proposed) {
    if (existing.row_id != proposed.row_id) return false;
    if (!existing.row_id.empty()) return true;
    const auto* existing_add = std::get_if<RoadmapChange::Add>(&existing.change.value);
    const auto* proposed_add = std::get_if<RoadmapChange::Add>(&proposed.change.value);
    if (existing_add != nullptr && proposed_add != nullptr && existing_add->team != proposed_add->team) return false;
    return same_text(existing.row, proposed.row);
}

// Where the refused change of an add is explained to its caller.
StoreError full() {
    return {StoreError::Kind::Full,
            fmt::format("too many pending proposals ({}); ask the user to review them in Velmora", kLimit)};
}

StoreError no_id_left() {
    return {StoreError::Kind::NoIdLeft, "every proposal id has been given; no new proposal can be stored"};
}

// The largest of "next", 1 and one more than every id in the file (kept entries included), or
// none when that is the largest number: "next" must stay above every id given.
std::optional<std::uint64_t> next_id(const Proposals& proposals) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t id = std::max<std::uint64_t>(proposals.next, 1);
    const auto above = [&](std::uint64_t taken) {
        if (taken < id) return true;
        if (taken == kMax) return false;
        id = taken + 1;
        return true;
    };
    for (const Proposal& proposal : proposals.list) {
        if (!above(proposal.id)) return std::nullopt;
    }
    for (const json::Value& entry : proposals.unknown) {
        const json::Value* taken = entry.find("id");
        if (taken != nullptr && taken->kind() == json::Kind::UInt && !above(taken->as_u64())) return std::nullopt;
    }
    if (id == kMax) return std::nullopt;
    return id;
}

StoreError unreadable(shared::IoError error) { return {StoreError::Kind::Unreadable, std::move(error.message)}; }
StoreError unwritable(shared::IoError error) { return {StoreError::Kind::Unwritable, std::move(error.message)}; }
// A fault of the numbers file names it: it is not the file the user knows from Velmora.
StoreError numbers_fault(StoreError::Kind kind, shared::IoError error) {
    return {kind, fmt::format("{}.json: {}", kNumbersStem, error.message)};
}

}  // namespace

namespace detail {

// The steps of the shared layer's locked edit, taken one by one so that each failure is sorted by
// the step that failed.
core::Status<StoreError> edit(const std::filesystem::path& shared_dir, const std::function<void(Proposals&)>& change) {
    return edit(shared_dir, [&](Proposals& proposals, Numbers&) { change(proposals); });
}

core::Status<StoreError> edit(const std::filesystem::path& shared_dir,
                              const std::function<void(Proposals&, Numbers&)>& change) {
    auto lock = shared::locked(shared_dir, kStem);
    if (!lock) return core::fail(unwritable(std::move(lock).error()));
    auto loaded = shared::load<Proposals>(shared_dir, kStem, shared::Links::Refuse);
    if (!loaded) {
        // A link in place of the file is refused as a place the server will not write to.
        std::error_code ignored;
        if (std::filesystem::is_symlink(shared::data_file(shared_dir, kStem), ignored)) {
            return core::fail(unwritable(std::move(loaded).error()));
        }
        return core::fail(unreadable(std::move(loaded).error()));
    }
    auto numbers = shared::load<Numbers>(shared_dir, kNumbersStem, shared::Links::Refuse);
    if (!numbers) return core::fail(numbers_fault(StoreError::Kind::Unreadable, std::move(numbers).error()));
    const Numbers before = *numbers;
    change(*loaded, *numbers);
    std::erase_if(numbers->entries, [&](const auto& entry) {
        return std::none_of(loaded->list.begin(), loaded->list.end(),
                            [&](const Proposal& proposal) { return proposal.id == entry.first; });
    });
    // First, so that a proposal never stands in its file without the numbers it was revised by.
    if (*numbers != before) {
        auto kept = shared::detail::write(shared_dir, kNumbersStem, *numbers);
        if (!kept) return core::fail(numbers_fault(StoreError::Kind::Unwritable, std::move(kept).error()));
    }
    auto written = shared::detail::write(shared_dir, kStem, *loaded);
    if (!written) return core::fail(unwritable(std::move(written).error()));
    return core::Ok{};
}

core::Result<Added, StoreError> add_to(Proposals& proposals, const NewProposal& proposal,
                                       std::chrono::system_clock::time_point now) {
    const auto slot = std::find_if(proposals.list.begin(), proposals.list.end(),
                                   [&](const Proposal& existing) { return same_slot(existing, proposal); });
    const bool replacing = slot != proposals.list.end();
    if (!replacing && proposals.list.size() + proposals.unknown.size() >= kLimit) return core::fail(full());
    const std::optional<std::uint64_t> id = next_id(proposals);
    if (!id) return core::fail(no_id_left());
    proposals.next = *id + 1;
    Proposal made{.id = *id,
                  .created_at = utc_seconds(now),
                  .source = proposal.source,
                  .issue_id = proposal.issue_id,
                  .subject = proposal.subject,
                  .why = proposal.why,
                  .action = proposal.action,
                  .revised_at = std::nullopt,
                  .previous = std::nullopt,
                  .masked = proposal.masked.is_object() ? proposal.masked : json::Value::object()};
    if (replacing) *slot = std::move(made);
    else proposals.list.push_back(std::move(made));
    return Added{*id, replacing};
}

std::optional<Proposal> remove_from(Proposals& proposals, std::uint64_t id) {
    const auto found = std::find_if(proposals.list.begin(), proposals.list.end(),
                                    [&](const Proposal& proposal) { return proposal.id == id; });
    if (found == proposals.list.end()) return std::nullopt;
    Proposal removed = std::move(*found);
    proposals.list.erase(found);
    return removed;
}

}  // namespace detail

bool same_slot(const Proposal& existing, const NewProposal& proposal) {
    if (existing.action.kind() != proposal.action.kind()) return false;
    return std::visit(
        [&](const auto& held) -> bool {
            using A = std::remove_cvref_t<decltype(held)>;
            const A& proposed = std::get<A>(proposal.action.value);
            if constexpr (std::is_same_v<A, Action::NewIssue>) {
                return existing.issue_id == proposal.issue_id && held.project_id == proposed.project_id &&
                       same_text(held.title, proposed.title);
            } else if constexpr (std::is_same_v<A, Action::Set>) {
                return existing.issue_id == proposal.issue_id && held.field == proposed.field;
            } else if constexpr (std::is_same_v<A, Action::Roadmap>) {
                return same_roadmap_slot(held, proposed);
            } else {
                return existing.issue_id == proposal.issue_id;
            }
        },
        existing.action.value);
}

core::Result<Added, StoreError> add(const std::filesystem::path& shared_dir, const NewProposal& proposal,
                                    const Clock& clock, std::vector<Proposal>* written) {
    // A refusal is the change's result, not the edit's: the file is still written back.
    std::optional<core::Result<Added, StoreError>> outcome;
    TRY(detail::edit(shared_dir, [&](Proposals& proposals, Numbers& numbers) {
        outcome = detail::add_to(proposals, proposal, clock());
        // An entry under a new id is one a failed write left behind: never this proposal's.
        if (*outcome) numbers.entries.erase((*outcome)->id);
        if (written != nullptr) *written = proposals.list;
    }));
    return std::move(*outcome);
}

core::Result<std::optional<Proposal>, StoreError> remove(const std::filesystem::path& shared_dir, std::uint64_t id) {
    std::optional<Proposal> removed;
    TRY(detail::edit(shared_dir, [&](Proposals& proposals) { removed = detail::remove_from(proposals, id); }));
    return removed;
}

core::Result<std::vector<Proposal>, StoreError> list(const std::filesystem::path& shared_dir) {
    auto loaded = shared::load<Proposals>(shared_dir, kStem);
    if (!loaded) return core::fail(unreadable(std::move(loaded).error()));
    return std::move(loaded->list);
}

core::Result<Numbers, StoreError> numbers(const std::filesystem::path& shared_dir) {
    auto loaded = shared::load<Numbers>(shared_dir, kNumbersStem);
    if (!loaded) return core::fail(numbers_fault(StoreError::Kind::Unreadable, std::move(loaded).error()));
    return std::move(loaded).value();
}

core::Result<bool, StoreError> from_newer_build(const std::filesystem::path& shared_dir, std::uint64_t id) {
    auto loaded = shared::load<Proposals>(shared_dir, kStem);
    if (!loaded) return core::fail(unreadable(std::move(loaded).error()));
    return std::any_of(loaded->unknown.begin(), loaded->unknown.end(), [&](const json::Value& entry) {
        const json::Value* given = entry.find("id");
        return given != nullptr && given->kind() == json::Kind::UInt && given->as_u64() == id;
    });
}

}  // namespace proposals
