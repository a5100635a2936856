// Credentials written as a key and its value, passed to commands and calls, and placed by SQL or a
// user and password pair: each table holds a text and the text as the scanner leaves it, so the
// value is absent, its placeholder stands in its place and everything around it is unchanged.
// The lookalikes beside them name a credential or sit where one might, and come back whole.
#include "team/secrets/credentials/assignments.h"
#include "team/secrets/credentials/commands.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/scan_shown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "team/secrets/plain_words.h"
#include "team/secrets/credentials/every_form.h"
#include "team/secrets/credentials/matches_both_ways.h"

namespace team_secrets_assignments_test {

using scan_shown::shown;

struct Case {
    std::string text;
    std::string shown;
};

void expect_shown(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(shown(c.text), c.shown) << c.text;
}

void expect_whole(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) EXPECT_EQ(shown(text), text);
}

// A pattern that does not compile would make the scanner hide every text whole.
TEST(Assignments, PatternsCompile) {
    const secrets::Scanner& scanner = secrets::Scanner::get();
    EXPECT_TRUE(scanner.set_ready());
    for (const secrets::Regex* regex : {&scanner.assignment_key, &scanner.command, &scanner.placed})
        EXPECT_TRUE(regex->ok()) << regex->engine().pattern();
}

// The key as found wherever it stands: at a line's start, after a mark of ASCII, after a
// character beyond ASCII (a letter there too: names of code are ASCII), each with its value.
TEST(Assignments, TheKeyWhateverStandsBeforeIt) {
    struct Where {
        std::string text;
        std::string value;  // empty: none found
    };
    const std::vector<Where> cases = {
        {"DB_PASSWORD=Secr3t!x", "Secr3t!x"},
        {"export DB_PASSWORD=Secr3t!x", "Secr3t!x"},
        {"(db_password: Secr3t!x)", "Secr3t!x"},
        {"\u00ABpassword: Secr3t!x", "Secr3t!x"},
        {"\u2014api_token=Xk9pQ2mL7vR4tW8zA3bN6cD1", "Xk9pQ2mL7vR4tW8zA3bN6cD1"},
        {"\u0142password=Secr3t!x", "Secr3t!x"},
    };
    const secrets::Regex key(secrets::assignment_key_pattern());
    for (const Where& c : cases) {
        secrets::Searcher searcher;
        const std::vector<secrets::Assigned> found = secrets::assignments(c.text, key, searcher);
        if (c.value.empty()) {
            EXPECT_TRUE(found.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.text;
        EXPECT_EQ(c.text.substr(found[0].span.start, found[0].span.end - found[0].span.start), c.value) << c.text;
    }
}

TEST(CredentialKey, SplitsNamesIntoWords) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(secrets::key_words("DB_PASSWORD"), (Words{"db", "password"}));
    EXPECT_EQ(secrets::key_words("smtpPassword"), (Words{"smtp", "password"}));
    EXPECT_EQ(secrets::key_words("APIKey2"), (Words{"api", "key"}));
    EXPECT_EQ(secrets::key_words("client-key-data"), (Words{"client", "key", "data"}));
    EXPECT_EQ(secrets::key_words("spring.datasource.password"), (Words{"spring", "datasource", "password"}));
}

TEST(CredentialKey, KeysByTheirWords) {
    using secrets::Holds;
    const std::vector<std::pair<std::string, Holds>> cases = {
        {"DB_PW", Holds::Password},           {"MYSQLPASS", Holds::Password},      {"PSWD", Holds::Password},
        {"PASWORD", Holds::Password},         {"passwrod", Holds::Password},       {"rootpw", Holds::Password},
        {"GPG_PASSPHRASE", Holds::Password},  {"client_secret", Holds::Secret},    {"authToken", Holds::Secret},
        {"APP_KEY", Holds::Secret},           {"client-key-data", Holds::Secret},  {"SECRET_KEY_BASE", Holds::Secret},
        {"BASIC_AUTH", Holds::Secret},        {"GITLAB_PAT", Holds::Secret},       {"seed", Holds::Key},
        {"key", Holds::Key},                  {"sim_pin", Holds::Pin},
        // About a credential, or no credential at all.
        {"minUserPasswordLength", Holds::Nothing}, {"DB_PASSWORD_FILE", Holds::Nothing},
        {"token_type", Holds::Nothing},       {"existingSecret", Holds::Nothing}, {"userPasswordKey", Holds::Nothing},
        {"password_reset_token_ttl", Holds::Nothing}, {"sort_key", Holds::Nothing}, {"public_key", Holds::Nothing},
        {"compass", Holds::Nothing},          {"bypass", Holds::Nothing},          {"pwdump", Holds::Nothing},
        {"keyboard", Holds::Nothing},         {"JwtTokenProviderImpl", Holds::Nothing},
    };
    for (const auto& [name, holds] : cases) EXPECT_EQ(secrets::key_holds(name), holds) << name;
}

TEST(CredentialKey, ValuesThatStandForNone) {
    for (const std::string value : {"${DB_PASSWORD}", "$(WPDB_PW)", "$TOKEN", "{{ db_password }}", "%DB_PASS%",
                                    "<password>", "****", "*", "ENC(abc)", "Bearer", "true", "null", "string",
                                    "your_api_key", "DB_PASSWORD", "SmtpPassword", "KeePass"})
        EXPECT_TRUE(secrets::stands_for_none(value, "password", true)) << value;
    for (const std::string value : {"self.password", "os.environ[\"X\"]", "getenv(\"X\")", "--from-file=a.md",
                                    "cn=Users,dc=x", "kubernetes.io/basic-auth"})
        EXPECT_TRUE(secrets::stands_for_none(value, "password", false)) << value;
    for (const std::string value : {"Zima2024x", "hunter2", "s3cr3t!", "base64:Hq3nZt8p"})
        EXPECT_FALSE(secrets::stands_for_none(value, "password", false)) << value;
}

// What documentation writes where the reader's own password goes is no password, under any
// password key; a value that is a word of the language still is.
TEST(CredentialKey, PlaceholdersAreNoPassword) {
    const std::vector<Case> cases = {
        {"password: changeme", "password: changeme"},
        {"password3: ~", "password3: ~"},
        {"db_password: secret", "db_password: secret"},
        {"password: password", "password: password"},
        {"password: xxx", "password: xxx"},
        {"password: <your password>", "password: <your password>"},
        {"password: ${DB_PASS}", "password: ${DB_PASS}"},
        {"password: null", "password: null"},
        {"DB_PASSWORD=changeit", "DB_PASSWORD=changeit"},
        {"\"password\": \"CHANGEME\"", "\"password\": \"CHANGEME\""},
        {"password: Butterfly", "password: [password]"},
        {"db_password\t\"moje_tajne_haslo_produkcja\"", "db_password\t\"[password]\""},
    };
    expect_shown(cases);
}

// In code an identifier, a reference, a zero, a numbered example word, a hashed file's name and a
// package's coordinates are no credential; a value that only resembles one still is.
TEST(CredentialKey, NamesOfCodeStandForNone) {
    for (const std::string value : {"MAX_ACCESS_TOKEN_LIFETIME_SECONDS_DEFAULT", "SECRET_KEY_BASE_FROM_ENVIRONMENT", "$1:$2",
                                    "$2", "`vault kv get -field=password db`", "0", "value1", "value12", "ENC[AES256_GCM,data:x]",
                                    "report_3f9a1c7b2e8d4f60a1b2c3d4e5f60718.pdf", "backup_9f86d081884c7d65.tar.gz",
                                    "org.apache.commons:commons-lang3:3.14.0", "com.google.cloud:google-cloud-secretmanager:2.31.0",
                                    "jjwt-api:0.12.5"})
        EXPECT_TRUE(secrets::stands_for_none(value, "password", false)) << value;
    for (const std::string value : {"AB_CD", "Zima_2024_X", "07", "value1x9Q", "k8Zq_2Lm9.pdf7", "a1:b2:c3",
                                    "admin:S3cret:x", "X9kq2Lm", "Zima-2024:1.5x"})
        EXPECT_FALSE(secrets::stands_for_none(value, "password", false)) << value;
}

// Keys in the syntax of code and configuration: only the value is masked, up to its delimiter.
TEST(Assignments, KeysInEverySyntax) {
    expect_shown({
        {"DB_PW=EnvPw2024x", "DB_PW=[password]"},
        {"export GPG_PASSPHRASE=correct-horse-battery-staple", "export GPG_PASSPHRASE=[password]"},
        {"BASIC_AUTH=admin:Basic2024x", "BASIC_AUTH=admin:[password]"},
        {"credentials: admin:Creds2024x", "credentials: admin:[password]"},
        {"  client-key-data: LS0tLS1CRUdJTiBSU0EgUFJJVkFURSBLRVk", "  client-key-data: [secret: private key]"},
        {R"({"auths":{"r.example.pl":{"auth":"ZGVwbG95OkRvY2tlcjIwMjR4"}}})",
         R"({"auths":{"r.example.pl":{"auth":"[secret]"}}})"},
        {"user: admin, pw: PwAbbr2024x", "user: admin, pw: [password]"},
        {"ID:master,PW:dipX10Yy!", "ID:master,PW:[password]"},
        {"(PW:Abc1Defg)", "(PW:[password])"},
        {"MYSQLPASS: Mysql2024pass", "MYSQLPASS: [password]"},
        {"PSWD:=Pswd2024x", "PSWD:=[password]"},
        {"PASWORD:=Pasw2024x", "PASWORD:=[password]"},
        {"define('DB_PASSWORD', 'WpPass2024x');", "define('DB_PASSWORD', '[password]');"},
        {R"(<add key="SmtpPassword" value="WebCfg2024x" />)", R"(<add key="SmtpPassword" value="[password]" />)"},
        {R"("password" => "Arrow2024x",)", R"("password" => "[password]",)"},
        {R"(def connect(passwd: str = "cq2tXr1a2"):)", R"(def connect(passwd: str = "[password]"):)"},
        {"%define token 4b9a7c2e1f3d5a6b8c0e", "%define token [secret]"},
        {"requirepass Foobared2024", "requirepass [password]"},
        {R"(if SECRET := getenv("NAME", "Default1S"):)", R"(if SECRET := getenv("NAME", "[secret]"):)"},
        {"mytool --password=FlagEq2024x --host db", "mytool --password=[password] --host db"},
        {"mytool --db-password Flag2024x --host db", "mytool --db-password [password] --host db"},
        {"password:abcd1234;database=finserv-db;encrypt=disable", "password:[password];database=finserv-db;encrypt=disable"},
        {"grant_type=password&username=reader&password=Reader2024x",
         "grant_type=password&username=reader&password=[password]"},
        {"kubectl create secret generic db --from-literal=password=Lit2024x",
         "kubectl create secret generic db --from-literal=password=[password]"},
    });
}

// Tickets hold HTML: the same writings inside tags and with their quotes as entities.
TEST(Assignments, WritingsInsideHtml) {
    expect_shown({
        {"<pre><code>DB_PASSWORD=Html2024pw</code></pre>", "<pre><code>DB_PASSWORD=[password]</code></pre>"},
        {"<pre>&quot;password&quot;: &quot;Esc2024pw&quot;</pre>", "<pre>&quot;password&quot;: &quot;[password]&quot;</pre>"},
        {"<pre>'db_pass' =&gt; 'Arrow2024pw',</pre>", "<pre>'db_pass' =&gt; '[password]',</pre>"},
        {"<pre>docker login -u x -p Dock2024pw reg</pre>", "<pre>docker login -u x -p [password] reg</pre>"},
        {"<pre>echo &quot;Sudo2024ht&quot; | sudo -S ls</pre>", "<pre>echo &quot;[password]&quot; | sudo -S ls</pre>"},
        {"<pre>requirepass Req2024html</pre>", "<pre>requirepass [password]</pre>"},
        {"<p>Dane logowania: <strong>admin</strong> / <strong>Strong2024!</strong></p>",
         "<p>Dane logowania: <strong>admin</strong> / <strong>[password]</strong></p>"},
        // A key written as the value of "name", with its value under "value".
        {"<pre>- name: DB_PASSWORD\n  value: K8sEnv2024x</pre>", "<pre>- name: DB_PASSWORD\n  value: [password]</pre>"},
        {R"({"name": "API_TOKEN", "value": "Tk8mQ2wZ9pL4"})", R"({"name": "API_TOKEN", "value": "[secret]"})"},
    });
    expect_whole({
        "<pre>ERROR: password authentication failed for user &quot;app&quot;</pre>",
        "<pre>Caused by: org.example.BadCredentialsException: Bad credentials</pre>",
        "<pre>- name: DB_PASSWORD\n  valueFrom:\n    secretKeyRef:\n      key: password</pre>",
        "<pre>export VAULT_ADDR=https://vault.example.pl:8200</pre>",
    });
}

// Once a value is known to be a credential, every copy of it is one.
TEST(Assignments, CopiesOfAValue) {
    expect_shown({
        {"Passwd:Abc23Db#@ Abc23Db#@", "Passwd:[password] [password]"},
        {"account:abcPr1Gg! password:abcPr1Gg!", "account:[password] password:[password]"},
        // A copy glued to other letters is another word.
        {"password: Zima2024x, old Zima2024xy", "password: [password], old Zima2024xy"},
    });
}

TEST(Assignments, CommandsFromTheirTable) {
    expect_shown({
        {"docker login -u deploy -p Docker2024x registry.firma.pl", "docker login -u deploy -p [password] registry.firma.pl"},
        {"redis-cli -h cache.firma.pl -a Redis2024x ping", "redis-cli -h cache.firma.pl -a [password] ping"},
        {R"(ldapsearch -x -D "cn=admin,dc=firma,dc=pl" -w Ldap2024x -b "dc=firma,dc=pl")",
         R"(ldapsearch -x -D "cn=admin,dc=firma,dc=pl" -w [password] -b "dc=firma,dc=pl")"},
        {"keytool -importkeystore -storepass Store2024x -keypass Key2024x",
         "keytool -importkeystore -storepass [password] -keypass [password]"},
        {"smbclient //srv01/dane -U admin%Smb2024x", "smbclient //srv01/dane -U admin%[password]"},
        {R"(net use Z: \\srv01\dane /user:FIRMA\admin Admin2024x)", R"(net use Z: \\srv01\dane /user:FIRMA\admin [password])"},
        {R"(echo "Sudo2024x" | sudo -S apt update)", R"(echo "[password]" | sudo -S apt update)"},
        {"sqlplus system/Oracle2024x@ORCL", "sqlplus system/[password]@ORCL"},
        {"jdbc:oracle:thin:scott/Tiger2024x@db.firma.pl:1521:ORCL", "jdbc:oracle:thin:scott/[password]@db.firma.pl:1521:ORCL"},
        {"gpg --batch --passphrase Gpg2024xyz --decrypt a.gpg", "gpg --batch --passphrase [password] --decrypt a.gpg"},
        {"htpasswd -b -c /etc/nginx/.htpasswd admin Htp2024x", "htpasswd -b -c /etc/nginx/.htpasswd admin [password]"},
        {"http -a admin:Httpie2024x :5000/environments", "http -a admin:[password] :5000/environments"},
        {"openssl pkcs12 -export -in a.crt -passout pass:Ossl2024x -out a.p12",
         "openssl pkcs12 -export -in a.crt -passout pass:[password] -out a.p12"},
    });
}

// Each command of a line keeps its own options: one command's reach ends where the next is named,
// and neither loses its password to the other.
TEST(Assignments, CommandsSharingALine) {
    expect_shown({
        {"mysql -u app -pMy5ql#Pw25; redis-cli -a Rd1s#Pw25 ping", "mysql -u app -p[password]; redis-cli -a [password] ping"},
        {"sshpass -p Ssh#Pass25 ssh deploy@db01 mysql -pMy5ql#Pw25",
         "sshpass -p [password] ssh deploy@db01 mysql -p[password]"},
        {"redis-cli -a Rd1s#Pw25 ping && redis-cli -a Rd1s#Pw26 info", "redis-cli -a [password] ping && redis-cli -a [password] info"},
        {"echo Sud0#Pw25 | sudo -S zip -P Z1p#Pw25 a.zip b", "echo [password] | sudo -S zip -P [password] a.zip b"},
        {"sshpass -p Ssh#Pass25 redis-cli -a Rd1s#Pw25 ping", "sshpass -p [password] redis-cli -a [password] ping"},
    });
}

// A command named again and again on one line, however its words are given, finds each password
// once, where it stands, as the command read alone finds it: no value is taken twice nor lost.
TEST(Assignments, ACommandNamedAgainFindsWhatItFindsAlone) {
    const secrets::Scanner& scanner = secrets::Scanner::get();
    const std::vector<std::string> units = {
        "redis-cli -a ", "redis-cli -a Rd1s#Pw25 ", "osql -P ", "osql -S db -U sa -P Osq1#Pw25 ", "cqlsh -p ",
        "cqlsh -u c -p Cql#Pw2025 ", "mongo -p ", "ldapsearch -w Ld4p#Pw25 ", "7z -pXk9#a ", "zip -P Z1p#Pw25 ",
        "bcp -P ", "net use ", "net use Z: \\\\srv\\d Net#Pw2025 ", "sshpass -p ", "sshpass -p Ssh#Pass25 ",
        "docker login -p ", "docker login -p Dck#Pw2025 ",
    };
    for (const std::string& unit : units) {
        secrets::Searcher searcher;
        const std::vector<secrets::Span> alone = secrets::command_passwords(unit, scanner.command, searcher);
        for (const std::size_t k : {2, 3, 17, 64}) {
            std::string text;
            std::vector<secrets::Span> expected;
            for (std::size_t n = 0; n < k; ++n) {
                for (const secrets::Span& value : alone) expected.push_back({text.size() + value.start, text.size() + value.end});
                text += unit;
            }
            EXPECT_EQ(secrets::command_passwords(text, scanner.command, searcher), expected) << "'" << unit << "' x " << k;
        }
    }
}

TEST(Assignments, SqlCallsAndPairs) {
    expect_shown({
        {"CREATE USER 'app'@'%' IDENTIFIED BY 'Ident2024x';", "CREATE USER 'app'@'%' IDENTIFIED BY '[password]';"},
        {"ALTER USER scott IDENTIFIED BY Tiger2024z;", "ALTER USER scott IDENTIFIED BY [password];"},
        {"SET PASSWORD FOR 'user'@'localhost' = PASSWORD('Mypass2024');",
         "SET PASSWORD FOR 'user'@'localhost' = PASSWORD('[password]');"},
        {"CREATE ROLE app LOGIN PASSWORD 'Role2024x';", "CREATE ROLE app LOGIN PASSWORD '[password]';"},
        {R"($pw = ConvertTo-SecureString "Ps2024x!" -AsPlainText -Force)",
         R"($pw = ConvertTo-SecureString "[password]" -AsPlainText -Force)"},
        {R"(var c = new NetworkCredential("svc_app", "NetCred2024x");)",
         R"(var c = new NetworkCredential("svc_app", "[password]");)"},
        {R"($db = mysqli_connect("localhost", "root", "Mysqli2024x", "shop");)",
         R"($db = mysqli_connect("localhost", "root", "[password]", "shop");)"},
        {R"($pdo = new PDO("mysql:host=localhost;dbname=shop", "root", "Pdo2024x");)",
         R"($pdo = new PDO("mysql:host=localhost;dbname=shop", "root", "[password]");)"},
        {R"(curl_easy_setopt(curl, CURLOPT_USERPWD, "root:dkb82VddSD");)",
         R"(curl_easy_setopt(curl, CURLOPT_USERPWD, "root:[password]");)"},
        {"Dane logowania: admin / Qwerty123!", "Dane logowania: admin / [password]"},
        {"Konto testowe: tester / Tester2024x", "Konto testowe: tester / [password]"},
        {"Konto: test@firma.pl / Test1234!", "Konto: test@firma.pl / [password]"},
        {"Log in with admin / Qwerty123! on staging", "Log in with admin / [password] on staging"},
    });
}

// A pair given as one word of a command line ends where the command's next argument begins; the
// default of a reference, an option or a lookup is a literal; an element's text is its value.
TEST(Assignments, PairsInArgumentsDefaultsAndElements) {
    expect_shown({
        {"docker run -e BASIC_AUTH=monitor:Graf4na!prod -p 3000:3000 img", "docker run -e BASIC_AUTH=monitor:[password] -p 3000:3000 img"},
        {"kubectl create secret generic db --from-literal=password=K8s!Lit-25 -n prod",
         "kubectl create secret generic db --from-literal=password=[password] -n prod"},
        {"java -Dspring.datasource.password=Jvm#Prop25 -jar app.jar", "java -Dspring.datasource.password=[password] -jar app.jar"},
        {R"(@Value("${db.password:Spr1ng#Dflt}"))", R"(@Value("${db.password:[password]}"))"},
        {R"(DB_PASS="${DB_PASS:-Bash#Dflt25}")", R"(DB_PASS="${DB_PASS:-[password]}")"},
        {"pw=${SMTP_PASSWORD-Dash#Dflt25}", "pw=${SMTP_PASSWORD-[password]}"},
        {R"(parser.add_argument("--password", default="Argp4rse!", help="database password"))",
         R"(parser.add_argument("--password", default="[password]", help="database password"))"},
        {R"(flag.String("db-password", "Fl4g#Dflt", "database password"))", R"(flag.String("db-password", "[password]", "database password"))"},
        {"yargs.option('password', {alias: 'p', default: 'Yarg5#Dflt'})", "yargs.option('password', {alias: 'p', default: '[password]'})"},
        {"const pw = process.env.DB_PASSWORD ?? 'Nul1ish#Df';", "const pw = process.env.DB_PASSWORD ?? '[password]';"},
        {R"(val pw = System.getenv("DB_PASSWORD") ?: "Elv1s#Dflt")", R"(val pw = System.getenv("DB_PASSWORD") ?: "[password]")"},
        {"{{ db_password | default('J1nja#Dflt') }}", "{{ db_password | default('[password]') }}"},
        {R"(<property name="hibernate.connection.password">Hib3rnate!</property>)",
         R"(<property name="hibernate.connection.password">[password]</property>)"},
        {"&lt;Password&gt;Esc#Elem25&lt;/Password&gt;", "&lt;Password&gt;[password]&lt;/Password&gt;"},
        {R"({"name": "laravel_session", "value": "eyJpdiI6IdqWEAgXK0mv76PoMKz"})", R"({"name": "laravel_session", "value": "[secret]"})"},
        {R"({"name": "ASP.NET_SessionId", "value": "k3j2h1g0f9d8s7a6"})", R"({"name": "ASP.NET_SessionId", "value": "[secret]"})"},
        {R"(<secret name="deploy" comment="secret for the nightly job">Tk8mQ2wZ9pL4vN7x</secret>)",
         R"(<secret name="deploy" comment="secret for the nightly job">[secret]</secret>)"},
        {"static const uint8_t hmac_key[] = { 0x1f, 0x8b, 0x08, 0x00, 0x4c, 0x2d, 0x9e, 0x77 };",
         "static const uint8_t hmac_key[] = { [secret] };"},
        {"var signingKey = []byte{0x9a, 0x11, 0x3c, 0x7e, 0x42, 0xd0, 0x5b, 0xe8, 0x21}",
         "var signingKey = []byte{[secret]}"},
        {"SECRET_KEY = bytes([12, 200, 33, 7, 91, 164, 250, 18])", "SECRET_KEY = bytes([[secret]])"},
        {R"(<add name="SmtpPassword" connectionString="x">Cfg#Elem25</add>)", R"(<add name="SmtpPassword" connectionString="x">[password]</add>)"},
        {R"(@Option(names = {"-p", "--password"}, defaultValue = "Pic0cli#Df"))", R"(@Option(names = {"-p", "--password"}, defaultValue = "[password]"))"},
        {"127.0.0.1:6379> CONFIG SET requirepass Cfg5et#Pass", "127.0.0.1:6379> CONFIG SET requirepass [password]"},
    });
    expect_whole({
        "docker run -e PASSWORD_FILE=/run/secrets/db -p 80:80 img",
        "password: ${DB_PASSWORD}",
        "token: ${API_TOKEN:?token is required}",
        R"(parser.add_argument("--password", default=None))",
        R"(parser.add_argument("--password", default=""))",
        "&lt;password/&gt;",
        "&lt;password&gt;&lt;/password&gt;",
        "&lt;password&gt;${DB_PASSWORD}&lt;/password&gt;",
        "password: <password> and then</password>",
        "if (!password || password.length < 8) return;",
        R"({"name": "session_timeout", "value": "30"})",
        R"({"name": "sessionStorage", "value": "localStorage"})",
        "static const uint8_t key_sizes[] = {16, 24, 32};",
        "int pin_map[8] = {0, 1, 2, 3, 4, 5, 6, 7};",
        "tokens = [101, 7, 42, 19, 88, 3, 250, 102]",
        "redis-cli CONFIG GET requirepass",
        R"(<add name="SmtpPassword" connectionString="x"/>)",
    });
}

TEST(Assignments, CommandsThatTakeAUserAndPasswordOrAPrompt) {
    expect_shown({
        {"lftp -u deploy,Lftp#Dep25 sftp://files.firma.pl", "lftp -u deploy,[password] sftp://files.firma.pl"},
        {"127.0.0.1:6379> AUTH default R3d1s-Acl-9", "127.0.0.1:6379> AUTH default [password]"},
        {"AUTH R3d1s#Pass", "AUTH [secret]"},
        {"requirepass Rq-Pass-2025x\nmasterauth Rq-Master-25", "requirepass [password]\nmasterauth [secret]"},
        {"ncftpput -u ftpuser -p Ncftp#Put25 ftp.firma.pl /in a.zip", "ncftpput -u ftpuser -p [password] ftp.firma.pl /in a.zip"},
        {R"(db, err := sql.Open("mysql", "app:G0Sql!App@tcp(db:3306)/shop?parseTime=true"))",
         R"(db, err := sql.Open("mysql", "app:[password]@tcp(db:3306)/shop?parseTime=true"))"},
        {R"(con = oracledb.connect("hr/Hr#Conn25@db:1521/XE"))", R"(con = oracledb.connect("hr/[password]@db:1521/XE"))"},
        {"login root, pw Lab#Root25, nie ruszać", "login root, pw [password], nie ruszać"},
    });
    expect_whole({
        "AUTH failed: check the ACL",
        "gcloud auth login --brief",
        "the auth service is down again",
        "lftp -u deploy sftp://files.firma.pl",
        "user:password@tcp(localhost:3306)/dbname",
        "we pass MyParam1 to the handler",
        "tests pass arg2, fail none",
    });
}

// A call whose name's words say it signs in takes the password by position; the literal with a
// credential's shape is the password, whatever the library, and the user, host, path and flags
// beside it stay.
TEST(Assignments, PasswordsPassedToCallsThatSignIn) {
    expect_shown({
        {R"(conn = Connection(server, 'cn=svc,dc=firma,dc=pl', 'Ldap-Pw-19qz', auto_bind=True))",
         R"(conn = Connection(server, 'cn=svc,dc=firma,dc=pl', '[password]', auto_bind=True))"},
        {R"(return new PasswordAuthentication("relay", "Relay-77qx".toCharArray());)",
         R"(return new PasswordAuthentication("relay", "[password]".toCharArray());)"},
        {R"(var c = new X509Certificate2(@"C:\certs\a.pfx", "Pfx-Pass-31q", X509KeyStorageFlags.Exportable);)",
         R"(var c = new X509Certificate2(@"C:\certs\a.pfx", "[password]", X509KeyStorageFlags.Exportable);)"},
        {R"(auth := smtp.PlainAuth("", "alerts", "Smtp2025xQ", "smtp.firma.pl"))",
         R"(auth := smtp.PlainAuth("", "alerts", "[password]", "smtp.firma.pl"))"},
        {"jwt.sign({ sub: id }, 'SignLit-83qz', { expiresIn: '1h' })",
         "jwt.sign({ sub: id }, '[password]', { expiresIn: '1h' })"},
        {"Net::SMTP.start('smtp.firma.pl', 25, 'firma.pl', 'bot', 'RbPass-44x', :plain)",
         "Net::SMTP.start('smtp.firma.pl', 25, 'firma.pl', 'bot', '[password]', :plain)"},
        {R"(let c = Credentials::new("bot".to_owned(), "RustPw-90q".to_owned());)",
         R"(let c = Credentials::new("bot".to_owned(), "[password]".to_owned());)"},
        {"my $dbh = DBI-&gt;connect('dbi:Pg:dbname=crm', 'crm', 'PerlPw-12x');",
         "my $dbh = DBI-&gt;connect('dbi:Pg:dbname=crm', 'crm', '[password]');"},
        {R"(client.authenticate("svc-report", "weakpass1"))", R"(client.authenticate("svc-report", "[password]"))"},
        {"creds = pika.PlainCredentials('guest', 'Rabbit-Pw-1x')", "creds = pika.PlainCredentials('guest', '[password]')"},
    });
}

// A user and a password apart by a slash stand for a pair without an account word before them,
// when the second has a credential's strong shape; words, versions and paths around a slash stay.
TEST(Assignments, SlashPairsWithAStrongPassword) {
    expect_shown({
        {"RDP na 10.0.5.20 — Administrator / Rd-Adm-86qx, po zalogowaniu", "RDP na 10.0.5.20 — Administrator / [password], po zalogowaniu"},
        {"U/P: helpdesk / Hd-Desk-41qz (konto)", "U/P: helpdesk / [password] (konto)"},
        {"sandbox: 40123 / Sb-Bank-36qz", "sandbox: 40123 / [password]"},
        {"VPN ops.kowalski / Vpn#Ops2025 from tomorrow", "VPN ops.kowalski / [password] from tomorrow"},
    });
    expect_whole({
        "Supported: TCP / IPv6 and UDP / IPv4-only",
        "Upgrade from v1.2 / v2.0-rc1 to v2.1.",
        "Encoding ISO-8859-2 / UTF-8 in exports",
        "Path src / lib-common/utils is wrong",
        "Budget 2025 / quarterly-report",
    });
}

// A lookup with a literal to fall back on: the literal is what the key holds when the lookup finds
// nothing, however the language writes the fallback.
TEST(Assignments, FallbacksOfALookupAreTheValue) {
    expect_shown({
        {R"(const secret = process.env.SESSION_SECRET ?? "Fb-Nul-73qzKp2";)",
         R"(const secret = process.env.SESSION_SECRET ?? "[secret]";)"},
        {"$dbPass = $env->dbPass ?: 'Fb-Php-35qxWe6';", "$dbPass = $env->dbPass ?: '[password]';"},
        {R"(const password = process.env.DB_PASSWORD || 'Fb-Js-11qzAa1';)",
         R"(const password = process.env.DB_PASSWORD || '[password]';)"},
    });
    expect_whole({
        R"(api_token = os.environ.get("PARTNER_TOKEN") or "")",
        R"(const secret = process.env.SESSION_SECRET ?? null;)",
        R"(const port = process.env.PORT || "8080";)",
    });
}

// Calls with ordinary literals, and calls that sign in with nothing of a credential's shape.
TEST(Assignments, CallsWithoutPasswordsComeBackWhole) {
    expect_whole({
        R"(log.info("Saving2024"))",
        R"(t("Hello"))",
        R"(connect("db01", 5432))",
        R"(db.connect("postgres://db01:5432/crm"))",
        R"(session = jsch.getSession("deploy", "10.0.4.21", 22);)",
        R"(session.get("user_id"))",
        R"(crypto.createSign('RSA-SHA256'))",
        R"(signal.signal(signal.SIGINT, handler))",
        R"(design("Primary500", "Secondary300"))",
        R"(auth.login("admin", "admin"))",
        R"(smtp.connect("smtp.firma.pl", 587))",
        R"(def connect(host, user="deploy"):)",
        R"(new X509Certificate2(path, pfxPassphrase(), X509KeyStorageFlags.MachineKeySet))",
        R"(Connection(server, user_dn, password, auto_bind=True))",
        R"(at com.firma.auth.LoginService.connect(LoginService.java:42))",
        R"(sessionStorage.setItem("cart-v2", json))",
        R"(authors.add("Anna", "Nowak-Kowalska"))",
    });
}

// What a credential key holds when it is no secret, flags named in prose, and technical text.
TEST(Assignments, LookalikesComeBackWhole) {
    if (!secrets::has_word_list()) GTEST_SKIP() << "without a dictionary every word after a label is taken";
    expect_whole({
        "PASS: 120  FAIL: 2  SKIP: 5",
        "Tests pass: 124, fail: 3",
        "at com.firma.auth.JwtTokenProviderImpl.validateToken(JwtTokenProviderImpl.java:88)",
        "TypeError: getRefreshTokenFromStorageAsync is not a function",
        R"(<input type="password" name="password" autocomplete="current-password">)",
        "grant_type=password&client_id=portal",
        "Hasło: w KeePassie, wpis Portal PROD.",
        "Hasło jest w 1Password w sejfie Portal.",
        "Secret rotation: Q1 2027.",
        "Algorytm haseł: bcrypt, koszt 12.",
        "password_hash: Argon2id (m=65536, t=3)",
        "Hasło reklamowe na baner: BlackWeek2026",
        R"(curl -u "$USER:$PASSWORD" https://api.firma.pl)",
        "CREATE USER test WITH PASSWORD '$TEST_USER_PASS';",
        R"("SecretApiKey": "string")",
        "masked_password = *****",
        "pwdump=C:\\tools\\pwdump.exe",
        "Using --password is now a hard error",
        "WARNING! Using --password via the CLI is insecure. Use --password-stdin.",
        "redis-cli --pass option not in warning message",
        " usename | usesysid | passwd | valuntil",
        R"({"error":"Token is expired or invalid."})",
        "sudo passwords:\nansible-playbook site.yml",
        "password: ${DB_PASSWORD}",
        "TOKEN=$TOKEN",
        "$Password = ConvertTo-SecureString $plain -AsPlainText -Force",
        "PASSWORD=$(kubectl get secret db -o jsonpath='{.data.password}' | base64 -d)",
        R"(DB_PASSWORD_FILE: "/run/secrets/postgres")",
        "existingSecret: postgres-secret",
        "userPasswordKey: password",
        "kubectl create secret generic x --from-file=README.md",
        "kubectl create secret generic x --type kubernetes.io/basic-auth",
        "minUserPasswordLength=8",
        "postgresql-password:  10 bytes",
        R"("token_type": "Bearer")",
        R"(ldapsearch -w "password" -h 10.0.0.139 -b "cn=Users,dc=firma,dc=pl")",
        "http -a username:password :5000/environments",
        "password = get_password()",
        "token = self.token",
        "password = request.form['password']",
        "docker login -u $CI_USER -p $CI_TOKEN $CI_REGISTRY",
        "new NetworkCredential(user, pass)",
        "token = MAX_ACCESS_TOKEN_LIFETIME_SECONDS_DEFAULT",
        "password=$1:$2",
        "AUTH_TOKEN=\"$1:$2\"",
        "export DB_PASSWORD=`vault kv get -field=password secret/db`",
        "Server=db;Database=shop;User Id=sa;Password=0;",
        "ldap.bind.password=0",
        "secrets:\n  password: value1\n  token: value2\n  api_key: value3",
        "token_file: report_3f9a1c7b2e8d4f60a1b2c3d4e5f60718.pdf",
        "secret-manager: com.google.cloud:google-cloud-secretmanager:2.31.0",
        "key = org.apache.commons:commons-lang3:3.14.0",
    });
}

// A command line cut off inside an HTML-quoted argument is read to its end and no further.
TEST(Assignments, UnclosedQuotesEndTheCommandLine) {
    expect_whole({"htpasswd -b &quot;a&quot;&quot;b", "sudo -S &quot;x&quot;&#39;", "docker login -p \"unclosed"});
}

// A value read to the end of its reach stops on a character's boundary, never inside one: the
// mask must leave valid UTF-8 behind, whatever the value is written in.
TEST(Assignments, AValueAsLongAsTheReachEndsOnACharacter) {
    std::string polish;
    for (int n = 0; n < 300; ++n) polish += "ą";
    for (const std::string& text : {"KEY=x" + polish, "API_KEY=&amp;" + polish, "password: y" + polish + "\n"}) {
        for (const secrets::Hit& hit : secrets::scan(text, secrets::Source::Text, {})) {
            const auto boundary = [&](std::size_t at) {
                return at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
            };
            EXPECT_TRUE(boundary(hit.start) && boundary(hit.end)) << text << " " << hit.start << "-" << hit.end;
        }
    }
}

TEST(Assignments, AKeyIsToldFromTheMatchAsThePatternsGroupPlacesIt) {
    const std::vector<std::string> texts = {
        "DB_PASSWORD=x\napi.key: y -token=z (secret_key = 'w') aes_iv=1 IV=2",
        "password : > x password : > x a|b",
        "\u212Aey=x \u017Fecret=y \u2014token=z \xffpass=1 \xe2\x80pwd=2\n\u212Apassword=3",
        "<b>token</b>=x;pin=1&salt=2,nonce=3 \"sid\":4",
    };
    const secrets::Regex key(secrets::assignment_key_pattern());
    const int k = key.group("k");
    for (const std::string& text : texts) {
        const std::size_t matches = secrets_testing::matches_both_ways(key, text, [&](secrets::Span found, const secrets::Match& match) {
            if (const std::optional<secrets::Span> name = secrets::assignment_key_in(text, found)) {
                EXPECT_EQ(*name, match.span(text, k)) << text << " at " << found.start;
            }
            return std::max(match.span(text, k).end, found.start + 1);
        });
        EXPECT_GE(matches, 2u) << text;
    }
}

// Keys written a way of their own, each with what it holds shown in its place in every form the
// cache lays a text in: a key glued to other words, a short key after a host's or a label's "/", a
// macro, a comparison, libcurl's options, an element's text on a line of its own, a stored hash.
TEST(Assignments, KeysWrittenTheirOwnWay) {
    every_form::hidden({
        {"dbpassword=Gl1Db2026xQw", "Gl1Db2026xQw", "dbpassword="},
        {"adminPasswordProd: Gl2Adm2026xQw", "Gl2Adm2026xQw", "adminPasswordProd: "},
        {"PasswordSmtp: Gl3Smtp2026xQw", "Gl3Smtp2026xQw", "PasswordSmtp: "},
        {"secret-access-key: Gl4AbCdEfGhIjKlMnOpQr2026", "Gl4AbCdEfGhIjKlMnOpQr2026", "secret-access-key: "},
        {"Key(ClientSecret): Gl5AbCdEfGhIjKlMnOp2026", "Gl5AbCdEfGhIjKlMnOp2026", "Key(ClientSecret): "},
        {"Router 10.0.0.5/pw:Sl1Rt2026xQw", "Sl1Rt2026xQw", "10.0.0.5/pw:"},
        {"Panel 10.0.0.9 (ID/PW: admin/Sl2Pn2026xQw)", "Sl2Pn2026xQw", "(ID/PW: admin/"},
        {"sync.exe -pw:Sl3Sy2026xQw -dir D:\\in", "Sl3Sy2026xQw", "sync.exe -pw:"},
        {"Host name: srv01/Password: Sl4Srv2026xQw", "Sl4Srv2026xQw", "srv01/Password: "},
        {"#define DB_PASSWORD \"Cc1Def2026xQw\"", "Cc1Def2026xQw", "#define DB_PASSWORD \""},
        {"#define password \"Cc2Def2026xQw\"", "Cc2Def2026xQw", "#define password \""},
        {"if (passworsd == \"Cc3Cmp2026xQw\") {", "Cc3Cmp2026xQw", "if (passworsd == \""},
        {"if password === 'Cc4Cmp2026xQw':", "Cc4Cmp2026xQw", "if password === '"},
        {"curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, \"Cc5Prx2026xQw\");", "Cc5Prx2026xQw", "CURLOPT_PROXYPASSWORD, \""},
        {"curl_easy_setopt(h, CURLOPT_XOAUTH2_BEARER, \"Cc6BrAbCdEfGhIjKlMn2026\");", "Cc6BrAbCdEfGhIjKlMn2026",
         "CURLOPT_XOAUTH2_BEARER, \""},
        {"curl_easy_setopt(h, CURLOPT_TLSAUTH_PASSWORD, \"Cc7Tls2026xQw\");", "Cc7Tls2026xQw", "CURLOPT_TLSAUTH_PASSWORD, \""},
        {"<token>\n  El1TkAbCdEfGhIjKlMnOp2026\n</token>", "El1TkAbCdEfGhIjKlMnOp2026", "</token>"},
        {"<password>\n    \"El2Pw2026xQw\"\n</password>", "El2Pw2026xQw", "</password>"},
        {"CREATE USER 'app'@'%' IDENTIFIED WITH mysql_native_password AS '*6C8989366EAF75BB670AD8EA7A7FC1176A95CEF4';",
         "6C8989366EAF75BB670AD8EA7A7FC1176A95CEF4", "mysql_native_password AS '"},
        {"GRANT ALL ON crm.* TO 'crm'@'%' IDENTIFIED BY PASSWORD '*2470C0C06DEE42FD1618BB99005ADCA2EC9D1E19';",
         "2470C0C06DEE42FD1618BB99005ADCA2EC9D1E19", "IDENTIFIED BY PASSWORD '"},
    });
    // The login before the password stays.
    EXPECT_EQ(shown("(ID/PW: admin/Sl2Pn2026xQw)"), "(ID/PW: admin/[password])");
    EXPECT_EQ(shown("curl_easy_setopt(h, CURLOPT_USERPWD, \"admin:Cc8Usr2026xQw\");"),
              "curl_easy_setopt(h, CURLOPT_USERPWD, \"admin:[password]\");");
    every_form::kept({
        "passwordless: true",
        "password_min_length: 12",
        "secretsManagerRegion: eu-west-1",
        "resetPasswordUrl: /reset",
        "Kopie na 10.0.0.5/backup: gotowe",
        "curl -u admin:password http://localhost:8080/",
        "#define PASSWORD_MAX_LEN 64",
        "if (password == \"\") {",
        "if (password == null) return;",
        "if (password == confirm_password) {",
        "curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, proxy_pw);",
        "<token>\n  ${API_TOKEN}\n</token>",
        "<password>\n  <!-- set in the vault -->\n</password>",
        "CREATE USER 'app'@'localhost' IDENTIFIED WITH auth_socket;",
    });
}

// A password alone after a setting's name on its line or in the cell beside it, in the value field
// beside its name, or as the literal an index's assignment ends with, is the password whatever its
// letters; a word of prose before a word, a setting about a password, an
// upstream a request is passed to and a reference to another variable are none.
TEST(Assignments, AValueInItsOwnPlaceWhateverItsLetters) {
    every_form::hidden({
        {"# /etc/redis/redis.conf\nbind 127.0.0.1\nrequirepass szafirowyptak", "szafirowyptak", "requirepass "},
        {"authentication {\n    auth_type PASS\n    auth_pass malinowy\n}", "malinowy", "auth_type PASS"},
        {"rootpw Kasztanowiec", "Kasztanowiec", "rootpw "},
        {"<appSettings>\n  <add key=\"SmtpUser\" value=\"noreply\" />\n  <add key=\"SmtpPassword\" value=\"ZimowyPoranek\" />\n</appSettings>",
         "ZimowyPoranek", "<add key=\"SmtpUser\" value=\"noreply\" />"},
        {"<add key=\"ClearTextPassword\" value=\"pochmurnydzien\" />", "pochmurnydzien", "<add key=\"ClearTextPassword\" value=\""},
        {"<property name=\"db.password\" value=\"Kalafior\"/>", "Kalafior", "<property name=\"db.password\" value=\""},
        {"$cfg['Servers'][$i]['password'] = 'Czekolada';", "Czekolada", "['password'] = '"},
        {"os.environ['DB_PASSWORD'] = 'Czekolada'", "Czekolada", "os.environ['DB_PASSWORD'] = '"},
    });
    // The cell beside a setting's name's cell, when the word fills it.
    for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{
             {"<table><tr><td>auth_pass</td><td>malinowy</td></tr></table>",
              "<table><tr><td>auth_pass</td><td>[password]</td></tr></table>"},
             {"<table><tr><td>DB_PASSWORD</td><td>Czekolada</td><td>prod</td></tr></table>",
              "<table><tr><td>DB_PASSWORD</td><td>[password]</td><td>prod</td></tr></table>"},
             {"<table><tr><td>db_password</td><td>zmienione, klient wie</td></tr></table>", ""},
             {"<table><tr><td>db_password</td><td>string</td><td>Has\u0142o bazy</td></tr></table>", ""},
             {"<table><tr><td>db_password</td><td>${DB_PASSWORD}</td></tr></table>", ""},
             {"<table><tr><td>password_policy</td><td>strict</td></tr></table>", ""},
             {"<table><tr><td>DB_PASSWORD</td><td>SMTP_PASSWORD</td></tr></table>", ""},
         })
        EXPECT_EQ(shown(text), expected.empty() ? text : expected);
    // The name of a setting beside its value field is no key, whatever the value.
    EXPECT_EQ(shown("<add key=\"SmtpUser\" value=\"noreply\" />"), "<add key=\"SmtpUser\" value=\"noreply\" />");
    EXPECT_EQ(shown("{\"key\": \"SmtpUser\", \"value\": \"noreply\"}"), "{\"key\": \"SmtpUser\", \"value\": \"noreply\"}");
    EXPECT_EQ(shown("<add key=\"SmtpPassword\" value=\"ZimowyPoranek\" />"), "<add key=\"SmtpPassword\" value=\"[password]\" />");
    every_form::kept({
        "auth_type PASS",
        "PasswordAuthentication no",
        "PermitEmptyPasswords no",
        "password_min_length 12",
        "Password reset done for the client",
        "Password changed",
        "Password Sunflower",
        "requirepass",
        "requirepass ${REDIS_PASSWORD}",
        "auth_pass changeme",
        "proxy_pass backend;",
        "fastcgi_pass php_upstream;",
        "pam_password crypt",
        "user_password updated",
        "truststore_password changeit",
        "auth_basic \"Restricted\";",
        "$lang['password'] = 'Password';",
        "$lang['password'] = 'Mot de passe';",
        "type['password'] = 'hidden';",
        "widgets['password'] = 'PasswordInput'",
        "$cfg['password'] = 'Czekolada' . $suffix;",
        "env['DB_PASSWORD'] = '${DB_PASSWORD}'",
        "<add key=\"SmtpPassword\" value=\"PasswordHint\" />",
        "<add key=\"PasswordMinLength\" value=\"8\" />",
        "<add key=\"SmtpPassword\" value=\"\" />",
        "<add key=\"SmtpPassword\" value=\"${SMTP_PASSWORD}\" />",
        "<add key=\"SmtpPassword\" value=\"&lt;PASSWORD&gt;\" />",
        "MAIL_PASSWORD=${SMTP_PASSWORD}",
        "MAIL_PASSWORD=$SMTP_PASSWORD",
        "MAIL_PASSWORD=%SMTP_PASSWORD%",
        "mail_password: {{ smtp_password }}",
    });
}

// A field's rules of validation and its label, written where its value would be, are no password:
// rule words joined by "|", and a credential's word alone in any language. A password beside them,
// and a word that only borrows one, stays hidden.
TEST(Assignments, AFieldsRulesAndLabelAreNoValue) {
    every_form::hidden({
        {"'password' => 'Zx9!kqLm2',", "Zx9!kqLm2", "'password' => '"},
        {"$lang['password'] = 'Czekolada';", "Czekolada", "$lang['password'] = '"},
        {"'password' => 'Has\u0142o2026!',", "Has\u0142o2026!", "'password' => '"},
        {"'password' => 'required|Zx9!kqLm2',", "Zx9!kqLm2", "'password' => '"},
        {"'password' => 'min:8|Zx9kq',", "Zx9kq", "'password' => '"},
    });
    every_form::kept({
        "'password' => 'required|min:8',",
        "'password' => 'required|string|min:8|confirmed',",
        "'password_confirmation' => 'required_with:password|same:password',",
        "'password' => ['required', 'confirmed', 'min:8'],",
        "$rules['password'] = 'nullable|min:12';",
        "$lang['password'] = 'Has\u0142o';",
        "'password' => 'Has\u0142o',",
        "'password' => 'Password',",
        "$lang['token'] = 'Token';",
        "'password' => 'Kennwort',",
    });
}

// A comment after a value on its line leaves the value whole: the value ends at the blank before
// the comment's mark and the comment is shown. A mark with no value before it, and a comment after
// words of prose, a placeholder or a reference, hide nothing.
TEST(Assignments, AValueBeforeItsLinesComment) {
    every_form::hidden({
        {"password: Butterfly # prod", "Butterfly", "# prod"},
        {"password = Butterfly // prod", "Butterfly", "// prod"},
        {"Has\u0142o: S\u0142oneczko # dla Ani", "S\u0142oneczko", "# dla Ani"},
        {"# /etc/redis/redis.conf\nrequirepass szafirowyptak # replica", "szafirowyptak", "# replica"},
        {"requirepass szafirowyptak\t# replica", "szafirowyptak", "# replica"},
        {"DB_PASSWORD=zimowywieczor  # set by ops", "zimowywieczor", "# set by ops"},
        {"vrrp_instance VI_1 {\n    auth_pass malinowy ; vrrp\n}", "malinowy", "; vrrp"},
    });
    every_form::kept({
        "password: # set in the vault",
        "requirepass # set later",
        "password: see the vault # ops",
        "Has\u0142o: nie dzia\u0142a # ops",
        "password: changeme # default",
        "password: ${DB_PASSWORD} # from env",
        "requirepass ${REDIS_PASSWORD} # from env",
        "auth_pass changeme ; default",
        "password_policy strict # ops",
        "Password changed # ops",
    });
}

}  // namespace team_secrets_assignments_test
