// Commands that print a stored secret and their output on the next line: what the scan shows of
// each text. A command that prints something else, and a secret-printing command's line followed
// by a sentence or another prompt, stay as written.
#include "team/secrets/credentials/printed_secrets.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "team/secrets/credentials/every_form.h"
#include "team/secrets/scan_shown.h"

namespace team_secrets_printed_secrets_test {

using Cases = std::vector<std::pair<std::string, std::string>>;  // text, shown

void check(const Cases& cases) {
    for (const auto& [text, shown] : cases) EXPECT_EQ(scan_shown::shown(text), shown) << text;
}

TEST(PrintedSecrets, TheLineAfterTheCommand) {
    check({
        {"$ kubectl get secret db -o jsonpath='{.data.password}' | base64 -d\nK8sDec9Pw2024x\n",
         "$ kubectl get secret db -o jsonpath='{.data.password}' | base64 -d\n[password]\n"},
        {"<pre>$ gcloud secrets versions access latest --secret=db-password\nGcp9Sec2024x</pre>",
         "<pre>$ gcloud secrets versions access latest --secret=db-password\n[password]</pre>"},
        {"<p>$ op read \"op://Prod/db/password\"<br>OpRead9Pw2024x</p>", "<p>$ op read \"op://Prod/db/password\"<br>[password]</p>"},
        {"$ heroku config:get DATABASE_PASSWORD -a shop\nHeroku9Pw2024x", "$ heroku config:get DATABASE_PASSWORD -a shop\n[password]"},
        {"$ pass show prod/db\nPassShow9Pw2024x", "$ pass show prod/db\n[password]"},
        {"% security find-generic-password -wa shop-db\nSec9Find2024x", "% security find-generic-password -wa shop-db\n[password]"},
        {"<ul><li>$ pass show prod/db</li><li>PassShow9Pw2024y</li></ul>", "<ul><li>$ pass show prod/db</li><li>[password]</li></ul>"},
        {"$ kubectl -n crm get secret smtp -o jsonpath='{.data.pass}' | base64 -d\nKube9Ns2024x",
         "$ kubectl -n crm get secret smtp -o jsonpath='{.data.pass}' | base64 -d\n[password]"},
        {"$ bw get password \"vpn.example.pl\"\nBw9Vpn2024xQ", "$ bw get password \"vpn.example.pl\"\n[password]"},
        {"$ doppler secrets get SENDGRID_API_KEY --plain\nDop9Grid2024xQ", "$ doppler secrets get SENDGRID_API_KEY --plain\n[password]"},
        // Inside another command or a pipe.
        {"$ flyctl ssh console -C 'printenv REDIS_PASSWORD'\nFly9Redis2024x", "$ flyctl ssh console -C 'printenv REDIS_PASSWORD'\n[password]"},
        {"$ echo 'RGVjOVB3MjAyNHg=' | base64 -d\nDec9Pw2024xQ", "$ echo 'RGVjOVB3MjAyNHg=' | base64 -d\n[password]"},
        {"PS> (Get-StoredCredential -Target \"SQL\").GetNetworkCredential().Password\nPs9Cred2024x",
         "PS> (Get-StoredCredential -Target \"SQL\").GetNetworkCredential().Password\n[password]"},
    });
}

TEST(PrintedSecrets, ALabelledLineOfAReport) {
    check({
        {"> netsh wlan show profile name=\"Biuro\" key=clear\nProfile Biuro on interface Wi-Fi:\n\n"
         "    Authentication         : WPA2-Personal\n    Key Content            : Netsh9Key2024x\n",
         "> netsh wlan show profile name=\"Biuro\" key=clear\nProfile Biuro on interface Wi-Fi:\n\n"
         "    Authentication         : WPA2-Personal\n    Key Content            : [password]\n"},
    });
}

TEST(PrintedSecrets, OutputsThatAreNoSecret) {
    check({
        // The command lists or describes, and does not print the value.
        {"$ kubectl get secret db\nNAME   TYPE     DATA   AGE", "$ kubectl get secret db\nNAME   TYPE     DATA   AGE"},
        {"$ kubectl get secret db -o yaml\napiVersion: v1", "$ kubectl get secret db -o yaml\napiVersion: v1"},
        {"$ kubectl get pods -o jsonpath='{.items[0].metadata.name}'\nweb9Pod2024x",
         "$ kubectl get pods -o jsonpath='{.items[0].metadata.name}'\nweb9Pod2024x"},
        {"$ echo 'aGVsbG8=' | base64 -d\nhello", "$ echo 'aGVsbG8=' | base64 -d\nhello"},
        {"$ flyctl ssh console -C 'printenv APP_ENV'\nProd9Env2024x", "$ flyctl ssh console -C 'printenv APP_ENV'\nProd9Env2024x"},
        {"$ heroku config:get WEB_CONCURRENCY\nConcurrency2024x", "$ heroku config:get WEB_CONCURRENCY\nConcurrency2024x"},
        {"$ security find-generic-password -s shop-db\nkeychain: \"/Users/jan/login.keychain-db\"",
         "$ security find-generic-password -s shop-db\nkeychain: \"/Users/jan/login.keychain-db\""},
        // A sentence or another prompt after the command, and the command named in prose.
        {"$ pass show prod/db\nError: prod/db is not in the password store.",
         "$ pass show prod/db\nError: prod/db is not in the password store."},
        {"$ op read \"op://Prod/db/password\"\n$ echo done", "$ op read \"op://Prod/db/password\"\n$ echo done"},
        {"Run op read to print it, then\nRestart2024x the service.", "Run op read to print it, then\nRestart2024x the service."},
        {"> netsh wlan show profile name=\"Biuro\"\n    Key Content            : Absent",
         "> netsh wlan show profile name=\"Biuro\"\n    Key Content            : Absent"},
    });
}

}  // namespace team_secrets_printed_secrets_test

