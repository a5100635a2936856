// A value is masked whole: once a reading has found a credential in a slot, the mask runs to the
// slot's end, whatever the value holds. A reading may stop early at a mark it knows from other
// writings ("=" of a key, "." of a sentence, ":" of a pair, "!" or "?" of prose), and would show
// the rest: "W85yncG2…XbNnGR=3ELh_uh" must not read "W85yncG2…XbNnGR=[secret]".
#pragma once

#include <cstddef>
#include <string_view>

#include "team/secrets/regex.h"

namespace secrets {

// How far past a found value its slot is looked for: a value longer than this was found by a
// reading that read it whole.
inline constexpr std::size_t kSlotReach = 256;

// The span of the slot that the found value [start, end) stands in: to its closing quote when the
// value is quoted, else over the letters, digits and marks a value holds inside (". = : ? ! _ - +
// ~ # $ ^ *") up to what parts it from the rest of its writing (white space, markup, a quote, a
// host's "@", a path's "/", a list's "," ";" "&", a URL's escapes, brackets), leaving out the
// marks a sentence puts after a value (".", ":", "!", "?", "*"). A hash in a format of its own
// ends where its format does. Never shorter than the value, never further than kSlotReach past it.
Span slot_of(std::string_view text, std::size_t start, std::size_t end);

// A passphrase of words written bare after a key's "=" or ":": where the found value [start, end)
// is its first word, in small letters, and two to eight more such words end the line (or its
// element), the span runs over them all ("password = correct horse battery staple"); else the
// value as found. Reads the value's line only.
Span passphrase_of(std::string_view text, std::size_t start, std::size_t end);

}  // namespace secrets
