// The guard's corpus for credentials known by the slot they fill: the pairs of a list under a
// heading that names accounts, inline pairs after an account's word, columns of console tables and
// exports, a name and its value in two fields, JSON inside a JSON string, password hashes, keys of
// network devices, and the commands, plans, headers and cookies that carry a password; and the
// technical text that only looks like them (keys that name a bucket or a schema, an alphabet, a
// list of hosts under a heading, prices in dollars, columns of counts).
// The values are made up in the published shapes; none is a live credential.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow slots_positives_rows[] = {
        // Pairs under a heading that names accounts.
        {"slots", "<p>Konta testowe:</p><ul><li>admin / Lista2024x</li><li>tester1/Tester2024a</li></ul>", {"Lista2024x", "Tester2024a"}, "<li>admin / [password]</li><li>tester1/[password]</li>"},
        {"slots", "<p>Konta testowe:</p><ol><li>kierownik / Kier2024ol</li><li>magazyn / Mag2024ol</li></ol>", {"Kier2024ol", "Mag2024ol"}, "kierownik / [password]"},
        {"slots", "<p>Dane dostępowe</p><ul><li>DEV: admin / DevSlash2024x</li><li>PROD: root / ProdSlash99z</li></ul>", {"DevSlash2024x", "ProdSlash99z"}, "DEV: admin / [password]"},
        {"slots", "<p>Użytkownicy testowi (login/hasło):</p><pre>admin / Pre2024abc\nuser1 / Pre2024def\n</pre>", {"Pre2024abc", "Pre2024def"}, "user1 / [password]"},
        {"slots", "<p>credentials</p><table><tr><td>admin</td><td>Tab2024pass</td></tr><tr><td>jan</td><td>Tab2024jan</td></tr></table>", {"Tab2024pass", "Tab2024jan"}, "<td>[password]</td>"},
        {"slots", "<p>Test accounts:<br>qa1 / Qa1Pass2024<br>qa2 / Qa2Pass2024</p>", {"Qa1Pass2024", "Qa2Pass2024"}, "qa2 / [password]"},
        {"slots", "<p>Konta testowe:</p><div class=\"collapsed-text\"><p>handlowiec / Hand2024lowy</p><p>ksiegowa / Ksieg2024owa</p></div>", {"Hand2024lowy", "Ksieg2024owa"}, "ksiegowa / [password]"},
        {"slots", "Dane do logowania:\nadmin, Przecinek2024\noperator, Oper2024atr", {"Przecinek2024", "Oper2024atr"}, "operator, [password]"},
        {"slots", "<p>Loginy i hasła</p><ul><li><code>serwis</code> / <code>Serw1s2024</code></li></ul>", {"Serw1s2024"}, "[password]"},
        {"slots", "<h3>Credentials</h3>\n<ul>\n<li>staging: deploy / Stg-Deploy-77</li>\n<li>prod: deploy / Prd-Deploy-88</li>\n</ul>", {"Stg-Deploy-77", "Prd-Deploy-88"}, "deploy / [password]"},
        {"slots", "<p>Konta demo:</p><ul><li>demo@firma.pl / Demo2024!</li></ul>", {"Demo2024!"}, " / [password]</li>"},
        {"slots", "<p>Dostępy</p><ul><li>panel: admin:Panel2024q</li></ul>", {"Panel2024q"}, "admin:[password]"},
        // Inline pairs after an account's word.
        {"slots", "Dostęp do panelu: admin/Adm1n2024", {"Adm1n2024"}, "admin/[password]"},
        {"slots", "Logowanie: admin, Qwerty123!", {"Qwerty123"}, "admin, [password]"},
        {"slots", "Konto: admin, pass Pass2024Pl", {"Pass2024Pl"}, "pass [password]"},
        {"slots", "user admin pass Pass2024Sp", {"Pass2024Sp"}, "pass [password]"},
        {"slots", "login kasjer hasło Kasa2024x i działa", {"Kasa2024x"}, "[password]"},
        {"slots", "Dostęp do FTP: ftpuser/Ftp2024trans", {"Ftp2024trans"}, "ftpuser/[password]"},
        {"slots", "Dostęp: login `kadry`, pass `Kd-Pass-31xy`, tylko odczyt.", {"Kd-Pass-31xy"}, "pass `[password]`"},
        {"slots", "Kod do skrytki przy recepcji na parterze: 5521.", {"5521"}, "parterze: [password]."},
        {"slots", "Account: svc_backup, Bkp2024!!", {"Bkp2024"}, "svc_backup, [password]"},
        // Columns of console tables and exports.
        {"slots", "<pre>+----+-------+------------+\n| id | login | password   |\n+----+-------+------------+\n|  1 | admin | Box2024abc |\n|  2 | jan   | Box2024def |\n+----+-------+------------+</pre>", {"Box2024abc", "Box2024def"}, "| admin | [password] |"},
        {"slots", "<pre> id | login | pwd\n----+-------+-----------\n  1 | admin | Psql2024xy\n</pre>", {"Psql2024xy"}, "| [password]"},
        {"slots", "<pre>*************************** 1. row ***************************\n   id: 1\nlogin: admin\npassword: G2024abcde\n</pre>", {"G2024abcde"}, "password: [password]"},
        {"slots", "<pre>id,login,password\n1,admin,Csv2024abc\n2,jan,Csv2024def\n</pre>", {"Csv2024abc", "Csv2024def"}, "2,jan,[password]"},
        {"slots", "<pre>id;login;hasło\n1;admin;Semi2024abc\n</pre>", {"Semi2024abc"}, "1;admin;[password]"},
        {"slots", "<pre>login\tpwd\nadmin\tTsv2024abc\n</pre>", {"Tsv2024abc"}, "admin\t[password]"},
        {"slots", "<pre>\"email\",\"secret\"\n\"a@b.pl\",\"Sec2024quoted\"\n</pre>", {"Sec2024quoted"}, "[secret]"},
        {"slots", "<pre>user;pass;rola\nkasjer;Kasjer2024!;admin\n</pre>", {"Kasjer2024"}, "kasjer;[password];admin"},
        {"slots", "<pre>name,token\nci,tOk3nValue2024xyz\n</pre>", {"tOk3nValue2024xyz"}, "ci,[secret]"},
        // A name and its value in two fields.
        {"slots", "{\"name\": \"Authorization\", \"value\": \"Bearer abcDEF123ghiJKL456mno\"}", {"abcDEF123ghiJKL456mno"}, "\"Bearer [secret]\""},
        {"slots", "{\"key\": \"password\", \"value\": \"PostmanPw2024\", \"type\": \"string\"}", {"PostmanPw2024"}, "\"[password]\""},
        {"slots", "\"values\": [{\"key\": \"apiToken\", \"value\": \"pmTok2024Xyz99\", \"enabled\": true}]", {"pmTok2024Xyz99"}, "[secret]"},
        {"slots", "<pre>&lt;property&gt;&lt;name&gt;javax.jdo.option.ConnectionPassword&lt;/name&gt;&lt;value&gt;HivePw2024x&lt;/value&gt;&lt;/property&gt;</pre>", {"HivePw2024x"}, "[password]"},
        {"slots", "<pre>&lt;property&gt;\n  &lt;name&gt;fs.s3a.secret.key&lt;/name&gt;\n  &lt;value&gt;s3aSecretKey2024Xy&lt;/value&gt;\n&lt;/property&gt;</pre>", {"s3aSecretKey2024Xy"}, "[secret]"},
        {"slots", "<pre>&lt;setting name=\"SmtpPassword\" serializeAs=\"String\"&gt;&lt;value&gt;SmtpPw2024x&lt;/value&gt;&lt;/setting&gt;</pre>", {"SmtpPw2024x"}, "[password]"},
        {"slots", "{\"name\":\"Cookie\",\"value\":\"sid=9f8e7d6c5b4a39281706\"}", {"9f8e7d6c5b4a39281706"}, "\"value\":\""},
        // JSON inside a JSON string.
        {"slots", "\"body\":\"{\\\"username\\\":\\\"jan\\\",\\\"password\\\":\\\"BodyPw2024x\\\"}\"", {"BodyPw2024x"}, "\\\"[password]\\\""},
        {"slots", "{\"postData\":{\"text\":\"{\\\"client_secret\\\":\\\"cs2024HarSecretXy\\\"}\"}}", {"cs2024HarSecretXy"}, "[secret]"},
        {"slots", "msg=\"payload {\\\\\\\"pwd\\\\\\\":\\\\\\\"Twice2024esc\\\\\\\"}\"", {"Twice2024esc"}, "[password]"},
        // Password hashes.
        {"slots", "<pre>admin:$apr1$Vx3k9d$Qd8Zr2a1bC3dE4fG5hI6j/\n</pre>", {"Qd8Zr2a1bC3dE4fG5hI6j"}, "admin:[password]"},
        {"slots", "<pre>root:$6$Fq8rT2pL$Z9yXwVu7tSrQpOnMlKjIhGfEdCbA1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJ.:19000:0:99999:7:::</pre>", {"Z9yXwVu7tSrQpOnMlKjIhG"}, "root:[password]:19000"},
        {"slots", "INSERT INTO users VALUES (1,'jan','$2y$10$abcdefghijklmnopqrstuuZ1y2x3w4v5u6t7s8r9q0p1o2n3m4l5k');", {"uZ1y2x3w4v5u6t7s8r9q0p1"}, "'[password]'"},
        {"slots", "user_pass: $P$BxYz1234567890abcdefghijklmnopq", {"BxYz1234567890abcdefghij"}, "[password]"},
        {"slots", "userPassword: {SSHA}Xk3pQ9wZr2a1bC3dE4fG5hI6j7kL8mN9", {"Xk3pQ9wZr2a1bC3dE4fG5"}, "[password]"},
        {"slots", "hash = $argon2id$v=19$m=65536,t=3,p=4$c29tZXNhbHQ$RdescudvJCsgt3ub+b+dWRWJTmaaJObG", {"RdescudvJCsgt3ub"}, "[password]"},
        {"slots", "deploy:$5$rounds=5000$salt1234$Kf8dXq2Lm9Pz4Rt7Wv1Ny5Bc3Hj6", {"Kf8dXq2Lm9Pz4Rt7Wv1Ny5"}, "deploy:[password]"},
        {"slots", "app:$1$abc12345$Zy8Xw7Vu6Ts5Rq4Po3Nm2L", {"Zy8Xw7Vu6Ts5Rq4Po3Nm2L"}, "app:[password]"},
        // Keys of network devices.
        {"slots", "tacacs-server host 10.0.0.5 key Tac4csKey2024", {"Tac4csKey2024"}, "key [password]"},
        {"slots", "radius-server key 7 0822455D0A16544541", {"0822455D0A16544541"}, "key 7 [password]"},
        {"slots", "crypto isakmp key IsaKmp2024x address 0.0.0.0", {"IsaKmp2024x"}, "key [password] address"},
        {"slots", "snmp-server community S3cretComm RO", {"S3cretComm"}, "community [password] RO"},
        {"slots", "config vpn ipsec phase1-interface\n    set psksecret FortiPsk2024x\nend", {"FortiPsk2024x"}, "set psksecret [password]"},
        {"slots", "pre-shared-key { plain-text-password-value \"Jun1perPw2024\"; }", {"Jun1perPw2024"}, "\"[password]\""},
        {"slots", "network={\n  ssid=\"Biuro\"\n  psk=\"WpaSupp2024x\"\n}", {"WpaSupp2024x"}, "psk=\"[password]\""},
        {"slots", "SSID: Goscie PSK: WifiPsk2024x", {"WifiPsk2024x"}, "PSK: [password]"},
        {"slots", "wpa_passphrase=Hostapd2024pass", {"Hostapd2024pass"}, "[password]"},
        // The rest: connection strings, plans, proxies, commands, SQL, cookies, labels.
        {"slots", "Server=db;Database=app;User Id=sa;Password={Br@ce2024;x};Encrypt=true", {"Br@ce2024"}, "Password={[password]};Encrypt"},
        {"slots", "  ~ master_password = \"OldMaster2024\" -&gt; \"NewMaster2024\"", {"OldMaster2024", "NewMaster2024"}, "\"[password]\" -&gt; \"[password]\""},
        {"slots", "proxy_set_header Authorization \"Basic YWRtaW46U2VjcmV0MjAyNA==\";", {"YWRtaW46U2VjcmV0MjAyNA"}, "Basic [password]"},
        {"slots", "fastcgi_param DB_PASSWORD FcgiPw2024x;", {"FcgiPw2024x"}, "DB_PASSWORD [password];"},
        {"slots", "echo -n 'admin:EchoPw2024x' | base64", {"EchoPw2024x"}, "'admin:[password]'"},
        {"slots", "SET PASSWORD FOR 'app'@'%' = 'SetPw2024x';", {"SetPw2024x"}, "= '[password]'"},
        {"slots", "Cookie: PHPSESSID=abc123def456; rememberMe=RmB4x9kLq2Zp7Wv3", {"RmB4x9kLq2Zp7Wv3"}, "rememberMe=[secret]"},
        {"slots", "Cookie: wordpress_logged_in_0123456789abcdef=admin%7C1700000000%7CAbCdEf123456", {"AbCdEf123456"}, "=[secret]"},
        {"slots", "hasło jednorazowe z9k2p7", {"z9k2p7"}, "jednorazowe [password]"},
        {"slots", "Hasło tymczasowe Tx4k9q, zmień po zalogowaniu", {"Tx4k9q"}, "tymczasowe [password]"},
        {"slots", "pw do VPN - Vpn2024pass", {"Vpn2024pass"}, "VPN - [password]"},
        {"slots", "kod do sejfu: 4-8-2-1-9", {"4-8-2-1-9"}, "sejfu: [secret: door code]"},
        {"slots", "Szyfr do szafki 14: 3-3-7-1", {"3-3-7-1"}, "[secret: door code]"},
        {"slots", "locker code: 55-21-09", {"55-21-09"}, "[password]"},
        // A random value under a private key's name.
        {"slots", "private-key: W85yncG2kP9qLmZ3xR7tV1bN4cH8jD6s", {"W85yncG2kP9qLmZ3xR7tV1bN4cH8jD6s"}, "private-key: [secret"},
};
inline std::vector<Positive> slots_positives() { return owned(slots_positives_rows); }

