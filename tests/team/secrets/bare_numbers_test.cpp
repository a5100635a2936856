// Bare numbers in stored proposal texts: nine digits and valid NIPs, nothing else.
#include "team/secrets/bare_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace team_secrets_bare_numbers_test {

using secrets::Hit;
using secrets::Kind;

TEST(BareNumbers, NineDigitsAndValidNips) {
    struct Case {
        std::string text;
        // Each hit's range is half-open: the nine digits after "call " start at 5 and end before
        // 14.
        std::vector<Hit> hits;
    };
    // The last digit of a NIP is the weighted sum of the first nine modulo 11: 123456321 gives
    // 118, remainder 8, so a final 8 passes and a final 9 fails.
    const Case cases[] = {
        {"call 601234567 today", {{5, 14, 0, std::nullopt, Kind::Phone}}},
        {"NIP 1234563218", {{4, 14, 0, std::nullopt, Kind::Nip}}},
        {"NIP 123-456-32-18.", {{4, 17, 0, std::nullopt, Kind::Nip}}},
        {"NIP 123-45-63-218", {{4, 17, 0, std::nullopt, Kind::Nip}}},
        {"NIP 1234563219", {}},  // NIP-shaped, fails the check
        {"6012345678 and 60123456", {}},
        {"a601234567", {}},
        {"601234567 601234568", {{0, 9, 0, std::nullopt, Kind::Phone}, {10, 19, 0, std::nullopt, Kind::Phone}}},
        {"[phone 1] stays", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(secrets::bare_numbers(c.text), c.hits) << c.text;
}

TEST(BareNumbers, AFailedSearchHidesTheWholeText) {
    const secrets::Scanner broken(secrets::Scanner::Budget{.pattern = 1024, .set = 1024});
    // The hit spans all 14 characters, not just the number at 5 to 14, and carries a fixed
    // replacement with no kind.
    EXPECT_EQ(secrets::bare_numbers("call 601234567", broken),
              (std::vector<Hit>{{0, 14, 0, "[secret]", std::nullopt}}));
}

}  // namespace
