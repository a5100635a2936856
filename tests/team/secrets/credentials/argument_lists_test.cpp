// A credential's option and its value as two items of one argument list: what the scan shows of
// each text. Lookalikes stand beside the positives: a non-secret option's value, an option named in
// a list of options, and a command's short option that takes no password.
#include "team/secrets/credentials/argument_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "team/secrets/credentials/every_form.h"
#include "team/secrets/scan_shown.h"

namespace team_secrets_argument_lists_test {

using Cases = std::vector<std::pair<std::string, std::string>>;  // text, shown

void check(const Cases& cases) {
    for (const auto& [text, shown] : cases) EXPECT_EQ(scan_shown::shown(text), shown) << text;
}

TEST(ArgumentLists, ExecFormArrays) {
    check({
        {R"(test: ["CMD", "mysqladmin", "ping", "-h", "localhost", "-uroot", "-pHealth9Pw2024x"])",
         R"(test: ["CMD", "mysqladmin", "ping", "-h", "localhost", "-uroot", "-p[password]"])"},
        {R"(command: ["redis-server", "--appendonly", "yes", "--requirepass", "Redis9Arr2024x"])",
         R"(command: ["redis-server", "--appendonly", "yes", "--requirepass", "[password]"])"},
        {R"(args: ["--user", "admin", "--password", "ArgArr9Pw2024x"])", R"(args: ["--user", "admin", "--password", "[password]"])"},
        {R"(CMD ["java", "-jar", "app.jar", "--spring.datasource.password", "DockCmd9Pw2024x"])",
         R"(CMD ["java", "-jar", "app.jar", "--spring.datasource.password", "[password]"])"},
        {R"(subprocess.run(["sshpass", "-p", "PySsh9Pw2024x", "ssh", "deploy@10.0.0.5"]))",
         R"(subprocess.run(["sshpass", "-p", "[password]", "ssh", "deploy@10.0.0.5"]))"},
        {R"(new ProcessBuilder("psql", "-h", "db", "-U", "app", "-W", "PbPsql9Pw2024x");)",
         R"(new ProcessBuilder("psql", "-h", "db", "-U", "app", "-W", "[password]");)"},
        // Laid as the cache holds them: in a paragraph and in a block.
        {R"(<p>args: ["--api-token", "tkn9AbCdEfGh2024xYz"]</p>)", R"(<p>args: ["--api-token", "[secret]"]</p>)"},
    });
}

TEST(ArgumentLists, YamlListItems) {
    check({
        {"args:\n  - --db-user\n  - app\n  - --db-password\n  - K8sList9Pw2024x\n",
         "args:\n  - --db-user\n  - app\n  - --db-password\n  - [password]\n"},
        {"<pre>args:\n  - --db-password\n  - \"K8sList9Pw2024y\"\n</pre>", "<pre>args:\n  - --db-password\n  - \"[password]\"\n</pre>"},
    });
}

TEST(ArgumentLists, WhatNoCredentialOptionHolds) {
    check({
        // A non-secret option's value, and a credential option whose next item is another option.
        {R"(command: ["redis-server", "--appendonly", "yes", "--maxmemory", "Mem9Big2024x"])",
         R"(command: ["redis-server", "--appendonly", "yes", "--maxmemory", "Mem9Big2024x"])"},
        {R"(args: ["--password", "--verbose", "--user", "admin"])", R"(args: ["--password", "--verbose", "--user", "admin"])"},
        {R"(args: ["--password-file", "/run/secrets/db"])", R"(args: ["--password-file", "/run/secrets/db"])"},
        {R"(args: ["--password", "${DB_PASSWORD}"])", R"(args: ["--password", "${DB_PASSWORD}"])"},
        // "-p" of a command that takes no password there is a port or a path.
        {R"(["docker", "run", "-p", "8080:80", "nginx"])", R"(["docker", "run", "-p", "8080:80", "nginx"])"},
        {R"(["mysqladmin", "-proot_pass_file"])", R"(["mysqladmin", "-proot_pass_file"])"},
        {"Flags:\n  - --password\n  - --token\n", "Flags:\n  - --password\n  - --token\n"},
        {"(see the --password option, and the next one)", "(see the --password option, and the next one)"},
    });
}

}  // namespace team_secrets_argument_lists_test

