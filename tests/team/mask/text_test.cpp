// A free text on its way to the agent: normalisation, links and link attributes, secrets in them,
// the vault a pass uses, and people given as a whole name field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "people_fixture.h"
#include "team/mask/mask.h"

namespace {

using mask::Level;
using people_fixture::People;

TEST(MaskText, NormalisesOnlyWhenPeopleAreMasked) {
    const People people;
    const mask::Mask masked = people.make();
    const mask::Mask full = people.make(Level::Full);
    EXPECT_EQ(masked.text(""), "");
    EXPECT_EQ(full.text(""), "");
    // "Zając" with the ogonek as a combining mark.
    EXPECT_EQ(masked.text("Ewa Zaja\u0328c and cafe\u0301"), "Person-0/Person-8 and caf\u00e9");
    EXPECT_EQ(full.text("Ewa Zaja\u0328c and cafe\u0301"), "Ewa Zaja\u0328c and cafe\u0301");
    EXPECT_EQ(full.text("Jan Kowalski, call +48 601 234 567"), "Jan Kowalski, call [phone 1]");
}

// A name stored decomposed (as copied from some file systems) is found in the composed text the
// matcher reads, in any case form and when the text writes it decomposed too.
TEST(MaskText, NamesStoredDecomposed) {
    People people;
    people.cache.lookups.users[30] = "Zenon Wis\u0301niewicz";
    people.team.people.push_back(team::Teammate{.id = 31, .name = "Zofia Dudzin\u0301ska", .login = "zd", .roles = {}});
    const mask::Mask mask = people.make();
    const std::string zenon = "Person-" + std::to_string(mask.number(30));
    const std::string zofia = "Person-" + std::to_string(mask.number(31));
    struct Case {
        std::string text;
        std::string masked;
    };
    const std::vector<Case> cases = {
        {"Zenon Wi\u015bniewicz wrote", zenon + " wrote"},
        {"Zenon Wis\u0301niewicz wrote", zenon + " wrote"},
        {"u Wi\u015bniewicza", "u " + zenon},
        {"z Dudzi\u0144sk\u0105 i Zofi\u0105", "z " + zofia + " i " + zofia},
        {"Dudzinska", zofia},
    };
    for (const Case& c : cases) EXPECT_EQ(mask.text(c.text), c.masked) << c.text;
}

TEST(MaskText, Links) {
    const People people;
    const mask::Mask mask = people.make();
    struct Case {
        std::string text;
        std::string masked;
    };
    const std::vector<Case> cases = {
        // Only the secret's characters change; other escapes stay as written.
        {"see https://x.test/a%20b/c?phone=601%20234%20567&x=%41", "see https://x.test/a%20b/c?phone=[phone%201]&x=%41"},
        {"https://x.test/q?who=Anna&x=1", "https://x.test/q?who=Person-2%2FPerson-4&x=1"},
        {"https://x.test/q?m=anna%40example.com", "https://x.test/q?m=%5Bemail%5D"},
        {"https://x.test/q?n=Wi%C5%9Bniewski", "https://x.test/q?n=Person-3"},
        {"https://x.test/q?n=Wis%CC%81niewski", "https://x.test/q?n=Person-3"},
        {"<a href=\"https://x.test/users/10\">Jan Kowalski</a>", "<a href=\"https://x.test/users/Person-1\">Person-1</a>"},
        {"<a href='/users/13'>x</a>", "<a href='/users/Person-3'>x</a>"},
        {"<a href=\"\">Anna Nowak</a>", "<a href=\"\">Person-4</a>"},
        {"xhttps://x.test/users/10", "xhttps://x.test/users/Person-1"},
        {"bad %E2%82 escape https://x.test/%E2%82%zz/Anna%", "bad %E2%82 escape https://x.test/%E2%82%zz/Person-2%2FPerson-4%"},
        {"https://x.test/a\nAnna Nowak", "https://x.test/a\nPerson-4"},
    };
    for (const Case& c : cases) EXPECT_EQ(mask.text(c.text), c.masked) << c.text;
}

TEST(MaskText, VaultsOfTextAndProbe) {
    const People people;
    const mask::Mask mask = people.make();
    EXPECT_EQ(mask.probe("call 601 234 567"), "call [phone 1]");
    EXPECT_TRUE(mask.vault.held().empty());
    EXPECT_EQ(mask.text("call 601 234 568"), "call [phone 1]");
    EXPECT_EQ(mask.text("call 601 234 567"), "call [phone 2]");
    EXPECT_EQ(mask.vault.held().size(), 2U);
}

TEST(MaskText, NamedAndKnown) {
    const People people;
    const mask::Mask mask = people.make();
    EXPECT_EQ(mask.named("Jan Kowalski"), "Person-1");
    EXPECT_EQ(mask.named("Ewa Zając"), "the user/Person-8");
    EXPECT_EQ(mask.named("user #77"), "Person-9");
    EXPECT_EQ(mask.named("user #+10"), "Person-1");
    EXPECT_EQ(mask.named("user #10x"), "someone");
    EXPECT_EQ(mask.named("user #"), "someone");
    EXPECT_EQ(mask.named("Nobody Here"), "someone");
    EXPECT_EQ(mask.known_name("Nobody Here"), std::nullopt);
    EXPECT_EQ(mask.known_name("Anna Nowak"), "Person-4");

    const mask::Mask full = people.make(Level::Full);
    EXPECT_EQ(full.named("Nobody Here"), "Nobody Here");
    EXPECT_EQ(full.known_name("Nobody Here"), "Nobody Here");

    const People polish("pl");
    EXPECT_EQ(polish.make().named("Nobody Here"), "ktoś");
}

}  // namespace
