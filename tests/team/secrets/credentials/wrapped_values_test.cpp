// A value wrapped over a line break is masked whole: what the scan shows of each text. Lines of
// prose after a value, and a value followed by a word of its own, are never joined to it.
#include "team/secrets/credentials/wrapped_values.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "every_form.h"
#include "team/secrets/scan_shown.h"

namespace team_secrets_wrapped_values_test {

using Cases = std::vector<std::pair<std::string, std::string>>;  // text, shown

void check(const Cases& cases) {
    for (const auto& [text, shown] : cases) EXPECT_EQ(scan_shown::shown(text), shown) << text;
}

TEST(WrappedValues, BothPartsAreOneValue) {
    check({
        // Filled to the width of a mail.
        {"Authorization: Bearer Wrap9AbCdEfGhIjKlMnOpQrStUvWxYzAbCdEfGhIjKlMnOpQrStUvWxYzAbCd\nEfGhIjKlMnOpQrStUvWxYzWrap9Tail\nThanks",
         "Authorization: Bearer [secret: bearer token]\nThanks"},
        // A token whose signature is on the next line.
        {"Token: eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkpvaG4gRG9lIn0.\n"
         "SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c",
         "Token: [secret: JWT]"},
        // A mark that continues it.
        {"<p>Hasło do konta serwisowego (uwaga, długie): WrapPw9Ab-Cd-<br>Ef-Gh2024xTail</p>",
         "<p>Hasło do konta serwisowego (uwaga, długie): [password]</p>"},
        // In a quoted mail, the rest after the quote's marks, and before the closing quote.
        {"> Authorization: Bearer i9bKZSACKhkgFokVMmuEWvki5xqFq6GXoB2sWpqw\n> HHQGecmCz2KseMbTJbQ06QZD\n> w każdym żądaniu.",
         "> Authorization: Bearer [secret: bearer token]\n> w każdym żądaniu."},
        // Alone on its line, and the rest alone on the next.
        {"<p>Klucz API:<br>Xk9pQ2mL7vR4tW8zA3bN6cD1<br>fG5hJ0kS2uY7iO4pE9rT</p>", "<p>Klucz API:<br>[secret]</p>"},
        {"API key:\nXk9pQ2mL7vR4tW8zA3bN6cD1\nfG5hJ0kS2uY7iO4pE9rT", "API key:\n[secret]"},
        {"<pre>Klucz API:\nXk9pQ2mL7vR4tW8zA3bN6cD1\nfG5hJ0kS2uY7iO4pE9rT</pre>", "<pre>Klucz API:\n[secret]</pre>"},
    });
}

TEST(WrappedValues, LinesThatDoNotContinueIt) {
    check({
        {"Hasło: Abc123xyz9Q\nPozdrawiam", "Hasło: [password]\nPozdrawiam"},
        {"API key:\nXk9pQ2mL7vR4tW8zA3bN6cD1\nPlease rotate it after the release2 tomorrow.",
         "API key:\n[secret]\nPlease rotate it after the release2 tomorrow."},
        {"API key:\nXk9pQ2mL7vR4tW8zA3bN6cD1\nRelease2024", "API key:\n[secret]\nRelease2024"},
        {"password: Short9Pw\nv2.3.1 is out", "password: [password]\nv2.3.1 is out"},
        {"msFVE-RecoveryPassword: 574354-169554-674410-699171-535370-214005-713427-151503\n"
         "msFVE-RecoveryGuid: 8e7c4a12-3b5d-4f61-a9c0-2d7e18b4f653",
         "msFVE-RecoveryPassword: [secret: recovery key]\nmsFVE-RecoveryGuid: 8e7c4a12-3b5d-4f61-a9c0-2d7e18b4f653"},
        // A full line's value and the next line's key: two values, each masked in its place.
        {"STRIPE_SECRET_KEY=sk_test_51T2EQ9lmsVKLNV7ix5TiuvKcybDxDbmzvUXQSN5KRr4R8zvLHyeHrGY3MnOejiM\n"
         "STRIPE_WEBHOOK_SECRET=whsec_ySBQCPCQRAQvgFr4v3nlbawt0XvlcbsU",
         "STRIPE_SECRET_KEY=[secret: Stripe key]\nSTRIPE_WEBHOOK_SECRET=[secret: webhook secret]"},
        {"password: Short9Pw-\n\nNext9Paragraph", "password: [password]\n\nNext9Paragraph"},
    });
}

// A label that names a credential or a key, then a block of lines of one width in a token's
// alphabet: the block is one value, whatever the label's note says of how it is written. Lines of
// one width under a label that names no credential (codes, order numbers, checksums) stay.
TEST(WrappedValues, ABlockOfOneWidthUnderItsLabel) {
    every_form::hidden({
        {"Klucz prywatny do podpisu JPK (base64):\nnPMwGmCD4s8ovUnc32X6IZuhVeUd\nugclbdjPv9CpVYX5lFl4PoDj5DXI\n"
         "Bn4OZ6SOzPhpfZSydVO7JvDGLQEu\nDzięki!",
         "Bn4OZ6SOzPhpfZSydVO7JvDGLQEu", "Dzięki!"},
        {"Klucz prywatny do podpisu JPK (base64):\nnPMwGmCD4s8ovUnc32X6IZuhVeUd\nugclbdjPv9CpVYX5lFl4PoDj5DXI",
         "nPMwGmCD4s8ovUnc32X6IZuhVeUd", "JPK (base64):"},
        {"Signing key (ed25519, base64):\nq1Wc8Zp3Lr7Tn5Vb2Xm9Kd4Hs6Jf0Ga1\nQe7Ry2Ui5Op8As3Df6Gh9Jk2Lz5Xc8Vb\nThanks",
         "Qe7Ry2Ui5Op8As3Df6Gh9Jk2Lz5Xc8Vb", "Thanks"},
    });
    every_form::kept({
        "Kody:\nKB4821ZX77QA\nKB4822ZX78QB\nKB4823ZX79QC",
        "Numery zamówień:\nZAM-2026-000123\nZAM-2026-000124\nZAM-2026-000125",
        "SHA256 sums:\n9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\n"
        "60303ae22b998861bce3b28f33eec1be758a213c86c93c076dbe9f558c11c752",
        "Sumy kontrolne (sha256):\n9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\n"
        "60303ae22b998861bce3b28f33eec1be758a213c86c93c076dbe9f558c11c752",
        "Klucz prywatny (base64):\nznajdziesz go w sejfie zespołu",
    });
}

// A label's note in brackets may run longer than the label's own few words; the value under it
// runs on as under any label. A line that names no credential, however long its note, stays.
TEST(WrappedValues, UnderALabelWithALongNote) {
    every_form::hidden({
        {"Klucz API (dwie części, bo tak przyszło w mailu od dostawcy):\nWKDycPQGWeGh3ocpnNXH0lWm\nl1H2gAGBpQjykdOo0LOT0oXv",
         "l1H2gAGBpQjykdOo0LOT0oXv", "(dwie części"},
        {"Hasło do konta serwisowego svc-raporty (długie, uwaga na zawinięcie):\nRt5!kW8pZm3#Qa6vNc2\nLp7Hx4Gd\nDzięki",
         "Lp7Hx4Gd", "Dzięki"},
    });
    every_form::kept({
        "Kody rabatowe (ważne do końca miesiąca, bez limitu na klienta):\nZIMA2026RABAT",
        "Uwagi do wdrożenia (po rozmowie z klientem, do potwierdzenia jutro):\nPrzeniesione",
    });
}

}  // namespace team_secrets_wrapped_values_test
