// How Velmora's fetch of a ticket (or of a ticket's subtasks) on request ended. Read from the
// cache's fetch ledger and from fetch-results.json; any other text fails the enclosing file.
#pragma once

#include "core/json/decode.h"

namespace on_demand {

enum class Answer {
    Refused,  // the server has no such ticket or refuses access to it
    Failed,   // the server did not answer
    Limited,  // too many tickets were loaded in the last hour
    Key,      // Velmora cannot sign in to the server
};

}  // namespace on_demand

template <>
constexpr auto json::variants<on_demand::Answer>() {
    using on_demand::Answer;
    return json::enumeration<Answer>("Answer", {{"refused", Answer::Refused},
                                                {"failed", Answer::Failed},
                                                {"limited", Answer::Limited},
                                                {"key", Answer::Key}});
}
