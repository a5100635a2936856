// A free text on its way to the agent: normalisation, links and link attributes, secrets in them,
// the vault a pass uses, and people given as a whole name field.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "people_fixture.h"
#include "team/mask/mask.h"
#include "team/mcp/tools/cache_forms.h"
#include "team/secrets/plain_words.h"

namespace team_mask_text_test {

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
        // Only the secret's characters change; other escapes stay as written. A placeholder is written
        // as it reads in text, so that the agent can copy it back.
        {"see https://x.test/a%20b/c?phone=601%20234%20567&x=%41", "see https://x.test/a%20b/c?phone=[phone 1]&x=%41"},
        {"https://x.test/q?who=Anna&x=1", "https://x.test/q?who=Person-2/Person-4&x=1"},
        {"https://x.test/q?m=anna%40example.com", "https://x.test/q?m=[email]"},
        {"https://x.test/q?n=Wi%C5%9Bniewski", "https://x.test/q?n=Person-3"},
        {"https://x.test/q?n=Wis%CC%81niewski", "https://x.test/q?n=Person-3"},
        {"<a href=\"https://x.test/users/10\">Jan Kowalski</a>", "<a href=\"https://x.test/users/Person-1\">Person-1</a>"},
        {"<a href='/users/13'>x</a>", "<a href='/users/Person-3'>x</a>"},
        {"<a href=\"\">Anna Nowak</a>", "<a href=\"\">Person-4</a>"},
        {"xhttps://x.test/users/10", "xhttps://x.test/users/Person-1"},
        {"bad %E2%82 escape https://x.test/%E2%82%zz/Anna%", "bad %E2%82 escape https://x.test/%E2%82%zz/Person-2/Person-4%"},
        {"https://x.test/a\nAnna Nowak", "https://x.test/a\nPerson-4"},
    };
    for (const Case& c : cases) EXPECT_EQ(mask.text(c.text), c.masked) << c.text;
}

// Each text masked as given where people are masked, and as written at level full.
struct NameCase {
    std::string text;
    std::string masked;
};
void expect_masked_below_full(const std::vector<NameCase>& cases) {
    const People people;
    const mask::Mask mask = people.make();
    const mask::Mask full = people.make(Level::Full);
    for (const NameCase& c : cases) {
        EXPECT_EQ(mask.text(c.text), c.masked) << c.text;
        EXPECT_EQ(full.text(c.text), c.text) << c.text;
    }
}

// A name reads whole across what a reader does not see: the whole stretch becomes the pseudonym,
// tags inside it stay after it so the markup keeps its balance, and what stands around it is
// unchanged. At level full the text is as written.
TEST(MaskText, NamesAsTheyRead) {
    expect_masked_below_full({
        {"ask Kowal\u00ADski", "ask Person-1"},
        {"ask Kowal&shy;ski now", "ask Person-1 now"},
        {"ask Kowal&#173;ski", "ask Person-1"},
        {"ask Kow\u200Balski", "ask Person-1"},
        {"ask Kow\u200Calski", "ask Person-1"},
        {"ask Kow\u200Dalski", "ask Person-1"},
        {"ask Kow\u2060alski", "ask Person-1"},
        {"ask Kow\uFEFFalski", "ask Person-1"},
        {"ask Jan Kowal\u00ADski", "ask Person-1"},
        {"ask Wi\u015bnie<strong>wski</strong>!", "ask Person-3<strong></strong>!"},
        {"ask <em>Kowal</em>ski", "ask <em>Person-1</em>"},
        {"ask Kowal<span></span>ski", "ask Person-1<span></span>"},
        {"ask <a href=\"https://x.test/users/10\">Jan</a> Kowalski",
         "ask <a href=\"https://x.test/users/Person-1\">Person-1</a>"},
        {"ask Wi\u015bnie**wski**", "ask Person-3****"},
        {"mail anna.kowalska(at)example.com or anna.kowalska [at] example.com", "mail [email] or [email]"},
        {"mail anna at example dot com, jan.k(at)example(dot)pl", "mail [email], [email]"},
        // An " at " word needs its dot written out: a sentence is no address.
        {"meet at noon.Then", "meet at noon.Then"},
        // Somebody off the team with the surname first, as lists put it; the first name alone, or
        // after another's surname, stays.
        {"Nowicki Jan;Handlowiec", "Person-6;Handlowiec"},
        {"Biały Grzegorz, Nowicki", "Person-5, Person-6"},
        {"Grzegorz", "Grzegorz"},
    });
}

