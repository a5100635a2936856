// The private members of a JSON Web Key are hidden, its public members and other JSON stay.
#include "team/secrets/credentials/jwk_members.h"

#include <gtest/gtest.h>

#include <string>

#include "team/secrets/found.h"
#include "team/secrets/scan_shown.h"

namespace team_secrets_jwk_members_test {

TEST(JwkMembers, PrivateMembersOfAKeyAreHidden) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {R"({"kty":"RSA","n":"0vx7agoebGcQSuuPiLJXZptN","e":"AQAB","d":"X4cTteJY_gn4FYPsXB8rdXix5vwsg1FLN5E3EaG6RJoVH",)"
         R"("p":"83i-7IvMGXoMXCskv73TKr8637Fi","q":"3dfOR9cuYq-0S-mkFLzgItgMEfFzB2q3","dp":"G4sPXkc6Ya9y8oJW9_ILj4xuppu0",)"
         R"("dq":"s9lAH9fggBsoFR8Oac2R_E2gw282","qi":"GyM_p6JrXySiz1toFgKbWV-JdI3jQ4ypu9rbMWx3rQJBfmt0FoYzgUIZEVFEcOqwemRN81zoDAaa","kid":"k1"})",
         R"({"kty":"RSA","n":"0vx7agoebGcQSuuPiLJXZptN","e":"AQAB","d":"[secret: private key]",)"
         R"("p":"[secret: private key]","q":"[secret: private key]","dp":"[secret: private key]",)"
         R"("dq":"[secret: private key]","qi":"[secret: private key]","kid":"k1"})"},
        {R"({"keys":[{"k":"GawgguFyGrWKav7AX4VKUg","kty":"oct"}]})", R"({"keys":[{"k":"[secret: private key]","kty":"oct"}]})"},
        {"{&quot;kty&quot;:&quot;EC&quot;, &quot;d&quot;: &quot;870MB6gfuTJ4HtUnUvYMyJpr5eUZNP4Bk43bVdj3eAE&quot;}",
         "{&quot;kty&quot;:&quot;EC&quot;, &quot;d&quot;: &quot;[secret: private key]&quot;}"},
        // A dictionary of Python and an object of code name the members in their own ways.
        {"jwk = {'kty': 'EC', 'crv': 'P-256', 'd': 'jpsQnnGQmL-YBIffH1136cMdM9Z3o9cS7ASxjk1q1Eo'}",
         "jwk = {'kty': 'EC', 'crv': 'P-256', 'd': '[secret: private key]'}"},
        {"const key = { kty: 'oct', k: 'GawgguFyGrWKav7AX4VKUg', alg: 'HS256' };",
         "const key = { kty: 'oct', k: '[secret: private key]', alg: 'HS256' };"},
        {"{&#39;kty&#39;: &#39;RSA&#39;, &#39;qi&#39;: &#39;GyM_p6JrXySiz1toFgKbWV&#39;}",
         "{&#39;kty&#39;: &#39;RSA&#39;, &#39;qi&#39;: &#39;[secret: private key]&#39;}"},
    };
    for (const auto& c : cases) EXPECT_EQ(secrets::mask_beside(c.text, secrets::Vault{}, {}), c.shown) << c.text;
}

// A YAML mapping headed by "kty" holds the same members, bare or quoted, at its own indentation:
// a member nested deeper, a mapping's next item and prose naming the members stay.
TEST(JwkMembers, MembersOfAYamlMapping) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"kty: RSA\nn: abc\ne: AQAB\nd: X9kLmN2pQrStUvWxYz0123456789AbCdEf\np: Pq8rStUvWxYz0123AbCd",
         "kty: RSA\nn: abc\ne: AQAB\nd: [secret: private key]\np: [secret: private key]"},
        {"keys:\n  - kty: EC\n    crv: P-256\n    d: \"jpsQnnGQmL-YBIffH1136cspYG6-0iY7X1fCE9-E9LI\"\n  - kty: oct\n    k: short\nother: 1",
         "keys:\n  - kty: EC\n    crv: P-256\n    d: \"[secret: private key]\"\n  - kty: oct\n    k: short\nother: 1"},
        {"kty: RSA\nn: x\n  d: nested9AbCdEfGh", "kty: RSA\nn: x\n  d: nested9AbCdEfGh"},
        {"The kty: RSA member says the type; d: is the private exponent.",
         "The kty: RSA member says the type; d: is the private exponent."},
        {"kty: oct\nuse: sig\n\nk: GawgguFyGrWKav7AX4VKUg", "kty: oct\nuse: sig\n\nk: GawgguFyGrWKav7AX4VKUg"},
        // After a line longer than any lead, the mapping's own line is read as it is.
        {std::string(2000, 'x') + " kty\nkty: RSA\nd: X9kLmN2pQrStUvWxYz0123456789AbCdEf",
         std::string(2000, 'x') + " kty\nkty: RSA\nd: [secret: private key]"},
    };
    for (const auto& c : cases) EXPECT_EQ(secrets::mask_beside(c.text, secrets::Vault{}, {}), c.shown) << c.text;
    // Laid in a preformatted block as the cache holds it, read as the scan reads it: the block's tag
    // is a line of its own and takes no column from the mapping's first line.
    for (const std::string& text :
         {std::string("<pre>kty: RSA\nn: abc\ne: AQAB\nd: X9kLmN2pQrStUvWxYz0123456789AbCdEf\np: Pq8rStUvWxYz0123AbCd</pre>"),
          std::string("<p>Klucz:</p><pre>kty: RSA\nn: abc\ne: AQAB\nd: X9kLmN2pQrStUvWxYz0123456789AbCdEf\np: Pq8rStUvWxYz0123AbCd</pre>")}) {
        const std::string head = text.substr(0, text.find("kty"));
        EXPECT_EQ(scan_shown::shown(text),
                  head + "kty: RSA\nn: abc\ne: AQAB\nd: [secret: private key]\np: [secret: private key]</pre>")
            << text;
    }
}

// Many mappings of "kty" without members, and many names on one line with no object, are each
// read once.
TEST(JwkMembers, ManyMappingsAreReadOnce) {
    std::string text, line;
    for (int i = 0; i < 20000; ++i) text += "kty: RSA\nn: x\n";
    for (int i = 0; i < 20000; ++i) line += "\"kty\"}&";
    EXPECT_EQ(secrets::mask_beside(text, secrets::Vault{}, {}), text);
    EXPECT_EQ(secrets::mask_beside(line, secrets::Vault{}, {}), line);
}

TEST(JwkMembers, OtherObjectsStay) {
    for (const std::string text : {R"({"d":"2024-05-01T10:00:00Z","p":"abcdefghijkl"})",
                                   R"({"kty":"RSA","n":"0vx7agoebGcQSuuPiLJXZptN","e":"AQAB"})",
                                   R"({"d":"AbCdEfGhIjKl"} {"kty":"oct"})", "kty without an object", "{\"kty\"",
                                   "{'kty': 'RSA', 'n': '0vx7agoebGcQSuuPiLJXZptN', 'e': 'AQAB', 'kid': 'abc12345'}",
                                   "{ktype: 'x', d: 'AbCdEfGhIjKl'}"})
        EXPECT_EQ(secrets::mask_beside(text, secrets::Vault{}, {}), text);
}

}  // namespace team_secrets_jwk_members_test
