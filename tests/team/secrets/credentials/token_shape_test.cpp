// Tokens told by their shape alone: a short prefix of letters and a random tail, whoever issued
// them; and the names, ids, hashes and words written the same way, which stay.
#include "team/secrets/credentials/token_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "team/secrets/found.h"

namespace team_secrets_token_shape_test {

bool shaped(std::string_view token) { return secrets::shaped_token(token, 0, token.size()); }

TEST(TokenShape, PrefixAndRandomTailIsAToken) {
    for (const std::string_view token : {
             "phs_7kLE0P5dT5qWKgLKA9QoK3HBeehBx3V8lpKsNtFU",
             "cfut_ickBnZ78T5VXd58AT3SmbPsnRMLmuBkk",
             "llx-lMAJPIGpXc5fT2MX8k35KVJZitYVZeAXi05hEGBvpdHuq8Oo",
             "tgp_v1_qrR0NjhPzt-pHzI7hzweVVEzr0-tREDWnJkenEWnM-g",  // a version, and "-" inside the tail
             "SWMTKN-1-ywk1979uh6xordqk7b1romayu1buubi6wqkh7kpgx82yclw7dt-3qzhvkvr86vpmp4s2avwgl7pf",
             "akab-5mdjmdlq6nx956b5-9ssui2jcn9df4vym",  // one case, drawn in runs of sixteen
             "ntn_Yt2CWByuiObxdpiLZQzrJRmYfXMitRVHge1f",
             "sbp_v0_sh6WixTHmSkEcEjZs81Klnfv",
             "MYSVC-ZWT7QK717Q5JV036BPXB0I1WJ0",
             "tvly-dev-ickBnZ78T5VXd58AT3SmbPsnRMLm",  // a word before the random part
         })
        EXPECT_TRUE(shaped(token)) << token;
}

TEST(TokenShape, NamesIdsAndHashesStay) {
    for (const std::string_view token : {
             "key-value-store-for-sessions-in-redis",        // words
             "secret_santa_assignments_for_the_party_2024",  // words and a year
             "ui-ButtonPrimaryLargeDisabledState",           // a name run together from words
             "get_UserAccountSettingsByIdAsync",
             "MY_APP_SECRET_KEY_BASE_PRODUCTION",            // a name of configuration
             "git-3f9c21b8e4d5a6f7081920a1b2c3d4e5f6a7b8c9",  // a commit
             "tk-550e8400-e29b-41d4-a716-446655440000",      // a UUID
             "trace-4bf92f3577b34da6a3ce929d0e0e4736",
             "payments-api-deployment-5f7b8c9d4-x2k9p",       // a pod of a deployment
             "IMG_20240315_143022_HDR",                       // a photo's name
             "pi_3MtwBwLkdIwHu7ix28a3tqPa",                   // ids of payments and messages
             "msg_01XFDUDYJgAACzvnptvVoYEL",
             "req_011CSHoEeqs5C35K2UUqR7Fy",
             "cus_NffrFeUfNV2Hib",                            // too short a tail
             "ab-aaaaaaaaaaaaaaaaaaaaaaaa1",                  // one character over and over
             "deployment-7kLE0P5dT5qWKgLKA9QoK3HBeehB",        // a prefix of more than eight letters
         })
        EXPECT_FALSE(shaped(token)) << token;
}

TEST(TokenShape, WhatFollowsMakesItAFileOrAnAddress) {
    const std::string name = "upload-7kLE0P5dT5qWKgLKA9QoK3HB";
    for (const std::string& text : {name + ".png", name + "@firma.pl", name + ".herokuapp.com"})
        EXPECT_FALSE(secrets::shaped_token(text, 0, name.size())) << text;
    for (const std::string& text : {name + ". Dzięki", name + ", ok", name + "\n"})
        EXPECT_TRUE(secrets::shaped_token(text, 0, name.size())) << text;
}

struct Case {
    std::string text;
    std::string shown;
};

TEST(TokenShape, MaskedWhereverItStands) {
    const std::vector<Case> cases = {
        {"Nowy klucz od dostawcy: wkr_live_7kLE0P5dT5qWKgLKA9QoK3HB, stary unieważniony",
         "Nowy klucz od dostawcy: [secret: token], stary unieważniony"},
        {"client = Client(\"qnt_ickBnZ78T5VXd58AT3SmbPsnRMLmuBkk\")", "client = Client(\"[secret: token]\")"},
        {"  upstream: mbx_v2_lMAJPIGpXc5fT2MX8k35KVJZitYVZeAX", "  upstream: [secret: token]"},
        {"Authenticated via zx-Yt2CWByuiObxdpiLZQzrJRmYfXMitRVHge1f at 10:42", "Authenticated via [secret: token] at 10:42"},
        // The shape stays where a table row knows the format: the row's label wins.
        {"llx-lMAJPIGpXc5fT2MX8k35KVJZitYVZeAXi05hEGBvpdHuq8Oo", "[secret: API key]"},
        // Inside a path or after a dot it is part of a name, not a token of its own.
        {"/srv/cache/app-7kLE0P5dT5qWKgLKA9QoK3HBeehB/x", "/srv/cache/app-7kLE0P5dT5qWKgLKA9QoK3HBeehB/x"},
    };
    for (const Case& c : cases) EXPECT_EQ(secrets::mask_beside(c.text, secrets::Vault{}, {}), c.shown) << c.text;
}

}  // namespace team_secrets_token_shape_test
