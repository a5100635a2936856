// The pseudonym numbers this process has seen given to people and those it has shown the agent.
// It outlives the calls (the process holds one, and every Mask of a tool call a handle on it), so
// that when pseudonyms.json is damaged, deleted or renumbered by a process that never saw the old
// numbers, no number this process may have shown is handed to somebody else, and no token is read
// as whoever holds its number now.
//
// A number keeps the first person it was seen with: a file that later gives it to someone else
// does not change what the agent was shown. Once the process knows the numbering was started
// afresh (it set a damaged file aside, found the file behind the numbers it saw, or found one of
// them given to somebody else), it doubts: a token the agent may have from before cannot be told
// from one given since, so only numbers this process has shown stand for anybody.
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

    // Numbers that reached the agent in an answer.
    void showed(const std::set<std::uint64_t>& numbers) const;
    bool shown(std::uint64_t number) const;

    // From now on only numbers shown stand for anybody.
    void doubt() const { state_->doubting = true; }
    bool doubting() const { return state_->doubting; }

private:
    // Shared by the copies of one handle.
    struct State {
        std::map<std::uint64_t, Id> owners;  // number -> user id
        std::set<std::uint64_t> shown;
        bool doubting = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace mask