inline constexpr LookalikeRow slots_lookalikes_rows[] = {
        // Keys that name no credential.
        {"slots", "\"bucket_key\": \"SalesResults-1.2\""},
        {"slots", "schemaKey = 'DOC_Vector_5_32'"},
        {"slots", "&lt;entry key=\"jetbrains.mps.v8_elimination\" value=\"executed\" /&gt;"},
        {"slots", "const keyStr = \"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\";"},
        {"slots", "\"cache_key\": \"Users-List-v2\""},
        {"slots", "partitionKey = 'Orders_2024_Q3'"},
        {"slots", "&lt;entry key=\"org.gradle.daemon\" value=\"true\" /&gt;"},
        {"slots", "const digits = \"0123456789abcdef\";"},
        {"slots", "\"s3_key\": \"exports/2024/raport-sprzedazy.csv\""},
        // Lists under an accounts heading that hold no password.
        {"slots", "<p>Konta testowe:</p><ul><li>admin / administrator systemu</li><li>tester1 / tylko odczyt</li></ul>"},
        {"slots", "<p>Dane dostępowe</p><ul><li>hasła są w KeePass / wpis Portal</li><li>VPN: patrz Confluence</li></ul>"},
        {"slots", "<p>Credentials</p><ul><li>stored in Vault / secret/ci</li><li>rotate monthly</li></ul>"},
        {"slots", "<p>Accounts</p><table><tbody><tr><td>Firma</td><td>Saldo</td></tr><tr><td>ACME</td><td>1200.50</td></tr></tbody></table>"},
        {"slots", "<p>Konta testowe:</p><ul><li>admin / ${ADMIN_PASSWORD}</li></ul>"},
        {"slots", "Credentials are rejected with HTTP 401 / 403 after the upgrade."},
        {"slots", "Logowanie: działa po restarcie, sprawdzone."},
        {"slots", "Konto: zablokowane, odblokuj w AD"},
        {"slots", "user admin pass through the proxy to the backend"},
        // Columns and exports without a credential.
        {"slots", "<pre>+----+-------+--------+\n| id | login | status |\n+----+-------+--------+\n|  1 | admin | active |\n+----+-------+--------+</pre>"},
        {"slots", "<pre>test,pass,fail\nlogin,12,0\nexport,9,1\n</pre>"},
        {"slots", "<pre>id;nazwa;token_type\n1;Portal;Bearer\n</pre>"},
        {"slots", "<pre>miasto,kod,populacja\nWarszawa,00-001,1860000\n</pre>"},
        {"slots", "<pre>name,password_length,expires\nadmin,12,2025-01-01\n</pre>"},
        {"slots", "<pre>| test | pass | fail |\n|------|------|------|\n| auth | 12   | 0    |</pre>"},
        // Fields, escaped JSON and hashes that only look like them.
        {"slots", "{\"name\": \"Content-Type\", \"value\": \"application/json\"}"},
        {"slots", "{\"key\": \"password\", \"value\": \"{{adminPassword}}\"}"},
        {"slots", "&lt;property&gt;&lt;name&gt;hive.metastore.uris&lt;/name&gt;&lt;value&gt;thrift://meta:9083&lt;/value&gt;&lt;/property&gt;"},
        {"slots", "\"body\":\"{\\\"password\\\":\\\"${PASSWORD}\\\"}\""},
        {"slots", "\"log\":\"{\\\"user\\\":\\\"jan\\\",\\\"status\\\":\\\"ok\\\"}\""},
        {"slots", "Cena: $5 za sztukę, razem $60 netto."},
        {"slots", "Zmienna $1$ w szablonie zastąpi pierwszy argument."},
        // Network devices and commands without a key.
        {"slots", "tacacs-server host 10.0.0.5 timeout 5"},
        {"slots", "snmp-server community string is configured per VRF"},
        {"slots", "echo 'hello:world' | wc -c"},
        {"slots", "  ~ instance_class = \"db.t3.micro\" -&gt; \"db.t3.small\""},
        {"slots", "  ~ master_password = (sensitive value)"},
        {"slots", "fastcgi_param SCRIPT_FILENAME $document_root$fastcgi_script_name;"},
        {"slots", "proxy_set_header Authorization $http_authorization;"},
        {"slots", "Cookie: rememberMe=true; lang=pl"},
        {"slots", "kod do szafki jest u recepcji"},
        {"slots", "hasło jednorazowe przyjdzie SMS-em"},
};
inline std::vector<Lookalike> slots_lookalikes() { return owned(slots_lookalikes_rows); }

}  // namespace guard_corpus
