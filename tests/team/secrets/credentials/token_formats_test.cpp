// Credentials recognised by their issuers' formats, masked in free text: the value is gone, its
// label stands in its place and everything around it is shown as written; and the lookalikes
// (hashes, ids, words after a prefix, references) come back unchanged. The values are made up in
// the published shapes; none is a live credential.
#include "team/secrets/credentials/token_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "team/secrets/credentials/every_form.h"
#include "team/secrets/found.h"
#include "team/secrets/scan_shown.h"
#include "team/secrets/placeholder_prefix.h"
#include "team/secrets/scanner.h"

namespace team_secrets_token_formats_test {

// A made-up body of n characters of mixed case and digits.
std::string body(std::size_t n, std::string_view alphabet = "Xk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWn") {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += alphabet[(i * 7 + i / alphabet.size()) % alphabet.size()];
    return out;
}
std::string hex(std::size_t n) { return body(n, "0123456789abcdef"); }

struct Case {
    std::string text;
    std::string shown;  // the whole text as masked
};

std::string masked(const std::string& text) { return scan_shown::shown(text); }

TEST(TokenFormats, ServiceTokensAreHiddenWhole) {
    const std::string sendgrid = "SG." + body(22) + "." + body(43);
    const std::string atlassian = "ATATT3xFfGF0" + body(170) + "=1A2B3C4D";
    const std::string gitlab_routable = "glpat-" + body(27) + ".01.1j0vfmd8m";
    const std::vector<Case> cases = {
        {"SENDGRID_API_KEY " + sendgrid + " (prod)", "SENDGRID_API_KEY [secret: SendGrid key] (prod)"},
        {"token: " + atlassian, "token: [secret: Atlassian token]"},
        {"stripe sk_test_" + body(24) + ", pk_live_" + body(24) + ", rk_test_" + body(24),
         "stripe [secret: Stripe key], [secret: Stripe key], [secret: Stripe key]"},
        {"signing whsec_" + body(32) + ".", "signing [secret: webhook secret]."},
        {"pypi-AgEIcHlwaS5vcmc" + body(60) + " w .pypirc", "[secret: PyPI token] w .pypirc"},
        {"export HF=hf_" + body(34), "export HF=[secret: Hugging Face token]"},
        {"git clone https://oauth2:" + gitlab_routable + "@gitlab.com/x.git", "https://oauth2:[secret: GitLab token]@gitlab.com/x.git"},
        {"GITLAB " + gitlab_routable + " ok", "GITLAB [secret: GitLab token] ok"},
        {"runner glrt-" + body(20) + " i glcbt-64_" + body(20) + " i glptt-" + hex(40),
         "runner [secret: GitLab token] i [secret: GitLab token] i [secret: GitLab token]"},
        {"Cookie: _gitlab_session=" + hex(32) + "; a=b", "Cookie: _gitlab_session=[secret: GitLab token]; a=b"},
        {"docker login -u ci --password-stdin <<< dckr_pat_" + body(27), "<<< [secret: Docker token]"},
        {"GROQ gsk_" + body(52), "GROQ [secret: Groq key]"},
        {"xapp-1-A0" + body(9) + "-1234567890123-" + hex(64), "[secret: Slack token]"},
        {"Bearer-less ya29." + body(80) + " expired", "Bearer-less [secret: Google token] expired"},
        {"NRAK-" + std::string("7JSNZ0K3QXV1WPN5H9M2B4ZTD1C") + " / NRJS-" + hex(19),
         "[secret: New Relic key] / [secret: New Relic key]"},
        {"sid 00D5g000004ABCD!AQ0AQ" + body(90) + " ok", "sid [secret: Salesforce token] ok"},
        {"posthog phc_" + body(43) + " phx_" + body(43), "posthog [secret: PostHog key] [secret: PostHog key]"},
        {"origin v1.0-" + hex(24) + "-" + hex(146), "origin [secret: Cloudflare key]"},
        {"pscale_tkn_" + body(43) + " pscale_pw_" + body(43), "[secret: PlanetScale token] [secret: PlanetScale token]"},
        {"DO dop_v1_" + hex(64), "DO [secret: DigitalOcean token]"},
        {"shpat_" + hex(32) + " shpss_" + hex(32), "[secret: Shopify token] [secret: Shopify token]"},
        {"twilio SK" + hex(32) + " AC" + hex(32), "twilio [secret: Twilio key] [secret: Twilio key]"},
        {"mailgun key-" + body(32), "mailgun [secret: Mailgun key]"},
        {"linear lin_api_" + body(40), "linear [secret: Linear key]"},
        {"notion secret_" + body(43) + " ntn_" + std::string("12345678901") + body(35),
         "notion [secret: Notion token] [secret: Notion token]"},
        {"VAULT_TOKEN hvs." + body(90) + " hvb." + body(120), "VAULT_TOKEN [secret: Vault token] [secret: Vault token]"},
        {"DOPPLER dp.st.prd." + body(43), "DOPPLER [secret: Doppler token]"},
        {"credentials " + body(14) + ".atlasv1." + body(67), "credentials [secret: Terraform token]"},
        {"databricks dapi" + hex(32) + "-2", "databricks [secret: Databricks token]"},
        {"azure AbC8Q~" + body(34) + " app", "azure [secret: Azure key] app"},
        {"grafana glsa_" + body(32) + "_" + hex(8) + " glc_eyJv" + body(60) + "==",
         "grafana [secret: Grafana token] [secret: Grafana token]"},
        {"sentry sntrys_eyJpYXQiOjE2" + body(80), "sentry [secret: Sentry token]"},
        {"sk_live_" + body(24) + "EXAMPLE", "[secret: Stripe key]"},  // an example in the shape may go too
    };
    for (const Case& c : cases) {
        const std::string out = masked(c.text);
        EXPECT_NE(out.find(c.shown), std::string::npos) << c.text << "\n  shown: " << out;
    }
}

// The rows for formats whose prefix is glued to the body, whose body is hexadecimal or whose
// structure the shape of a prefix and a tail does not cover.
TEST(TokenFormats, FormatsBeyondThePrefixAndTailShape) {
    const std::string lower = body(50, "l3fbattqva174d1xrtle3ftbci5mdx6vro5");
    const std::string uuid = hex(8) + "-" + hex(4) + "-" + hex(4) + "-" + hex(4) + "-" + hex(12);
    const std::vector<Case> cases = {
        {"app password ATBB" + body(32) + " for CI", "app password [secret: Bitbucket token] for CI"},
        {"BBDC-" + body(44) + " expired", "[secret: Bitbucket token] expired"},
        {"join SWMTKN-1-" + lower + "-" + lower.substr(0, 25) + " 10.0.0.5:2377", "join [secret: Docker token] 10.0.0.5:2377"},
        {"PMAT-" + body(26, "H3RVEWFNKI0A2T0HWB10N6E5M1") + ".", "[secret: Postman key]."},
        {"akab-" + lower.substr(0, 16) + "-" + lower.substr(16, 16), "[secret: Akamai token]"},
        {"sonar squ_" + hex(40) + " sqp_" + hex(40), "sonar [secret: SonarQube token] [secret: SonarQube token]"},
        {"dnkey-" + lower.substr(0, 26) + "-" + lower + "ab", "[secret: API key]"},
        {"sgp_local_" + hex(40), "[secret: Sourcegraph token]"},
        {"fc-" + hex(32) + " / sk_" + hex(48) + " / napi_" + lower + lower.substr(0, 14),
         "[secret: API key] / [secret: API key] / [secret: API key]"},
        {"AKID" + body(32) + " ABIA" + body(16, "S9IC3XXA7AUMIJ4I"), "[secret: API key] [secret: API key]"},
        {"EAAA" + body(60), "[secret: API key]"},
        {"oc login --token=sha256~" + body(43), "oc login --token=[secret: API key]"},
        {"pat-na1-" + uuid + " ok", "[secret: API key] ok"},
        {"access-sandbox-" + uuid, "[secret: API key]"},
        {"1/1204567890123456:" + body(32), "[secret: API key]"},
        {"A3-S9IC3X-XA7AUMIJ4IG-EVMAH-VQIK0-H3RVE", "[secret: API key]"},
        {"perm:cm9vdA==.NDgtMw==." + body(28), "[secret: API key]"},
        {"grafana eyJrIjoi" + body(72), "grafana [secret: Grafana token]"},
        {"LS0tLS1CRUdJTiBFQyBQUklWQVRFIEtFWS0tLS0tCk1JSUV2UUlCQURBTkJna3Foa2lHOXcw", "[secret: private key]"},
    };
    for (const Case& c : cases) EXPECT_EQ(masked(c.text), c.shown) << c.text;
}

TEST(TokenFormats, LookalikesOfTokensStay) {
    const std::vector<std::string> texts = {
        "commit 3f9c21b8e4d5a6f7081920a1b2c3d4e5f6a7b8c9 merged",
        "sha256: 9e107d9d372bb6826bd81d3542a419d69e107d9d372bb6826bd81d3542a419d6",
        "id 550e8400-e29b-41d4-a716-446655440000",
        "pip install hf_transfer and huggingface_hub",
        "key-value-store-for-sessions-in-redis-cluster",
        "secret_santa_assignments_for_the_winter_party_2024",
        "SG.gov.pl and SG.example.com",
        "The Stripe keys start with sk_live_ or sk_test_ followed by the key",
        "Use dckr_pat_ tokens instead of passwords",
        "pk_test_ keys are public",
        "dapi tokens expire",
        "AC power adapter, SK hynix memory",
        "NRAK- prefix means a user key",
        "set v1.0-beta as the tag",
        "hvs. tokens are service tokens",
        "Kod błędu 404 po zalogowaniu",
        "Recovery codes: wygenerowane ponownie",
        "backup codes are stored in the vault",
        "Backup codes: 2024-05-01 regenerated, 10 left",
        "TOTP: wymagany od 2025 roku",
        "2FA: włączone dla wszystkich",
        "kod do drzwi wydaje recepcja",
        "alarm code changed in 2024",
        "Kod do alarmu zmieniony 2024-01-15",
        "Cookie: theme=dark; lang=pl",
        "Set-Cookie: sessionid=; Path=/; Max-Age=0",
        "Subscription-Key: $APIM_KEY",
        "Ocp-Apim-Subscription-Key: {subscription-key}",
        "Subscription-Key: YOUR_SUBSCRIPTION_KEY",
        "Idempotency-Key: 8e03978e-40d5-43e8-bc93-6894a57f9324",
        "-----BEGIN PRIVATE KEY-----\nThe key above goes into the vault.",
        "Paste it between -----BEGIN RSA PRIVATE KEY----- and -----END RSA PRIVATE KEY----- lines.",
        "AUTH_TOKEN=<an authorization token>\nNext we restart the service.",
        "000000-000011-000022-000033-000044-000055-000066-00007",
        "123456-234567-345678-456789-567890-678901-789012-890123",
        "ATBB is the prefix of app passwords",
        "squ_ tokens belong to users, sqp_ to projects",
        "pat-na1- means the North American region",
        "sha256~ prefixes a token of the cluster",
        "LS0tLS1CRUdJTiBDRVJUSUZJQ0FURS0tLS0tCk1JSUMvekNDQWVlZ0F3SUJBZ0lCQURB",
        "<img src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==\">",
    };
    for (const std::string& text : texts) EXPECT_EQ(masked(text), text);
}

// Credentials known by the writing around them rather than a prefix of their own, each beside a
// lookalike written the same way that holds none.
TEST(TokenFormats, WritingsKnownByWhatSurroundsThem) {
    const std::vector<Case> cases = {
        // The new password in the sentence after a change is announced; a mark it may hold goes with it.
        {"Hasło zmienione. Aktualne: Xk9#mPq2!", "Hasło zmienione. Aktualne: [password]"},
        {"Password was reset. New one: Tr0ub4dor&3", "Password was reset. New one: [password]"},
        {"Zmieniłem hasło, nowe to: Lato2024!xq.", "Zmieniłem hasło, nowe to: [password]."},
        {"Password reset: done. New one: Tr0ub4dor&3", "Password reset: done. New one: [password]"},
        {"Your password has been changed. The current one is 'Winter 2025'.",
         "Your password has been changed. The current one is '[password]'."},
        {"Hasło zmienione. Aktualne: w zakładce Ustawienia.", "Hasło zmienione. Aktualne: w zakładce Ustawienia."},
        {"Password was reset. New one is on its way.", "Password was reset. New one is on its way."},
        {"Password policy updated. Current: 90 days.", "Password policy updated. Current: 90 days."},
        {"Hasło zmienione. Aktualne: $NEW_PASSWORD", "Hasło zmienione. Aktualne: $NEW_PASSWORD"},
        // The reach is one sentence's: a "new" far past the password's word names something else.
        {"Hasło zmienione." + std::string(130, ' ') + "Nowe: Wersja2024x", "Hasło zmienione." + std::string(130, ' ') + "Nowe: Wersja2024x"},
        // A keystore or a private key in base64 without its frame, over every wrapped line; a
        // certificate or a public key in the same writing is shown.
        {"MIIKcQIBAzCCCjcGCSqGSIb3DQEHAaCCCigEggokMIIKIDCCBXcGCSqGSIb3DQEHBqCCBWgw\n"
         "ggVkAgEAMIIFXQYJKoZIhvcNAQcBMBwGCiqGSIb3DQEMAQYwDgQIq7mAmTA0N3ACAggAgIIFML\n"
         "k9Zr4Tq==\nkoniec",
         "[secret: private key]\nkoniec"},
        {"{\"keystore\": \"MIIKHe7gCkTiJQQPGaS0ArBoEDIchqTi53yP/jX9YTqYiB9OLls9p2RdCcvUp+qYPRHbvmBRXOtQ3Fh\"}",
         "{\"keystore\": \"[secret: private key]\"}"},
        {"MIIDdzCCAl+gAwIBAgIEAgAAuTANBgkqhkiG9w0BAQUFADBaMQswCQYDVQQGEwJJRTESMBAGA1UE\n"
         "ChMJQmFsdGltb3JlMRMwEQYDVQQLEwpDeWJlclRydXN0MSIwIAYDVQQDExlCYWx0aW1vcmUgQ3li",
         "MIIDdzCCAl+gAwIBAgIEAgAAuTANBgkqhkiG9w0BAQUFADBaMQswCQYDVQQGEwJJRTESMBAGA1UE\n"
         "ChMJQmFsdGltb3JlMRMwEQYDVQQLEwpDeWJlclRydXN0MSIwIAYDVQQDExlCYWx0aW1vcmUgQ3li"},
        {"Klucz publiczny: MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAu1SU1LfVLPHCozMxH2Mo4lgOEePzNm0tRgeL",
         "Klucz publiczny: MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAu1SU1LfVLPHCozMxH2Mo4lgOEePzNm0tRgeL"},
        {"MIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII",
         "MIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII"},
        // A vault's password handed over by echo; a message echoed, or a variable, is none.
        {"echo 'VaultPass123' > ~/.vault_pass", "echo '[password]' > ~/.vault_pass"},
        {"echo VaultPass123 &gt;&gt; /etc/ansible/vault-password.txt", "echo [password] &gt;&gt; /etc/ansible/vault-password.txt"},
        {"echo -n \"Vlt 2024 xyz\" | ansible-vault encrypt_string --stdin-name db_pass",
         "echo -n \"[password]\" | ansible-vault encrypt_string --stdin-name db_pass"},
        {"ansible-playbook site.yml --vault-password-file <(echo Sup3rVault9)",
         "ansible-playbook site.yml --vault-password-file <(echo [password])"},
        {"ansible-playbook site.yml --vault-pass-file=&lt;(printf '%s' 'Sup3r Vault9')",
         "ansible-playbook site.yml --vault-pass-file=&lt;(printf '%s' '[password]')"},
        {"echo 'Deploy finished' > deploy.log", "echo 'Deploy finished' > deploy.log"},
        {"echo \"$VAULT_PASS\" > ~/.vault_pass", "echo \"$VAULT_PASS\" > ~/.vault_pass"},
        {"echo ${{ secrets.VAULT }} | ansible-vault view x.yml", "echo ${{ secrets.VAULT }} | ansible-vault view x.yml"},
        // Vendors' formats: Atlassian's personal access tokens and URL-escaped API tokens, WeChat's
        // app secret beside its id, Salesforce's consumer key, NTLM hashes; and their lookalikes.
        {"PAT do Confluence: NjEyMzQ1Njc4OTAxOqVNyhglMLsdbRMs3tYjey7ZHj9y", "PAT do Confluence: [secret: Atlassian token]"},
        {"token=ATATT3xFfGF0" + body(60) + "%3D93BD8412&x=1", "token=[secret: Atlassian token]&x=1"},
        {"AppID wx16f81a7850431d9e, AppSecret 2aaaf6b800c55793cd217e6adf09600c.",
         "AppID wx16f81a7850431d9e, AppSecret [secret: WeChat secret]."},
        {"App id wx16f81a7850431d9e, wersja 3.2", "App id wx16f81a7850431d9e, wersja 3.2"},
        {"consumer_key=3MVG9" + body(80) + " ok", "consumer_key=[secret: Salesforce key] ok"},
        {"Administrator:500:aad3b435b51404eeaad3b435b51404ee:2a1592e011228daf3d2855ff3999261a:::",
         "Administrator:500:[secret: NTLM hash]:::"},
        {"Hash NTLM konta svc_backup: 69A43E69097C70A9A74EDABE8E351E11", "Hash NTLM konta svc_backup: [secret: NTLM hash]"},
        {"NTLM hash: 8846f7eaee8fb117ad06bdd830b7586c", "NTLM hash: [secret: NTLM hash]"},
        {"MD5 pliku: 8846f7eaee8fb117ad06bdd830b7586c", "MD5 pliku: 8846f7eaee8fb117ad06bdd830b7586c"},
        {"NTLM hash: see the dump", "NTLM hash: see the dump"},
    };
    for (const Case& c : cases) EXPECT_EQ(masked(c.text), c.shown) << c.text;
}

TEST(TokenFormats, HeadersAndCookiesHideTheValueOnly) {
    const std::vector<Case> cases = {
        {"Authorization: SSWS 00QCjAl4MlV-WPXM" + body(26), "Authorization: SSWS [secret: API key]"},
        {"Authorization: NTLM TlRMTVNTUAABAAAAB4IIogAAAAAAAAAAAAAAAAAAAAAGAbEdAAAADw==",
         "Authorization: NTLM [credentials]"},
        {"Proxy-Authorization: Negotiate YIIFyQYGKwYBBQUCoIIFvTCCBbmgMDAuBgkq",
         "Proxy-Authorization: Negotiate [credentials]"},
        {"Authorization: Digest username=\"admin\", realm=\"x\", response=\"6629fae49393a05397450978507c4ef1\"\nHost: a",
         "Authorization: Digest [credentials]\nHost: a"},
        {"curl -H 'Ocp-Apim-Subscription-Key: " + hex(32) + "' https://api.x",
         "curl -H 'Ocp-Apim-Subscription-Key: [secret: API key]' https://api.x"},
        {"X-Auth-Key: " + hex(37), "X-Auth-Key: [secret: API key]"},
        {"Private-Token: " + body(20), "Private-Token: [secret: API key]"},
        {"GET /b/o.zip?X-Amz-Algorithm=AWS4-HMAC-SHA256&X-Amz-Credential=AKIAIOSFODNN7EXAMPLE%2F20240101%2Fus-east-1"
         "%2Fs3%2Faws4_request&X-Amz-Signature=" + hex(64) + "&x=1",
         "GET /b/o.zip?X-Amz-Algorithm=AWS4-HMAC-SHA256&X-Amz-Credential=[secret: AWS key]%2F20240101%2Fus-east-1%2Fs3%2Faws4_request&X-Amz-Signature=[secret]&x=1"},
        {"Set-Cookie: PHPSESSID=" + body(26) + "; path=/; HttpOnly",
         "Set-Cookie: PHPSESSID=[secret: session cookie]; path=/; HttpOnly"},
        {"Cookie: JSESSIONID=" + hex(32) + "; theme=dark", "Cookie: JSESSIONID=[secret: session cookie]; theme=dark"},
        {"Cookie: theme=dark; connect.sid=s%3A" + body(40) + "; lang=pl",
         "Cookie: theme=dark; connect.sid=[secret: session cookie]; lang=pl"},
        {"Set-Cookie: laravel_session=eyJpdiI6" + body(40) + "; expires=Fri; Max-Age=7200; path=/; httponly",
         "Set-Cookie: laravel_session=[secret: session cookie]; expires=Fri; Max-Age=7200; path=/; httponly"},
        {"ASP.NET_SessionId=" + body(24) + "; path=/", "ASP.NET_SessionId=[secret: session cookie]; path=/"},
        {"Cookie: _shop_session=" + body(40), "Cookie: _shop_session=[secret: session cookie]"},
        {"Cookie: ga=GA1.2.3; auth_sid=" + body(30), "Cookie: ga=GA1.2.3; auth_sid=[secret: session cookie]"},
        {"sessionid=" + body(32) + " in the log", "sessionid=[secret: session cookie] in the log"},
        {"Cookie: _session=" + body(24) + "; .AspNetCore.Session=CfDJ8" + body(30),
         "Cookie: _session=[secret: session cookie]; .AspNetCore.Session=[secret: session cookie]"},
    };
    for (const Case& c : cases) EXPECT_EQ(masked(c.text), c.shown) << c.text;
}

// Keys known by what carries them: a header holding a bare UUID, a function's "code" parameter, a
// browser's copied cookies (as PowerShell or as its table), a keystore's magic bytes, a payment
// operator's CRC key in PHP, a vendor's name as the only key, a new password past the sentence's
// other words. Each beside a lookalike of the same writing that holds none.
TEST(TokenFormats, KeysKnownByWhatCarriesThem) {
    const std::vector<Case> cases = {
        {"Authorization: 3f2b8c1e-9d4a-4e7b-8c2f-1a5d6e7f8091", "Authorization: [secret: API key]"},
        {"curl -H 'authorization: 7d1e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6' x", "curl -H 'authorization: [secret: API key]' x"},
        {"Request-Id: 3f2b8c1e-9d4a-4e7b-8c2f-1a5d6e7f8091", "Request-Id: 3f2b8c1e-9d4a-4e7b-8c2f-1a5d6e7f8091"},
        {"GET /api/ExportOrders?code=" + body(40) + "==&clientId=default",
         "GET /api/ExportOrders?code=[secret: API key]&clientId=default"},
        {"GET /api/orders?status=new&code=PL", "GET /api/orders?status=new&code=PL"},
        {"$s.Cookies.Add((New-Object System.Net.Cookie(\"PHPSESSID\", \"" + body(26) + "\", \"/\", \"shop.example.pl\")))",
         "$s.Cookies.Add((New-Object System.Net.Cookie(\"PHPSESSID\", \"[secret: session cookie]\", \"/\", \"shop.example.pl\")))"},
        {"New-Object System.Net.Cookie(\"lang\", \"pl\", \"/\", \"shop.example.pl\")",
         "New-Object System.Net.Cookie(\"lang\", \"pl\", \"/\", \"shop.example.pl\")"},
        {"Name\tValue\tDomain\tPath\nPHPSESSID\t" + body(26) + "\tshop.example.pl\t/\nlang\tpl\tshop.example.pl\t/",
         "Name\tValue\tDomain\tPath\nPHPSESSID\t[secret: session cookie]\tshop.example.pl\t/\nlang\tpl\tshop.example.pl\t/"},
        {"theme\tdark-mode-2024\tshop.example.pl\t/", "theme\tdark-mode-2024\tshop.example.pl\t/"},
        {"<tr><td>PHPSESSID</td><td>" + body(26) + "</td><td>shop.example.pl</td><td>/</td></tr>",
         "<tr><td>PHPSESSID</td><td>[secret: session cookie]</td><td>shop.example.pl</td><td>/</td></tr>"},
        {"<tr><td>theme</td><td>dark-mode-2024</td><td>shop.example.pl</td><td>/</td></tr>",
         "<tr><td>theme</td><td>dark-mode-2024</td><td>shop.example.pl</td><td>/</td></tr>"},
        {"keystore.jks: /u3+7QAAAAIAAAABAAAAAQAK" + body(48), "keystore.jks: [secret: keystore]"},
        {"jceks: zs7OzgAAAAIAAAABAAAAAw" + body(48) + "==", "jceks: [secret: keystore]"},
        {"'crc' => 'a1b2c3d4e5f60718',", "'crc' => '[secret: CRC key]',"},
        {"$config['p24_crc'] = 'f3e2d1c0b9a89786';", "$config['p24_crc'] = '[secret: CRC key]';"},
        {"CRC32: 1a2b3c4d", "CRC32: 1a2b3c4d"},
        {"sendgrid: \"Sg9xAbCdEfGhIjKlMnOp\"", "sendgrid: \"[secret]\""},
        {"<pre>twilio: Tw9aBcDeFgHiJkLmNoPq2024</pre>", "<pre>twilio: [secret]</pre>"},
        {"sendgrid: enabled\ntwilio: \"eu-west\"\ngithub: \"octocat\"\nslack: \"#alerts-prod\"",
         "sendgrid: enabled\ntwilio: \"eu-west\"\ngithub: \"octocat\"\nslack: \"#alerts-prod\""},
        {"Nowe hasło wysłałem SMS-em, ale na wszelki wypadek: Sms2024xPl",
         "Nowe hasło wysłałem SMS-em, ale na wszelki wypadek: [password]"},
        {"I sent the new password by text, but just in case: Txt9Case2024",
         "I sent the new password by text, but just in case: [password]"},
        {"Hasło zresetowane, nowe dla Pani Ani to Jesien2024#Pm8 – prosiła o wpis.",
         "Hasło zresetowane, nowe dla Pani Ani to [password] – prosiła o wpis."},
        {"Password was reset; the temporary one we gave him over the phone is Vb7Kq2Lx9Tm4 and must be changed.",
         "Password was reset; the temporary one we gave him over the phone is [password] and must be changed."},
        {"Hasło zmienione, nowe konto dla Pani Ani to magazyn główny.", "Hasło zmienione, nowe konto dla Pani Ani to magazyn główny."},
        {"Nowe hasło będzie obowiązywać od poniedziałku, a stare: do piątku.",
         "Nowe hasło będzie obowiązywać od poniedziałku, a stare: do piątku."},
        // A selector of code after a token's prefix is words run together, no token.
        {"- (void)hf_setupConstraintsForSubviewsAnimated;", "- (void)hf_setupConstraintsForSubviewsAnimated;"},
        {"NSString *hf_accessTokenKeyForKeychainStore;", "NSString *hf_accessTokenKeyForKeychainStore;"},
        {"hf_" + body(34), "[secret: Hugging Face token]"},
        {"[self hf_configureCellsForSectionWithPath:path];", "[self hf_configureCellsForSectionWithPath:path];"},
        {"HF_PREFIX_LENGTH = hf_computeTokenPrefixLength();", "HF_PREFIX_LENGTH = hf_computeTokenPrefixLength();"},
        // Words run together to the token's length are the token, wherever they stand.
        {"token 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", "token [secret: Hugging Face token]"},
        {"HF_TOKEN=hf_AbcdefghijkLmnopqrstuVwxyzabcdEfgh", "HF_TOKEN=[secret: Hugging Face token]"},
    };
    for (const Case& c : cases) EXPECT_EQ(masked(c.text), c.shown) << c.text;
}

TEST(TokenFormats, RecoveryMaterialAndDoorCodes) {
    const std::vector<Case> cases = {
        {"Klucz odzyskiwania BitLocker: 123464-251636-003377-660000-111122-472439-048598-231099 (laptop)",
         "Klucz odzyskiwania BitLocker: [secret: recovery key] (laptop)"},
        {"Kody zapasowe do konta admin: 8f3k-2m9x, 4h7q-1p6z, 9v2c-7n3b",
         "Kody zapasowe do konta admin: [secret: backup codes]"},
        {"Backup codes: 4821 9932 1187 5543 wygasają po użyciu", "Backup codes: [secret: backup codes] wygasają po użyciu"},
        {"recovery codes:\n7731-2291\n8812-0044\nKeep them safe", "recovery codes:\n[secret: backup codes]\nKeep them safe"},
        {"Sekret TOTP: jbsw y3dp ehpk 3pxp", "Sekret TOTP: [secret: TOTP seed]"},
        {"Klucz 2FA: JBSW Y3DP EHPK 3PXP (Google Authenticator)", "Klucz 2FA: [secret: TOTP seed] (Google Authenticator)"},
        {"MFA seed is JBSWY3DPEHPK3PXP.", "MFA seed is [secret: TOTP seed]."},
        {"otpauth://totp/Firma:jan?secret=JBSWY3DPEHPK3PXP&issuer=Firma",
         "otpauth://totp/Firma:jan?secret=[secret: TOTP seed]&issuer=Firma"},
        {"Kod do alarmu w biurze: 4821", "Kod do alarmu w biurze: [secret: door code]"},
        {"kod do drzwi serwerowni 7731#", "kod do drzwi serwerowni [secret: door code]"},
        {"Szyfr do sejfu to 90210, nie mów nikomu", "Szyfr do sejfu to [secret: door code], nie mów nikomu"},
        {"The door code is *2580# after 6pm", "The door code is [secret: door code] after 6pm"},
        {"PIN do alarmu: 8-3-1-6", "PIN do alarmu: [secret: door code]"},
        {"kod do szafki: 73-91-28.", "kod do szafki: [secret: door code]."},
        // Every code of a list, each where it stands; a number that names no door ends the list.
        {"Kod do bramy wjazdowej 3580*, do garażu podziemnego 1472.",
         "Kod do bramy wjazdowej [secret: door code], do garażu podziemnego [secret: door code]."},
        {"Gate code: 1234, for the garage 5678 and for the back door: 9012#",
         "Gate code: [secret: door code], for the garage [secret: door code] and for the back door: [secret: door code]"},
        {"Kod do alarmu: 4821, do 2030 roku bez zmian", "Kod do alarmu: [secret: door code], do 2030 roku bez zmian"},
        {"Kod do alarmu: 4821, do pokoju 12 wejście z boku", "Kod do alarmu: [secret: door code], do pokoju 12 wejście z boku"},
        {"Kod do alarmu: 4821, w tym roku 2025 zmiana", "Kod do alarmu: [secret: door code], w tym roku 2025 zmiana"},
        {"Door code (server room, 3rd floor): 8264 then #.", "Door code (server room, 3rd floor): [secret: door code] then #."},
        {"Backup codes for the shared ops Google account: 3829 1047, 5561 9032.",
         "Backup codes for the shared ops Google account: [secret: backup codes]."},
        {"Kody jednorazowe (konto recepcja): 8392 0147 i 5512 0398, reszta zużyta.",
         "Kody jednorazowe (konto recepcja): [secret: backup codes], reszta zużyta."},
        // Byte arrays named as keys.
        {"static const unsigned char aes_key[16] = {0x89, 0xb4, 0xbc, 0xf0, 0xc2, 0xfb, 0x35, 0xea};",
         "static const unsigned char aes_key[16] = {[secret]};"},
        {"uint8_t palette[8] = {0xff, 0x00, 0x00, 0x80, 0x80, 0x80, 0xc0, 0xc0};",
         "uint8_t palette[8] = {0xff, 0x00, 0x00, 0x80, 0x80, 0x80, 0xc0, 0xc0};"},
        {"uint8_t sort_key[8] = {0xff, 0x00, 0x00, 0x80, 0x80, 0x80, 0xc0, 0xc0};",
         "uint8_t sort_key[8] = {0xff, 0x00, 0x00, 0x80, 0x80, 0x80, 0xc0, 0xc0};"},
        {"uint8_t key[4] = {0xff, 0x00, 0x00, 0x80};", "uint8_t key[4] = {0xff, 0x00, 0x00, 0x80};"},
        // The type a key is declared with is no value of it.
        {"const SECRET_KEY: [u8; 8] = [0x4d, 0x92, 0x1e, 0xb7, 0x63, 0x08, 0xfa, 0x2c];",
         "const SECRET_KEY: [u8; 8] = [[secret]];"},
    };
    for (const Case& c : cases) EXPECT_EQ(masked(c.text), c.shown) << c.text;
}

// Formats of vendors and writings of code that outside scanners find, each beside a lookalike
// that must come back as written.
TEST(TokenFormats, VendorFormatsAndCodeWritings) {
    const std::string azure = body(86, "Xk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWn+/") + "==";
    const std::vector<Case> cases = {
        {"newrelic NRBR-" + body(27), "newrelic [secret: New Relic key]"},
        {"mailgun " + hex(32) + "-0a1b2c3d-4e5f6a7b ok", "mailgun [secret: Mailgun key] ok"},
        {"router " + hex(32) + "-us12", "router [secret: Mailchimp key]"},
        {"export COSMO=cosmo_" + body(40), "export COSMO=[secret: WunderGraph token]"},
        {"ig IGQVJ" + body(150) + " end", "ig [secret: Instagram token] end"},
        {"facebook 123456789012345|" + body(27), "facebook [secret: Facebook token]"},
        {"WWW-Authenticate: NTLM TlRMTVNTUAACAAAADAAMADgAAAAFgomiAAAAAA==", "NTLM [secret: NTLM message]"},
        {"blob TlRMTVNTUAABAAAAB4IIogAAAAAAAAAAAAAAAAAAAAAKAPQ6AAAADw== sent", "blob [secret: NTLM message] sent"},
        {"SRC_ACCESS_TOKEN=sgp_" + hex(40), "SRC_ACCESS_TOKEN=[secret: Sourcegraph token]"},
        {"sumo:\n  accessId: su" + body(12) + "\n", "  accessId: [secret: Sumo Logic key]\n"},
        {"cloudflare: \"" + hex(37) + "\"", "cloudflare: \"[secret: API key]\""},
        {"sourcegraph: " + hex(40), "sourcegraph: [secret: API key]"},
        {"key " + azure + " end", "key [secret: Azure storage key] end"},
        {"CREATE USER 'app'@'%' IDENTIFIED WITH mysql_native_password AS '*6BB4837EB74329105EE4568DDA7DC67ED2CA2AD9';",
         "AS '[password]';"},
        {"curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, \"Curl0Proxy2026x\");", "CURLOPT_PROXYPASSWORD, \"[password]\");"},
        {"curl_easy_setopt(h, CURLOPT_XOAUTH2_BEARER, \"Bear0Tok2026xAbCd\");",
         "CURLOPT_XOAUTH2_BEARER, \"[secret: bearer token]\");"},
        {"if passworsd == \"Cmp0Pw2026xq\":", "if passworsd == \"[password]\":"},
        {"192.168.0.10/pw:Slash0Pw2026x", "192.168.0.10/pw:[password]"},
        {"router -pw:Dash0Pw2026x", "router -pw:[password]"},
        {"Host name:db01/Password:Host0Pw2026x", "Host name:db01/Password:[password]"},
        {"PasswordForAdmin: Glued1Pw2026x", "PasswordForAdmin: [password]"},
    };
    for (const Case& c : cases) {
        const std::string shown = masked(c.text);
        EXPECT_NE(shown.find(c.shown), std::string::npos) << c.text << "\n -> " << shown;
    }
    const std::string sha512 = "\"integrity\": \"sha512-" + azure + "\",";
    for (const std::string& clean :
         {sha512, std::string("cosmo_config_loader_module_for_all_the_things"), std::string("| 123456789012345 | name |"),
          std::string("facebook app id 123456789012345"), std::string("cloudflare: \"ray 0123456789abcdef\""),
          std::string("if passed == \"yes\":"), std::string("if [ \"$(pwd)\" == \"/home/user\" ]"),
          std::string("PasswordPolicy: strict"), std::string("PasswordExpiryDays: 90"),
          std::string("https://example.com/a/b/pw:settings"), std::string("curl --user <user>:[PASSWORD] https://x"),
          std::string("curl --user admin:[PASSWORD] https://x"),
          std::string("private static final int MAX_TOKEN_REFRESH_RETRY_COUNT_FOR_SERVICE = 5;")})
        EXPECT_EQ(masked(clean), clean);
}

// Keys named by their vendor alone, ids under their own key, an app's token with no key, and
// passwords in configuration files, in every form the cache holds; beside them, texts that only
// name a token, a secret or a vendor, which come back as written.
TEST(TokenFormats, VendorKeysAndConfigurationPasswordsInEveryForm) {
    every_form::hidden({
        {"cloudflare: \"" + hex(37) + "\"", hex(37), "cloudflare: \""},
        {"sourcegraph: " + hex(40), hex(40), "sourcegraph: "},
        {"SRC_ACCESS_TOKEN=sgp_" + hex(40), hex(40), "SRC_ACCESS_TOKEN="},
        {"sumo:\n  accessId: su" + body(12), "su" + body(12), "accessId: "},
        {"<table><tr><td>Sumo accessId</td><td>su" + body(12) + "</td></tr></table>", "su" + body(12), "Sumo accessId"},
        {"facebook 123456789012345|" + body(27), body(27), "facebook "},
        {"resource \"aws_db_instance\" \"main\" {\n  username = \"admin\"\n  password = \"zielonyogrod\"\n}", "zielonyogrod",
         "username = \"admin\""},
        {"<packageSourceCredentials>\n  <feed>\n    <add key=\"Username\" value=\"ci\" />\n"
         "    <add key=\"ClearTextPassword\" value=\"zielonyogrod\" />\n  </feed>\n</packageSourceCredentials>",
         "zielonyogrod", "key=\"ClearTextPassword\" value=\""},
        // A password opened with a bracket is masked to its closing one: no "]" is left behind.
        {"curl --user admin:[Pa55w0rd!] https://api.example.com", "Pa55w0rd", "--user [credentials] https://api"},
        {"curl -u \"admin:[Pa55w0rd!]\" https://api.example.com", "Pa55w0rd", "[credentials]\" https://api"},
        {"curl --user 'admin:[Qx7#mN2]' -X POST https://api.example.com", "Qx7#mN2", "[credentials]' -X POST"},
    });
    every_form::kept({
        "MAX_TOKEN_REFRESH_INTERVAL_SECONDS: int = 3600",
        "    MAX_TOKEN_REFRESH_INTERVAL_SECONDS: Final[int] = 3600",
        "<dependency>io.jsonwebtoken:jjwt-api:0.11.5</dependency>",
        "implementation 'io.jsonwebtoken:jjwt-api:0.11.5'",
        "secretsManagerRegion: eu-central-1",
        "num_secrets_rotated: 4",
        "curl --user <user>:[PASSWORD] https://api.example.com/v1/items",
        "curl -u admin:[PASSWORD] https://api.example.com/v1/items",
        "curl -u \"admin:[PASSWORD]\" https://api.example.com/v1/items",
        "curl --user \"<user>:[password]\" https://api.example.com/v1/items",
        "curl -u 'deploy:[your_password]' https://api.example.com/v1/items",
        "curl -u \"admin:[PASSWORD_2]\" https://api.example.com/v1/items",
        "sourcegraph: v5.2.0 at https://sourcegraph.example.com",
        "facebook page 123456789012345|about_us_and_contact_page",
    });
    // Links are masked in a pass of their own: a file's hash and a project's name in them stay.
    for (const std::string& link :
         {"https://cdn.example.com/files/report-" + hex(32) + ".pdf", "https://example.com/static/app." + hex(40) + ".js",
          std::string("https://ci.example.com/job?project=token-service&branch=main"),
          std::string("https://sonar.example.com/dashboard?id=secret-manager-api")})
        EXPECT_EQ(scan_shown::shown(link, secrets::Source::Link), link);
}

TEST(TokenFormats, ChecksOfTheRows) {
    const auto check = [](bool (*f)(std::string_view, std::size_t, std::size_t), std::string_view value) {
        return f(value, 0, value.size());
    };
    EXPECT_TRUE(check(secrets::recovery_key, "123464-251636-003377-660000-111122-472439-048598-231099"));
    EXPECT_FALSE(check(secrets::recovery_key, "123465-251636-003377-660000-111122-472439-048598-231099"));  // not /11
    EXPECT_FALSE(check(secrets::recovery_key, "720896-251636-003377-660000-111122-472439-048598-231099"));  // past 16 bits
    EXPECT_TRUE(check(secrets::mixed, "Ab"));
    EXPECT_TRUE(check(secrets::mixed, "a1"));
    EXPECT_FALSE(check(secrets::mixed, "transfer"));
    EXPECT_FALSE(check(secrets::mixed, "12345"));
    for (const std::string_view value : {"$TOKEN", "${{secrets.X}}", "{token}", "YOUR_API_KEY", "expired", "3600", "abc"})
        EXPECT_FALSE(check(secrets::credential_value, value)) << value;
    for (const std::string_view value : {"0123abcd", "Zq9xY8w7", "a1b2c3d4e5f6789012"})
        EXPECT_TRUE(check(secrets::credential_value, value)) << value;
}

TEST(TokenFormats, GatesAskForFewCharactersOfEachRepetition) {
    EXPECT_EQ(secrets::gate_pattern(R"(SG\.[A-Z]{22}\.[a-z_\-]{16,64}x{2,3}y{40,})"), R"(SG\.[A-Z]{6,}\.[a-z_\-]{6,}x{2,}y{6,})");
    EXPECT_EQ(secrets::gate_pattern(R"([ \x{2010}-\x{2013}]{3}\{7}\p{L}{9})"), R"([ \x{2010}-\x{2013}]{3,}\{7}\p{L}{6,})");
    EXPECT_EQ(secrets::gate_pattern("{a}{,3}{}"), "{a}{,3}{}");
}

TEST(TokenFormats, EveryRowCompilesWithinTheBudgetAndLabelsArePlaceholders) {
    const secrets::Scanner& scanner = secrets::Scanner::get();
    for (std::size_t row = 0; row < secrets::added_rules().size(); ++row) {
        EXPECT_TRUE(scanner.added(row).ok()) << row << ": " << scanner.added(row).engine().error();
        const std::string_view label = *secrets::added_rules()[row].label;
        // Every label is read back as a placeholder, and a text cut inside one is known to be.
        EXPECT_EQ(masked("x " + std::string(label)), "x " + std::string(label)) << label;
        EXPECT_TRUE(secrets::placeholder_prefix(label.substr(0, label.size() - 3))) << label;
    }
    EXPECT_TRUE(scanner.set_ready());
}

}  // namespace team_secrets_token_formats_test
