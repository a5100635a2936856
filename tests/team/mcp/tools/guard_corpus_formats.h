// The guard's corpus for writings that carry a credential away from its label or in a frame of
// their own: the new password in the sentence after a change is announced, YAML's block scalars,
// keystores in base64 without a PEM frame, a vault's password handed to a file or a pipe by
// "echo", and vendors' formats (JSON Web Keys' private members, Atlassian's tokens, WeChat's app
// secret, Salesforce's session ids and auth URLs, NTLM hashes). And what is written the same way
// and holds nothing: a change announced without the password, a block scalar of a plain key,
// certificates and public keys in base64, "echo" of a message, an API path after a key's label.
// The values are made up in the published shapes; none is a live credential.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow written_formats_positives_rows[] = {
        // A token's owner named at length before its label's colon.
        {"token after its owner", "<p>Token API dla klienta Nowak i Syn sp. z o.o.: 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08</p>",
         {"9f86d081", "b0f00a08"}, "o.o.: [secret]"},
        // A second factor's integration: its secret key under the short name its makers give it.
        {"duo secret key", "<pre>[duo]\nikey = DIWJ8X6AEYOR5OMC6TQ1\nskey = Zr8kQ2mPx7LwN4vB9cT1yH6uE3sD5fG0aJ2kL8qW</pre>",
         {"Zr8kQ2mPx7LwN4vB"}, "skey = [secret]"},
        // A second factor's seed after its label.
        {"second factor seed", "<p>TOTP secret: JBSWY3DPEHPK3PXPJBSWY3DP</p>", {"JBSWY3DPEHPK3PXP"}, "secret: [secret: TOTP seed]"},
        {"second factor seed", "<p>MFA seed - GEZDGNBVGY3TQOJQGEZDGNBV</p>", {"GEZDGNBVGY3TQOJQ"}, "seed - [secret: TOTP seed]"},
        // A key's name and its quoted value joined by a dash, one pair a line.
        {"dash-joined key", "<pre>hasło - \"Qw7ErTy2UiOp\"</pre>", {"Qw7ErTy2UiOp"}, "hasło - \"[secret]\""},
        {"dash-joined key", "<pre>key - 'pQ7vR2sT9wX4yZ1a'\ntoken - 'Hk3mN8bV5cX2zL7q0W4e'</pre>", {"pQ7vR2sT9wX4yZ1a", "Hk3mN8bV5cX2zL7q0W4e"},
         "token - '[secret]'"},
        // The new password in the sentence after the password's word.
        {"changed password", "Hasło zmienione. Aktualne: Xk9#mPq2!", {"Xk9#mPq2"}, "Aktualne: [password]"},
        {"changed password", "Password was reset. New one: Tr0ub4dor&amp;3", {"Tr0ub4dor"}, "New one: [password]"},
        {"changed password", "Zmieniłem hasło, nowe to: Lato2024!xq", {"Lato2024"}, "nowe to: [password]"},
        {"changed password", "<p>Reset hasła wykonany. Tymczasowe: Tmp-4821-qq, zmień po zalogowaniu.</p>", {"Tmp-4821-qq"},
         "Tymczasowe: [password], zmień"},
        {"changed password", "Your password has been changed. The current one is Winter2025x", {"Winter2025x"},
         "current one is [password]"},
        // Every line of a YAML block scalar under a credential's key.
        {"block scalar", "<pre>db:\n  password: |\n    Xk9mPq2Lw7\n    zzTop99qq\n  user: admin</pre>", {"Xk9mPq2Lw7", "zzTop99qq"},
         "password: |\n    [password]\n  user: admin"},
        {"block scalar", "<pre>client_secret: >-\n  s3cr3tPartOne\n  s3cr3tPartTwo\nport: 8080</pre>", {"s3cr3tPartOne", "s3cr3tPartTwo"},
         "\nport: 8080"},
        {"block scalar", "<pre>api_token: |-\n    glx7Qm2Zr9Wk4Tb8Vn\nurl: https://api.firma.pl</pre>", {"glx7Qm2Zr9Wk4Tb8Vn"},
         "url: https://api.firma.pl"},
        {"block scalar", "db: password: | Xk9mPq2Lw7 zzTop99qq user: admin", {"Xk9mPq2Lw7", "zzTop99qq"}, "| [password] user: admin"},
        {"block scalar", "<pre>password: &amp;dbpass Ih0HFdOq7x\nPOSTGRES_PASSWORD: *dbpass</pre>", {"Ih0HFdOq7x"},
         "POSTGRES_PASSWORD: *dbpass"},
        // A keystore or a private key in base64 without a PEM frame, whole, over every line.
        {"keystore", "<pre>MIIKcQIBAzCCCjcGCSqGSIb3DQEHAaCCCigEggokMIIKIDCCBXcGCSqGSIb3DQEHBqCCBWgw\n"
                     "ggVkAgEAMIIFXQYJKoZIhvcNAQcBMBwGCiqGSIb3DQEMAQYwDgQIq7mAmTA0N3ACAggAgIIFML\n"
                     "k9Zr4TqWm2Lx8VbN3cJ7yHd0Fs6Gp1Ue5Ro==\n</pre><p>hasło do niego w sejfie</p>",
         {"MIIKcQIBAzCC", "ggVkAgEAMIIF", "k9Zr4TqWm2Lx"}, "<p>hasło do niego w sejfie</p>"},
        {"keystore", "KEYSTORE_B64=MIIJqQIBAzCCCW8GCSqGSIb3DQEHAaCCCWAEgglcMIIJWDCCBA8GCSqGSIb3DQEHBqCCBAAwggP8AgEAMIID9QYJ",
         {"MIIJqQIBAzCC", "MIID9QYJ"}, "KEYSTORE_B64=[secret"},
        {"keystore", "klucz w base64: MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQC7aFDrBz9vFqU4yB0x2Yk1Qw", {"MIIEvQIBADAN", "BAQC7aFDr"},
         "base64: [secret"},
        // A vault's password handed over by echo.
        {"vault password", "<pre>echo 'VaultPass123' &gt; ~/.vault_pass\nansible-playbook site.yml</pre>", {"VaultPass123"},
         "ansible-playbook site.yml"},
        {"vault password", "echo \"Vlt2024xyz\" | ansible-vault encrypt_string --stdin-name db_pass", {"Vlt2024xyz"},
         "| ansible-vault encrypt_string"},
        {"vault password", "ansible-playbook site.yml --vault-password-file &lt;(echo Sup3rVault9)", {"Sup3rVault9"},
         "--vault-password-file &lt;(echo [password])"},
        // Vendors' formats.
        {"vendor formats", R"({"kty":"EC","crv":"P-256","x":"f83OJ3D2xF1Bg8vub9tLe1gHMzV76e8Tus9uPHvRVEU","d":"jpsQnnGQmL-YBIffH1136cspYG6-0iY7X1fCE9-E9LI"})",
         {"jpsQnnGQmL"}, R"("d":"[secret: private key]")"},
        {"vendor formats", "Jira PAT: NjEyMzQ1Njc4OTAxOqVNyhglMLsdbRMs3tYjey7ZHj9y", {"NjEyMzQ1Njc4OTAx"}, "PAT: [secret"},
        {"vendor formats", "Confluence personal access token = MDM0MjM5NDc2MDgyOh/LGXEXRJTWSTydXDRgvjEgHmn+", {"MDM0MjM5NDc2MDgy"},
         "token = [secret"},
        {"vendor formats", "https://firma.atlassian.net/rest?token=ATATT3xFfGF0T4pHuYJgK3Lm9QwErTyUiOpAsDfGhJkLzXcVbNm12345%3D0ABCD1234",
         {"ATATT3xFfGF0", "ABCD1234"}, "token=[secret"},
        {"vendor formats", "wx1a2b3c4d5e6f7a8b 0a1b2c3d4e5f60718293a4b5c6d7e8f9 (mini program)", {"0a1b2c3d4e5f6071"},
         " (mini program)"},
        {"vendor formats", "Salesforce consumer key: 3MVG9A2kN3Bn17hs8MIaQx1voVGy8.EGbQkZGQwWqh7nKq4ZcP6kdp5YqvYzw3lrO1tZ", {"3MVG9A2kN3Bn"},
         "key: [secret"},
        {"vendor formats", "sfdx auth: force://PlatformCLI::5Aep861KIwKdekr9Ul0fyVgMJRnRkJuiOtq0gxzZ7oVJB8sTd@acme.my.salesforce.com",
         {"5Aep861KIwKd"}, "@acme.my.salesforce.com"},
        {"vendor formats", "sid 00D5g000004ABCD!AQ0AQH0oVbZxYb8nQz0CQ3Fh7K0lQ2vQ6u_J2.F7FjH8hLqXbUYQ3wX9rFh8k0KzR2", {"AQ0AQH0oVbZx"}, "sid [secret"},
        {"vendor formats", "<pre>jan:1001:aad3b435b51404eeaad3b435b51404ee:8846f7eaee8fb117ad06bdd830b7586c:::</pre>",
         {"8846f7eaee8fb117"}, "<pre>jan:1001:[secret"},
        {"vendor formats", "NTLM hash: 8846f7eaee8fb117ad06bdd830b7586c", {"8846f7eaee8fb117"}, "NTLM hash: [secret"},
        // A key's label with its value further on: a real key stays masked.
        {"key label", "klucz w nagłówku, wartość: q8Xk2LmP9wZr7TnB4vYs", {"q8Xk2LmP9wZr"}, "wartość: [secret"},
};