namespace team_secrets_printed_secrets_test {

// Commands no table names, whose words name what they print: a path, a key, a field, an option's
// value or the command itself.
TEST(PrintedSecrets, ACommandWhoseWordsNameASecret) {
    every_form::hidden({
        {"$ cat /run/secrets/db_password\nRunSec0Pw2026x", "RunSec0Pw2026x", "$ cat /run/secrets/db_password"},
        {"$ jq -r '.database.password' config/prod.json\nJqPw0Prod2026x", "JqPw0Prod2026x", "config/prod.json"},
        {"$ yq '.auth.password' values-prod.yaml\nYqPw0Prod2026x", "YqPw0Prod2026x", "values-prod.yaml"},
        {"PS C:\\> Get-Secret -Name SqlSa -AsPlainText\nPsSec0Pw2026x", "PsSec0Pw2026x", "-AsPlainText"},
        {"$ sops -d --extract '[\"db\"][\"password\"]' secrets.enc.yaml\nSopsPw0Prod2026x", "SopsPw0Prod2026x",
         "secrets.enc.yaml"},
        {"$ secret-tool lookup service smtp user sklep\nStoolPw0Smtp2026x", "StoolPw0Smtp2026x", "user sklep"},
        {"$ aws ssm get-parameter --name /prod/shop/db_password --with-decryption --query Parameter.Value --output text\n"
         "SsmTxt0Pw2026x",
         "SsmTxt0Pw2026x", "--output text"},
        {"deploy@web01:~$ docker exec api cat /run/secrets/api_token 2>/dev/null\nTkn0Web01AbCd2026x", "Tkn0Web01AbCd2026x",
         "2>/dev/null"},
        // A variable, a called function, a field of a language's shell, a file named after a key.
        {"root@db01:~# echo $MYSQL_ROOT_PASSWORD\nmalinowy", "malinowy", "echo $MYSQL_ROOT_PASSWORD"},
        {"PS C:\\> [Environment]::GetEnvironmentVariable(\"SMTP_PASSWORD\", \"User\")\nZielonaZaba", "ZielonaZaba",
         "[Environment]::GetEnvironmentVariable("},
        {"$ python3 -c \"import keyring; print(keyring.get_password('crm', 'api'))\"\nCichaNoc", "CichaNoc", "import keyring"},
        {"$ node -e \"console.log(process.env.REDIS_PASSWORD)\"\nRdzawy", "Rdzawy", "console.log"},
        {"$ secret-tool lookup service smtp user biuro\nPoranneMgly", "PoranneMgly", "user biuro"},
        {">>> settings.PAYMENT_SECRET\n'Pq8Zx3Lm7Wn2Rt5Y'", "Pq8Zx3Lm7Wn2Rt5Y", "settings.PAYMENT_SECRET"},
        {"$ cat /etc/shop/api.key\nWx7pLm2Qz9Rt4Kv8", "Wx7pLm2Qz9Rt4Kv8", "/etc/shop/api.key"},
        // The key's name printed before its value.
        {"$ oc extract secret/redis --keys=redis-password --to=-\n# redis-password\nSzumiacyLas", "SzumiacyLas",
         "# redis-password"},
        // No prompt: the command alone on the line above.
        {"Odczytane z serwera:\ncat /run/secrets/smtp_password\nNoPrompt0Pw2026x", "NoPrompt0Pw2026x",
         "cat /run/secrets/smtp_password"},
    });
}

TEST(PrintedSecrets, ACommandThatNamesASecretButPrintsNone) {
    every_form::kept({
        // The output goes to a file.
        "$ cat /run/secrets/db_password > /tmp/pw.txt\nDone2026xAb",
        // A sentence, a count, a name the command lists.
        "$ cat /run/secrets/db_password\nThe file is empty, nothing printed.",
        "$ grep -c password config/app.yaml\n42",
        "$ ls /run/secrets\ndb_password",
        // Words that name no secret, and a secret named in prose.
        "$ cat config/app.yaml\nProduction2026x",
        "Run cat on /run/secrets/db_password to check it\nRestart2026x was done.",
        "see /etc/app/password.txt\nthanks",
        // A key about a credential, a file of rules about one, a listing, a command's help.
        "$ echo $PASSWORD_MIN_LENGTH\n12",
        "$ cat password_policy.txt\nMinimum length: 12",
        "$ kubectl get secrets\nNAME TYPE DATA AGE",
        "$ secret-tool --help\nusage: secret-tool lookup attribute value",
        "$ pass ls infra\ninfra",
        // A command that changes the file it names and prints nothing.
        "$ sudo chmod 600 /etc/app/api.key\nSprawdzone",
        "$ export DB_PASSWORD\nPoprawione",
        // The output goes to a file or into another command.
        "$ echo $MYSQL_ROOT_PASSWORD > /tmp/pw\nZapisane",
        "$ cat /run/secrets/db_password | sha1sum | cut -c1-8\nb1946ac9",
        // An answer, an error, a placeholder in the value's place.
        "$ cat /run/secrets/db_password\nOK",
        "$ cat /run/secrets/db_password\ndone",
        "$ cat /run/secrets/db_password\nError: not found",
        "$ echo $DB_PASSWORD\n${DB_PASSWORD}",
        "$ echo $DB_PASSWORD\nchangeme",
        "$ cat /etc/app/db_password\ndb_password=",
        // A command of the table naming the store and reading another field of it.
        "$ kubectl get secret db-creds -o jsonpath='{.data.username}' | base64 -d\nsklep_app",
        // A heading, not a prompt.
        "# secrets\nOverview",
    });
}

TEST(PrintedSecrets, AnEmptyOutputLine) {
    // The command printed an empty line: what follows the blank is no output of it.
    check({{"$ echo $DB_PASSWORD\n\nWklejone", "$ echo $DB_PASSWORD\n\nWklejone"}});
}

}  // namespace team_secrets_printed_secrets_test
