// The guard's corpus for tokens by their shape: keys of services in no table, told by a short
// prefix and a random tail; the formats of the table's newer rows; private keys as logs and code
// carry them; private members of keys, salts, nonces and key bytes. And what is written the same
// way and holds nothing: ids of objects, names of pods and branches, hashes named as such,
// certificates, public keys. The values are made up in the published shapes; none is live.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline std::vector<Positive> shapes_positives() {
    const std::string k1 = "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQC7";
    const std::string k2 = "aFDrBz9vFqU4yB0x2Yk1+/Qw==";
    return {
        // A prefix of letters, perhaps a version, and a random tail: a token whoever issued it.
        {"tokens", "Nowy klucz od dostawcy: wkr_live_6kLKFZjQmivlgsH56FGfC1r5fCus, stary unieważniony", {"6kLKFZjQmivl"}, "dostawcy: [secret"},
        {"tokens", "<pre>PHOENIX_PROJECT=phs_RCJZhlRorPAJVHB2gr6IUd1A5Hj2njIKv1sJ</pre>", {"RCJZhlRorPAJ"}, "PHOENIX_PROJECT=[secret"},
        {"tokens", "<pre>client = Client(\"qnt_zTG2vHBdJlCjzu1Kag3Mua0sK49vdp9j\")</pre>", {"zTG2vHBdJlCj"}, "Client(\"[secret"},
        {"tokens", "<pre>upstream:\n  auth: mbx_v2_NP9lX4GATD1Va7OiSVn6Lx40VXWpqGBV\n  url: https://mbx.example.com</pre>", {"NP9lX4GATD1V"}, "url: https://mbx.example.com"},
        {"tokens", "Zalogowany przez zx-oG33eWkjWETIiwulL4Mg1ewXH1O004Vj o 10:42", {"oG33eWkjWETI"}, "przez [secret"},
        {"tokens", "Agent ma w configu ntn_eaBEhc4nrJdNOGgX0ZbPSwMDAwWKScOyLqQA i nie działa", {"eaBEhc4nrJdN"}, "configu [secret"},
        {"tokens", "MYSVC-S9IC3XXA7AUMIJ4IGEVMAHVQIK wklejony do czatu przez pomyłkę", {"S9IC3XXA7AUM"}, " wklejony do czatu"},
        {"tokens", "<pre>headers: { 'X-Workspace': 'acme', 'X-Key': 'wsk-v1-bdnPC1wPcqKGyXuWT7YzJZqyDgslSk9j' }</pre>", {"bdnPC1wPcqKG"}, "'X-Workspace': 'acme'"},
        {"tokens", "klucz dla integracji: kbn-p56fhpCyXOvV1UmbLXK9xMSZbhge1W7AuilfmgPwZl-L", {"p56fhpCyXOvV"}, "integracji: [secret"},
        {"tokens", "<p>Tokeny z panelu:</p><ul><li>prod: phs_FlWaFLoUtaqLIfbnC3HIpxwgWgTgiury</li><li>dev: phs_07ck4e1jaEwo0EjaF92eL568xS2VW7YI</li></ul>", {"FlWaFLoUtaqL", "07ck4e1jaEwo"}, "<li>prod: [secret"},
        {"tokens", "TOKEN_ZAPASOWY wygląda tak: apx_kHX_q2-KPPbX7EyVTKNuobMIoT2VU221yZxi", {"kHX_q2-KPPbX"}, "tak: [secret"},
        // Formats of the table: prefixes of AI, hosting, CI and payment services.
        {"tokens", "export TAVILY_API_KEY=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", {"LeyU76izYrLh"}, "TAVILY_API_KEY=[secret"},
        {"tokens", "Ustaw llx-OnyaLdiO2TuDTYbp4u7FYknGjAkoaQ48NOm2smcE4jre8SA9 w zmiennych CI", {"OnyaLdiO2TuD"}, "Ustaw [secret"},
        {"tokens", "together: tgp_v1_mEQ39d5uGFlpNA5Hk6vUXBws5r4lanI4gessE62wqKgO", {"mEQ39d5uGFlp"}, "together: [secret"},
        {"tokens", "supabase login --token sbp_v0_ua6TzpXu0RTuLS7ZHvchXcIU1xBZjXP2gRjDi0m6", {"ua6TzpXu0RTu"}, "--token [secret"},
        {"tokens", "vercel --token vcp_CJzpohA2VyI3YyGo7rnmZG6t deploy", {"CJzpohA2VyI3"}, " deploy"},
        {"tokens", "cloudflare: cfat_4jre8SA93OMlgUSVFnBV0iEZIuunAk9ERgGctRHC", {"4jre8SA93OMl"}, "cloudflare: [secret"},
        {"tokens", "sonar-scanner -Dsonar.token=squ_9a46af446f2719aacc6d7b638b3c507bd113508e", {"9a46af446f27"}, "[secret"},
        {"tokens", "Postman: PMAT-H3RVEWFNKI0A2T0HWB10N6E5M1 (kolekcja QA)", {"H3RVEWFNKI0A"}, "(kolekcja QA)"},
        {"tokens", "<pre>docker swarm join --token SWMTKN-1-l3fbattqva174d1xrtle3ftbci5mdx6vro5d3exaeb2sygew70-pz39h49tf7jza28eh86g6afsa 10.0.0.5:2377</pre>", {"l3fbattqva17", "pz39h49tf7jz"}, " 10.0.0.5:2377"},
        {"tokens", "<pre>nebula: dnkey-wloh9usrpw9iy2mv4nvkd9w3qc-fp6r7l0c190it0xt0vd2edr4t881aips5vzt2cp53njyi7yjwoab</pre>", {"wloh9usrpw9i"}, "nebula: [secret"},
        {"tokens", "client_token = akab-l3fbattqva174d1x-pz39h49tf7jza28e", {"l3fbattqva17"}, "[secret"},
        {"tokens", "Bitbucket app password: ATBBzTG2vHBdJlCjzu1Kag3Mua0sK49vdp9j7KpP", {"zTG2vHBdJlCj"}, "[secret"},
        {"tokens", "git -c http.extraHeader='Authorization: Bearer BBDC-NP9lX4GATD1Va7OiSVn6Lx40VXWpqGBVZoqfJDgkOG33' clone", {"NP9lX4GATD1V"}, "[secret"},
        {"tokens", "oc login --token=sha256~RCJZhlRorPAJVHB2gr6IUd1A5Hj2njIKv1sJhzZMzTG --server=https://api.ocp.firma.pl:6443", {"RCJZhlRorPAJ"}, "--server=https://api.ocp.firma.pl:6443"},
        {"tokens", "HubSpot: pat-eu1-9a46af44-6f27-19aa-cc6d-7b638b3c507b", {"9a46af44-6f27"}, "HubSpot: [secret"},
        {"tokens", "plaid access-sandbox-240a5fd0-66a2-f451-a8cd-ac0c15c297fd", {"240a5fd0-66a2"}, "plaid [secret"},
        {"tokens", "asana: 1/1204567890123456:eaBEhc4nrJdNOGgX0ZbPSwMDAwWKScOy", {"eaBEhc4nrJdN"}, "asana: [secret"},
        {"tokens", "Secret Key: A3-S9IC3X-XA7AUMIJ4IG-EVMAH-VQIK0-H3RVE (Emergency Kit)", {"XA7AUMIJ4IG"}, "(Emergency Kit)"},
        {"tokens", "NGC_API_KEY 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", {"bdnPC1wPcqKG"}, "[secret"},
        {"tokens", "youtrack: perm:cm9vdA==.NDgtMw==.FlWaFLoUtaqLIfbnC3HIpxwgWgTg", {"FlWaFLoUtaqL"}, "youtrack: [secret"},
        {"tokens", "grafana: eyJrIjoi07ck4e1jaEwo0EjaF92eL568xS2VW7YIilpIRvnNLeyU76izYrLh2qPoNlbCEqidpj0N8MX8YHjF6B2S", {"07ck4e1jaEwo"}, "grafana: [secret"},
        // Private keys as logs and code carry them.
        {"tokens", "<pre>2024-05-01T10:42:01.123Z -----BEGIN RSA PRIVATE KEY-----\n2024-05-01T10:42:01.123Z " + k1 + "\n2024-05-01T10:42:01.124Z " + k2 + "\n2024-05-01T10:42:01.124Z -----END RSA PRIVATE KEY-----\n2024-05-01T10:42:01.200Z deploy ok</pre>", {k1, k2}, "deploy ok"},
        {"tokens", "<pre>#6 0.245 -----BEGIN OPENSSH PRIVATE KEY-----\n#6 0.245 " + k1 + "\n#6 0.246 " + k2 + "\n#6 0.246 -----END OPENSSH PRIVATE KEY-----\n#6 DONE 0.3s</pre>", {k1, k2}, "#6 DONE 0.3s"},
        {"tokens", "<pre>Jan 7 10:42:01 srv01 app[812]: -----BEGIN EC PRIVATE KEY-----\nJan 7 10:42:01 srv01 app[812]: " + k1 + "\nJan 7 10:42:01 srv01 app[812]: -----END EC PRIVATE KEY-----</pre>", {k1}, "app[812]: [secret: private key]</pre>"},
        {"tokens", "<pre>String pem = \"-----BEGIN PRIVATE KEY-----\\n\" +\n    \"" + k1 + "\\n\" +\n    \"" + k2 + "\\n\" +\n    \"-----END PRIVATE KEY-----\";</pre>", {k1, k2}, "String pem = \"[secret: private key]\";"},
        {"tokens", "<pre>KEY = (\"-----BEGIN PRIVATE KEY-----\\n\"\n       \"" + k1 + "\\n\"\n       \"-----END PRIVATE KEY-----\\n\")</pre>", {k1}, "KEY = (\"[secret: private key]"},
        {"tokens", "<pre>/*\n * -----BEGIN RSA PRIVATE KEY-----\n * " + k1 + "\n * " + k2 + "\n * -----END RSA PRIVATE KEY-----\n */\nint main() {}</pre>", {k1, k2}, "int main() {}"},
        {"tokens", "<pre>kind: Config\nusers:\n- name: admin\n  user:\n    client-key-data: LS0tLS1CRUdJTiBSU0EgUFJJVkFURSBLRVktLS0tLQpNSUlFcEFJQkFBS0NBUUVBMFozVlM1SkpjZHMzeGZu\n    token: null</pre>", {"LS0tLS1CRUdJTiBSU0Eg", "MFozVlM1SkpjZHMz"}, "client-key-data: [secret: private key]"},
        {"tokens", "Zmienna w CI: TLS_KEY_B64=LS0tLS1CRUdJTiBQUklWQVRFIEtFWS0tLS0tCk1JSUV2UUlCQURBTkJna3Foa2lHOXcwQkFRRUZBQVNDQktjd2dn", {"LS0tLS1CRUdJTiBQUklW"}, "[secret: private key]"},
        {"tokens", "<pre>// -----BEGIN PRIVATE KEY-----\n// " + k1 + "\n// " + k2 + "\n// -----END PRIVATE KEY-----\nfunc main() {}</pre>", {k1, k2}, "func main() {}"},
        {"tokens", "<pre>10:42:01.123 [main] INFO  c.f.KeyLoader - -----BEGIN PRIVATE KEY-----\n10:42:01.123 [main] INFO  c.f.KeyLoader - " + k1 + "\n10:42:01.124 [main] INFO  c.f.KeyLoader - -----END PRIVATE KEY-----</pre>", {k1}, "c.f.KeyLoader - [secret: private key]"},
        // Private members of keys, salts, nonces and key bytes under their keys.
        {"tokens", "<pre>jwk = {'kty': 'EC', 'crv': 'P-256', 'd': 'jpsQnnGQmL-YBIffH1136cMdM9Z3o9cS7ASxjk1q1Eo'}</pre>", {"jpsQnnGQmL"}, "'crv': 'P-256'"},
        {"tokens", "<pre>const key = { kty: 'oct', k: 'GawgguFyGrWKav7AX4VKUg', alg: 'HS256' };</pre>", {"GawgguFyGrWKav7A"}, "alg: 'HS256'"},
        {"tokens", "<pre>PASSWORD_SALT=9a46af446f2719aacc6d7b638b3c507b\nBCRYPT_ROUNDS=12</pre>", {"9a46af446f2719aa"}, "BCRYPT_ROUNDS=12"},
        {"tokens", "<pre>{\"salt\": \"q8w7e6r5t4y3u2i1o0p9a8s7\", \"rounds\": 10000}</pre>", {"q8w7e6r5t4y3"}, "\"rounds\": 10000"},
        {"tokens", "<pre>nonce: 3ZbPSwMDAwWKScOyLqQAiuZj\nalgorithm: chacha20</pre>", {"3ZbPSwMDAwWK"}, "algorithm: chacha20"},
        {"tokens", "<pre>aes_iv = \"240a5fd066a2f451a8cdac0c15c297fd\"</pre>", {"240a5fd066a2f451"}, "aes_iv = \""},
        {"tokens", "<pre>encryption_key: \"f767b1da451beda68ff1d9b9a0fc5387a729c480f767b1da451beda68ff1d9b9\"</pre>", {"f767b1da451beda6"}, "encryption_key: \""},
        {"tokens", "<pre>APP_KEY=base64:ea687366da4364ab2d30fa0855e029abdce533fcZk3=</pre>", {"ea687366da4364ab"}, "APP_KEY="},
    };
}

