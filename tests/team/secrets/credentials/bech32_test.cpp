// Public bech32 strings are told from random tokens by their checksum: one changed character, an
// upper-case writing or a readable part naming a secret leaves the token to the other rules.
#include "team/secrets/credentials/bech32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace team_secrets_bech32_test {

struct Case {
    std::string token;
    bool public_address;
};

TEST(Bech32, PublicOnlyWithAValidChecksumAndNoSecretInItsName) {
    const std::vector<Case> cases = {
        {"age1v3g07keh40h2627ls7uhdjg33vxxscm9ywvgkwwt8r267p0xe7c4sn9nez", true},
        {"age1ql3z7hjy54pw3hyww5ayyfg7zqgvc7w3j2elw8zmrj2kg5sfn9aqmcac8p", true},
        {"bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", true},
        {"bc1puykc5lgvltwc4kqzgrsp2vhmhs33gs6hnd4t9", true},
        // One character changed: the checksum no longer holds.
        {"age1v3g07keh40h2627ls7uhdjg33vxxscm9ywvgkwwt8r267p0xe7c4sn9nea", false},
        // The same body under a readable part that names a secret.
        {"nsec1v3g07keh40h2627ls7uhdjg33vxxscm9ywvgkwwt8r267p0xe7c4sn9nez", false},
        // Upper case is how secret keys of this kind are written.
        {"AGE1V3G07KEH40H2627LS7UHDJG33VXXSCM9YWVGKWWT8R267P0XE7C4SN9NEZ", false},
        // Random tokens: characters outside the alphabet, no separator, too short a tail.
        {"ghp1aB3dE5fG7hJ9kL2mN4pQ6rS8tU0vW2xY4z", false},
        {"qpzry9x8gf2tvdw0s3jn54khce6mua7lqpzry9x8", false},
        {"abc1qpzry", false},
        {"1qpzry9x8gf2tvdw0s3jn54khce6mua7l", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(secrets::public_bech32(c.token), c.public_address) << c.token;
}

}  // namespace team_secrets_bech32_test
