// Readers that tell a pattern's groups from the match's extent, which the search finds without
// placing them: each match is searched for both ways, and the reader's answer held to the groups.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "team/secrets/regex.h"

namespace secrets_testing {

// Every match of `regex` in `text`, found once with its groups placed and once whole; both
// searches must agree on each match's extent. `check(found, match)` holds the reader to the
// groups and gives where the next search starts. Returns how many matches there were.
template <class Check>
std::size_t matches_both_ways(const secrets::Regex& regex, const std::string& text, Check check) {
    secrets::Searcher grouped, whole;
    secrets::Match match;
    secrets::Span found;
    std::size_t from = 0, matches = 0;
    while (grouped.find(regex, text, from, match)) {
        EXPECT_TRUE(whole.find_whole(regex, text, from, found)) << text;
        EXPECT_EQ(found, match.span(text)) << text;
        if (found != match.span(text)) return matches;
        from = check(found, match);
        ++matches;
    }
    EXPECT_FALSE(whole.find_whole(regex, text, from, found)) << text;
    return matches;
}

}  // namespace secrets_testing
