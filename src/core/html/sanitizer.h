// The HTML sanitiser every ticket text goes through before a rule reads it or anyone sees it: a
// fragment is parsed as the inside of a page body, only the tags and attributes of a configuration
// survive, the elements it names vanish with everything inside them, every other element leaves
// its text behind, and the result is written out again as HTML. Input is whatever the ticket
// server sent, so nothing here may recurse on the depth of the markup or keep the parser's tree
// past one call.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/url.h"

namespace html {

struct Config {
    std::set<std::string, std::less<>> tags;                    // kept, lower case
    std::set<std::string, std::less<>> generic_attributes;      // allowed on every kept tag
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> tag_attributes;
    std::set<std::string, std::less<>> clean_content_tags;      // removed with their content
    // Classes allowed per tag: "class" stays on such a tag with those of its classes only (and goes
    // when none is left); on any other tag it goes.
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> tag_classes;
    // When not empty, an allowed address attribute (href, src, cite) stays only with one of these
    // schemes, written as it came; one without a scheme is resolved against `base` when given.
    std::set<std::string, std::less<>> url_schemes;
    std::optional<url::Http> base;
    // When not empty, added as "rel" after the other attributes of every kept link.
    std::string link_rel;
    // Block elements and line breaks that are removed still part the words around them.
    bool separate_blocks = false;
};

// The fragment cleaned and written as HTML, where text escapes "&", "<" and ">".
std::string clean(std::string_view fragment, const Config& config);

}  // namespace html
