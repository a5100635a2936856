// The cleaning of a ticket's description and comments before the agent sees them: a fixed set of
// tags, attributes and classes survives, links point to the server and carry
// rel="noopener noreferrer", no image keeps an address it could be loaded from, and the lone
// "&gt;" that marks a quote in some editors goes before the quote it marks. The Markdown form of a
// comment is written from the same cleaned HTML. Nothing here recurses on the depth of the markup.
#pragma once

#include <string>
#include <string_view>

#include "core/html/sanitizer.h"

namespace sanitize {

// The default allow-lists: tags, attributes, URL schemes, the rel of links; no classes, relative
// addresses kept as they are.
const html::Config& default_config();

// The HTML cleaned with the default lists changed for the agent: images keep only alt, title and
// lang, pre and code keep the classes of 20 code languages, relative addresses are resolved
// against the base URL (its trailing "/" removed, then one added). A quote marker before every
// quoted block but the text's last piece is removed (see unmarked).
std::string sanitize(std::string_view html, std::string_view base_url);

// One piece of cleaned HTML that a "<blockquote" follows: when it ends with a paragraph whose
// text ends with white space and a lone "&gt;", that marker and the white space before it go.
std::string unmarked(std::string_view piece);

// The HTML as Markdown, trimmed of white space at both ends.
std::string to_markdown(std::string_view html);

}  // namespace sanitize
