// The agent's input turned back into real people and values: person ids, the people of proposal
// texts in their Polish case, mentions, bots, and every refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/reader.h"
#include "people_fixture.h"
#include "team/mask/mask.h"

namespace team_mask_unmask_test {

using mask::Level;
using people_fixture::People;

// The reply to a value that isn't a usable token at the mask's level. The cases compare it letter
// for letter, so a change to the wording must be made here too.
constexpr std::string_view kUseToken = "Use the Person-<number> id from the read tools.";

// Folds both outcomes into one string, so a single table can list ids and refusals side by side:
// id 12 becomes "12", an error becomes its message.
std::string id_or_message(const mask::Mask& mask, const json::Value& value) {
    auto id = mask.unmask_id(value);
    return id ? std::to_string(*id) : id.error().message;
}

// Dereferences the parse result unchecked, so the text must be well-formed JSON; a string value
// needs its own quotes inside the raw literal.
json::Value parsed(std::string_view text) { return *json::parse(text); }

TEST(Unmask, PersonIds) {
    const People people;
    mask::Mask mask = people.make();
    struct Case {
        std::string json;
        std::string expected;
    };
    // Outer spaces are ignored and leading zeros don't count, so "Person-002" is Person-2, id 11.
    // Case does count: "The user" is refused where " the user " gives 12. A well-formed token
    // whose number nobody holds gets a message naming it, while a bare number is refused for its
    // form.
    const std::vector<Case> masked = {
        {R"(" the user ")", "12"},         {R"("The user")", std::string(kUseToken)},
        {R"("Person-002")", "11"},         {R"(" Person-0 ")", "12"},
        {R"("Person-2x")", std::string(kUseToken)},
        {R"("Person-2 and more")", std::string(kUseToken)},
        {R"("Person-99")", "Person-99 is not known to Velmora."},
        {"5", std::string(kUseToken)},     {"null", std::string(kUseToken)},
        {"[1]", std::string(kUseToken)},   {R"("Anna")", std::string(kUseToken)},
    };
    for (const Case& c : masked) EXPECT_EQ(id_or_message(mask, parsed(c.json)), c.expected) << c.json;

    const mask::Mask full = people.make(Level::Full);
    // At full a plain number is an id, and one that matches nobody is quoted back as the agent
    // wrote it ("12.0", not 12). Person tokens still resolve here, but "the user" does not.
    const std::vector<Case> shown = {
        {"12", "12"},
        {"-3", "Person #-3 is not known to Velmora."},
        {"12.0", "Person #12.0 is not known to Velmora."},
        {R"("Person-2")", "11"},
        {R"("the user")", std::string(kUseToken)},
    };
    for (const Case& c : shown) EXPECT_EQ(id_or_message(full, parsed(c.json)), c.expected) << c.json;

    // With no user set, "the user" is refused for its form, while Person-0 still parses as a token
    // and is reported as unknown.
    mask.me.reset();
    EXPECT_EQ(id_or_message(mask, parsed(R"("the user")")), kUseToken);
    EXPECT_EQ(id_or_message(mask, parsed(R"("Person-0")")), "Person-0 is not known to Velmora.");
}

// The second argument is a message that names a real id. Below full, a token in the input replaces
// that message with one about the token, trimmed, so User 14 is not revealed to an agent that only
// wrote Person-4. An agent that sent the number itself, or works at full, gets the message
// unchanged.
TEST(Unmask, Refused) {
    const People people;
    const mask::Mask mask = people.make();
    const mask::Mask full = people.make(Level::Full);
    EXPECT_EQ(mask.refused(parsed(R"(" Person-4 ")"), "User 14 left."), "Person-4 is not known to Velmora.");
    EXPECT_EQ(mask.refused(parsed("14"), "User 14 left."), "User 14 left.");
    EXPECT_EQ(full.refused(parsed(R"("Person-4")"), "User 14 left."), "User 14 left.");
}

// One proposal as the agent writes it, and either the text it turns into or the message that
// refuses it.
struct Text {
    std::string agent;
    std::string real;
};

void expect_unmasked(const mask::Mask& mask, const std::vector<Text>& cases) {
    for (const Text& c : cases) {
        auto real = mask.unmask_proposal(c.agent);
        EXPECT_EQ(real ? *real : real.error().message, c.real) << c.agent;
    }
}

// Where a stored text holds a person, a token in the same place (after the same words) comes back
// as the stored text holds them there, a login as the login, a nickname as written; elsewhere the
// token is unmasked as ever.
TEST(Unmask, APersonTheStoredTextHoldsComesBackAsItHoldsThemInTheSamePlace) {
    const People people;
    const mask::Mask mask = people.make();
    const std::string stored = "Sprawdź: mysql --user=jan.k teraz; Janek (jan.k) wie";
    // Entries come in text order: the login, the nickname, then the login in brackets. Each keeps
    // its spelling, its token and the words just before it, and those words are what later decide
    // whether a token stands in the same place.
    const std::vector<mask::HeldPerson> held = mask.held_people(stored);
    const std::string echo = mask.text(stored);
    // Has to stop the test, because the lines below index into the list.
    ASSERT_EQ(held.size(), 3u) << echo;
    EXPECT_EQ(held[0].span, "jan.k");
    EXPECT_EQ(held[1].span, "Janek");
    EXPECT_EQ(held[1].before, U"teraz; ");
    auto same = mask.unmask_proposal(echo, &held);
    EXPECT_EQ(same ? *same : same.error().message, stored) << echo;
    // Moved to other words, a token is read as any other.
    const std::string elsewhere = "Dzięki, " + held[1].token + ".";
    EXPECT_EQ(mask.unmask_proposal(elsewhere, &held).value(), mask.unmask_proposal(elsewhere).value());
    EXPECT_TRUE(people.make(Level::Full).held_people(stored).empty());
}

// A case suffix is dropped in English. A first name is enough where it is unique, but two people
// are called Anna, so Person-2 gets her surname. Tokens joined by a bare slash get full names, and
// spaces around the slash bring back the short form. After "@" a login is written if there is one.
TEST(Unmask, EnglishStaysNominative) {
    const People people;
    const mask::Mask mask = people.make();
    expect_unmasked(mask, {
                              {"Ask Person-1:dat about it", "Ask Jan about it"},
                              {"Thanks, Person-2!", "Thanks, Anna Kowalska!"},
                              {"Person-0 will do it", "Ewa will do it"},
                              {"Person-1/Person-4 review", "Jan Kowalski/Anna Nowak review"},
                              {"Person-1 / Person-4", "Jan / Anna Nowak"},
                              {"cc @Person-1 and @Person-4", "cc @jan.k and @Anna Nowak"},
                              {"xPerson-1 and Person-1x stay", "xPerson-1 and Person-1x stay"},
                              {"Person-5 off the team", "Grzegorz Biały off the team"},
                          });
}

TEST(Unmask, PolishCases) {
    const People people("pl");
    const mask::Mask mask = people.make();
    // The preposition sets the case, and an explicit suffix overrides it: "od" takes the genitive,
    // yet ":dat" gives Janowi. The case carries on through "i", "oraz", a comma or a slash, but
    // another word such as "potem" ends it and the next name is nominative. A bot's name and a
    // login are never declined, though the case still passes across the bot to Jan.
    expect_unmasked(mask, {
                              {"Napisz do Person-2", "Napisz do Anny Kowalskiej"},
                              {"Zapytaj Person-1:dat", "Zapytaj Janowi"},
                              {"od Person-1:dat", "od Janowi"},
                              {"dla Person-1 i Person-4", "dla Jana i Anny Nowak"},
                              {"dla Person-1 oraz Person-5", "dla Jana oraz Grzegorza Białego"},
                              {"dla Person-1, Person-5", "dla Jana, Grzegorza Białego"},
                              {"dla Person-1 potem Person-5", "dla Jana potem Grzegorz Biały"},
                              {"dla Person-7/Person-1", "dla Build Bot/Jana Kowalskiego"},
                              {"z @Person-1", "z @jan.k"},
                              {"z Person-1/Person-4:ins", "z Janem Kowalskim/Anną Nowak"},
                          });
}

TEST(Unmask, LeftoverTokensAndPlaceholders) {
    const People people;
    mask::Mask mask = people.make();
    // Gives this person a number although no name is known for them, so the token is valid but
    // can't be written out.
    const std::uint64_t nameless = mask.number(77);
    const std::string token = "Person-" + std::to_string(nameless);
    // Must run before the cases: masking the number is what stores [phone 1] for the way back.
    // [phone 7] was never handed out, so it is refused.
    EXPECT_EQ(mask.text("call 601 234 567"), "call [phone 1]");
    // One token that can't be resolved refuses the whole proposal: Person-1 beside it is fine, but
    // only the error comes back.
    expect_unmasked(mask, {
                              {"call [phone 1], Person-1", "call 601 234 567, Jan"},
                              {"call [phone 7]", "[phone 7] is not known to Velmora."},
                              {"ask " + token,
                               token + " has no name Velmora can show, so leave this person out of the proposal."},
                              {"Person-1/" + token,
                               token + " has no name Velmora can show, so leave this person out of the proposal."},
                              {"ask Person-50", "Person-50 is not known to Velmora."},
                          });
    mask.me.reset();
    expect_unmasked(mask, {{"ask Person-0", "Person-0 is not known to Velmora."}});
}

// A person the server sent without a name is refused, not written as an empty name; where a
// ticket gives that person a name after all, that name is written.
TEST(Unmask, BlankNamesAreNoNames) {
    People people;
    people.cache.lookups.users[30] = "";
    people.cache.lookups.users[31] = " ";
    people.cache.lookups.users[32] = "";
    // The copied ticket needs an id of its own, since emplace leaves an existing entry untouched
    // and the author's name would then never reach the cache.
    model::Issue ticket = people.cache.issues.begin()->second.clone();
    ticket.id = 101;
    ticket.author = model::Named{32, "Zenon Zenowicz"};
    people.cache.issues.emplace(101, std::move(ticket));
    const mask::Mask mask = people.make();
    // An empty name and one of spaces alone count the same. Person 32 is also blank in the
    // lookups, but is named as the author of ticket 101.
    for (const mask::Id id : {30, 31}) {
        const std::string token = "Person-" + std::to_string(mask.number(id));
        expect_unmasked(mask, {{"ask " + token + " now",
                                token + " has no name Velmora can show, so leave this person out of the proposal."}});
    }
    expect_unmasked(mask, {{"ask Person-" + std::to_string(mask.number(32)) + " now", "ask Zenon Zenowicz now"}});
}

}  // namespace
