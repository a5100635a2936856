// Credentials placed by the slot they fill, one table per family: what the scan shows of each
// text. Each family's table holds lookalikes beside its positives, since the slot must not turn a
// plain value of the same place into a password.
#include "team/secrets/credentials/credential_slots.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "team/secrets/scan_shown.h"
#include "team/secrets/scanner.h"

namespace team_secrets_credential_slots_test {

using Cases = std::vector<std::pair<std::string, std::string>>;  // text, shown

void check(const Cases& cases) {
    for (const auto& [text, shown] : cases) EXPECT_EQ(scan_shown::shown(text), shown) << text;
}

TEST(CredentialSlots, PatternCompiles) {
    EXPECT_TRUE(secrets::slot_regex().ok());
    EXPECT_TRUE(secrets::Scanner::get().set_ready());
}

TEST(CredentialSlots, PairsUnderAHeadingThatNamesAccounts) {
    check({
        {"<p>Konta testowe:</p><ul><li>admin / Lista2024x</li><li>tester1/Tester2024a</li></ul>",
         "<p>Konta testowe:</p><ul><li>admin / [password]</li><li>tester1/[password]</li></ul>"},
        {"Dane dostępowe\nDEV: admin / DevSlash2024x\nPROD: root / ProdSlash99z\n\nadmin / Poza2024x",
         "Dane dostępowe\nDEV: admin / [password]\nPROD: root / [password]\n\nadmin / Poza2024x"},
        {"<p>Użytkownicy testowi (login/hasło):</p><pre>admin / Pre2024abc\nuser1 / Pre2024def</pre>",
         "<p>Użytkownicy testowi (login/hasło):</p><pre>admin / [password]\nuser1 / [password]</pre>"},
        {"<p>credentials</p><table><tr><td>admin</td><td>Tab2024pass</td></tr></table>",
         "<p>credentials</p><table><tr><td>admin</td><td>[password]</td></tr></table>"},
        {"<p>Test accounts:<br>qa1 / Qa1Pass2024<br>qa2, Qa2Pass2024</p>", "<p>Test accounts:<br>qa1 / [password]<br>qa2, [password]</p>"},
        // What stands in a pair's place but is no password stays.
        {"<p>Konta testowe:</p><ul><li>admin / administrator systemu</li><li>jan / ${JAN_PASS}</li></ul>",
         "<p>Konta testowe:</p><ul><li>admin / administrator systemu</li><li>jan / ${JAN_PASS}</li></ul>"},
        {"Credentials are rejected with HTTP 401 / 403 after the upgrade.",
         "Credentials are rejected with HTTP 401 / 403 after the upgrade."},
        // A list on the heading's own line, as a subject holds it, and roles before the pairs.
        {"Test accounts: admin: admin / Adm1nPass24, user: jkowal / UserPass2024",
         "Test accounts: admin: admin / [password], user: jkowal / [password]"},
        {"Test accounts: admin: admin / Adm1nPass24 user: jkowal / UserPass2024",
         "Test accounts: admin: admin / [password] user: jkowal / [password]"},
        {"Konta testowe:\n- kierownik: kier01 / Kier2024x\n- magazynier: mag01 / Mag2024y",
         "Konta testowe:\n- kierownik: kier01 / [password]\n- magazynier: mag01 / [password]"},
        {"Test accounts:\nadmin - admin / Adm1nPass24\nkasjer – kasa01 / Kasa2024x",
         "Test accounts:\nadmin - admin / [password]\nkasjer – kasa01 / [password]"},
        {"Test accounts:\nadmin - see the wiki / page 12", "Test accounts:\nadmin - see the wiki / page 12"},
        {"Test accounts: ask QA.", "Test accounts: ask QA."},
        {"Konta testowe: patrz wiki, rola: login / hasło", "Konta testowe: patrz wiki, rola: login / hasło"},
        {"Test accounts are described in the wiki: role: login / password.",
         "Test accounts are described in the wiki: role: login / password."},
        // The heading covers its list and no further.
        {"<p>Konta testowe:</p><ul><li>admin / Lista2024x</li></ul><p>Wersja v1.2 / v2.0-rc1</p>",
         "<p>Konta testowe:</p><ul><li>admin / [password]</li></ul><p>Wersja v1.2 / v2.0-rc1</p>"},
        // An environment's name alone on its line heads the accounts indented under it.
        {"<pre>STAGING\n  admin / Stg9Adm2024x\n  api / Stg9Api2024y\nPROD\n  admin / Prd9Adm2024z</pre>",
         "<pre>STAGING\n  admin / [password]\n  api / [password]\nPROD\n  admin / [password]</pre>"},
        {"<p>UAT<br>  tester / Uat9Tst2024q<br>  operator / Uat9Opr2024w</p>",
         "<p>UAT<br>  tester / [password]<br>  operator / [password]</p>"},
        {"<pre>STAGING\n  deploy / rollback\nPROD\n  read / write</pre>",
         "<pre>STAGING\n  deploy / rollback\nPROD\n  read / write</pre>"},
        {"PROD\nWdrożenie 2.4 / 2.5 przesunięte", "PROD\nWdrożenie 2.4 / 2.5 przesunięte"},
    });
}

TEST(CredentialSlots, DocumentsIdAndPasswordInline) {
    check({
        {"ID:admin/PW:Adm1nPass99", "ID:admin/PW:[password]"},
        {"Username:admin/Password:Secr3tPw77", "Username:admin/Password:[password]"},
        {"login:admin,password:Secr3tPw71 i dalej", "login:admin,password:[password] i dalej"},
        {"Serverlogin:admin/password:Secr3tPw72", "Serverlogin:admin/password:[password]"},
        {"vpn -id:admin -pw:Secr3tPw73", "vpn -id:admin -pw:[password]"},
        {"Router 10.0.0.5(ID/PW:admin/Secr3tPw74), switch", "Router 10.0.0.5(ID/PW:admin/[password]), switch"},
        {"ID/Password=admin/Secr3tPw75", "ID/Password=admin/[password]"},
        // The shortest labels, a letter each.
        {"U: admin P: Qwerty123!", "U: admin P: [password]"},
        {"VPN: u=jkowal p=Vp9nXq2024!", "VPN: u=jkowal p=[password]"},
        {"U: admin P: ${ADMIN_PASSWORD}", "U: admin P: ${ADMIN_PASSWORD}"},
        {"Menu: plik P: 3", "Menu: plik P: 3"},
        {"<p>Stary router<br>U: admin<br>P: Wn3Rk8Tz5Lq2</p>", "<p>Stary router<br>U: admin<br>P: [password]</p>"},
        {"<p>U: admin<br>Telefon: 601</p>", "<p>U: admin<br>Telefon: 601</p>"},
        // What stands in a pair's place but is no password stays, and so does a connection string.
        {"valid: true, pass: false", "valid: true, pass: false"},
        {"ID: 4512, hasło: brak", "ID: 4512, hasło: brak"},
        {"login:admin/password:${ADMIN_PASSWORD}", "login:admin/password:${ADMIN_PASSWORD}"},
        {"Server=db;User Id=sa;Password={Br@ce2024;x};Encrypt=true", "Server=db;User Id=sa;Password={[password]};Encrypt=true"},
    });
}

TEST(CredentialSlots, InlinePairsAfterAnAccountsWord) {
    check({
        {"Dostęp do panelu: admin/Adm1n2024", "Dostęp do panelu: admin/[password]"},
        {"Logowanie: admin, Qwerty123!", "Logowanie: admin, [password]"},
        {"Konto: admin, pass Pass2024Pl", "Konto: admin, pass [password]"},
        {"user admin pass Pass2024Sp", "user admin pass [password]"},
        {"Logowanie: działa po restarcie", "Logowanie: działa po restarcie"},
        // An environment's account: "DEV: admin / x", on lines of their own or one after another.
        {"<pre>DEV: admin / DevPass2024x\nPROD: root / Pr0d-Secret!</pre>", "<pre>DEV: admin / [password]\nPROD: root / [password]</pre>"},
        {"DEV: admin / DevPass2024x TEST: qa / QaPass2024x STAGE: deploy / Stage#2024",
         "DEV: admin / [password] TEST: qa / [password] STAGE: deploy / [password]"},
        {"TEST: pass / fail", "TEST: pass / fail"},
        {"PROD: v1.2 / v2.0", "PROD: v1.2 / v2.0"},
        {"STAGE: build / deploy / verify", "STAGE: build / deploy / verify"},
        {"DEV: 10 / 12 tests green", "DEV: 10 / 12 tests green"},
        {"user admin pass through the proxy", "user admin pass through the proxy"},
        // A common account joined to what is no password, and signing in with something else.
        {"chown root:root /etc/app.conf && chmod 600", "chown root:root /etc/app.conf && chmod 600"},
        {"admin:users, support:v2.1.3-beta, demo:8080, root:x:0:0:root:/root:/bin/bash",
         "admin:users, support:v2.1.3-beta, demo:8080, root:x:0:0:root:/root:/bin/bash"},
        {"admin:ADMIN_ROLE1 w LDAP", "admin:ADMIN_ROLE1 w LDAP"},
        {"Try logging in as admin with Chrome, then signing in as support with SSO.",
         "Try logging in as admin with Chrome, then signing in as support with SSO."},
        {"Logged in as root with sudo -i on db01.", "Logged in as root with sudo -i on db01."},
    });
}

TEST(CredentialSlots, ColumnsHeadedByACredential) {
    check({
        {"+----+-------+------------+\n| id | login | password   |\n+----+-------+------------+\n|  1 | admin | Box2024abc |\n",
         "+----+-------+------------+\n| id | login | password   |\n+----+-------+------------+\n|  1 | admin | [password] |\n"},
        {" id | pwd\n----+-----------\n  1 | Psql2024xy\n", " id | pwd\n----+-----------\n  1 | [password]\n"},
        {"id,login,password\n1,admin,Csv2024abc\n2,jan,Csv2024def", "id,login,password\n1,admin,[password]\n2,jan,[password]"},
        {"<pre>id;login;hasło\n1;admin;Semi2024abc\n</pre>", "<pre>id;login;hasło\n1;admin;[password]\n</pre>"},
        {"login\tpwd\nadmin\tTsv2024abc", "login\tpwd\nadmin\t[password]"},
        // The tags that open or close the block on a line's ends, read on that line alone; lines
        // that end in ">" with no tag of their own before the export change nothing.
        {"<pre><code>id;login;hasło</code>\n1;admin;Semi2024xyz</code></pre>", "<pre><code>id;login;hasło</code>\n1;admin;[password]</code></pre>"},
        {"id,login,password<br>\n1,admin,Csv2024ghi<br>\n2,jan,Csv2024jkl <br/>\n",
         "id,login,password<br>\n1,admin,[password]<br>\n2,jan,[password] <br/>\n"},
        {"<p>id,login,password</p>\n<p>1,admin,Csv2024mno</p>\n", "<p>id,login,password</p>\n<p>1,admin,[password]</p>\n"},
        {"password\na>\n>\nid,login,password\n1,admin,Csv2024yza\n", "password\na>\n>\nid,login,password\n1,admin,[password]\n"},
        {"name,token\nci,tOk3nValue2024xyz", "name,token\nci,[secret]"},
        // Counts under a "pass" column, a column about passwords, and a row of another width.
        {"test,pass,fail\nlogin,12,0", "test,pass,fail\nlogin,12,0"},
        {"name,password_length\nadmin,12", "name,password_length\nadmin,12"},
        {"id,password\n1,Csv2024abc,extra\n", "id,password\n1,Csv2024abc,extra\n"},
    });
}

TEST(CredentialSlots, NameAndValueInTwoFields) {
    check({
        {R"({"name": "Authorization", "value": "Bearer abcDEF123ghiJKL456mno"})", R"({"name": "Authorization", "value": "Bearer [secret]"})"},
        {R"({"key": "password", "value": "PostmanPw2024"})", R"({"key": "password", "value": "[password]"})"},
        {"<property><name>javax.jdo.option.ConnectionPassword</name><value>HivePw2024x</value></property>",
         "<property><name>javax.jdo.option.ConnectionPassword</name><value>[password]</value></property>"},
        {R"(<setting name="SmtpPassword" serializeAs="String"><value>SmtpPw2024x</value></setting>)",
         R"(<setting name="SmtpPassword" serializeAs="String"><value>[password]</value></setting>)"},
        {R"({"name": "Content-Type", "value": "application/json"})", R"({"name": "Content-Type", "value": "application/json"})"},
        {R"({"key": "password", "value": "{{adminPassword}}"})", R"({"key": "password", "value": "{{adminPassword}}"})"},
        {"<name>hive.metastore.uris</name><value>thrift://meta:9083</value>", "<name>hive.metastore.uris</name><value>thrift://meta:9083</value>"},
    });
}

TEST(CredentialSlots, JsonInsideAJsonString) {
    check({
        {R"("body":"{\"username\":\"jan\",\"password\":\"BodyPw2024x\"}")", R"("body":"{\"username\":\"jan\",\"password\":\"[password]\"}")"},
        {R"(msg="{\\\"pwd\\\":\\\"Twice2024esc\\\"}")", R"(msg="{\\\"pwd\\\":\\\"[password]\\\"}")"},
        {R"("body":"{\"password\":\"${PASSWORD}\"}")", R"("body":"{\"password\":\"${PASSWORD}\"}")"},
        {R"("log":"{\"user\":\"jan\",\"status\":\"ok\"}")", R"("log":"{\"user\":\"jan\",\"status\":\"ok\"}")"},
    });
}

TEST(CredentialSlots, PasswordHashesInTheirPublishedFormats) {
    check({
        {"admin:$apr1$Vx3k9d$Qd8Zr2a1bC3dE4fG5hI6j/", "admin:[password]"},
        {"root:$6$Fq8rT2pL$Z9yXwVu7tSrQpOnMlKjIhGfEdCbA12345678:19000:0:99999:7:::", "root:[password]:19000:0:99999:7:::"},
        {"(1,'$2y$10$abcdefghijklmnopqrstuuZ1y2x3w4v5u6t7s8r9q0p1o2n3m4l5k')", "(1,'[password]')"},
        {"$P$BxYz1234567890abcdefghijklmnopq", "[password]"},
        {"{SSHA}Xk3pQ9wZr2a1bC3dE4fG5hI6j7kL8mN9", "[password]"},
        {"$argon2id$v=19$m=65536,t=3,p=4$c29tZXNhbHQ$RdescudvJCsgt3ub+b+dWRWJTmaaJObG", "[password]"},
        {"INSERT INTO users VALUES (1,'jan','pbkdf2_sha256$600000$s4ltS4lt$hAsHhAsHhAsH1234567890abcdefGHIJ+/=');",
         "INSERT INTO users VALUES (1,'jan','[password]');"},
        {"PASSWORD_HASHERS = ['django.contrib.auth.hashers.PBKDF2PasswordHasher']",
         "PASSWORD_HASHERS = ['django.contrib.auth.hashers.PBKDF2PasswordHasher']"},
        {"Cena: $5 za sztukę, razem $60.", "Cena: $5 za sztukę, razem $60."},
        {"Zmienna $1$ w szablonie.", "Zmienna $1$ w szablonie."},
    });
}

TEST(CredentialSlots, KeysOfNetworkDevices) {
    check({
        {"tacacs-server host 10.0.0.5 key Tac4csKey2024", "tacacs-server host 10.0.0.5 key [password]"},
        {"radius-server key 7 0822455D0A16544541", "radius-server key 7 [password]"},
        {"crypto isakmp key IsaKmp2024x address 0.0.0.0", "crypto isakmp key [password] address 0.0.0.0"},
        {"snmp-server community S3cretComm RO", "snmp-server community [password] RO"},
        {"set psksecret FortiPsk2024x", "set psksecret [password]"},
        {"plain-text-password-value \"Jun1perPw2024\";", "plain-text-password-value \"[password]\";"},
        {"psk=\"WpaSupp2024x\"", "psk=\"[password]\""},
        {"PSK: WifiPsk2024x", "PSK: [password]"},
        {"radius-server host 10.1.1.1 auth-port 1645 acct-port 1646 key 7 094F471A1A0A",
         "radius-server host 10.1.1.1 auth-port 1645 acct-port 1646 key 7 [password]"},
        {"tacacs-server key 0 Tac4csKey99", "tacacs-server key 0 [password]"},
        {"snmp-server community Publ1cC0mm RW 10", "snmp-server community [password] RW 10"},
        {"key-string 7 0822455D0A16", "key-string 7 [password]"},
        {"tacacs-server host 10.0.0.5 timeout 5", "tacacs-server host 10.0.0.5 timeout 5"},
        {"snmp-server community string is set per VRF", "snmp-server community string is set per VRF"},
        // The community named in prose or a list.
        {"SNMP community: Pub9Snmp2024x", "SNMP community: [password]"},
        {"Zmieniłem SNMP community string na Snm9Prv2024q wszędzie.", "Zmieniłem SNMP community string na [password] wszędzie."},
        {"SNMP community: public (read-only, default)", "SNMP community: public (read-only, default)"},
        {"snmpwalk -v2c -c Hb3Nq8Zt5Kw1 10.20.0.1 ifDescr", "snmpwalk -v2c -c [password] 10.20.0.1 ifDescr"},
        {"snmpwalk -v2c -c public 10.20.0.1", "snmpwalk -v2c -c public 10.20.0.1"},
    });
}

// A Kubernetes Secret's map holds its values under keys of any name; a ConfigMap's does not, and
// an encrypted value stays as written.
TEST(CredentialSlots, ValuesOfAKubernetesSecret) {
    check({
        {"apiVersion: v1\nkind: Secret\nmetadata:\n  name: app\ntype: Opaque\ndata:\n"
         "  config: c3VwZXJzZWNyZXRwYXNzd29yZDEyMw==\n  conn: cG9zdGdyZXM6Ly91OnBAaDo1NDMyL2Ri\nnext: 1",
         "apiVersion: v1\nkind: Secret\nmetadata:\n  name: app\ntype: Opaque\ndata:\n"
         "  config: [secret]\n  conn: [secret]\nnext: 1"},
        {"<pre>kind: Secret\nstringData:\n  main: Str9Data2024xQ</pre>", "<pre>kind: Secret\nstringData:\n  main: [secret]</pre>"},
        {"kind: ConfigMap\ndata:\n  config: c3VwZXJzZWNyZXRwYXNzd29yZDEyMw==\n  region: eu-central-1",
         "kind: ConfigMap\ndata:\n  config: c3VwZXJzZWNyZXRwYXNzd29yZDEyMw==\n  region: eu-central-1"},
        {"kind: Secret\ndata:\n  password: ENC[AES256_GCM,data:value1,iv:abc,tag:def,type:str]\nsops:\n  kms: []",
         "kind: Secret\ndata:\n  password: ENC[AES256_GCM,data:value1,iv:abc,tag:def,type:str]\nsops:\n  kms: []"},
        // Tabs and spaces mixed in the map's lines (pasted from an editor): each member is still
        // inside the map, whether a tab reads as one column or as eight.
        {"kind: Secret\ndata:\n\tconfig: c3VwZXJzZWNyZXQxMjM=\n  \thost: ZGIuZXhhbXBsZS5jb20=\n\t  extra: "
         "QWJDZEVmR2hJaktsTW5PcA==\nnext: 1",
         "kind: Secret\ndata:\n\tconfig: [secret]\n  \thost: [secret]\n\t  extra: [secret]\nnext: 1"},
        {"items:\n- apiVersion: v1\n  kind: Secret\n  data:\n    config: c3VwZXJzZWNyZXQxMjM=\n\thost: "
         "ZGIuZXhhbXBsZS5jb20=\n  type: Opaque\n  other: cG9ydC01NDMyLXJlcGxpY2E=",
         "items:\n- apiVersion: v1\n  kind: Secret\n  data:\n    config: [secret]\n\thost: [secret]\n  type: "
         "Opaque\n  other: cG9ydC01NDMyLXJlcGxpY2E="},
        // The next document of the stream is read by its own kind.
        {"kind: Secret\nmetadata:\n  name: a\n---\nkind: ConfigMap\ndata:\n  config: c3VwZXJzZWNyZXRwYXNzd29yZDEyMw==",
         "kind: Secret\nmetadata:\n  name: a\n---\nkind: ConfigMap\ndata:\n  config: c3VwZXJzZWNyZXRwYXNzd29yZDEyMw=="},
    });
}

TEST(CredentialSlots, CommandsPlansHeadersAndCookies) {
    check({
        {"Password={Br@ce2024;x};Encrypt=true", "Password={[password]};Encrypt=true"},
        {"~ master_password = \"OldMaster2024\" -> \"NewMaster2024\"", "~ master_password = \"[password]\" -> \"[password]\""},
        {"proxy_set_header Authorization \"Basic YWRtaW46U2VjcmV0MjAyNA==\";", "proxy_set_header Authorization \"Basic [password]\";"},
        {"fastcgi_param DB_PASSWORD FcgiPw2024x;", "fastcgi_param DB_PASSWORD [password];"},
        {"echo -n 'admin:EchoPw2024x' | base64", "echo -n 'admin:[password]' | base64"},
        {"SET PASSWORD FOR 'app'@'%' = 'SetPw2024x';", "SET PASSWORD FOR 'app'@'%' = '[password]';"},
        {"rememberMe=RmB4x9kLq2Zp7Wv3; lang=pl", "rememberMe=[secret]; lang=pl"},
        {"hasło jednorazowe z9k2p7", "hasło jednorazowe [password]"},
        {"pw do VPN - Vpn2024pass", "pw do VPN - [password]"},
        {"pwd dla bazy -&gt; Mar195!hkJMb", "pwd dla bazy -&gt; [password]"},
        {"Panel WordPress – admin:Kot79*lvEes (zmienić po wdrożeniu!)", "Panel WordPress – admin:[password] (zmienić po wdrożeniu!)"},
        {"root2:Srv2024xQ na bastionie", "root2:[password] na bastionie"},
        {"Try logging in as support with Wrz41#ud5v.", "Try logging in as support with [password]."},
        {"pass for staging -> Stg#2024xq", "pass for staging -> [password]"},
        // A short label and what it opens, with no mark or with a host before the value.
        {"pass do VPN Vpn2024secret", "pass do VPN [password]"},
        {"pass do serwera 10.0.0.5: Serw2024x", "pass do serwera 10.0.0.5: [password]"},
        {"hasło do VPN: Vpn2024secret", "hasło do VPN: [password]"},
        {"pass do VPN to Vpn2024secret", "pass do VPN to [password]"},
        {"pass do VPN działa od wczoraj", "pass do VPN działa od wczoraj"},
        {"pass do bazy przez SSO", "pass do bazy przez SSO"},
        {"Pass do VPN: ask IT", "Pass do VPN: ask IT"},
        // A plan's change written "=>", its old value empty, its name without a sign.
        {"  db_password:            \"\" => \"NewPass2024\"", "  db_password:            \"\" => \"[password]\""},
        {"  ~ db_password = \"OldPass2024\" => \"NewPass2024\"", "  ~ db_password = \"[password]\" => \"[password]\""},
        {"  master_password: \"<sensitive>\" => \"<sensitive>\"", "  master_password: \"<sensitive>\" => \"<sensitive>\""},
        {"  instance_class: \"db.t3.micro\" => \"db.t3.small\"", "  instance_class: \"db.t3.micro\" => \"db.t3.small\""},
        {"  + password = (sensitive value)", "  + password = (sensitive value)"},
        // A CloudFormation parameter named after a password, a secret or a token.
        {"[{\"ParameterKey\": \"DbPassword\", \"ParameterValue\": \"CfnPass2024x\"}]",
         "[{\"ParameterKey\": \"DbPassword\", \"ParameterValue\": \"[password]\"}]"},
        {"- ParameterKey: DbPassword\n  ParameterValue: CfnPass2024x", "- ParameterKey: DbPassword\n  ParameterValue: [password]"},
        {"--parameters ParameterKey=Env,ParameterValue=prod ParameterKey=ApiToken,ParameterValue=tok-Abc123Def456,UsePreviousValue=false",
         "--parameters ParameterKey=Env,ParameterValue=prod ParameterKey=ApiToken,ParameterValue=[secret],UsePreviousValue=false"},
        {"{\"ParameterKey\": \"Environment\", \"ParameterValue\": \"production\"}",
         "{\"ParameterKey\": \"Environment\", \"ParameterValue\": \"production\"}"},
        {"{\"ParameterKey\": \"DbPasswordLength\", \"ParameterValue\": \"16\"}",
         "{\"ParameterKey\": \"DbPasswordLength\", \"ParameterValue\": \"16\"}"},
        {"kod do sejfu: 4-8-2-1-9", "kod do sejfu: [secret: door code]"},
        {"locker code: 55-21-09", "locker code: [password]"},
        {"~ instance_class = \"db.t3.micro\" -> \"db.t3.small\"", "~ instance_class = \"db.t3.micro\" -> \"db.t3.small\""},
        {"fastcgi_param SCRIPT_FILENAME $document_root$fastcgi_script_name;",
         "fastcgi_param SCRIPT_FILENAME $document_root$fastcgi_script_name;"},
        {"echo 'hello:world' | wc -c", "echo 'hello:world' | wc -c"},
        {"rememberMe=true; lang=pl", "rememberMe=true; lang=pl"},
        {"hasło jednorazowe przyjdzie SMS-em", "hasło jednorazowe przyjdzie SMS-em"},
    });
}

TEST(CredentialSlots, KeysThatNameNoCredential) {
    check({
        {R"("bucket_key": "SalesResults-1.2")", R"("bucket_key": "SalesResults-1.2")"},
        {"schemaKey = 'DOC_Vector_5_32'", "schemaKey = 'DOC_Vector_5_32'"},
        {R"(<entry key="jetbrains.mps.v8_elimination" value="executed" />)", R"(<entry key="jetbrains.mps.v8_elimination" value="executed" />)"},
        {R"(const keyStr = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";)",
         R"(const keyStr = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";)"},
        // A random value under a key still is one.
        {"private-key: W85yncG2kP9qLmZ3xR7tV1bN4cH8jD6s", "private-key: [secret]"},
        {"\"bucket_key\": \"k8Zq2Lm9Xw4Rt7Vb\"", "\"bucket_key\": \"[secret]\""},
    });
}

// Every reading stops where its slot ends: a long text of openings without values is read once.
TEST(CredentialSlots, LongTextsOfOpeningsAreReadInBoundedTime) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "<p>Konta testowe:</p><ul><li>admin / tylko odczyt</li></ul>id,password\n";
    EXPECT_EQ(scan_shown::shown(text), text);
}

}  // namespace team_secrets_credential_slots_test
