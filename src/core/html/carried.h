// The HTML parser opens again, in every new block, each formatting element (b, i, font, ...) that
// was left open when the block around it closed: markup that leaves hundreds of them open and then
// writes short paragraphs grows by all of them at every paragraph, a thousandfold and more. Here a
// formatting element left open is carried into at most a few following blocks, and only the
// outermost few of them are: the others are closed where they would be opened again. Ordinary
// markup, which leaves an element open for a paragraph or two, reads as before.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace html {

// How many times an element left open is opened again, and how many left open are.
inline constexpr std::size_t kCarriedBlocks = 3;
inline constexpr std::size_t kMostCarried = 8;

// The markup with end tags put where an element left open is opened again past the bounds;
// `storage` holds the new text when one was needed, and the result views either it or `markup`.
std::string_view carried_formatting(std::string_view markup, std::string& storage);

}  // namespace html
