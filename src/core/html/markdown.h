// HTML written as Markdown, for the user's own comments when Velmora kept no source text of them:
// paragraphs and headings as blocks, emphasis, code, links as [text](address), lists, quotes as
// "> " lines, and an image as its alt text (no address of an image reaches the agent). Text is
// escaped where Markdown would read it as markup. No recursion on the depth of the markup.
#pragma once

#include <string>
#include <string_view>

namespace html {

std::string markdown(std::string_view fragment);

}  // namespace html
