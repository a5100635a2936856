// The lines of a text as its reader sees them, for readings that look at the next line or at a run
// of lines. The scanner reads a text as the mask's reading lays it out: a "<br>", and each block of
// HTML that opens or closes (a paragraph, a list item, a preformatted block, a table row), is a line
// feed there, and a cell after a cell is a tab, so the next line is the same one in plain text, in
// "<pre>…</pre>" and in "<p>…<br>…</p>". No reader here tells markup's lines itself. Lines of white
// space alone are left out. The lines are found in one pass; nothing here judges what a line holds.
#pragma once

#include <string_view>
#include <vector>

#include "team/secrets/regex.h"

namespace secrets {

// The text's lines, left to right, without their line feeds and without a closing "\r".
std::vector<Span> text_lines(std::string_view text);

}  // namespace secrets
