// The bound on a whole screen answer: its compact JSON text, `screen` and `fetchedAt` included, is
// at most 16384 bytes. The shared budget bounds the cut lists; this bounds what no budget counts
// (a screen's uncut lists, long texts in single fields). An answer within the bound is left as it
// is. Over it, the free texts (and any string too long to be an id, a date or a key) are cut
// first, the longest first, to the largest common length that fits; only when no length does are
// whole top-level lists and objects left out, the largest first, and named under "leftOut" before
// `screen`; when even that leaves it too long, every string left is cut the same way.
#pragma once

#include <cstddef>

#include "core/json/value.h"

namespace mcp::screen {

inline constexpr std::size_t kAnswerCap = 16384;

// Brings the answer within the cap as above. It stays valid JSON of the same shape but for the keys
// left out; a text is only ever shortened at a word, with "…" after it.
void cap_answer(json::Value& answer, std::size_t cap = kAnswerCap);

}  // namespace mcp::screen