// A name written in escapes (JSON, percent, a query's "+", HTML letters, or any of them escaped
// once more) is found in the characters they stand for, and the whole escaped span becomes the
// pseudonym; escapes around it, and escapes that spell no name, stay as written.
TEST(MaskText, NamesInsideEscapes) {
    expect_masked_below_full({
        {R"({"n": "Wi\u015bniewski", "m": "Micha\u0142 Wi\u015Bniewski\u0020"})", R"({"n": "Person-3", "m": "Person-3\u0020"})"},
        {R"(["Grzegorz Bia\u0142y", "Grzegorz"])", R"(["Person-5", "Grzegorz"])"},
        {"/u?n=Jan+Kowalski&m=Wi%C5%9Bniewskiego+x", "/u?n=Person-1&m=Person-3+x"},
        {"dir/Jan%20Kowalski/Grzegorz%20Bia%C5%82y%2Fa", "dir/Person-1/Person-5%2Fa"},
        {"Wi&sacute;niewski, Bia&lstrok;ego, Kowalsk&iacute;", "Person-3, Person-5, Kowalsk&iacute;"},
        {"https://x.test/q?n=Jan+Kowalski&p=a+b", "https://x.test/q?n=Person-1&p=a+b"},
        {R"({"url": "https://x.test/u/Wi\u015bniewski/\u0041"})", R"({"url": "https://x.test/u/Person-3/\u0041"})"},
        // Escaped twice, as JSON inside a JSON string writes it, and no deeper.
        {R"(Wi\\u015bniewski, Jan+Kowalski, 50%25)", R"(Person-3, Person-1+Person-1, 50%25)"},
        {R"("{\"n\": \"Bia\\u0142y\"}", Wi\\\\u015bniewski)", R"("{\"n\": \"Person-5\"}", Wi\\\\u015bniewski)"},
        {"Wi%25C5%259Bniewski i Bia&amp;lstrok;y, Kowalsk&amp;iacute;", "Person-3 i Person-5, Kowalsk&amp;iacute;"},
    });
}

// Secrets are found in one scan of the whole text as it reads, so a keyword and its value meet
// across links, markup and soft hyphens; every level masks them.
TEST(MaskText, SecretsInTheWholeTextAsItReads) {
    const People people;
    struct Case {
        std::string text;
        std::string masked;
    };
    const std::vector<Case> cases = {
        {"the password for <a href=\"https://vpn.example.com\" rel=\"noopener noreferrer\">the VPN</a>: Zima2024x",
         "the password for <a href=\"https://vpn.example.com\" rel=\"noopener noreferrer\">the VPN</a>: [password]"},
        {"the password for https://vpn.example.com: Zima2024x", "the password for https://vpn.example.com: [password]"},
        {"pass\u00ADword: Zima2024x", "pass\u00ADword: [password]"},
        {"<b>pass</b><b>word</b>: Zima<em>2024</em>x", "<b>pass</b><b>word</b>: [password]<em></em>"},
        {"'password' =&gt; 'Zima2024x'", "'password' =&gt; '[password]'"},
        {"&lt;password&gt;Zima2024x&lt;/password&gt;", "&lt;password&gt;[password]&lt;/password&gt;"},
        // The link keeps its own pass: a value never runs into it.
        {"token=https://x.test/?a=1", "token=https://x.test/?a=1"},
        {"password: Zima2024x https://x.test/?token=abcdefgh&b=2", "password: [password] https://x.test/?token=[secret]&b=2"},
    };
    for (const Level level : {Level::NoPeople, Level::Full}) {
        const mask::Mask mask = people.make(level);
        for (const Case& c : cases) EXPECT_EQ(mask.probe(c.text), c.masked) << c.text;
    }
}

// A link ends at its line's end; a credential in its query that the line's end cut goes on at the
// next line's start, and that rest is masked with it in every form the cache holds. A line that
// does not go on with a token, or a link whose credential is closed, stays as written.
TEST(MaskText, ACredentialOfALinkWrappedOverItsLinesEnd) {
    const People people;
    struct Case {
        std::string text;
        std::vector<std::string> secret;  // never shown
        std::string kept;                 // shown in every form
    };
    const std::vector<Case> cases = {
        {"https://api.example.pl/export?access_token=AbCdEf0123456789GhIjKl\n23456789UrlWrap0Tail&format=csv",
         {"AbCdEf0123456789", "UrlWrap0Tail"}, "format=csv"},
        {"Eksport: https://api.example.pl/export?format=csv&sig=pvYB7oZyIxXNFoUjELNJ\nmY79fDOwqZscJA4KqsZN3Ua\nDzięki!",
         {"pvYB7oZy", "qsZN3Ua"}, "Dzięki!"},
        {"https://hooks.example.com/in?key=Zq8Wm3Rt5Yp2Lk7Nv4Bx\n9Hc6Jd1Fg-Ks0Qa#top", {"Zq8Wm3Rt", "Hc6Jd1Fg"}, "#top"},
        // A signed link's own key, which names no credential in words.
        {"https://bucket.s3.amazonaws.com/a.pdf?X-Amz-Expires=300&X-Amz-Signature=7f3c9a2b5d8e1f4a6c0b3d7e9a2f5c8b\n1d4e7a0c3f6b9d2e5a8c1f4b7d0e3a6c9f2b5d8e1a4c7f0b3d6e9a2c5f8b1d4e",
         {"7f3c9a2b5d8e", "7d0e3a6c9f2b"}, "X-Amz-Expires=300"},
    };
    const std::vector<std::string> kept = {
        "https://api.example.pl/export?access_token=AbCdEf0123456789GhIjKl\nDziękuję za szybką odpowiedź.",
        "https://api.example.pl/export?access_token=AbCdEf0123456789GhIjKl\nThanks",
        "https://api.example.pl/export?access_token=AbCdEf0123456789GhIjKl\nRelease2024",
        "https://shop.example.pl/orders?status=new&page=2\nNext1Line2Here3",
        "https://shop.example.pl/orders?status=new&page=2\nNext line",
    };
    for (const Level level : {Level::NoPeople, Level::Full}) {
        const mask::Mask mask = people.make(level);
        for (const Case& c : cases) {
            for (const cache_forms::Form form : cache_forms::kForms) {
                const std::optional<std::string> laid = cache_forms::laid(c.text, form);
                if (!laid) continue;
                const std::string shown = mask.text(*laid);
                for (const std::string& secret : c.secret)
                    EXPECT_EQ(shown.find(secret), std::string::npos) << cache_forms::name(form) << ": " << shown;
                EXPECT_NE(shown.find(c.kept), std::string::npos) << cache_forms::name(form) << ": " << shown;
            }
        }
        for (const std::string& text : kept) {
            for (const cache_forms::Form form : cache_forms::kForms) {
                const std::optional<std::string> laid = cache_forms::laid(text, form);
                if (!laid) continue;
                const std::string shown = mask.text(*laid);
                // The link's own credential is masked; the line after it stays.
                const std::string next = cache_forms::escaped(text.substr(text.find('\n') + 1));
                EXPECT_NE(shown.find(next), std::string::npos) << cache_forms::name(form) << ": " << shown;
                EXPECT_EQ(shown.find("AbCdEf0123456789"), std::string::npos) << cache_forms::name(form) << ": " << shown;
            }
        }
    }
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

// A Mask is one call's: every text it masks, each echo and probe too, draws on one budget of
// dictionary lookups, so a call that reads many tickets costs what one text would. Once texts of
// new words after password labels have spent it, a plain word after a label in a later text stays
// masked; the next call's Mask finds it. The label is linked by "to": after a mark, a key takes any
// word without asking the dictionary.
TEST(MaskText, TheTextsOfOneCallShareOneBudgetOfTheDictionary) {
    if (!secrets::has_word_list()) GTEST_SKIP() << "no dictionary on this system";
    const People people;
    const mask::Mask call = people.make();
    // A new word with many letters Polish may mark, each costing the most lookups a word may.
    auto made_up = [n = std::size_t{70000}]() mutable {
        static constexpr std::string_view kSyllables[] = {"za", "lo", "ne", "sa", "co", "zo", "na", "le"};
        std::string out;
        for (std::size_t k = 0, rest = n++; k < 5; ++k, rest /= 8) out += kSyllables[rest % 8];
        return out + "zacolenas";
    };
    std::size_t texts = 0;
    for (; call.words_left() >= 52 && texts < 200; ++texts) {
        std::string subject;
        for (int k = 0; k < 16; ++k) subject += "hasło to " + made_up() + "\n";
        EXPECT_EQ(call.probe(subject).find("zacolenas"), std::string::npos);
    }
    // More texts than one, and each spent less than one text alone may: only the sharing stops them.
    EXPECT_GT(texts, 2U);
    EXPECT_LT(texts, 200U);
    // The plain word is asked in no other test, so that no call has remembered it.
    EXPECT_EQ(call.probe("hasło to wycieraczka\n"), "hasło to [password]\n");
    EXPECT_EQ(call.echo("hasło to wycieraczka\n"), "hasło to [password]\n");
    EXPECT_EQ(people.make().probe("hasło to wycieraczka\n"), "hasło to wycieraczka\n");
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
    // A typed name field: the name stays at full, a number beside it does not.
    EXPECT_EQ(full.known_name("Jan Kowalski 601 234 567"), "Jan Kowalski [phone 1]");

    const People polish("pl");
    EXPECT_EQ(polish.make().named("Nobody Here"), "ktoś");
}

// A login of digits alone is a person after "@", whoever bears it; bare, it is any number.
TEST(MaskText, LoginsOfDigitsAsMentions) {
    People people;
    people.team.people.push_back(team::Teammate{.id = 31, .name = "Zofia Dudzińska", .login = "100234", .roles = {}});
    people.cache.lookups.logins[32] = "4711";
    const mask::Mask mask = people.make();
    const std::string zofia = "Person-" + std::to_string(mask.number(31));
    const std::string other = "Person-" + std::to_string(mask.number(32));
    struct Case {
        std::string text;
        std::string masked;
    };
    const std::vector<Case> cases = {
        {"@100234 #201 please", "@" + zofia + " #201 please"},
        {"cc @4711.", "cc @" + other + "."},
        {"ticket 100234 and 4711", "ticket 100234 and 4711"},
        {"@1002345 and x@100234", "@1002345 and x@100234"},
    };
    for (const Case& c : cases) EXPECT_EQ(mask.text(c.text), c.masked) << c.text;
}

}  // namespace
