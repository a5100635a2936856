// The three readings of a note and the note test, on the markup that tickets really carry and on
// the markup that would break a careless reader.
#include "core/mention.h"

#include <gtest/gtest.h>

#include "core/changes.h"
#include "core/utf8.h"

namespace core_mention_test {

TEST(PlainText, RemovesMarkupKeepsTextAndEscapes) {
    struct Case {
        const char* html;
        const char* text;
    };
    const Case cases[] = {
        {"one <b>two</b> three", "one two three"},
        {"Tom &amp; Jerry", "Tom &amp; Jerry"},
        {"a & b < c > d", "a &amp; b &lt; c &gt; d"},
        {"<p>thanks</p><p>Anna Kowalska</p>", "thanks Anna Kowalska"},
        {"line<br>next<br/>last", "line next last"},
        {"<ul><li>one</li><li>two</li></ul>", "one two"},
        {"<p>a </p><p>b</p>", "a b"},
        {"<p>keep</p><script>alert('@ann')</script><style>p{}</style>", "keep"},
        {"<span>x</span><em>y</em>", "xy"},
        {"<blockquote>quoted</blockquote>own", "quoted own"},
        {"<!-- hidden -->shown", "shown"},
        {"<unknown-tag>inside</unknown-tag>", "inside"},
        {"&nbsp;", "\u00a0"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(mention::plain_text(c.html), c.text) << c.html;
}

TEST(Unquoted, DropsQuotedBlocksAndQuotedLines) {
    struct Case {
        const char* html;
        const char* text;
    };
    const Case cases[] = {
        {"<p>first</p><blockquote><p>theirs</p></blockquote><p>&gt; old line</p><p>third</p>", "first\nthird\n"},
        {"a<BR>b", "a b"},  // the markers are case-sensitive; the tag still goes
        {"a<br>b<br />c<br/>d", "a\nb\nc\nd"},
        {"<div>x</div><div>y</div>", "x\ny\n"},
        {"<ul><li>one</li><li>  &gt; two</li></ul>", "one\n"},
        {"@ann<script>@bob</script><style>@carl</style>", "@ann"},
        {"text\r\n&gt; quoted\r\nmore", "text\nmore"},
    };
    for (const Case& c : cases) EXPECT_EQ(mention::unquoted(c.html), c.text) << c.html;
}

TEST(Mentions, FindsTheLoginStandingApart) {
    struct Case {
        const char* text;
        const char* login;
        bool found;
    };
    const Case cases[] = {
        {"hi @ann", "ann", true},
        {"hi @ANN", "Ann", true},
        {"@ann, please", "ann", true},
        {"(@ann)", "ann", true},
        {"thanks @ann.", "ann", true},
        {"thanks @ann., again", "ann", true},
        {"mail @ann.smith", "ann", false},
        {"@anna", "ann", false},
        {"@ann2", "ann", false},
        {"@ann-b", "ann", false},
        {"@ann_b", "ann", false},
        {"x@ann", "ann", false},
        {"1@ann", "ann", false},
        {"-@ann", "ann", false},
        {"_@ann", "ann", false},
        {".@ann", "ann", false},
        {"me@ann.com @ann", "ann", true},  // a later occurrence still counts
        {"@ann", "", false},
        {"@", "", false},
        {"@ŁUKASZ!", "łukasz", true},
        {"@łukaszek", "łukasz", false},
        {"ż@ann", "ann", false},  // a letter outside ASCII joins too
        {"@annó", "ann", false},
        {"@ann٣", "ann", false},  // so does a digit of another script
        {"@j.kowalski.", "j.kowalski", true},
        {"no at sign", "ann", false},
    };
    for (const Case& c : cases) EXPECT_EQ(mention::mentions(c.text, c.login), c.found) << c.text << " / " << c.login;
}

// The test that spares parsing a note: it may say yes where the parsed text holds no mention,
// never no where it does.
TEST(Mentions, MayMentionTheLoginWithoutParsing) {
    struct Case {
        const char* html;
        const char* login;
        bool may;
    };
    const Case cases[] = {
        {"<p>hi @ann</p>", "ann", true},
        {"<p>hi @ANN</p>", "Ann", true},
        {"<p>hi @anna and @bob</p>", "ann", true},  // holds the letters: the parse decides
        {"<p>hi @bob, @an!</p>", "ann", false},
        {"<p>hi @an</p>", "ann", true},               // the next tag may go on with the login
        {"<p>mail me@example.com</p>", "ann", false},
        {"<p>no at sign</p>", "ann", false},
        {"<p>@ ann</p>", "ann", false},
        {"@an", "ann", false},
        {"<p>@a<b>nn</b></p>", "ann", true},         // markup may join the pieces
        {"<p>@<!-- x -->ann</p>", "ann", true},
        {"<p>@a<script>x</script>nn</p>", "ann", true},
        {"<p>&#64;ann</p>", "ann", true},             // a reference may be the at sign
        {"<p>@&#97;nn</p>", "ann", true},             // or a letter
        {"<p>@\xe2\x84\xaann</p>", "kann", true},    // the Kelvin sign folds to "k"
        {"<p>@a\r\nnn</p>", "ann", true},
        {"<p>@bob</p>", "łukasz", true},              // a login outside ASCII: the parse decides
        {"<p>@gt;x</p>", "&gt;x", true},              // a login with a character the text escapes
        {"<p>@b</p>", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mention::may_mention(c.html, c.login), c.may) << c.html << " / " << c.login;
        EXPECT_TRUE(c.may || !mention::mentions(mention::plain_text(c.html), c.login)) << c.html;
    }
}

TEST(HasNote, NeedsACharacterThatIsNotWhiteSpace) {
    struct Case {
        std::optional<std::string> notes;
        bool note;
    };
    const Case cases[] = {
        {std::nullopt, false},
        {"", false},
        {"   \n\t", false},
        {"<p></p>", false},
        {"<p>&nbsp;</p>", false},
        {"<p> </p>", false},
        {"\u00a0\u3000", false},
        {"<script>@ann</script>", false},
        {"<style>x</style><br>", false},
        {"<p>ok</p>", true},
        {"&amp;", true},
        {"x", true},
        {std::string("\0", 1), false},
        {"<img src=x>", false},
        {" \v \u0085 ", false},      // white space the parser would otherwise read as U+FFFD
        {"<p>\v</p>", false},
        {"\x01", true},
        {"\xff", true},                // ill-formed bytes are no white space
        // Opening tags then a visible character; anything less plain is for the parser.
        {"<P><B>x</B></P>", true},
        {"<ul>\n <li>-</li></ul>", true},
        {"<p>\u00a0</p>", false},
        {"<p><script>x</script></p>", false},
        {"<p><!-- x --></p>", false},
        {"<p class=\"x\"> </p>", false},
        {"<br/>x", true},
    };
    for (const Case& c : cases) {
        model::Journal journal;
        journal.notes = c.notes;
        EXPECT_EQ(changes::has_note(journal), c.note) << (c.notes ? *c.notes : "(none)");
        // The note test and the plain text agree.
        if (c.notes) {
            EXPECT_EQ(!utf8::trimmed(mention::plain_text(*c.notes)).empty(), c.note) << *c.notes;
        }
    }
}

// The note's own test for one login, made on the HTML as it stands: it rules a login out only
// where the parsed text could not call it.
TEST(Mentions, ALoginRuledOutWithoutParsing) {
    struct Case {
        const char* html;
        const char* login;
        bool may;
    };
    const Case cases[] = {
        {"<p>@ann please</p>", "ann", true},
        {"<p>@ANN please</p>", "Ann", true},
        {"<p>@anna please</p>", "ann", true},   // the parsed text decides where the word ends
        {"<p>@an ok</p>", "ann", false},
        {"<p>@an</p>", "ann", true},             // the markup might carry on the login
        {"<p>@bob and @ann</p>", "ann", true},
        {"<p>@bob only</p>", "ann", false},
        {"<p>no at sign</p>", "ann", false},
        {"<p>@<b>ann</b></p>", "ann", true},   // markup inside the mention
        {"<p>@a<b>nn</b></p>", "ann", true},
        {"<p>&#64;ann</p>", "ann", true},      // a reference may read as the at sign
        {"<p>@ánn</p>", "ann", true},           // outside ASCII: the folding decides
        {"<p>@ann</p>", "ánn", true},
        {"<p>@ ann @bob</p>", "ann", false},
    };
    for (const Case& c : cases) {
        const mention::Note note(c.html);
        EXPECT_EQ(note.may_mention(c.login), c.may) << c.html << " / " << c.login;
        if (!c.may) {
            EXPECT_FALSE(mention::mentions(mention::plain_text(c.html), c.login)) << c.html;
        }
    }
    EXPECT_TRUE(mention::mentions(mention::plain_text("<p>@<b>ann</b></p>"), "ann"));
}

TEST(Mentions, DecidedNoteCases) {
    EXPECT_TRUE(mention::mentions(mention::plain_text("<p>thanks</p><p>@ann please</p>"), "ann"));
    EXPECT_FALSE(mention::mentions(mention::plain_text("<script>@ann</script>"), "ann"));
}

}  // namespace
