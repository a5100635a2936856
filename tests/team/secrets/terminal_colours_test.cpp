// Colour codes of terminal output read as blanks of the same length, so a token glued to one is
// found where it stands.
#include "team/secrets/terminal_colours.h"

#include <gtest/gtest.h>

#include <string>

#include "team/secrets/found.h"

namespace team_secrets_terminal_colours_test {

const std::string kKey = "sk-proj-Ab3dEf6hIj9kLm2nOp5qRs8tUv";

TEST(TerminalColours, CodesReadAsBlanksOfTheirLength) {
    // Blanks count bytes: the three-byte escape symbol and [93m give 3 + 4 = 7. In the last row
    // the reset between X and a quote becomes four more quotes, so the value still ends at X,
    // while the reset after a space becomes blanks although a quote follows it too.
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
        // The escape lost in a paste: a colour with its numbers, where the text resets one.
        {"[33mkey[0m", "    key   "},
        {"[1;36mINFO[0m", "      INFO   "},
        {"a[m b[2J c[0m", "a[m b[2J c   "},
        {"\"\x1b[31mpw=X\x1b[0m\" \x1b[0m\"", "\"     pw=X\"\"\"\"\"     \""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(secrets::colours_blanked(c.text), c.blanked) << c.text;
        // Equal length keeps offsets valid: a token found in the blanked copy stands at the same
        // bytes in the text as written.
        EXPECT_EQ(secrets::colours_blanked(c.text).size(), c.text.size());
    }
    // A bare [93m counts only beside a reset such as [0m, the same condition the blanking keeps
    // above.
    EXPECT_FALSE(secrets::may_hold_colours("plain [93m text"));
    EXPECT_TRUE(secrets::may_hold_colours("[93mtext[0m"));
}

TEST(TerminalColours, TokensGluedToCodesAreMasked) {
    // Only the token is replaced and the codes around it stay as written. In the echo row the
    // reset sits between the password and its closing quote, and must not be taken as part of the
    // password.
    const struct {
        std::string text, shown;
    } cases[] = {
        {"\x1b[93m" + kKey + "\x1b[0m", "\x1b[93m[secret: OpenAI key]\x1b[0m"},
        {"OPENAI_API_KEY=\xE2\x90\x9B[93m" + kKey + "\xE2\x90\x9B[0m",
         "OPENAI_API_KEY=\xE2\x90\x9B[93m[secret: OpenAI key]\xE2\x90\x9B[0m"},
        {"token: \\033[1m" + kKey + "\\033[0m done", "token: \\033[1m[secret: OpenAI key]\\033[0m done"},
        {"using [33m" + kKey + "[0m for", "using [33m[secret: OpenAI key][0m for"},
        {"\\x1b[31mpassword=R3d#Col0r\\x1b[0m", "\\x1b[31mpassword=[password]\\x1b[0m"},
        {"echo -e \"\\033[31mpassword=R3d#Col0r\\033[0m\"", "echo -e \"\\033[31mpassword=[password]\\033[0m\""},
        {"log('\\e[1;31mtoken=Ab12Cd34Ef56Gh78\\e[0m')", "log('\\e[1;31mtoken=[secret]\\e[0m')"},
    };
    // The vault is default-built, so these tokens have to be recognised by their own form or by
    // the label before them.
    for (const auto& c : cases) EXPECT_EQ(secrets::mask_beside(c.text, secrets::Vault{}, {}), c.shown) << c.text;
}

}  // namespace team_secrets_terminal_colours_test