namespace team_secrets_argument_lists_test {

// The lists of other languages: a list nested in the call that names the command, a brace list,
// and one string that holds several arguments.
TEST(ArgumentLists, ListsOfAnyLanguage) {
    every_form::hidden({
        {"spawn('mysqldump', ['-u', 'backup', '-pNodeDump0Pw2026x', 'shop'])", "NodeDump0Pw2026x", "'-u', 'backup', '-p"},
        {"Runtime.getRuntime().exec(new String[]{\"mysql\", \"-u\", \"root\", \"--password\", \"JavaExec0Pw2026x\"})",
         "JavaExec0Pw2026x", "\"--password\", \""},
        {"new ProcessStartInfo(\"sqlcmd\", \"-S sql01 -U sa -P CsArgs0Pw2026x -i fix.sql\")", "CsArgs0Pw2026x",
         "-U sa -P "},
        {"execFile(\"redis-cli\", [\"-h\", \"cache01\", \"-a\", \"RedisNode0Pw2026x\", \"ping\"])", "RedisNode0Pw2026x",
         "\"-a\", \""},
        // An option that takes its value glued, given it as the next item.
        {"exec.Command(\"mysqldump\", \"-u\", \"report\", \"-p\", \"5ydYgqTxIBAiCofj\", \"shop\")", "5ydYgqTxIBAiCofj",
         "\"-p\", \""},
    });
    every_form::kept({
        // "-p" alone asks for the password: the next item is the database.
        "exec.Command(\"mysqldump\", \"-u\", \"report\", \"-p\", \"shop\")",
        // An option's value that is no password, and a short option of a command that takes none.
        "spawn('mysqldump', ['-u', 'backup', '--single-transaction', 'shop'])",
        "exec(new String[]{\"docker\", \"run\", \"-p\", \"8080:80\", \"nginx\"})",
        "new ProcessStartInfo(\"robocopy\", \"-S C:\\\\src D:\\\\dst -P Mirror2026x\")",
        "{\"--password\", \"${DB_PASSWORD}\"}",
    });
}

}  // namespace team_secrets_argument_lists_test

