// Colour codes of terminal output read as blanks of the same length, so a token glued to one is
// found where it stands.
#include "team/secrets/terminal_colours.h"

#include <gtest/gtest.h>

#include <string>

#include "team/secrets/found.h"

namespace team_secrets_terminal_colours_test {

const std::string kKey = "sk-proj-Ab3dEf6hIj9kLm2nOp5qRs8tUv";

TEST(TerminalColours, CodesReadAsBlanksOfTheirLength) {
    const struct {
        std::string text, blanked;
    } cases[] = {
        {"\x1b[93mkey\x1b[0m", "     key    "},
        {"\x1b[1;31mX", "       X"},
        {"\xE2\x90\x9B[93mkey", "       key"},
        {"\\033[0;32mok\\e[0m", "          ok     "},
        {"\\x1b[2Kdone", "       done"},
        {"^[[93mkey", "      key"},
        {"\xEF\xBF\xBD[93mkey", "       key"},
        {"\x1b[ not a code", "\x1b[ not a code"},
        {"[93m alone", "[93m alone"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(secrets::colours_blanked(c.text), c.blanked) << c.text;
        EXPECT_EQ(secrets::colours_blanked(c.text).size(), c.text.size());
    }
    EXPECT_FALSE(secrets::may_hold_colours("plain [93m text"));
}

TEST(TerminalColours, TokensGluedToCodesAreMasked) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"\x1b[93m" + kKey + "\x1b[0m", "\x1b[93m[secret: OpenAI key]\x1b[0m"},
        {"OPENAI_API_KEY=\xE2\x90\x9B[93m" + kKey + "\xE2\x90\x9B[0m",
         "OPENAI_API_KEY=\xE2\x90\x9B[93m[secret: OpenAI key]\xE2\x90\x9B[0m"},
        {"token: \\033[1m" + kKey + "\\033[0m done", "token: \\033[1m[secret: OpenAI key]\\033[0m done"},
    };
    for (const auto& c : cases) EXPECT_EQ(secrets::mask_beside(c.text, secrets::Vault{}, {}), c.shown) << c.text;
}

}  // namespace team_secrets_terminal_colours_test
