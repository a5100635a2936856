// The guard's corpus for vendors' formats and writings of code that outside scanners find: tokens
// by their prefixes and shapes (New Relic, Mailgun, WunderGraph, Instagram, a Facebook app,
// Sourcegraph, an NTLM message), a key under a vendor's name or an id's key, an unlabelled storage
// key, a stored MySQL hash, libcurl's password options, a misspelt password compared with a
// literal and short password keys beside an address. The lookalikes: a package's integrity hash,
// words after a prefix, an id in a table, a comparison with no password, a placeholder already in
// brackets. The values are made up; none is a live credential.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

// Feeds the guard's tests with two constexpr tables, one of texts holding a secret and one of
// texts that only resemble them, and two functions that turn each table into a vector. A positive
// row gives a category, the input, the strings that are secret in it, and a fragment with the
// bracketed mask in their place. The secret may be narrower than the mask: the SRC_ACCESS_TOKEN
// row lists the forty hex digits without "sgp_", yet its fragment brackets everything after "=".
// When an input is edited, its secrets and fragment must change with it, since both repeat parts
// of its text.
inline constexpr PositiveRow vendors2_positives_rows[] = {
        {"vendor formats", "<p>newrelic NRBR-7JSNZ0K3QXV1WPN5H9M2B4ZTD</p>", {"NRBR-7JSNZ0K3QXV1WPN5H9M2B4ZTD"},
         "newrelic [⟨*⟩]</p>"},
        {"vendor formats", "<p>mailgun 3f9a0c1d2e4b5a6f7081920a1b2c3d4e-0a1b2c3d-4e5f6a7b</p>",
         {"3f9a0c1d2e4b5a6f7081920a1b2c3d4e-0a1b2c3d-4e5f6a7b"}, "mailgun [⟨*⟩]</p>"},
        {"vendor formats", "<pre>export COSMO_API_KEY=coivf_Jq6wV1cN0oE1wQ3sVf1NcX8vGr5PlB7n</pre>",
         {"coivf_Jq6wV1cN0oE1wQ3sVf1NcX8vGr5PlB7n"}, "COSMO_API_KEY=[⟨*⟩]</pre>"},
        {"vendor formats",
         "<p>ig IGQVJXk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWnXk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWn</p>",
         {"IGQVJXk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWnXk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWn"}, "ig [⟨*⟩]</p>"},
        {"vendor formats", "<p>facebook 123456789012345|Xk2pQ9vL4mZ8rT1wYb6NcH3sJd</p>",
         {"123456789012345|Xk2pQ9vL4mZ8rT1wYb6NcH3sJd"}, "facebook [⟨*⟩]</p>"},
        {"vendor formats", "<pre>TlRMTVNTUAABAAAAB4IIogAAAAAAAAAAAAAAAAAAAAAKAPQ6AAAADw==</pre>",
         {"TlRMTVNTUAABAAAAB4IIogAAAAAAAAAAAAAAAAAAAAAKAPQ6AAAADw=="}, "<pre>[⟨*⟩]</pre>"},
        {"vendor formats", "<pre>sumo:\n  accessId: suXk2pQ9vL4mZ8\n</pre>", {"suXk2pQ9vL4mZ8"}, "accessId: [⟨*⟩]"},
        {"vendor formats", "<pre>cloudflare: \"0123456789abcdef0123456789abcdef01234\"</pre>",
         {"0123456789abcdef0123456789abcdef01234"}, "cloudflare: \"[⟨*⟩]\""},
        {"vendor formats",
         "<p>key Xk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWnXk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWnXk2pQ9==</p>",
         {"Xk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWnXk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWnXk2pQ9=="}, "key [⟨*⟩]</p>"},
        {"code writings",
         "<pre>CREATE USER 'app'@'%' IDENTIFIED WITH mysql_native_password AS '*6BB4837EB74329105EE4568DDA7DC67ED2CA2AD9';</pre>",
         {"6BB4837EB74329105EE4568DDA7DC67ED2CA2AD9"}, "AS '[⟨*⟩]';"},
        {"code writings", "<pre>curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, \"Curl1Proxy2026x\");</pre>", {"Curl1Proxy2026x"},
         "CURLOPT_PROXYPASSWORD, \"[⟨*⟩]\");"},
        {"code writings", "<pre>if passworsd == \"Cmp1Pw2026xq\":</pre>", {"Cmp1Pw2026xq"}, "passworsd == \"[⟨*⟩]\":"},
        {"short keys", "<p>192.168.0.10/pw:Slash1Pw2026x</p>", {"Slash1Pw2026x"}, "/pw:[⟨*⟩]</p>"},
        {"short keys", "<p>Host name:db01/Password:Host1Pw2026x</p>", {"Host1Pw2026x"}, "/Password:[⟨*⟩]</p>"},
        {"short keys", "<p>PasswordForAdmin: Glued2Pw2026x</p>", {"Glued2Pw2026x"}, "PasswordForAdmin: [⟨*⟩]</p>"},
        {"vendor formats", "<p>sourcegraph: 0123456789abcdef0123456789abcdef01234567</p>",
         {"0123456789abcdef0123456789abcdef01234567"}, "sourcegraph: [⟨*⟩]</p>"},
        {"vendor formats", "<pre>SRC_ACCESS_TOKEN=sgp_fedcba9876543210fedcba9876543210fedcba98</pre>",
         {"fedcba9876543210fedcba9876543210fedcba98"}, "SRC_ACCESS_TOKEN=[⟨*⟩]</pre>"},
        {"vendor formats", "<table><tr><td>sumo accessId</td><td>suQ9vL4mZ8rT1w</td></tr></table>", {"suQ9vL4mZ8rT1w"},
         "[⟨*⟩]"},
        {"configuration files",
         "<pre>resource \"aws_db_instance\" \"main\" {\n  username = \"admin\"\n  password = \"zielonyogrod\"\n}</pre>",
         {"zielonyogrod"}, "password = \"[⟨*⟩]\""},
        {"configuration files",
         "<pre>&lt;packageSourceCredentials&gt;\n  &lt;feed&gt;\n    &lt;add key=\"Username\" value=\"ci\" /&gt;\n"
         "    &lt;add key=\"ClearTextPassword\" value=\"slonecznikpole\" /&gt;\n  &lt;/feed&gt;</pre>",
         {"slonecznikpole"}, "value=\"[⟨*⟩]\""},
        {"configuration files",
         "<pre>kind: Secret\ndata:\n\tconfig: c3VwZXJzZWNyZXQxMjM=\n  \thost: ZGIuZXhhbXBsZS5jb20=\n</pre>",
         {"c3VwZXJzZWNyZXQxMjM=", "ZGIuZXhhbXBsZS5jb20="}, "host: [⟨*⟩]"},
};

