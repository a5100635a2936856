// A credential on the line under its label, and values whose line ends inside them, in every form a
// ticket's text takes in the cache: what the scan shows of each. A sentence, prose under a heading,
// a line of code and a header's next line under a label stay as written.
#include "team/secrets/credentials/label_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "team/mcp/tools/cache_forms.h"
#include "team/secrets/scan_shown.h"

namespace team_secrets_label_lines_test {

using Cases = std::vector<std::pair<std::string, std::string>>;  // text as the reader sees it, shown

// Each case laid in every form of the cache, and shown as the reader sees the form.
void check(const Cases& cases) {
    for (const auto& [text, shown] : cases) {
        for (const cache_forms::Form form : cache_forms::kForms) {
            const std::optional<std::string> laid = cache_forms::laid(text, form);
            if (!laid) continue;
            const std::string seen = cache_forms::seen(scan_shown::shown(*laid));
            // The sentence a block may open with stays as written, on a line of its own.
            std::string expected;
            if (form == cache_forms::Form::PreformattedAfterALine) {
                expected.append(cache_forms::kLineBefore);
                expected.push_back('\n');
            }
            expected.append(shown);
            EXPECT_EQ(seen, expected) << cache_forms::name(form) << ": " << *laid;
        }
    }
}

TEST(LabelLines, TheLineUnderALabelIsItsValue) {
    check({
        {"Hasło tymczasowe\nTmpNext0Pw2026x", "Hasło tymczasowe\n[password]"},
        {"Password for the vendor portal is below:\nBelow0Pw2026x", "Password for the vendor portal is below:\n[password]"},
        {"API key (produkcja):\n    ApiNext0KeyAbCdEfGh2026x", "API key (produkcja):\n    [secret]"},
        {"Hasło\nH3Has0Pw2026x", "Hasło\n[password]"},
        {"## Token serwisowy\nSrv0TokAbCdEfGh2026x\nPozdrawiam", "## Token serwisowy\n[secret]\nPozdrawiam"},
    });
}

// Under a label that spells out a password, one word of letters is the password whatever its
// letters; a state, a reply, a heading's word, prose, and a label about the password or another
// credential leave the line as written.
TEST(LabelLines, UnderAPasswordLabelAWordOfLettersIsThePassword) {
    check({
        {"Hasło do wifi dla gości\njesiennylistopad", "Hasło do wifi dla gości\n[password]"},
        {"Password\nquietriverstone", "Password\n[password]"},
        {"## Hasło\nSłoneczko", "## Hasło\n[password]"},
        {"Hasło\nzmienione", "Hasło\nzmienione"},
        {"Hasło\nReset przez panel.", "Hasło\nReset przez panel."},
        {"Password\nExpired", "Password\nExpired"},
        {"Hasło do wifi dla gości\nPozdrawiam", "Hasło do wifi dla gości\nPozdrawiam"},
        {"Password\nRequirements", "Password\nRequirements"},
        {"Reset hasła\nZakończony", "Reset hasła\nZakończony"},
        {"Hasło w sejfie\nksięgowość", "Hasło w sejfie\nksięgowość"},
        {"Boarding Pass\nlotnisko", "Boarding Pass\nlotnisko"},
        {"API key\nproduction", "API key\nproduction"},
        {"Hasło\nzmienione.", "Hasło\nzmienione."},
        // The label's password word read as the key-word table reads a key's, a slip of the pen too.
        {"Passwort\nstillewasser", "Passwort\n[password]"},
        {"Pasword\nquietriverstone", "Pasword\n[password]"},
        {"Pwd\nquietriverstone", "Pwd\nquietriverstone"},
        // A heading of a section about the password, a state and a word too short for one.
        {"Password\nTroubleshooting", "Password\nTroubleshooting"},
        {"Hasło\nZmienione", "Hasło\nZmienione"},
        {"Password\nReset", "Password\nReset"},
    });
}

// Headings laid as the editor writes them: a heading over a section's heading or over a state.
TEST(LabelLines, AHeadingUnderAPasswordHeadingStays) {
    for (const std::string text : {"<h3>Password</h3><h3>Troubleshooting</h3>", "<h3>Hasło</h3><p>Zmienione</p>",
                                   "<h2>Password</h2>\n<h3>Troubleshooting</h3>\n<p>Reset it from the login page.</p>"})
        EXPECT_EQ(scan_shown::shown(text), text);
    EXPECT_EQ(scan_shown::shown("<h3>Password</h3><p>silverlakemorning</p>"), "<h3>Password</h3><p>[password]</p>");
}

TEST(LabelLines, SentencesProseAndCodeUnderALabelStay) {
    check({
        {"Hasło tymczasowe\nzostało wysłane SMS-em do klienta.", "Hasło tymczasowe\nzostało wysłane SMS-em do klienta."},
        {"Hasło\nHasło zmieniamy co 90 dni.", "Hasło\nHasło zmieniamy co 90 dni."},
        {"Password for the vendor portal is below:\nsee the vault entry",
         "Password for the vendor portal is below:\nsee the vault entry"},
        {"Reset hasła\nZrobione", "Reset hasła\nZrobione"},
        {"Zmieniłem hasło, bo wygasło\nDzieki2026", "Zmieniłem hasło, bo wygasło\nDzieki2026"},
        {"def refresh_token(self):\n    return self._client.refresh()", "def refresh_token(self):\n    return self._client.refresh()"},
        {"token = get_token()\nprint2(token)", "token = get_token()\nprint2(token)"},
    });
}

TEST(LabelLines, AValueRunsOnWhereItsLineEndsInsideIt) {
    check({
        // Folded onto an indented line.
        {"X-Api-Key: AbCdEfGhIjKlMnOp2026\n    GhIjKlMnOpQrStUvIndWrap0Tail", "X-Api-Key: [secret: API key]"},
        // The signature of a token on the next line, after its dot.
        {"token: eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkpvaG4gRG9lIn0\n"
         ".SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c",
         "token: [secret]"},
        // A block of lines of one width, whichever marks of its alphabet each line holds.
        {"Token serwisowy:\nG1DvJIyE1bkjCRW1Ma5usUwotRiMenGWt4LJ9l2X\nTvly45X+P0CpSCbJ69TU71BwswV3rLwUXgkdBQt3\n"
         "r30l63oDgomh/NUty2cbzIlih26yyp+Lw37aSox5\nDAtgA7T8cB0mgbHVQXWVESmw2s4KKYbE2G6yG0v9\n"
         "mr39506z7qBRXIWLj4LT/HckTep08qdRXtGnkRCk\nDzięki!",
         "Token serwisowy:\n[secret]\nDzięki!"},
    });
}

TEST(LabelLines, LinesThatDoNotRunOn) {
    check({
        {"X-Request-Id: 3f2b8c1e9d4a4e7b\n    Status: 200 OK", "X-Request-Id: 3f2b8c1e9d4a4e7b\n    Status: 200 OK"},
        {"api_key: AbCdEfGhIjKlMnOp2026\n    for item in items:", "api_key: [secret]\n    for item in items:"},
        {"password: Qx7.Mn4Rt9Lw2026\n.Następnie uruchom ponownie", "password: [password]\n.Następnie uruchom ponownie"},
    });
}

}  // namespace team_secrets_label_lines_test
