// The reassignment ping-pong of a ticket as its display row carries it: how often the ticket went
// back to an assignee or a status it had before, and who held it. Rows come back to the server
// inside Velmora's saved weeks, so the record has a strict reader beside its writer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/decode.h"
#include "core/model/issue.h"
#include "core/model/lookups.h"

namespace bounce {

struct Bounce {
    std::uint32_t count = 0;          // history entries that returned to an earlier value
    std::vector<std::string> people;  // assignees in the order each first held the ticket
    bool operator==(const Bounce&) const = default;
};

// The ping-pong read from the ticket's history, walked by entry id (equal ids in stored order):
// an entry counts once when one of its assignee or status changes goes back to a value that
// change's trail held before (a value repeating the trail's last one is no step). None below two
// such entries. People are the assignee trail's ids that the users table names, each name once.
std::optional<Bounce> bounce(const model::Issue& issue, const model::Lookups& lookups);

}  // namespace bounce

template <>
constexpr auto json::fields<bounce::Bounce>() {
    return json::record("Bounce",
        json::required("count", &bounce::Bounce::count),
        json::required("people", &bounce::Bounce::people));
}
