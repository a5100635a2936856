// A comment as shown: when it counts as edited, when it is the user's own with its Markdown, and
// the Markdown of a note with its underscores inside words left plain.
#include "team/ticket/comment.h"

#include <gtest/gtest.h>

#include "support/tickets.h"

namespace team_ticket_comment_test {

using support::kept;

// The author is always person 12, so a test makes the comment the user's own by passing 12 as the
// user. The default note is not blank, as a blank one could never count as a comment of theirs.
model::Journal entry(std::string created_on, std::optional<std::string> updated_on, std::optional<std::string> notes = "<p>x</p>") {
    model::Journal journal;
    journal.id = 7;
    journal.user = {12, "Ewa"};
    journal.created_on = kept(created_on);
    journal.updated_on = support::kept_optional(updated_on);
    journal.notes = support::kept_optional(notes);
    return journal;
}

TEST(DetailComment, EditedOnlyMoreThanAMinuteLater) {
    struct Case {
        const char* what;
        std::optional<std::string> updated_on;
        bool edited;
    };
    // The limit is strict: exactly 60 seconds is not an edit, 60.5 is, so fractions must not be
    // cut off. 10:01:01 at +01:00 is 09:01:01 UTC, 61 seconds later. A time that cannot be read on
    // either side means not edited.
    const Case cases[] = {
        {"not updated", std::nullopt, false},
        {"60 s later", "2025-03-10T09:01:00Z", false},
        {"61 s later", "2025-03-10T09:01:01Z", true},
        {"60.5 s later", "2025-03-10T09:01:00.5Z", true},
        {"61 s later in another offset", "2025-03-10T10:01:01+01:00", true},
        {"an unreadable time", "yesterday", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ticket::comment(entry("2025-03-10T09:00:00Z", c.updated_on), "h", std::nullopt).edited, c.edited) << c.what;
    }
    EXPECT_FALSE(ticket::comment(entry("not a time", "2025-03-10T09:01:01Z"), "h", std::nullopt).edited);
}

TEST(DetailComment, TheUsersOwnCarriesItsMarkdown) {
    model::Journal own = entry("2025-03-10T09:00:00Z", std::nullopt, "<p>use snake_case and _this_</p>");
    const ticket::Comment converted = ticket::comment(own, "<p>cleaned</p>", 12);
    // The HTML is the text passed in, while the Markdown is made from the entry's own note; the
    // word "cleaned" therefore appears in one and not in the other.
    EXPECT_EQ(converted, (ticket::Comment{7, "Ewa", "2025-03-10T09:00:00Z", "<p>cleaned</p>", false, true, "use snake_case and \\_this\\_"}));

    own.source = kept("use *snake_case*");
    // A stored source is returned as it is and takes precedence over converting the note.
    EXPECT_EQ(ticket::comment(own, "h", 12).markdown, "use *snake_case*");

    // For another user the Markdown is withheld even though the entry has a source.
    const ticket::Comment other = ticket::comment(own, "h", 13);
    EXPECT_FALSE(other.mine);
    EXPECT_EQ(other.markdown, std::nullopt);
    EXPECT_FALSE(ticket::comment(own, "h", std::nullopt).mine);
    // An entry of the user's that only changed fields is no comment of theirs.
    EXPECT_FALSE(ticket::comment(entry("2025-03-10T09:00:00Z", std::nullopt, "<p> </p>"), "", 12).mine);
}

TEST(DetailMarkdown, UnderscoresInsideWordsLoseTheirBackslash) {
    struct Case {
        const char* html;
        const char* markdown;
    };
    // The backslash goes only where both neighbours belong to a word, and Polish letters count as
    // such. An underscore at a word's edge keeps it, or it would turn into emphasis. An image
    // leaves its alt text, and a script leaves nothing.
    const Case cases[] = {
        {"<p>a_b</p>", "a_b"},
        {"<p>_a b_</p>", "\\_a b\\_"},
        {"<p>zażółć_gęślą 1_2</p>", "zażółć_gęślą 1_2"},
        {R"(<p>x <img src="https://x/i.png" alt="shot"> <a href="https://x/y">y</a></p>)", "x shot [y](https://x/y)"},
        {"<p>x</p><script>bad()</script>", "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(ticket::markdown(c.html), c.markdown) << c.html;
}

}  // namespace
