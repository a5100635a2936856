// The lines a reading sees: the same in plain text, a block, a paragraph broken by "<br>", list
// items and table rows, each tied to where it stands in the text as written.
#include "team/secrets/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "team/mask/reading.h"

namespace team_secrets_text_lines_test {

// Each line as the reader sees it, and as it is written in the stored text.
struct Lines {
    std::vector<std::string> read;
    std::vector<std::string> written;
};

Lines lines_of(const std::string& text) {
    const mask::Reading reading(text, mask::Reader::Secrets);
    const std::string_view read = reading.text();
    Lines out;
    for (const secrets::Span& line : secrets::text_lines(read)) {
        out.read.emplace_back(read.substr(line.start, line.end - line.start));
        const mask::Stretch stored = reading.source(line.start, line.end);
        out.written.push_back(text.substr(stored.start, stored.end - stored.start));
    }
    return out;
}

TEST(TextLines, ReadAlikeInEveryLayout) {
    const std::vector<std::string> expected = {"$ pass show db", "Pw9Line2024x"};
    for (const std::string text : {"$ pass show db\nPw9Line2024x", "$ pass show db\r\n\r\nPw9Line2024x\r\n",
                                   "<pre>$ pass show db\nPw9Line2024x</pre>", "<p>$ pass show db<br>Pw9Line2024x</p>",
                                   "<p>$ pass show db<br />\nPw9Line2024x</p>", "<p>$ pass show db</p><p>Pw9Line2024x</p>",
                                   "<ul><li>$ pass show db</li><li>Pw9Line2024x</li></ul>",
                                   "<p style=\"margin:0\">$ pass show db</p>\n<p class=\"MsoNormal\">Pw9Line2024x</p>",
                                   "<table border=\"1\"><tr><td>$ pass show db</td></tr><tr><td>Pw9Line2024x</td></tr></table>"}) {
        const Lines lines = lines_of(text);
        EXPECT_EQ(lines.read, expected) << text;
        EXPECT_EQ(lines.written, expected) << text;
    }
}

TEST(TextLines, CellsOfARowReadAsOneLineWithTabs) {
    const Lines lines = lines_of("<table><tr><th>login</th><th>hasło</th></tr><tr><td style=\"width:9em\">admin</td>"
                                 "<td>Cell9Pw2024x</td></tr></table>");
    EXPECT_EQ(lines.read, (std::vector<std::string>{"login\thasło", "admin\tCell9Pw2024x"}));
    EXPECT_EQ(lines.written.back(), "admin</td><td>Cell9Pw2024x");
}

TEST(TextLines, InlineMarkupAndBrokenTagsStayInTheLine) {
    EXPECT_EQ(lines_of("a <b>bold</b> <code>word</code>").read, std::vector<std::string>{"a bold word"});
    EXPECT_EQ(lines_of("a <brand new> b").read, std::vector<std::string>{"a <brand new> b"});
    EXPECT_EQ(lines_of("a <p never closed").read, std::vector<std::string>{"a <p never closed"});
    // A tag whose attributes hold text to read is no layout: "<p title>" keeps its words in the line.
    EXPECT_EQ(lines_of("a<p title=\"x\">b").read, std::vector<std::string>{"a<p title=\"x\">b"});
}

}  // namespace team_secrets_text_lines_test
