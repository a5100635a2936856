// The guard's corpus for credentials in the writings of documents and device configurations: every
// value an element named after a secret holds, each value of a pair or triple, a webhook's URL in a
// token's quotes, and the lists, outputs, templates, hashes, device keys and plans that carry a
// password; and the text that only looks like them (an element of prose, a link to documentation,
// a plan's hidden value, a template's plain parameter).
// The values are made up in the published shapes; none is a live credential.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow documents_positives_rows[] = {
        // Every value inside an element named after a secret, after a vendor's word too.
        {"documents", "<pre>&lt;secret&gt;Twilio AC8f2a1c9e4b7d6a5f3e2d1c0b9a8f7e6d Zk3mQ9pL2xV7nR4tY8wB6cF1dH5jK0sA&lt;/secret&gt;</pre>", {"AC8f2a1c9e4b7d6a5f3e2d1c0b9a8f7e6d", "Zk3mQ9pL2xV7nR4tY8wB6cF1dH5jK0sA"}, "&lt;secret&gt;"},
        {"documents", "<pre>&lt;password&gt;Stripe SuperSecret2024x&lt;/password&gt;</pre>", {"SuperSecret2024x"}, "Stripe [password]&lt;"},
        {"documents", "&lt;token&gt;Slack xoxb-2024-1234567890-aBcDeFgHiJ tail9Part2Xy&lt;/token&gt;", {"xoxb-2024-1234567890-aBcDeFgHiJ", "tail9Part2Xy"}, "] [secret]&lt;/token&gt;"},
        // Each value of a pair or triple.
        {"documents", "Alibaba: LTAI5tAbCdEfGhIjKlMnOpQr/Xk9pQ2mN7vR4tY8wZ3bC6dF1aBcDeF", {"LTAI5tAbCdEfGhIjKlMnOpQr", "Xk9pQ2mN7vR4tY8wZ3bC6dF1aBcDeF"}, "Alibaba: [secret⟨*⟩]/[secret⟨*⟩]"},
        {"documents", "OSS keys LTAI5tAbCdEfGhIjKlMnOpQr Xk9pQ2mN7vR4tY8wZ3bC6dF1aBcDeF", {"Xk9pQ2mN7vR4tY8wZ3bC6dF1aBcDeF"}, "OSS keys [secret⟨*⟩] [secret⟨*⟩]"},
        {"documents", "client credentials: 8f2a1c9e4b7d6a5f3e2d1c0b Xk9pQ2mN7vR4tY8wZ3bC6dF1", {"8f2a1c9e4b7d6a5f3e2d1c0b", "Xk9pQ2mN7vR4tY8wZ3bC6dF1"}, "client credentials: [secret] [secret]"},
        {"documents", "token - 'ghp_aBcDeFgHiJkLmNoPqRsTuVwXyZ0123456789'\ntoken - 'zyxWVU987tsrQPO654nmlKJI'", {"ghp_aBcDeFgHiJkLmNoPqRsTuVwXyZ0123456789", "zyxWVU987tsrQPO654nmlKJI"}, "token - '[secret]'"},
        {"documents", "Zapier: https://hooks.zapier.com/hooks/catch/1234567/abcd3fg/", {"abcd3fg"}, "https://hooks.zapier.com/hooks/catch/1234567/[secret: webhook]/"},
        {"documents", "IFTTT: https://maker.ifttt.com/trigger/deploy/with/key/bXyZ12abCDef34GHij56KL", {"bXyZ12abCDef34GHij56KL"}, "[secret: webhook]"},
        {"documents", "Teams: https://outlook.office.com/webhook/a1b2c3d4-e5f6-7890-abcd-ef1234567890@f0e1d2c3-b4a5-6789-0abc-def123456789/IncomingWebhook/0a1b2c3d4e5f67890abcdef123456789/a1b2c3d4-e5f6-7890-abcd-ef1234567890", {"0a1b2c3d4e5f67890abcdef123456789"}, "https://outlook.office.com/webhook/[secret: webhook]"},
        {"documents", "Rocket.Chat: https://chat.firma.pl/hooks/aBcDeFgHiJkLmNoP/Zk3mQ9pL2xV7nR4tY8wB6cF1dH5jK0sAqW", {"aBcDeFgHiJkLmNoP", "Zk3mQ9pL2xV7nR4tY8wB6cF1dH5jK0sAqW"}, "https://chat.firma.pl/hooks/[secret: webhook]"},
        {"documents", "<pre>      ~ \"DB_PASSWORD\" = \"OldPass2024\" -> \"NewPass2024\"</pre>", {"OldPass2024", "NewPass2024"}, "= \"[password]\" -"},
        // A webhook of no known format in a token's quotes: the whole quoted value.
        {"documents", "token = \"https://example.com/hooks/abc/Zk3mQ9pL2xV7nR4tY8wB6cF1dH5jK0sA\"", {"Zk3mQ9pL2xV7nR4tY8wB6cF1dH5jK0sA", "example.com/hooks"}, "token = \"[secret]\""},
        {"documents", "\"webhook_token\": 'https://ci.firma.pl/notify/Qm8vL3kR9zT2wX6yN4pB7cD1'", {"Qm8vL3kR9zT2wX6yN4pB7cD1"}, "'[secret]'"},
        // An environment's account, in a block and on a line of its own.
        {"documents", "<pre>DEV: admin / DevPass2024x\nPROD: root / Pr0d-Secret!\nTEST: tester / Test2024abc</pre>", {"DevPass2024x", "Pr0d-Secret!", "Test2024abc"}, "TEST: tester / [password]"},
        {"documents", "DEV: admin / DevPass2024x STAGE: deploy / Stage#2024", {"DevPass2024x", "Stage#2024"}, "STAGE: deploy / [password]"},
        // A list of test accounts, a role before each pair.
        {"documents", "Test accounts:\nadmin: admin / Adm1nPass24\nviewer: view1 / View2024q", {"Adm1nPass24", "View2024q"}, "viewer: view1 / [password]"},
        {"documents", "Test accounts: admin: admin / Adm1nPass24, user: jkowal / UserPass2024", {"Adm1nPass24", "UserPass2024"}, "admin: admin / [password], user: jkowal / [password]"},
        {"documents", "Konta testowe: kierownik: kier01 / Kier2024x, magazynier: mag01 / Mag2024y", {"Kier2024x", "Mag2024y"}, "magazynier: mag01 / [password]"},
        {"documents", "<p>Test accounts:</p><ul><li>admin - admin / Adm1nPass24</li><li>kasjer - kasa01 / Kasa2024x</li></ul>", {"Adm1nPass24", "Kasa2024x"}, "kasjer - kasa01 / [password]"},
        // sqlite's rows under a query that selects a password.
        {"documents", "<pre>sqlite> select login, password from users;\nadmin|S3cretAdm1n\njan|JanPass2024</pre>", {"S3cretAdm1n", "JanPass2024"}, "jan|[password]"},
        {"documents", "sqlite> select login, pass from users; admin|S3cretAdm1n jan|JanPass2024", {"S3cretAdm1n", "JanPass2024"}, "admin|[password] jan|[password]"},
        {"documents", "sqlite> select * from users where password is not null; 1|admin|S3cretAdm1n 2|jan|JanPass2024", {"S3cretAdm1n", "JanPass2024"}, "1|admin|[password] 2|jan|[password]"},
        // CloudFormation's parameters.
        {"documents", "<pre>[{\"ParameterKey\": \"DbPassword\", \"ParameterValue\": \"CfnPass2024x\"}]</pre>", {"CfnPass2024x"}, "\"ParameterValue\": \"[password]\""},
        {"documents", "<pre>Parameters:\n  - ParameterKey: ApiToken\n    ParameterValue: tok-Abc123Def456Ghi</pre>", {"tok-Abc123Def456Ghi"}, "ParameterValue: [secret]"},
        {"documents", "aws cloudformation update-stack --parameters ParameterKey=DbPassword,ParameterValue=Cfn#Pass2024", {"Cfn#Pass2024"}, "ParameterValue=[password]"},
        // A pbkdf2 hash in a row of SQL.
        {"documents", "<pre>INSERT INTO users VALUES (1,'jan','pbkdf2_sha256$600000$s4ltS4lt$hAsHhAsHhAsH1234567890abcdefGHIJ+/=');</pre>", {"hAsHhAsHhAsH1234567890abcdefGHIJ", "s4ltS4lt"}, "'jan','[password]'"},
        // Keys of network devices.
        {"documents", "<pre>radius-server host 10.1.1.1 auth-port 1645 acct-port 1646 key Rad1usS3cret\ntacacs-server key 0 Tac4csKey99\nsnmp-server community Publ1cC0mm RW</pre>", {"Rad1usS3cret", "Tac4csKey99", "Publ1cC0mm"}, "snmp-server community [password] RW"},
        {"documents", "core switch: radius-server key Rad1usS3cret", {"Rad1usS3cret"}, "radius-server key [password]"},
        // A plan's new value.
        {"documents", "<pre>  db_password:            \"\" => \"NewPass2024\"</pre>", {"NewPass2024"}, "\"[password]\""},
        {"documents", "<pre>  + secret = \"Sec2024abcdEF\"\n  ~ password = (sensitive value)</pre>", {"Sec2024abcdEF"}, "secret = \"[secret]\""},
        // A short label and what it opens.
        {"documents", "pass do VPN Vpn2024secret, login jak zwykle", {"Vpn2024secret"}, "pass do VPN [password]"},
        {"documents", "hasło do VPN: Vpn2024secret", {"Vpn2024secret"}, "hasło do VPN: [password]"},
        {"documents", "pass do serwera 10.0.0.5: Serw2024x", {"Serw2024x"}, "10.0.0.5: [password]"},
};

