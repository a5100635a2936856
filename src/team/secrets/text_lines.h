// The lines of a text as its reader sees them, for readings that look at the next line or at a run
// of lines: a line ends at a line feed, at "<br>", and where a block of HTML opens or closes (a
// paragraph, a list item, a division, a preformatted block, a table row), so the next line is the
// same one in plain text, in "<pre>…</pre>" and in "<p>…<br>…</p>". Lines of white space alone are
// left out. The lines are found in one pass; nothing here judges what a line holds.
#pragma once

#include <string_view>
#include <vector>

#include "team/secrets/regex.h"

namespace secrets {

// The text's lines, left to right, without the tags that broke them and without a closing "\r".
std::vector<Span> text_lines(std::string_view text);

// Whether a tag that starts at `at` ("<br>", "</p>", "<li …>") breaks the line; its end if it does,
// `at` otherwise.
std::size_t line_break_tag_end(std::string_view text, std::size_t at);

}  // namespace secrets
