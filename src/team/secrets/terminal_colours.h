// Terminal output pasted into a ticket keeps its colour codes: "ESC[93m" glued to a token hides the
// token's start from every word boundary. The scanner reads each such code as the spaces it shows
// as, byte for byte, so every offset found still points into the text as written.
#pragma once

#include <string>
#include <string_view>

namespace secrets {

// Whether the text may hold a colour code: an escape byte, its picture "␛", a written escape, or
// the reset code whose escape was lost.
bool may_hold_colours(std::string_view text);
// The text with every colour or cursor code (an escape, "[", digits and ";", one letter) replaced
// by as many spaces as it has bytes. The escape may be the byte itself, U+FFFD (what HTML cleaning
// leaves of it), "␛", "^[", "\e", "\033", "\x1b" or "\u001b", as logs and pastes write it, or gone
// altogether ("[33m…[0m") in a text that resets a colour so. A code between a value and its
// closing quote reads as that quote instead.
std::string colours_blanked(std::string_view text);

}  // namespace secrets
