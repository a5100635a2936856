// Numbers reach pseudonyms.json in two ways, both under its lock: the numbering edit while a Mask
// is built (make.cpp: everybody listed gets a number before anything is shown), and the merge of `done`
// (people first numbered during the call). The merge refuses numbers another process gave
// meanwhile (seen in the file, or under the high-water mark when the file was deleted since), and
// the request handler then runs the call again on the file as it now is. Both keep the mark.
#include "team/mask/mask.h"

#include <limits>

#include "core/lang.h"
#include "core/model/cache.h"
#include "core/shared_file.h"
#include "team/mask/high_mark.h"
#include "team/team.h"

namespace mask {

namespace {

constexpr std::uint64_t kLastNumber = std::numeric_limits<std::uint64_t>::max();

}  // namespace

std::uint64_t Mask::number(Id user) const {
    if (user == me) return 0;
    if (const auto found = numbering.ids.find(user); found != numbering.ids.end()) {
        shown_.emplace(found->second, user);
        return found->second;
    }
    const std::uint64_t next = numbering.next == 0 ? 1 : numbering.next;
    if (next == kLastNumber) {
        used_up_ = true;
        return kLastNumber;
    }
    numbering.next = next + 1;
    numbering.ids.emplace(user, next);
    fresh.emplace(user, next);
    shown_.emplace(next, user);
    return next;
}

std::string Mask::person_name(Id user, std::string_view name) const {
    if (!masks_people()) return std::string(name);
    if (user == me) return "the user";
    return token(number(user));
}

json::Value Mask::person_id(Id user) const {
    if (!masks_people()) return json::Value(user);
    return json::Value(token(number(user)));
}

bool Mask::bot(Id user, Id project) const { return tables_->bots.contains({user, project}); }

bool Mask::bot_anywhere(Id user) const {
    const auto first = tables_->bots.lower_bound({user, 0});
    return first != tables_->bots.end() && first->first == user;
}

core::Result<json::Value> Mask::done(json::Value value) const {
    // The counter reached its end by the numbers pseudonyms.json gives: that is the file to mend.
    if (used_up_) return core::fail(unsaved(kPseudonymsName, kNumbersUsedUp));
    std::map<Id, std::uint64_t> handed_out;
    handed_out.swap(fresh);
    if (handed_out.empty()) {
        given.showed(shown_);
        return value;
    }
    // Decided under the lock and kept by a flag: the file is written back even when unchanged,
    // unless the high-water mark cannot be read or raised, when nothing is written.
    Merge outcome = Merge::Done;
    std::uint64_t mark_read = 0;
    auto edited = edit_under_mark(data_dir, given, [&](Pseudonyms& content, std::uint64_t mark) {
        outcome = merge(content, handed_out, mark);
        mark_read = mark;
        return outcome == Merge::Done ? MarkedEdit::Raise : MarkedEdit::Write;
    });
    if (!edited) return core::fail(std::move(edited).error());
    if (outcome == Merge::Conflict) return core::fail(std::string(kPseudonymsChanged));
    if (outcome == Merge::UsedUp) return core::fail(numbers_used_up(mark_read));
    given.note(handed_out);
    given.showed(shown_);
    return value;
}

}  // namespace mask