namespace team_secrets_argument_lists_test {

// A call whose name signs someone in takes the literal after the login as the password, whatever
// its letters; an option that takes a password inside one string of arguments does too.
TEST(ArgumentLists, PasswordAfterTheLogin) {
    every_form::hidden({
        // The place first (a data source, a URL, an empty realm), then the login and the password.
        {"Connection conn = DriverManager.getConnection(\n    \"jdbc:oracle:thin:@ora01:1521/ERP\", \"erp_read\", \"ZlotaRybka\");",
         "ZlotaRybka", "\"erp_read\", \""},
        {"$pdo = new PDO('mysql:host=db01;dbname=sklep', 'sklep', 'CzerwonyRower');", "CzerwonyRower", "'sklep', '"},
        {"my $dbh = DBI->connect(\"dbi:mysql:database=shop;host=db01\", \"shop\", \"Pelargonia\", { RaiseError => 1 });",
         "Pelargonia", "\"shop\", \""},
        {"auth := smtp.PlainAuth(\"\", \"alerts@example.pl\", \"GorskiPotok\", \"smtp.example.pl\")", "GorskiPotok",
         "\", \"smtp.example.pl\")"},
        // A directory's entry as the login, and a pair of login and password alone.
        {"conn = Connection(server, 'cn=admin,dc=example,dc=pl', 'ChmuraBurzowa', auto_bind=True)", "ChmuraBurzowa",
         "'cn=admin,dc=example,dc=pl', '"},
        {".header(\"Authorization\", Credentials.basic(\"integracja\", \"PociagOsobowy\"))", "PociagOsobowy",
         "basic(\"integracja\", \""},
        // A pair given to an authentication's parameter.
        {"r = requests.get(\"https://api.hurtownia.pl/v2/stock\", auth=(\"sklep24\", \"ZimnaKawa\"), timeout=30)",
         "ZimnaKawa", "auth=(\"sklep24\", \""},
        {"es = Elasticsearch(hosts, http_auth=['elastic', 'Jodlowy'])", "Jodlowy", "http_auth=['elastic', '"},
        // A command line as one string: its password option's value.
        {"os.system(\"mysqldump -u backup -pKasztanowy crm > /backup/crm.sql\")", "Kasztanowy", " crm > /backup/crm.sql"},
        {"var psi = new ProcessStartInfo(\"sqlcmd\", \"-S sql01 -U sa -P Lodospad -i migrate.sql\");", "Lodospad",
         " -i migrate.sql"},
        {"subprocess.run([\"mysql\", \"--user\", \"app\", \"--password\", \"Kasztanowy\", \"crm\"])", "Kasztanowy",
         "\"--password\", \""},
        // A pair of two where the name signs in, an e-mail as the login.
        {"HttpClient.newBuilder().authenticator(new BasicAuthenticator(\"sklep\", \"Poziomka\"))", "Poziomka",
         "BasicAuthenticator(\"sklep\", \""},
        {"smtp.login(\"alerts@example.pl\", \"GorskiPotok\")", "GorskiPotok", "smtp.login(\""},
        // A bind to a directory as an entry's name.
        {"ldap.simple_bind_s(\"cn=admin,dc=example,dc=pl\", \"ChmuraBurzowa\")", "ChmuraBurzowa",
         "\"cn=admin,dc=example,dc=pl\", \""},
        {"err = l.Bind(\"uid=sync,ou=people,dc=example,dc=pl\", \"Zimorodek\")", "Zimorodek", "dc=pl\", \""},
    });
    every_form::kept({
        // Names of code, not literals, where the login and the password go.
        "auth := smtp.PlainAuth(\"\", user, password, host)",
        "$pdo = new PDO($dsn, $user, $pass);",
        "r = requests.get(url, auth=(user, os.environ[\"PW\"]), timeout=30)",
        ".header(\"Authorization\", Credentials.basic(user, pass))",
        "Connection conn = DriverManager.getConnection(url, props);",
        "r = requests.get(url, auth=None)",
        // A place and a port, a host and a user whose password is left empty, a file.
        "conn = psycopg2.connect(\"db01\", 5432)",
        "$link = mysql_connect(\"localhost\", \"root\", \"\");",
        "$link = mysqli_connect(\"db01\", \"backup\", \"\", \"shop\");",
        "conn = sqlite3.connect(\"shop.db\")",
        "ws.connect(\"wss://stream.example.pl/feed\", \"json\")",
        // A connection's pair of two is as often a host and a database.
        "conn = Connection(\"db01\", \"inventory\")",
        // Placeholders in the password's place.
        "Credentials.basic(\"integracja\", \"<password>\")",
        "Credentials.basic(\"integracja\", \"changeme\")",
        "$pdo = new PDO('mysql:host=db01;dbname=sklep', 'sklep', '${DB_PASS}');",
        "r = requests.get(url, auth=(\"sklep24\", \"<password>\"))",
        "new ProcessStartInfo(\"sqlcmd\", \"-S sql01 -U sa -P $env:SQL_PW -i fix.sql\")",
        // Calls that sign no one in.
        "print(\"connect\", \"to\", \"server\")",
        "logger.info(\"Connecting to %s as %s\", host, user)",
        "token = jwt.sign(payload, \"HS256\")",
        // Binds of an event, a socket and a statement's parameter.
        "$(\"#save\").bind(\"click\", \"submitForm\")",
        "app.bind(\"0.0.0.0\", \"8080\")",
        "stmt.bindValue(\":name\", \"Kowalski\")",
        "ldap.simple_bind_s(\"cn=admin,dc=example,dc=pl\", \"<password>\")",
        // A reference glued to "-p" names no option: the database after it stays.
        "os.system(\"mysqldump -u backup -p$DB_PASS crm > /backup/crm.sql\")",
        "[\"mysqldump\", \"-u\", \"backup\", \"-p$DB_PASS\", \"crm\"]",
        // "-p" alone asks for the password: an option and a database's name follow it.
        "[\"mysqldump\", \"-p\", \"--databases\", \"Shop2026db\"]",
        // psql's "-W" asks for the password and takes none.
        "os.system(\"psql -h db01 -U app -W shop_prod\")",
    });
}

}  // namespace team_secrets_argument_lists_test
