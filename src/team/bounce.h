// The reassignment ping-pong of a ticket as its display row carries it: how often the ticket went
// back to an assignee or a status it had before, and who held it. Rows come back to the server
// inside Velmora's saved weeks, so the record has a strict reader beside its writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/decode.h"

namespace bounce {

struct Bounce {
    std::uint32_t count = 0;          // history entries that returned to an earlier value
    std::vector<std::string> people;  // assignees in the order each first held the ticket
    bool operator==(const Bounce&) const = default;
};

}  // namespace bounce

template <>
constexpr auto json::fields<bounce::Bounce>() {
    return json::record("Bounce",
        json::required("count", &bounce::Bounce::count),
        json::required("people", &bounce::Bounce::people));
}
