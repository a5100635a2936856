// The guard's corpus for credentials found by what their name says where the name and the value
// stand apart: a command line whose words name a secret and its output on the next line, a name
// and its value in sibling fields of SQL, HCL, XML and a table of cookies, a password passed in an
// argument list of any language, accounts one to a list item under their label, and the families
// beside those read before (another service's key header, a daemon's community, a gateway's key in
// a PHP array). The lookalikes: output sent to a file, a sentence or a count after such a command,
// a command whose words name no secret, siblings whose name is no credential's, a list of what is
// no account. The values are made up; none is a live credential.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow named_secrets_positives_rows[] = {
        // A command whose words name a secret prints it.
        {"named commands", "<pre>$ cat /run/secrets/db_password\nRunSec1Pw2026x</pre>", {"RunSec1Pw2026x"},
         "db_password\n[⟨*⟩]</pre>"},
        {"named commands", "<pre>$ jq -r '.database.password' config/prod.json\nJqPw1Prod2026x</pre>", {"JqPw1Prod2026x"},
         "prod.json\n[⟨*⟩]</pre>"},
        {"named commands", "<p>$ yq '.auth.password' values-prod.yaml<br>YqPw1Prod2026x</p>", {"YqPw1Prod2026x"},
         "values-prod.yaml<br>[⟨*⟩]</p>"},
        {"named commands", "<pre>PS C:\\&gt; Get-Secret -Name SqlSa -AsPlainText\nPsSec1Pw2026x</pre>", {"PsSec1Pw2026x"},
         "-AsPlainText\n[⟨*⟩]</pre>"},
        {"named commands", "<pre>$ sops -d --extract '[\"db\"][\"password\"]' secrets.enc.yaml\nSopsPw1Prod2026x</pre>",
         {"SopsPw1Prod2026x"}, "secrets.enc.yaml\n[⟨*⟩]</pre>"},
        {"named commands", "<ul><li>$ secret-tool lookup service smtp user sklep</li><li>StoolPw1Smtp2026x</li></ul>",
         {"StoolPw1Smtp2026x"}, "<li>[⟨*⟩]</li>"},
        {"named commands",
         "<pre>$ aws ssm get-parameter --name /prod/crm/smtp_password --with-decryption --query Parameter.Value --output text\n"
         "SsmTxt1Pw2026x</pre>",
         {"SsmTxt1Pw2026x"}, "--output text\n[⟨*⟩]</pre>"},
        // Name and value as siblings.
        {"named siblings", "<pre>UPDATE core_config_data SET value = 'Mage1Smtp2026x' WHERE path = 'system/smtp/password';</pre>",
         {"Mage1Smtp2026x"}, "value = '[⟨*⟩]' WHERE path"},
        {"named siblings", "<pre>variable \"db_password\" {\n  type    = string\n  default = \"TfDef1Pw2026x\"\n}</pre>",
         {"TfDef1Pw2026x"}, "default = \"[⟨*⟩]\""},
        {"named siblings", "<p>UPDATE settings SET name = 'smtp_password', value = 'SqlRev1Pw2026x' WHERE id = 7;</p>",
         {"SqlRev1Pw2026x"}, "value = '[⟨*⟩]' WHERE id = 7;"},
        {"named siblings", "<pre>&lt;add key=\"ClearTextPassword\" value=\"NuGet1Pw2026x\" /&gt;</pre>", {"NuGet1Pw2026x"},
         "value=\"[⟨*⟩]\""},
        {"named siblings", "<pre>Name\tValue\tDomain\tPath\nJSESSIONID\t9A3B2C1D0E7F6A5B4C3D2E1F0A9B8C7D\tcrm.example.pl\t/</pre>",
         {"9A3B2C1D0E7F6A5B4C3D2E1F0A9B8C7D"}, "JSESSIONID\t[⟨*⟩]\tcrm.example.pl"},
        // A password passed in an argument list.
        {"named arguments", "<pre>spawn('mysqldump', ['-u', 'backup', '-pNodeDump1Pw2026x', 'shop'])</pre>",
         {"NodeDump1Pw2026x"}, "'backup', '-p[⟨*⟩]', 'shop'"},
        {"named arguments",
         "<pre>Runtime.getRuntime().exec(new String[]{\"mysql\", \"-u\", \"root\", \"--password\", \"JavaExec1Pw2026x\"});</pre>",
         {"JavaExec1Pw2026x"}, "\"--password\", \"[⟨*⟩]\"}"},
        {"named arguments", "<p>new ProcessStartInfo(\"sqlcmd\", \"-S sql01 -U sa -P CsArgs1Pw2026x -i fix.sql\")</p>",
         {"CsArgs1Pw2026x"}, "-P [⟨*⟩] -i fix.sql"},
        // Accounts one to a list item under their label.
        {"named accounts", "<p>Konta testowe:</p><ol><li>tester1:Acc3Pw2026xA</li><li>tester2:Acc4Pw2026xB</li></ol>",
         {"Acc3Pw2026xA", "Acc4Pw2026xB"}, "<li>tester2:[⟨*⟩]</li>"},
        {"named accounts", "<p>Test accounts:</p><ul><li>qa.admin:QaAdm1Pw2026x</li></ul>", {"QaAdm1Pw2026x"},
         "<li>qa.admin:[⟨*⟩]</li>"},
        // Beside the families read before.
        {"named beside", "<pre>x-functions-key: FnKey1AbCdEfGhIjKlMnOpQrStUvWx2026==</pre>",
         {"FnKey1AbCdEfGhIjKlMnOpQrStUvWx2026"}, "x-functions-key: [⟨*⟩]"},
        {"named beside", "<pre>rocommunity SnmpdRo1Com2026x 10.0.0.0/24</pre>", {"SnmpdRo1Com2026x"},
         "rocommunity [⟨*⟩] 10.0.0.0/24"},
        {"named beside", "<pre>'p24_crc' =&gt; 'PhpCrc2Key2026xAbCd',</pre>", {"PhpCrc2Key2026xAbCd"}, "'p24_crc' =&gt; '[⟨*⟩]',"},
};