inline constexpr LookalikeRow written_formats_lookalikes_rows[] = {
        // A checksum after a token's word, on a line of its own label.
        {"token after its owner", "<p>Token wygasł.</p><p>Suma SHA-256 paczki: 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08</p>"},
        // The secret key named but not given.
        {"duo secret key", "<pre>skey = ${DUO_SKEY}</pre>"},
        // A second factor's setting named in capitals.
        {"second factor seed", "<p>TOTP key - WYMAGANEDLAADMINOW dla kont serwisowych.</p>"},
        // A dash before a quoted name of a setting, or a version.
        {"dash-joined key", "Ustawienie token - 'SessionTimeout', klucz - 'release-2024-11'."},
        // A change announced, with no password after it.
        {"changed password", "Hasło zmienione. Aktualne: w zakładce Ustawienia."},
        {"changed password", "Password was reset. New one is on its way by e-mail."},
        {"changed password", "Zmieniłem hasło, nowe to samo co w zeszłym tygodniu?"},
        {"changed password", "Password policy updated. Current: 90 days."},
        // Block scalars of keys that hold no credential.
        {"block scalar", "<pre>description: |\n    Serwis płatności\n    wersja 2\nport: 8080</pre>"},
        {"block scalar", "<pre>password_policy: &gt;-\n  Minimum 12 znaków\n  i jedna cyfra</pre>"},
        {"block scalar", "| password: | hasło użytkownika (wymagane) |"},
        // Certificates and public keys in base64, and words in capitals.
        {"keystore", "<pre>MIIDdzCCAl+gAwIBAgIEAgAAuTANBgkqhkiG9w0BAQUFADBaMQswCQYDVQQGEwJJRTESMBAGA1UE\n"
                     "ChMJQmFsdGltb3JlMRMwEQYDVQQLEwpDeWJlclRydXN0MSIwIAYDVQQDExlCYWx0aW1vcmUgQ3li</pre>"},
        {"keystore", "Klucz publiczny: MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAu1SU1LfVLPHCozMxH2Mo4lgOEePzNm0tRgeLezV6ffAt0gunVTLw7onLRnrq0"},
        {"keystore", "MIIIIIIIIII to nie klucz, tylko nazwa modelu."},
        // Echo of a message, not of a vault's password.
        {"vault password", "<pre>echo 'Deploy finished' &gt; deploy.log</pre>"},
        {"vault password", "echo \"$VAULT_PASS\" &gt; ~/.vault_pass"},
        // Formats' lookalikes: a WeChat id alone, a hash named as such, a session id's prefix alone.
        {"vendor formats", "App id wx1a2b3c4d5e6f7a8b, wersja 3.2"},
        {"vendor formats", "MD5 pliku: 8846f7eaee8fb117ad06bdd830b7586c"},
        {"vendor formats", "Org id 00D5g000004ABCD, instancja EU45."},
        // An API path after a key's label.
        {"key label", "klucz w nagłówku, wartość: /api/v2/orders"},
        {"key label", "<p>Podaj klucz i wartość: /api/v2/orders?status=new</p>"},
        {"key label", "<p>klucz nagłówka X-Api-Key, wartość: api/v2/orders?status=new&amp;page=2</p>"},
};

inline std::vector<Positive> written_formats_positives() { return owned(written_formats_positives_rows); }
inline std::vector<Lookalike> written_formats_lookalikes() { return owned(written_formats_lookalikes_rows); }

}  // namespace guard_corpus
