// The judges' answers kept for a text: every kept answer is the judge's own, whatever was asked of
// the same value before with another key, quoting, family or place.
#include "team/secrets/credentials/verdicts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/credentials/credential_shape.h"

namespace team_secrets_verdicts_test {

using secrets::Family;
using secrets::Place;

TEST(Verdicts, EachQuestionKeepsItsOwnAnswer) {
    // The same values of one text, asked in turn as different questions.
    const std::string text = "admin -abc Kolekcja Jesien2024x 4821";
    const auto word = [&](std::string_view of) { return std::string_view(text).substr(text.find(of), of.size()); };
    struct Asked {
        std::string_view value;
        std::string_view key;
        bool quoted;
    };
    const std::vector<Asked> none = {
        {word("admin"), "admin_password", false}, {word("admin"), "token", false},
        {word("-abc"), "password", false},        {word("-abc"), "password", true},
        {word("Kolekcja"), "password", false},    {word("admin"), "admin_password", false},
    };
    secrets::Verdicts verdicts;
    for (const Asked& asked : none)
        EXPECT_EQ(secrets::stands_for_none(asked.value, asked.key, asked.quoted, verdicts),
                  secrets::stands_for_none(asked.value, asked.key, asked.quoted))
            << asked.value << " under " << asked.key << (asked.quoted ? ", quoted" : "");

    struct Shaped {
        std::string_view word;
        Family family;
        Place place;
        bool alone;
    };
    const std::vector<Shaped> shaped = {
        {word("Kolekcja"), Family::Password, Place::Value, true}, {word("Kolekcja"), Family::Password, Place::Later, true},
        {word("Kolekcja"), Family::Key, Place::Value, false},     {word("4821"), Family::Pin, Place::Later, true},
        {word("4821"), Family::Secret, Place::Later, true},       {word("Jesien2024x"), Family::Password, Place::Beside, true},
        {word("Jesien2024x"), Family::Key, Place::Later, true},
    };
    for (const Shaped& asked : shaped)
        EXPECT_EQ(secrets::credential(asked.word, asked.family, asked.place, asked.alone, verdicts),
                  secrets::credential(asked.word, asked.family, asked.place, asked.alone))
            << asked.word;
}

}  // namespace team_secrets_verdicts_test