inline constexpr LookalikeRow named_secrets_lookalikes_rows[] = {
        {"named commands", "<pre>$ cat /run/secrets/db_password &gt; /tmp/pw.txt\nDone2026xAb</pre>"},
        {"named commands", "<pre>$ cat /run/secrets/db_password\nThe file is empty, nothing printed.</pre>"},
        {"named commands", "<pre>$ grep -c password config/app.yaml\n42</pre>"},
        {"named commands", "<pre>$ ls /run/secrets\ndb_password</pre>"},
        {"named commands", "<pre>$ cat config/app.yaml\nProduction2026x</pre>"},
        {"named siblings", "<pre>UPDATE core_config_data SET value = 'smtp.example.com' WHERE path = 'system/smtp/host';</pre>"},
        {"named siblings", "<pre>UPDATE settings SET name = 'smtp_host', value = 'Mail1Host2026x' WHERE id = 7;</pre>"},
        {"named siblings", "<pre>variable \"db_password\" {\n  type      = string\n  sensitive = true\n}</pre>"},
        {"named siblings", "<pre>variable \"db_host\" {\n  default = \"Db1Host2026x\"\n}</pre>"},
        {"named arguments", "<pre>exec(new String[]{\"docker\", \"run\", \"-p\", \"8080:80\", \"nginx\"});</pre>"},
        {"named arguments", "<pre>spawn('mysqldump', ['-u', 'backup', '--single-transaction', 'shop'])</pre>"},
        {"named accounts", "<p>Kontakt:</p><ul><li>biuro:Sekretariat2026x</li></ul>"},
        {"named accounts", "<p>Konta do sprawdzenia:</p><ul><li>tester1: zablokowane od wczoraj</li></ul>"},
        {"named beside", "<pre>'crc' =&gt; 'a3f2b1c9',</pre>"},
        {"named beside", "<pre>rocommunity public localhost</pre>"},
};

inline std::vector<Positive> named_secrets_positives() { return owned(named_secrets_positives_rows); }
inline std::vector<Lookalike> named_secrets_lookalikes() { return owned(named_secrets_lookalikes_rows); }

}  // namespace guard_corpus
