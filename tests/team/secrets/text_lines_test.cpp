// The lines a reading sees: the same in plain text, a block and a paragraph broken by "<br>".
#include "team/secrets/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace team_secrets_text_lines_test {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    for (const secrets::Span& line : secrets::text_lines(text)) out.push_back(text.substr(line.start, line.end - line.start));
    return out;
}

TEST(TextLines, ReadAlikeInEveryLayout) {
    const std::vector<std::string> expected = {"$ pass show db", "Pw9Line2024x"};
    for (const std::string text : {"$ pass show db\nPw9Line2024x", "$ pass show db\r\n\r\nPw9Line2024x\r\n",
                                   "<pre>$ pass show db\nPw9Line2024x</pre>", "<p>$ pass show db<br>Pw9Line2024x</p>",
                                   "<p>$ pass show db<br />\nPw9Line2024x</p>", "<p>$ pass show db</p><p>Pw9Line2024x</p>",
                                   "<ul><li>$ pass show db</li><li>Pw9Line2024x</li></ul>"})
        EXPECT_EQ(lines_of(text), expected) << text;
}

TEST(TextLines, InlineMarkupAndBrokenTagsStayInTheLine) {
    EXPECT_EQ(lines_of("a <b>bold</b> <code>word</code>"), std::vector<std::string>{"a <b>bold</b> <code>word</code>"});
    EXPECT_EQ(lines_of("a <brand new> b"), std::vector<std::string>{"a <brand new> b"});
    EXPECT_EQ(lines_of("a <p never closed"), std::vector<std::string>{"a <p never closed"});
}

}  // namespace team_secrets_text_lines_test
