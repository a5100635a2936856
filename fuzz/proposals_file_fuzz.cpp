// Whatever proposals.json holds, reading it never crashes, and a file this build accepted is
// written back in a form that reads as the same contents and writes back byte for byte the same:
// a save never corrupts what it read. The store's changes run on what was read, as its locked
// edits run them: each keeps the entries of a newer build exactly, never gives an id twice, and
// leaves contents that save and read back alike.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/json/writer.h"
#include "core/proposals/file.h"
#include "core/proposals/revise.h"
#include "core/proposals/store.h"

namespace {

using proposals::Proposals;

void check(bool holds) {
    if (!holds) std::abort();
}

// The saved form reads back as the same contents and saves again to the same bytes.
void check_saved(const Proposals& contents) {
    const std::string saved = json::to_file_text(contents);
    const auto again = json::read<Proposals>(saved);
    check(again.ok() && *again == contents);
    check(json::to_file_text(*again) == saved);
}

// Entries of a newer build stay member for member as they were, in their order.
void check_kept(const Proposals& before, const Proposals& after) {
    check(before.unknown.size() == after.unknown.size());
    for (std::size_t i = 0; i < before.unknown.size(); ++i) {
        check(json::dump(before.unknown[i]) == json::dump(after.unknown[i]));
    }
    check(json::dump(before.others) == json::dump(after.others));
}

// Every id in the file, kept entries included.
bool above_every_id(const Proposals& contents, std::uint64_t id) {
    for (const proposals::Proposal& proposal : contents.list) {
        if (proposal.id >= id) return false;
    }
    for (const json::Value& entry : contents.unknown) {
        const json::Value* taken = entry.find("id");
        if (taken != nullptr && taken->kind() == json::Kind::UInt && taken->as_u64() >= id) return false;
    }
    return true;
}

enum class Slot { First, Any };

void check_add(const Proposals& read, const proposals::NewProposal& proposal, Slot slot) {
    const auto now = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 20000);
    Proposals changed = read;
    const auto added = proposals::detail::add_to(changed, proposal, now);
    if (!added) {
        check(changed == read);  // a refusal changes nothing
        return;
    }
    check(above_every_id(read, added->id) && read.next <= added->id);
    check(changed.next == added->id + 1);
    check(changed.list.size() == read.list.size() + (added->replaced ? 0 : 1));
    if (slot == Slot::First) check(added->replaced && changed.list.front().id == added->id);
    check_kept(read, changed);
    check_saved(changed);
}

void check_remove(const Proposals& read) {
    if (read.list.empty()) return;
    Proposals changed = read;
    const auto removed = proposals::detail::remove_from(changed, read.list.front().id);
    check(removed.has_value() && *removed == read.list.front());
    check(changed.list.size() + 1 == read.list.size() && changed.next == read.next);
    check_kept(read, changed);
    check_saved(changed);
}

// A revision that keeps the action changes only "why", "revisedAt" and "masked".
void check_revise(const Proposals& read) {
    if (read.list.empty()) return;
    const proposals::Proposal& first = read.list.front();
    Proposals changed = read;
    const auto now = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 20000);
    const proposals::Revised revised = proposals::detail::revise_in(
        changed, first.id,
        [](const proposals::Proposal& stored) -> core::Result<proposals::Revision> {
            return proposals::Revision{"revised", stored.action, {}, json::object({{"why", "sealed"}})};
        },
        now);
    check(std::holds_alternative<proposals::Proposal>(revised));
    const proposals::Proposal& after = changed.list.front();
    check(after.id == first.id && after.action == first.action && after.previous == first.previous);
    check(after.why == "revised" && after.revised_at.has_value());
    check_kept(read, changed);
    check_saved(changed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto first = json::read<Proposals>(text);
    if (!first) return 0;
    check_saved(*first);

    // A proposal asking what the first pending one asks takes its slot; a comment on a ticket
    // may or may not find one.
    if (!first->list.empty()) {
        const proposals::Proposal& model = first->list.front();
        check_add(*first, {model.source, model.issue_id, model.subject, model.why, model.action, model.masked}, Slot::First);
    }
    check_add(*first, {"fuzz", size, "s", "w", {proposals::Action::Comment{"c"}}, json::Value::object()}, Slot::Any);
    check_remove(*first);
    check_revise(*first);
    return 0;
}
