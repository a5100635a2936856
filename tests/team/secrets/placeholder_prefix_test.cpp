// A cut text must not end inside a placeholder: which texts may be the start of one.
#include "team/secrets/placeholder_prefix.h"

#include <gtest/gtest.h>

#include <string>

namespace team_secrets_placeholder_prefix_test {

TEST(PlaceholderPrefix, StartsOfLabelsAndNumberedPlaceholders) {
    struct Case {
        std::string text;
        bool prefix;
    };
    const Case cases[] = {
        {"", true},
        {"[", true},
        {"[pho", true},
        {"[phone 12", true},
        {"[phone ", true},
        {"[secret", true},
        {"[secret]", true},
        {"[secret: Git", true},
        {"[secret: GitHub token]", true},
        {"[password", true},
        {"[credentials]", true},
        {"[card]", true},
        {"[secret: private k", true},
        {"[phone 12]", false},  // complete: nothing is cut inside it
        {"[x", false},
        {"[phones", false},
        {"[phone 1a", false},
        {"[Phone", false},
        {"phone", false},
        {"[secret: other", false},
    };
    for (const Case& c : cases) EXPECT_EQ(secrets::placeholder_prefix(c.text), c.prefix) << c.text;
}

TEST(PlaceholderPrefix, PartialNumber) {
    EXPECT_TRUE(secrets::partial_number("["));
    EXPECT_TRUE(secrets::partial_number("[iban 7"));
    EXPECT_FALSE(secrets::partial_number("[secret"));  // labels are never numbered
    EXPECT_FALSE(secrets::partial_number("[iban 7]"));
    EXPECT_FALSE(secrets::partial_number("[ibanx 7"));
    EXPECT_FALSE(secrets::partial_number(""));
}

}  // namespace
