// A comment cut to one short line: masked as the ticket shows it, entities read, blocks apart, white
// space collapsed, cut at a word after 120 characters, and never ending inside a placeholder.
#include "team/mcp/note_excerpt.h"

#include <gtest/gtest.h>

#include <string>

#include "../mask/people_fixture.h"

namespace team_mcp_note_excerpt_test {

// Feeds HTML notes to note_excerpt through one table of cases and compares the exact text that
// comes back. The helpers build runs of a known length, so a case can put the 120-character limit
// on a chosen character.
std::string x(std::size_t count) { return std::string(count, 'x'); }
// The letter takes two bytes in UTF-8, so 120 of them are 240 bytes and a limit counted in bytes
// would cut them.
std::string zet(std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += "ż";
    return out;
}

TEST(NoteExcerpt, OneMaskedLineCutAtAWord) {
    const people_fixture::People people;
    const mask::Mask mask = people.make();
    struct Case {
        const char* what;
        std::string html;
        std::string excerpt;
    };
    // The lengths are exact: 60 + 1 + 60 is 121 characters, so the cut goes back to the space and
    // keeps 60. With 115 + 1 + 4, "[ema" just fits, yet it is dropped because it could begin
    // [email]; 114 + 1 + 5 also makes 120, but "[note" stays.
    const Case cases[] = {
        {"entities read, spaces collapsed", "<p>Hi&nbsp;&amp;   welcome</p>", "Hi & welcome"},
        {"blocks apart", "<p>one</p><p>two</p><ul><li>three</li></ul>", "one two three"},
        {"masked", "<p>Ask Anna Nowak</p>", "Ask Person-4"},
        {"a password under its header cell, masked before the table is flattened",
         "<table><tr><th>Login</th><th>Hasło</th></tr><tr><td>jan</td><td>Tb1Pass9x</td></tr></table>",
         "Login Hasło jan [password]"},
        {"a password in the next paragraph", "<p>Hasło:</p>\n<p>&nbsp;</p>\n<p>Zima2024x</p>", "Hasło: [password]"},
        {"120 characters whole", x(120), x(120)},
        {"121 characters cut at the last space", x(60) + " " + x(60), x(60) + "…"},
        {"the 121st a space: the whole head", x(119) + "y " + x(9), x(119) + "y…"},
        {"no space at all", x(200), "…"},
        {"inside a numbered placeholder", x(112) + " 601 234 567 and more", x(112) + "…"},
        {"the beginning of [email]", x(115) + " [ema rest", x(115) + "…"},
        {"no placeholder's beginning", x(114) + " [note rest", x(114) + " [note…"},
        {"a whole [email] earlier", "write to a@b.pl " + x(110) + " more", "write to [email]…"},
        {"characters, not bytes", zet(120), zet(120)},
    };
    for (const Case& c : cases) EXPECT_EQ(mcp::note_excerpt(mask, c.html), c.excerpt) << c.what;
}

}  // namespace
