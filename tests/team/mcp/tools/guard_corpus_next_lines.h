// The guard's corpus for values on the line after their label, and values whose line ends inside
// them: a label with no colon, a label that says the value is below, a label with a note in
// brackets and the value indented under it, a heading over its value; a header's value folded onto
// an indented line, a JSON Web Token whose signature starts the next line with its dot, a token laid
// as a block of lines of one width. And what only looks like them: a sentence, prose under a
// heading, a line of code or a header's next line under a label. Beside them, values set apart from
// their names in other ways: a password in brackets inside quotes, an INSERT's item under a
// password's column, an option's next item in a program's argument list.
// The values are made up in the published shapes; none is a live credential.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow next_lines_positives_rows[] = {
        // The value on the line under its label.
        {"next lines", "Hasło tymczasowe\nTmpNext0Pw2026x", {"TmpNext0Pw2026x"}, "[password]"},
        {"next lines", "Password for the vendor portal is below:\nBelow0Pw2026x", {"Below0Pw2026x"}, "[password]"},
        {"next lines", "API key (produkcja):\n    ApiNext0KeyAbCdEfGh2026x", {"ApiNext0KeyAbCdEfGh2026x"}, "[secret⟨*⟩]"},
        {"next lines", "<h3>Hasło</h3>\n<p>H3Has0Pw2026x</p>", {"H3Has0Pw2026x"}, "[password]"},
        {"next lines", "Dane do logowania na serwer FTP\nlogin: sklep\n\nHasło do panelu\nPanel0Pw2026xQ", {"Panel0Pw2026xQ"},
         "[password]"},
        // A value whose line ends inside it.
        {"next lines", "X-Api-Key: AbCdEfGhIjKlMnOp2026\n    GhIjKlMnOpQrStUvIndWrap0Tail",
         {"AbCdEfGhIjKlMnOp2026", "IndWrap0Tail"}, "X-Api-Key: [secret⟨*⟩]"},
        {"next lines",
         "token: eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkpvaG4gRG9lIiwiaWF0IjoxNTE2MjM5MDIyfQ\n"
         ".SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c",
         {"eyJzdWIiOiIxMjM0NTY3ODkw", "SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c"}, "token: [secret⟨*⟩]"},
        {"next lines",
         "Token serwisowy:\nG1DvJIyE1bkjCRW1Ma5usUwotRiMenGWt4LJ9l2X\nTvly45X+P0CpSCbJ69TU71BwswV3rLwUXgkdBQt3\n"
         "r30l63oDgomh/NUty2cbzIlih26yyp+Lw37aSox5\nDAtgA7T8cB0mgbHVQXWVESmw2s4KKYbE2G6yG0v9\n"
         "mr39506z7qBRXIWLj4LT/HckTep08qdRXtGnkRCk",
         {"G1DvJIyE1bkj", "Tvly45X", "r30l63oDgomh", "DAtgA7T8cB0m", "mr39506z7qBR", "HckTep08qdRXtGnkRCk"}, "[secret⟨*⟩]"},
        // A password of letters alone under a label that spells the word out.
        {"next lines", "Hasło do skrzynki biura\nsosnowyzagajnik", {"sosnowyzagajnik"}, "[password]"},
        {"next lines", "<h3>Password</h3>\n<p>silverlakemorning</p>", {"silverlakemorning"}, "[password]"},
        // A value beside its name elsewhere than on the next line: a password in brackets inside
        // quotes, the item under a password's column, and an option's next item in a program's list.
        {"next lines", "curl -u \"deploy:[Xk4!mQ9z]\" https://api.example.com/v1/items", {"Xk4!mQ9z"}, "[credentials]"},
        {"next lines", "INSERT INTO ftp_accounts (host, login, password) VALUES ('ftp.example.pl', 'sklep24', 'Jezynowy');",
         {"Jezynowy"}, "[password]"},
        {"next lines", "cmd := exec.Command(\"mysqldump\", \"-u\", \"report\", \"-p\", \"Qm7tRw2XkPz9LbNc\", \"shop\")",
         {"Qm7tRw2XkPz9LbNc"}, "[password]"},
};

inline constexpr LookalikeRow next_lines_lookalikes_rows[] = {
        // A sentence, prose or a word of the language under a label.
        {"next lines", "Hasło tymczasowe\nzostało wysłane SMS-em do klienta."},
        {"next lines", "<h3>Hasło</h3>\n<p>Hasło zmieniamy co 90 dni, zgodnie z polityką firmy.</p>"},
        {"next lines", "Password for the vendor portal is below:\nsee the vault entry"},
        {"next lines", "Reset hasła\nZrobione"},
        {"next lines", "Token API\nWygenerujesz go w panelu administracyjnym."},
        // A line of code, indented under the line before it.
        {"next lines", "def refresh_token(self):\n    return self._client.refresh()"},
        {"next lines", "Token:\n    curl -H \"Authorization: Bearer $TOKEN\" https://api.example.com/v1/me"},
        {"next lines", "X-Request-Id: 3f2b8c1e9d4a4e7b\n    Status: 200 OK"},
        {"next lines", "Konfiguracja: AbcDef2026Config\n    retries: 3"},
        // A state, a reply or a sentence under a password's label; stand-ins and a database's name.
        {"next lines", "Hasło\nzmienione"},
        {"next lines", "<h3>Hasło</h3><p>Reset przez panel.</p>"},
        {"next lines", "Hasło do wifi dla gości\nPozdrawiam"},
        {"next lines", "Password policy\nStrict"},
        {"next lines", "curl -u \"admin:[PASSWORD]\" https://api.example.com/v1/items"},
        {"next lines", "INSERT INTO ftp_accounts (host, login, password) VALUES (?, ?, ?);"},
        {"next lines", "cmd := exec.Command(\"mysqldump\", \"-u\", \"report\", \"-p\", \"shop\")"},
};

inline std::vector<Positive> next_lines_positives() { return owned(next_lines_positives_rows); }
inline std::vector<Lookalike> next_lines_lookalikes() { return owned(next_lines_lookalikes_rows); }

}  // namespace guard_corpus