inline constexpr LookalikeRow shapes_lookalikes_rows[] = {
        // Ids of objects, requests and messages that public APIs hand out.
        {"tokens", "Płatność pi_3MtwBwLkdIwHu7ix28a3tqPa odrzucona, klient cus_NffrFeUfNV2Hib"},
        {"tokens", "webhook evt_1NG8Du2eZvKYlo2CUI79vXWy przyszedł dwa razy"},
        {"tokens", "Odpowiedź msg_01XFDUDYJgAACzvnptvVoYEL, request req_011CSHoEeqs5C35K2UUqR7Fy"},
        {"tokens", "completion chatcmpl-8abcXyZ123DefGhi456JklMno wrócił pusty"},
        {"tokens", "tool call toolu_01A09q90qw90lq917835lq9 timed out"},
        // Names of pods, branches, builds, files and configuration.
        {"tokens", "Pod payments-api-deployment-5f7b8c9d4-x2k9p restartuje się co 5 minut"},
        {"tokens", "Branch feature/PROJ-1234-add-user-login-page czeka na review"},
        {"tokens", "bugfix-login-timeout-after-session-refresh-2024 zmergowany"},
        {"tokens", "Zmienna MY_APP_SECRET_KEY_BASE_PRODUCTION jest pusta"},
        {"tokens", "Komponent ui-ButtonPrimaryLargeDisabledState nie ma stylu"},
        {"tokens", "metoda get_UserAccountSettingsByIdAsync rzuca wyjątek"},
        {"tokens", "Zdjęcie IMG_20240315_143022_HDR.jpg jest obrócone"},
        {"tokens", "Plik upload-Xk2pQ9vL4mZ8rT1wYb6NcH3s.png nie otwiera się"},
        {"tokens", "Obraz registry.firma.pl/app-backend:build-20240315-1042 nie startuje"},
        {"tokens", "dpkg -i python3-cryptography_41.0.7-4_amd64.deb"},
        {"tokens", "instancja i-0abcd1234efgh5678 w vpc-0a1b2c3d4e5f67890 i sg-0123456789abcdef0"},
        {"tokens", "terraform state rm module.eks-cluster-prod-eu-west-1"},
        {"tokens", "grupa zasobów rg-prod-westeurope-001-network"},
        {"tokens", "Artefakt release-candidate-2024-03-15-final-build wrzucony do repozytorium"},
        {"tokens", "redis-master-0 i kafka-broker-2 mają mało pamięci"},
        {"tokens", "<pre>/srv/cache/app-7kLE0P5dT5qWKgLKA9QoK3HBeehB/index.json</pre>"},
        // Hashes named as hashes, and UUIDs in links.
        {"tokens", "<pre>&lt;script src=\"app.js\" integrity=\"sha384-oqVuAfXRKap7fdgcCY5uykM6+R9GqQ8K/uxy9rx7HNQlGYl1kPzQho1wx4JwY8wC\"&gt;</pre>"},
        {"tokens", "\"integrity\": \"sha512-Xk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWnXk2pQ9vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKqWn==\""},
        {"tokens", "obraz git-3f9c21b8e4d5a6f7081920a1b2c3d4e5f6a7b8c9 z wczoraj"},
        {"tokens", "https://app.firma.pl/tickets/tk-550e8400-e29b-41d4-a716-446655440000/edit"},
        {"tokens", "trace-4bf92f3577b34da6a3ce929d0e0e4736 w logach bramki"},
        // Logs and code that carry no key between the markers.
        {"tokens", "<pre>2024-05-01T10:42:01Z -----BEGIN PRIVATE KEY----- expected\n2024-05-01T10:42:02Z parse error at line 2</pre>"},
        {"tokens", "<pre>/*\n * Paste the key below:\n * -----BEGIN PRIVATE KEY-----\n * (your key)\n * -----END PRIVATE KEY-----\n */</pre>"},
        {"tokens", "<pre>#6 0.245 RUN apt-get install -y openssl\n#6 DONE 12.3s</pre>"},
        // Certificates and public keys wrapped in base64.
        {"tokens", "<pre>certificate-authority-data: LS0tLS1CRUdJTiBDRVJUSUZJQ0FURS0tLS0tCk1JSUMvekNDQWVlZ0F3SUJBZ0lCQURBTkJna3Foa2lHOXcwQkFRc0ZBREFW</pre>"},
        {"tokens", "PUB=LS0tLS1CRUdJTiBQVUJMSUMgS0VZLS0tLS0KTUlJQklqQU5CZ2txaGtpRzl3MEJBUUVGQUFPQ0FROEFNSUlCQ2dLQ0FRRUE="},
        // Public members of keys, and salts and nonces that are settings, not values.
        {"tokens", "{'kty': 'RSA', 'n': '0vx7agoebGcQSuuPiLJXZptN', 'e': 'AQAB', 'kid': 'abc12345'}"},
        {"tokens", "<pre>salt_rounds: 12\nnonce_length: 24\nuse_salt: true</pre>"},
        {"tokens", "Wyjazd do Salt Lake City przesunięty"},
        {"tokens", "<pre>nonce: ${CSP_NONCE}</pre>"},
        {"tokens", "Nagłówek ustawia nonce: losowy, przy każdym żądaniu"},
        // A prefix followed by words, or by too little.
        {"tokens", "key-value-store-for-sessions-in-the-redis-cluster"},
        {"tokens", "Klasa Button_primary__3xK9z nie działa w Safari"},
        {"tokens", "sc-bdVaJa sc-htpNat – klasy styled-components"},
        {"tokens", "en_US.UTF-8 i pl_PL.UTF-8 są zainstalowane"},
};
inline std::vector<Lookalike> shapes_lookalikes() { return owned(shapes_lookalikes_rows); }

}  // namespace guard_corpus
