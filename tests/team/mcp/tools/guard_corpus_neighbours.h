// The guard's corpus for credentials whose name and value stand apart: an option and its value as
// two items of an argument list, a command that prints a stored secret and its output on the next
// line, a name in one field and the value in a sibling field, a column or the next cell, and a
// value wrapped over two lines; and the text that only looks like them: a non-secret option's
// value, a command that prints no secret, a sibling field under a name that is no credential's, a
// value followed by a line of prose. Laid as the cache holds them: blocks, paragraphs with line
// breaks, lists, and one line as a subject holds it.
// The values are made up; none is a live credential.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow neighbours_positives_rows[] = {
        // An option and its value as two items of one list.
        {"list items", R"(<pre>    healthcheck:
      test: ["CMD", "mysqladmin", "ping", "-h", "localhost", "-uroot", "-pHealth9Pw2024x"]</pre>)",
         {"Health9Pw2024x"}, R"("-p[⟨*⟩]"])"},
        {"list items", R"(<pre>    command: ["redis-server", "--appendonly", "yes", "--requirepass", "Redis9Arr2024x"]</pre>)",
         {"Redis9Arr2024x"}, R"("--requirepass", "[⟨*⟩]"])"},
        {"list items", R"(args: ["--user", "admin", "--password", "ArgArr9Pw2024x"])", {"ArgArr9Pw2024x"},
         R"("--password", "[⟨*⟩]"])"},
        {"list items", "<pre>        args:\n          - --db-user\n          - app\n          - --db-password\n          - K8sList9Pw2024x</pre>",
         {"K8sList9Pw2024x"}, "- --db-password\n          - [⟨*⟩]"},
        {"list items", R"(<p>W Dockerfile:<br>CMD ["java", "-jar", "app.jar", "--spring.datasource.password", "DockCmd9Pw2024x"]</p>)",
         {"DockCmd9Pw2024x"}, R"(password", "[⟨*⟩]"])"},
        {"list items", R"(<pre>subprocess.run(["sshpass", "-p", "PySsh9Pw2024x", "ssh", "deploy@10.0.0.5"])</pre>)",
         {"PySsh9Pw2024x"}, R"("-p", "[⟨*⟩]")"},
        {"list items", R"(<p><code>new ProcessBuilder("psql", "-h", "db", "-U", "app", "-W", "PbPsql9Pw2024x");</code></p>)",
         {"PbPsql9Pw2024x"}, R"("-W", "[⟨*⟩]")"},
        {"list items", "<ul><li>args:</li><li>- --api-token</li><li>- tkn9AbCdEfGh2024xYz</li></ul>", {"tkn9AbCdEfGh2024xYz"},
         "<li>- [⟨*⟩]</li>"},
        // A command that prints a stored secret, and its output.
        {"printed secrets", "<pre>$ kubectl get secret db -o jsonpath='{.data.password}' | base64 -d\nK8sDec9Pw2024x</pre>",
         {"K8sDec9Pw2024x"}, "base64 -d\n[⟨*⟩]"},
        {"printed secrets", "<pre>$ gcloud secrets versions access latest --secret=db-password\nGcp9Sec2024x\n$ </pre>",
         {"Gcp9Sec2024x"}, "--secret=db-password\n[⟨*⟩]"},
        {"printed secrets", "<p>$ op read \"op://Prod/db/password\"<br>OpRead9Pw2024x</p>", {"OpRead9Pw2024x"}, "<br>[⟨*⟩]</p>"},
        {"printed secrets", "<pre>$ heroku config:get DATABASE_PASSWORD -a shop\nHeroku9Pw2024x</pre>", {"Heroku9Pw2024x"},
         "-a shop\n[⟨*⟩]"},
        {"printed secrets", "<p>Wyciągnąłem z sejfu:</p><pre>$ pass show prod/db\nPassShow9Pw2024x</pre>", {"PassShow9Pw2024x"},
         "prod/db\n[⟨*⟩]"},
        {"printed secrets", "<pre>% security find-generic-password -wa shop-db\nSec9Find2024x</pre>", {"Sec9Find2024x"},
         "shop-db\n[⟨*⟩]"},
        {"printed secrets",
         "<pre>C:\\&gt; netsh wlan show profile name=\"Biuro\" key=clear\n\nProfile Biuro on interface Wi-Fi:\n"
         "    Authentication         : WPA2-Personal\n    Key Content            : Netsh9Key2024x\n</pre>",
         {"Netsh9Key2024x"}, "Key Content            : [⟨*⟩]"},
        // A name in one field, its value in a sibling field, a column or the next cell.
        {"sibling fields", R"(<pre>[{"Key": "DB_PASSWORD", "Value": "Ssm9Pw2024x"}]</pre>)", {"Ssm9Pw2024x"},
         R"("Value": "[⟨*⟩]")"},
        {"sibling fields",
         "<pre>{\n    \"Parameter\": {\n        \"Name\": \"/prod/shop/db_password\",\n        \"Type\": \"SecureString\",\n"
         "        \"Value\": \"SsmGet9Pw2024x\",\n        \"Version\": 3\n    }\n}</pre>",
         {"SsmGet9Pw2024x"}, "\"Value\": \"[⟨*⟩]\""},
        {"sibling fields", "<p>aws ssm put-parameter --name /prod/shop/db_password --value SsmPut9Pw2024x --type SecureString</p>",
         {"SsmPut9Pw2024x"}, "--value [⟨*⟩] --type"},
        {"sibling fields", "<pre>UPDATE settings SET value = 'Smtp9Pw2024x' WHERE name = 'smtp_password';</pre>", {"Smtp9Pw2024x"},
         "value = '[⟨*⟩]' WHERE"},
        {"sibling fields",
         "<pre>     name      |        value\n---------------+---------------------\n smtp_host     | smtp.example.com\n"
         " smtp_password | SmtpPsql9Pw2024x\n api_token     | Tok9PsqlAbCdEf2024x\n(3 rows)</pre>",
         {"SmtpPsql9Pw2024x", "Tok9PsqlAbCdEf2024x"}, "smtp_password | [⟨*⟩]"},
        {"sibling fields",
         "<pre>$ terraform output -json\n{\n  \"db_password\": {\n    \"sensitive\": true,\n    \"type\": \"string\",\n"
         "    \"value\": \"TfOut9Pw2024x\"\n  }\n}</pre>",
         {"TfOut9Pw2024x"}, "\"value\": \"[⟨*⟩]\""},
        {"sibling fields",
         "<pre>COPY public.users (id, login, password, email) FROM stdin;\n1\tadmin\tDump9Pw2024x\tadmin@example.com\n"
         "2\tjan\tDump9Pw2025y\tjan@example.com\n\\.</pre>",
         {"Dump9Pw2024x", "Dump9Pw2025y"}, "admin\t[⟨*⟩]\t"},
        {"sibling fields", "<pre>&lt;entry&gt;&lt;string&gt;smtp.password&lt;/string&gt;&lt;string&gt;XStream9Pw2024x&lt;/string&gt;&lt;/entry&gt;</pre>",
         {"XStream9Pw2024x"}, "smtp.password&lt;/string&gt;&lt;string&gt;[⟨*⟩]&lt;/string&gt;"},
        // A value wrapped over two lines.
        {"wrapped values",
         "<pre>Authorization: Bearer Wrap9AbCdEfGhIjKlMnOpQrStUvWxYzAbCdEfGhIjKlMnOpQrStUvWxYzAbCd\n"
         "EfGhIjKlMnOpQrStUvWxYzWrap9Tail\n</pre>",
         {"Wrap9AbCd", "Wrap9Tail", "EfGhIjKlMnOpQrStUvWxYzWrap"}, "Bearer [⟨*⟩]"},
        {"wrapped values",
         "<p>Token: eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkpvaG4gRG9lIn0.<br>"
         "SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c</p>",
         {"eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkpvaG4gRG9lIn0", "SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c"}, "Token: [⟨*⟩]"},
        {"wrapped values", "<p>Hasło do konta serwisowego (uwaga, długie): WrapPw9Ab-Cd-<br>Ef-Gh2024xTail</p>",
         {"WrapPw9Ab", "Ef-Gh2024xTail"}, "długie): [⟨*⟩]"},
        {"wrapped values", "<pre>Klucz API:\nXk9pQ2mL7vR4tW8zA3bN6cD1\nfG5hJ0kS2uY7iO4pE9rT</pre>",
         {"Xk9pQ2mL7vR4tW8zA3bN6cD1", "fG5hJ0kS2uY7iO4pE9rT"}, "Klucz API:\n[⟨*⟩]"},
};

