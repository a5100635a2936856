// The pseudonym numbers this process has seen given to people and those it has shown the agent.
// It outlives the calls (the process holds one, and every Mask of a tool call a handle on it), so
// that when pseudonyms.json is damaged, deleted or renumbered by a process that never saw the old
// numbers, no number this process may have shown is handed to somebody else, and no token is read
// as whoever holds its number now.
//
// A number keeps the first person it was seen with: a file that later gives it to someone else
// does not change what the agent was shown. A number the process showed as one person only stands
// for that person whatever the file says since: the agent saw it from this process. Once the
// process knows the numbering was started afresh below numbers it saw (the high-water mark,
// high_mark.h, was lost with the file, or a writer that does not keep it renumbered the file), it
// doubts: a token the agent may have from before cannot be told from one given since, so only
// numbers this process has shown stand for anybody.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace mask {

using Id = std::uint64_t;

class Given {
public:
    Given() : state_(std::make_shared<State>()) {}

    // Records each number of `ids` (user id -> number) that is not recorded yet.
    void note(const std::map<Id, std::uint64_t>& ids) const;
    // The person the number was first seen with, or none.
    std::optional<Id> owner(std::uint64_t number) const;
    // The largest number seen given; 0 when none.
    std::uint64_t highest() const;

    // Numbers that reached the agent in an answer (number -> the user id it stood for).
    void showed(const std::map<std::uint64_t, Id>& numbers) const;
    bool shown(std::uint64_t number) const;
    // The one person the process showed the number as; none when it never showed it, or showed it
    // as two people (the file was renumbered under it).
    std::optional<Id> shown_as(std::uint64_t number) const;

    // A high-water mark read or written (high_mark.h). One below a number this process saw given
    // was lost or damaged: numbering may have started again below numbers shown before, by a
    // process that could not know them, so the process doubts. One at the largest value is not
    // kept: only the file refuses numbering then, until the user deletes it.
    void marked(std::uint64_t mark) const;
    // The highest mark the process has read or written; 0 when none.
    std::uint64_t mark() const { return state_->mark; }

    // From now on only numbers shown stand for anybody.
    void doubt() const { state_->doubting = true; }
    bool doubting() const { return state_->doubting; }

private:
    // Shared by the copies of one handle.
    struct State {
        std::map<std::uint64_t, Id> owners;  // number -> user id
        std::map<std::uint64_t, Id> shown;  // number -> user id shown
        std::set<std::uint64_t> shown_twice;  // shown as two people
        std::uint64_t mark = 0;
        bool doubting = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace mask