// These rows carry only a category and a text, with no secret or masked fragment, because nothing
// in them counts as one. Several are near twins of a positive row, so the context decides: the
// string after "sha512-" is the same one that is a secret after "key", and the 32 hex digits in
// the report's file name also begin the mailgun token. Likewise "PasswordPolicy: strict" stands
// against "PasswordForAdmin: Glued2Pw2026x", and fifteen digits between spaced table bars against
// digits joined by a bar to a token. Changing one twin alone loses that contrast.
inline constexpr LookalikeRow vendors2_lookalikes_rows[] = {
        {"vendor formats",
         "<pre>\"integrity\": \"sha512-Xk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWnXk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWnXk2pQ9==\",</pre>"},
        {"vendor formats", "<p>cosmo_config_loader_module_for_all_the_things</p>"},
        {"vendor formats", "<p>| 123456789012345 | name |</p>"},
        {"vendor formats", "<p>cloudflare: ray 0123456789abcdef</p>"},
        {"code writings", "<pre>if passed == \"yes\":</pre>"},
        {"code writings", "<pre>private static final int MAX_TOKEN_REFRESH_RETRY_COUNT_FOR_SERVICE = 5;</pre>"},
        {"short keys", "<p>PasswordPolicy: strict</p>"},
        {"short keys", "<pre>curl --user &lt;user&gt;:[PASSWORD] https://api.example.com</pre>"},
        {"code writings", "<pre>MAX_TOKEN_REFRESH_INTERVAL_SECONDS: int = 3600</pre>"},
        {"code writings", "<p>Dodałem io.jsonwebtoken:jjwt-api:0.11.5 do pom.xml.</p>"},
        {"code writings", "<pre>secretsManagerRegion: eu-central-1\nnum_secrets_rotated: 4</pre>"},
        {"links", "<p>Raport: https://cdn.example.com/files/report-3f9a0c1d2e4b5a6f7081920a1b2c3d4e.pdf</p>"},
        {"links", "<p>Bundle: https://example.com/static/app.5d41402abc4b2a76b9719d911017c592.js</p>"},
        {"links", "<p>https://ci.example.com/job?project=token-service&amp;branch=main</p>"},
};

// Passes the whole array, whose length the compiler takes from its initialiser, so a new row
// reaches the callers with no count to update. The vector is returned by value and built anew on
// each call, so a caller may change or extend its own without touching the table. The function is
// inline because the header may be included by more than one source file.
inline std::vector<Positive> vendors2_positives() { return owned(vendors2_positives_rows); }
// Works as the function above does, for the other row type. The two kinds stay in separate vectors
// of different types, so a text with no secret can't be put among the positives by mistake, where
// a list of secrets and a masked fragment are expected.
inline std::vector<Lookalike> vendors2_lookalikes() { return owned(vendors2_lookalikes_rows); }

}  // namespace guard_corpus
