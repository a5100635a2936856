// The guard's corpus for credentials whose key is written in a way of its own: a password or secret
// key glued to other words, a short key after a host's or a label's slash, C and C-like code (a
// macro, a comparison, libcurl's options), an element whose text stands on a line of its own, and a
// password's hash after the statement that stores it. The lookalikes: names that only hold the
// word in another sense, a slash before a word that is no key, code that names a credential but
// holds none, and a stored account without a hash. The values are made up; none is a live credential.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow key_families_positives_rows[] = {
        // A key glued to other words.
        {"glued keys", "<pre>dbpassword=Gl1Db2026xQw</pre>", {"Gl1Db2026xQw"}, "dbpassword=[⟨*⟩]"},
        {"glued keys", "<p>adminPasswordProd: Gl2Adm2026xQw</p>", {"Gl2Adm2026xQw"}, "adminPasswordProd: [⟨*⟩]"},
        {"glued keys", "<p>PasswordSmtp: Gl3Smtp2026xQw</p>", {"Gl3Smtp2026xQw"}, "PasswordSmtp: [⟨*⟩]"},
        {"glued keys", "<pre>secret-access-key: Gl4AbCdEfGhIjKlMnOpQr2026</pre>", {"Gl4AbCdEfGhIjKlMnOpQr2026"},
         "secret-access-key: [⟨*⟩]"},
        {"glued keys", "<p>Key(ClientSecret): Gl5AbCdEfGhIjKlMnOp2026</p>", {"Gl5AbCdEfGhIjKlMnOp2026"},
         "Key(ClientSecret): [⟨*⟩]"},
        // A short key after a slash.
        {"slashed keys", "<p>Router 10.0.0.5/pw:Sl1Rt2026xQw</p>", {"Sl1Rt2026xQw"}, "10.0.0.5/pw:[⟨*⟩]"},
        {"slashed keys", "<p>Panel 10.0.0.9 (ID/PW: admin/Sl2Pn2026xQw)</p>", {"Sl2Pn2026xQw"}, "(ID/PW: admin/[⟨*⟩])"},
        {"slashed keys", "<pre>sync.exe -pw:Sl3Sy2026xQw -dir D:\\in</pre>", {"Sl3Sy2026xQw"}, "-pw:[⟨*⟩] -dir"},
        {"slashed keys", "<p>Host name: srv01/Password: Sl4Srv2026xQw</p>", {"Sl4Srv2026xQw"}, "srv01/Password: [⟨*⟩]"},
        // C and C-like code.
        {"code keys", "<pre>#define DB_PASSWORD \"Cc1Def2026xQw\"</pre>", {"Cc1Def2026xQw"}, "DB_PASSWORD \"[⟨*⟩]\""},
        {"code keys", "<pre>#define password \"Cc2Def2026xQw\"</pre>", {"Cc2Def2026xQw"}, "password \"[⟨*⟩]\""},
        {"code keys", "<pre>if (passworsd == \"Cc3Cmp2026xQw\") {</pre>", {"Cc3Cmp2026xQw"}, "passworsd == \"[⟨*⟩]\")"},
        {"code keys", "<pre>if password == \"Cc4Cmp2026xQw\":</pre>", {"Cc4Cmp2026xQw"}, "password == \"[⟨*⟩]\":"},
        {"code keys", "<pre>curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, \"Cc5Prx2026xQw\");</pre>", {"Cc5Prx2026xQw"},
         "CURLOPT_PROXYPASSWORD, \"[⟨*⟩]\");"},
        {"code keys", "<pre>curl_easy_setopt(h, CURLOPT_XOAUTH2_BEARER, \"Cc6BrAbCdEfGhIjKlMn2026\");</pre>",
         {"Cc6BrAbCdEfGhIjKlMn2026"}, "CURLOPT_XOAUTH2_BEARER, \"[⟨*⟩]\");"},
        {"code keys", "<pre>curl_easy_setopt(h, CURLOPT_USERPWD, \"admin:Cc7Usr2026xQw\");</pre>", {"Cc7Usr2026xQw"},
         "\"admin:[⟨*⟩]\");"},
        // An element's text on a line of its own.
        {"element lines", "<pre>&lt;token&gt;\n  El1TkAbCdEfGhIjKlMnOp2026\n&lt;/token&gt;</pre>", {"El1TkAbCdEfGhIjKlMnOp2026"},
         "\n  [⟨*⟩]\n&lt;/token&gt;"},
        {"element lines", "<pre>&lt;password&gt;\n    \"El2Pw2026xQw\"\n&lt;/password&gt;</pre>", {"El2Pw2026xQw"},
         "\"[⟨*⟩]\"\n&lt;/password&gt;"},
        {"element lines", "<p>&lt;password&gt;El3Pw2026xQw&lt;/password&gt;</p>", {"El3Pw2026xQw"},
         "&lt;password&gt;[⟨*⟩]&lt;/password&gt;"},
        // A password's hash where an account is stored.
        {"stored hashes",
         "<pre>CREATE USER 'app'@'%' IDENTIFIED WITH mysql_native_password AS '*6C8989366EAF75BB670AD8EA7A7FC1176A95CEF4';</pre>",
         {"6C8989366EAF75BB670AD8EA7A7FC1176A95CEF4"}, "AS '[⟨*⟩]';"},
        {"stored hashes", "<p>GRANT ALL ON crm.* TO 'crm'@'%' IDENTIFIED BY PASSWORD '*2470C0C06DEE42FD1618BB99005ADCA2EC9D1E19';</p>",
         {"2470C0C06DEE42FD1618BB99005ADCA2EC9D1E19"}, "PASSWORD '[⟨*⟩]';"},
};

inline constexpr LookalikeRow key_families_lookalikes_rows[] = {
        {"glued keys", "<pre>passwordless: true</pre>"},
        {"glued keys", "<pre>password_min_length: 12</pre>"},
        {"glued keys", "<pre>secretsManagerRegion: eu-west-1</pre>"},
        {"glued keys", "<pre>resetPasswordUrl: /reset</pre>"},
        {"slashed keys", "<p>Kopie na 10.0.0.5/backup: gotowe</p>"},
        {"slashed keys", "<p>Zmiana w panelu: admin/password przestało działać, klient może się logować.</p>"},
        {"code keys", "<pre>#define PASSWORD_MAX_LEN 64</pre>"},
        {"code keys", "<pre>if (password == \"\") {</pre>"},
        {"code keys", "<pre>if (password == null) return;</pre>"},
        {"code keys", "<pre>curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, proxy_pw);</pre>"},
        {"element lines", "<pre>&lt;token&gt;\n  ${API_TOKEN}\n&lt;/token&gt;</pre>"},
        {"element lines", "<pre>&lt;password&gt;\n  &lt;!-- set in the vault --&gt;\n&lt;/password&gt;</pre>"},
        {"stored hashes", "<pre>CREATE USER 'app'@'localhost' IDENTIFIED WITH auth_socket;</pre>"},
};

inline std::vector<Positive> key_families_positives() { return owned(key_families_positives_rows); }
inline std::vector<Lookalike> key_families_lookalikes() { return owned(key_families_lookalikes_rows); }

}  // namespace guard_corpus
