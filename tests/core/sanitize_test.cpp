// What of a ticket's HTML reaches the agent: allowed tags, attributes and classes, addresses
// checked and resolved against the server, links with their rel, images without an address, the
// quote marker; and the Markdown form.
#include "core/sanitize.h"

#include <gtest/gtest.h>

#include "core/html/markdown.h"

namespace core_sanitize_test {

// Runs tables of markup through the sanitizer and the Markdown converter and compares the whole
// output string, so a changed space or attribute order fails too. Each row pairs an input with the
// exact text expected from it, and a failing row prints its input. The allow-list and quote-marker
// tests go through sanitize::sanitize with a server address, the default lists go through
// html::clean without one, and to_markdown is fed directly. The last two tests build input in
// loops to check deep nesting and the size of the output.
struct Case {
    std::string html;
    std::string cleaned;
};

TEST(Sanitize, TheAgentsAllowLists) {
    // The img row keeps only alt, title and lang. The class list is filtered word by word on code
    // and dropped whole on pre and p. A tfoot loses its tag but keeps its rows, while script and
    // style lose their content too. The tab row needs an ordinary literal, because a raw string
    // would hold a backslash and a t.
    const Case cases[] = {
        {R"x(<img src="x.png" width="5" height="3" align="left" data-att="7" alt="a" title="t" lang="pl" onclick="e()">)x",
         R"x(<img alt="a" title="t" lang="pl">)x"},
        {R"x(<code class="language-rust rust language-cobol x">c</code>)x", R"x(<code class="language-rust rust">c</code>)x"},
        {R"x(<pre class="nothing">p</pre>)x", R"x(<pre>p</pre>)x"},
        {R"x(<p class="language-rust" style="color:red">t</p>)x", R"x(<p>t</p>)x"},
        {R"x(<script>alert(1)</script><style>p{}</style>kept)x", "kept"},
        {R"x(<table><tfoot><tr><td>f</td></tr></tfoot></table>)x", R"x(<table><tr><td>f</td></tr></table>)x"},
        {R"x(<a href="javascript:alert(1)" title="x" rel="opener">j</a>)x", R"x(<a title="x" rel="noopener noreferrer">j</a>)x"},
        {"<a href=\"java\tscript:alert(1)\">j</a>", R"x(<a rel="noopener noreferrer">j</a>)x"},
        {R"x(<a href="HTTPS://Other.example/A?b=1#c">o</a>)x", R"x(<a href="HTTPS://Other.example/A?b=1#c" rel="noopener noreferrer">o</a>)x"},
        {R"x(<a href="mailto:a@b.c">m</a>)x", R"x(<a href="mailto:a@b.c" rel="noopener noreferrer">m</a>)x"},
        {R"x(<a href="data:text/html,x">d</a>)x", R"x(<a rel="noopener noreferrer">d</a>)x"},
        {R"x(<a href="issues/7">r</a>)x", R"x(<a href="https://tickets.example.com/redmine/issues/7" rel="noopener noreferrer">r</a>)x"},
        {R"x(<a href="/issues/7">r</a>)x", R"x(<a href="https://tickets.example.com/issues/7" rel="noopener noreferrer">r</a>)x"},
        {R"x(<a href="../x y?q=a b#f">r</a>)x", R"x(<a href="https://tickets.example.com/x%20y?q=a%20b#f" rel="noopener noreferrer">r</a>)x"},
        {R"x(<a href="//cdn.example.org/f">r</a>)x", R"x(<a href="https://cdn.example.org/f" rel="noopener noreferrer">r</a>)x"},
        {R"x(<blockquote cite="q/1">q</blockquote>)x", R"x(<blockquote cite="https://tickets.example.com/redmine/q/1">q</blockquote>)x"},
        {"a&nbsp;b <!-- note --> c", "a\u00A0b  c"},
    };
    // The base ends in two slashes, yet issues/7 must resolve to /redmine/issues/7 with a single
    // one. A leading slash drops /redmine, and ../ climbs out of it to the root.
    for (const Case& c : cases) EXPECT_EQ(sanitize::sanitize(c.html, "https://tickets.example.com/redmine//"), c.cleaned) << c.html;
}

TEST(Sanitize, TheQuoteMarkerGoesOnlyBeforeAQuote) {
    // Only the first row loses its marker: text and a space stand before it and a quote follows,
    // the newline in between being ignored. The others lack the space, the text or the quote.
    const Case cases[] = {
        {"<p>As you said &gt;</p>\n<blockquote>q</blockquote>", "<p>As you said</p>\n<blockquote>q</blockquote>"},
        {"<p>As you said&gt;</p><blockquote>q</blockquote>", "<p>As you said&gt;</p><blockquote>q</blockquote>"},
        {"<p>&gt;</p><blockquote>q</blockquote>", "<p>&gt;</p><blockquote>q</blockquote>"},
        {"<p>As you said &gt;</p>", "<p>As you said &gt;</p>"},
    };
    for (const Case& c : cases) EXPECT_EQ(sanitize::sanitize(c.html, "https://tickets.example.com"), c.cleaned) << c.html;
    // Called directly, unmarked strips the marker with no quote after it, along with the blanks on
    // both sides, but leaves the whitespace behind the closing tag.
    EXPECT_EQ(sanitize::unmarked("<p>a \t&gt; </p>  \n"), "<p>a</p>  \n");
}

TEST(Sanitize, DefaultListsKeepImageAddressesAndDropClasses) {
    // No server address is passed here, so the relative href stays x, while the link still gets
    // its rel.
    EXPECT_EQ(html::clean(R"x(<img src="https://x/y.png" width="4"><code class="rust">c</code><a href="x">l</a>)x",
                          sanitize::default_config()),
              R"x(<img src="https://x/y.png" width="4"><code>c</code><a href="x" rel="noopener noreferrer">l</a>)x");
}

TEST(Sanitize, MarkdownOfCleanedHtml) {
    // Here the second field holds Markdown. An image leaves just its alt text, the empty line
    // between quoted paragraphs is a bare > without a trailing space, and underscores are escaped
    // in a paragraph but not in a code block.
    const Case cases[] = {
        {"  <p>Hello <strong>there</strong></p><p>two</p>  ", "Hello **there**\n\ntwo"},
        {R"x(<p>see <a href="https://x/y">this</a> and <img alt="shot" src="https://x/i.png"></p>)x", "see [this](https://x/y) and shot"},
        {"<ul><li>one</li><li>two</li></ul>", "- one\n- two"},
        {"<ol><li>one</li><li>two</li></ol>", "1. one\n2. two"},
        {"<blockquote><p>q1</p><p>q2</p></blockquote><p>a</p>", "> q1\n>\n> q2\n\na"},
        {"<pre><code>a_b\n  c</code></pre>", "```\na_b\n  c\n```"},
        {"<p>snake_case *x*</p>", "snake\\_case \\*x\\*"},
        {"<h2>Title</h2>text", "## Title\n\ntext"},
    };
    for (const Case& c : cases) EXPECT_EQ(sanitize::to_markdown(c.html), c.cleaned) << c.html;
}

TEST(Sanitize, DeepAndLargeMarkupInLinearTime) {
    std::string deep;
    // None of the 100000 tags is closed, so the tree is as deep as the input is long, and code
    // that recursed once per level could run out of stack.
    for (int i = 0; i < 100000; ++i) deep += "<div>";
    deep += "x";
    EXPECT_EQ(sanitize::sanitize(deep, "https://tickets.example.com").find('x') != std::string::npos, true);
    EXPECT_EQ(sanitize::to_markdown(deep), "x");
    // Each round adds 40 bytes and leaves its quote open, so the paragraphs end up about 26000
    // quotes deep.
    std::string big;
    while (big.size() < (1u << 20)) big += "<p>word &gt; <b>bold</b></p><blockquote>";
    EXPECT_FALSE(sanitize::sanitize(big, "https://tickets.example.com").empty());
    EXPECT_FALSE(sanitize::to_markdown(big).empty());
}

// Every line carries the prefix of the quotes and lists open there: past eight levels it stops
// growing, so the Markdown stays linear in the markup however deep it nests.
TEST(Sanitize, MarkdownPrefixesStopAtEightLevels) {
    std::string ten_quotes;
    for (int i = 0; i < 10; ++i) ten_quotes += "<blockquote>";
    ten_quotes += "<p>a</p><p>b</p>";
    // Eight levels of two characters make 16. The empty line between the paragraphs carries the
    // eight signs without spaces.
    const std::string eight = "> > > > > > > > ";
    EXPECT_EQ(sanitize::to_markdown(ten_quotes), eight + "a\n>>>>>>>>\n" + eight + "b");
    std::string ten_lists;
    for (int i = 0; i < 10; ++i) ten_lists += "<ul><li>";
    ten_lists += "deep<br>line";
    const std::string markdown = sanitize::to_markdown(ten_lists);
    // Uncapped, the tenth marker would be indented by 9 * 2 = 18 spaces and its second line by 20;
    // both stop at 16.
    EXPECT_NE(markdown.find("\n" + std::string(16, ' ') + "- deep\n" + std::string(16, ' ') + "line"), std::string::npos)
        << markdown;

    std::string nested;
    // Quotes stop opening after 500 levels, so most of the megabyte is paragraphs at full depth.
    for (int level = 0; nested.size() < (1u << 20); ++level) {
        if (level < 500) nested += "<blockquote>";
        nested += "<p>word word word word</p>";
    }
    // A 26-byte paragraph becomes 16 + 19 bytes of text line, an 8-byte empty line and two
    // newlines, 45 in all and below three times its markup. With 500 uncapped levels the prefix
    // alone would take 1000 bytes.
    EXPECT_LT(sanitize::to_markdown(nested).size(), 3 * nested.size());
}

}  // namespace
