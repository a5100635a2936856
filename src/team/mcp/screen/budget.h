// The room that all cut lists of one screen answer share: 14336 bytes of compact JSON text, spent
// list by list in the order the builder cuts them. A list keeps its first rows while they fit and
// stops at the first that does not, so what the agent sees is always a head of the screen's list
// with a count of what was left out, never a list with holes. Made once per call, never carried on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/json/value.h"

namespace mcp::screen {

class Budget {
public:
    static constexpr std::size_t kRoom = 14 * 1024;
    static constexpr std::size_t kRows = 30;  // a list never shows more, whatever the room

    explicit Budget(std::size_t room = kRoom) : left_(room) {}

    // The rows kept, in their order, and how many of the rows given were not.
    struct Fitted {
        json::Value rows = json::Value::array();
        std::uint64_t more = 0;
    };

    // Of `count` rows, written one at a time by `row(i)`, the first that fit. A row costs the bytes
    // of its compact JSON text plus one; a row that needs all of the room or more ends the list and
    // costs nothing. Only rows considered are written, each once: `row` is never called for a row
    // past the first misfit or past the thirtieth, so a builder masks only what it may show.
    template <class Row>
    Fitted fit(std::size_t count, Row&& row);

    std::size_t left() const { return left_; }

    // The size a row is measured at: the bytes of its compact JSON text as the answer carries it.
    static std::size_t size_of(const json::Value& row);

private:
    std::size_t left_;
};

template <class Row>
Budget::Fitted Budget::fit(std::size_t count, Row&& row) {
    Fitted out;
    const std::size_t considered = std::min(count, kRows);
    std::size_t kept = 0;
    for (; kept < considered; ++kept) {
        json::Value written = row(kept);
        const std::size_t size = size_of(written);
        if (size >= left_) break;
        left_ -= size + 1;
        out.rows.push(std::move(written));
    }
    out.more = count - kept;
    return out;
}

}  // namespace mcp::screen