inline constexpr LookalikeRow documents_lookalikes_rows[] = {
        {"documents", "<pre>&lt;secret&gt;not set yet&lt;/secret&gt;</pre>"},
        {"documents", "<pre>&lt;password&gt;ask the admin&lt;/password&gt;</pre>"},
        {"documents", "&lt;token&gt;see Vault entry for app&lt;/token&gt;"},
        {"documents", "&lt;password&gt;zmień po pierwszym logowaniu&lt;/password&gt;"},
        {"documents", "token_url = \"https://auth.example.com/oauth2/v1/token\""},
        {"documents", "<pre>  ~ password = (sensitive value)</pre>"},
        {"documents", "https://hooks.zapier.com/hooks/catch/"},
        {"documents", "Docs: https://docs.firma.pl/guides/webhooks/setting-up-incoming-webhooks-2024 and https://api.firma.pl/webhooks/github/PullRequestEventHandler"},
        {"documents", "The release notes: build 2024-03-14 / version 3.2.1 / channel stable"},
        {"documents", "TEST: pass / fail, PROD: v1.2 / v2.0"},
        {"documents", "STAGE: build / deploy / verify"},
        {"documents", "Test accounts: ask QA."},
        {"documents", "Konta testowe: patrz wiki, rola: login / hasło"},
        {"documents", "Please select the password from the list of options."},
        {"documents", "<pre>select * from users where passport_no is null;\n1|Jan Kowalski|AB1234567</pre>"},
        {"documents", "<pre>select login, password_length from users;\nadmin|12</pre>"},
        {"documents", "{\"ParameterKey\": \"Environment\", \"ParameterValue\": \"production\"}"},
        {"documents", "PASSWORD_HASHERS = ['django.contrib.auth.hashers.PBKDF2PasswordHasher']"},
        {"documents", "snmp-server community string is set per VRF"},
        {"documents", "<pre>  instance_class: \"db.t3.micro\" =&gt; \"db.t3.small\"</pre>"},
        {"documents", "pass do VPN działa od wczoraj"},
        {"documents", "Hasło do VPN zmienione, pass do bazy przez SSO."},
};

inline std::vector<Positive> documents_positives() { return owned(documents_positives_rows); }
inline std::vector<Lookalike> documents_lookalikes() { return owned(documents_lookalikes_rows); }

}  // namespace guard_corpus