inline constexpr LookalikeRow neighbours_lookalikes_rows[] = {
        // A non-secret option's value, an option listed without one, a port.
        {"list items", R"(<pre>    command: ["redis-server", "--appendonly", "yes", "--maxmemory", "Mem9Big2024x"]</pre>)"},
        {"list items", R"(<pre>args: ["--password-file", "/run/secrets/db", "--user", "admin"]</pre>)"},
        {"list items", R"(<pre>args: ["--password", "${DB_PASSWORD}"]</pre>)"},
        {"list items", R"(<p><code>["docker", "run", "-p", "8080:80", "nginx"]</code></p>)"},
        {"list items", "<ul><li>- --password</li><li>- --token</li><li>- --verbose</li></ul>"},
        // A command that prints no secret, and a secret-printing command followed by prose.
        {"printed secrets", "<pre>$ kubectl get secret db\nNAME   TYPE     DATA   AGE\ndb     Opaque   2      12d</pre>"},
        {"printed secrets", "<pre>$ heroku config:get WEB_CONCURRENCY\nConcurrency2024x</pre>"},
        {"printed secrets", "<p>$ pass show prod/db<br>Error: prod/db is not in the password store.</p>"},
        {"printed secrets", "<p>Run op read to print it, then<br>Restart2024x the service.</p>"},
        {"printed secrets", "<pre>$ gcloud secrets list\nNAME         CREATED\ndb-password  2024-05-01</pre>"},
        // Sibling fields whose name is no credential's.
        {"sibling fields", R"(<pre>[{"Key": "DB_HOST", "Value": "db9Host2024x.internal"}]</pre>)"},
        {"sibling fields", R"(<pre>{"Name": "/prod/shop/password_min_length", "Value": "Len9Rule2024"}</pre>)"},
        {"sibling fields", "<pre>UPDATE settings SET value = 'smtp9.example.com' WHERE name = 'smtp_host';</pre>"},
        {"sibling fields", "<pre>| field    | type   | required |\n|----------|--------|----------|\n| password | string | yes      |\n| retries  | 3      | no       |</pre>"},
        {"sibling fields", "<pre>| test    | pass | 120 |\n| deploy  | fail | 3   |</pre>"},
        {"sibling fields", "<pre>COPY public.users (id, login, email) FROM stdin;\n1\tadmin\tAdm9Mail2024x\n\\.</pre>"},
        {"sibling fields", "<pre>&lt;entry&gt;&lt;string&gt;smtp.host&lt;/string&gt;&lt;string&gt;smtp9.example.com&lt;/string&gt;&lt;/entry&gt;</pre>"},
        // Lines of prose after a line that ends in a long word.
        {"wrapped values", "<p>We moved the service to the new cluster yesterday and the deployment is now called<br>"
                           "Billing2024Q3 in the dashboard.</p>"},
        {"wrapped values", "<pre>commit 9f8e7d6c5b4a39281706f5e4d3c2b1a0f9e8d7c6\nMerge: 1a2b3c4 5d6e7f8</pre>"},
        {"wrapped values", "<p>Numer zamówienia ZAM-2024-000123-<br>PL dotyczy dostawy.</p>"},
};

inline std::vector<Positive> neighbours_positives() { return owned(neighbours_positives_rows); }
inline std::vector<Lookalike> neighbours_lookalikes() { return owned(neighbours_lookalikes_rows); }

}  // namespace guard_corpus
