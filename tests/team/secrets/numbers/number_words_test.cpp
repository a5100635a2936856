// The word table: what each word beside a number names, its declensions, the rows that count only
// in capitals, and the first row winning where one word starts another.
#include "team/secrets/numbers/number_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace team_secrets_number_words_test {

using secrets::Names;

std::optional<Names> names(std::string_view reduced, std::string_view written = {}) {
    const secrets::NumberWord* row = secrets::number_word(reduced, written);
    return row ? std::optional<Names>(row->names) : std::nullopt;
}

TEST(NumberWords, WhatEachWordNames) {
    struct Case {
        std::string_view reduced;
        std::string_view written;
        std::optional<Names> names;
    };
    const Case cases[] = {
        {"telefonu", "", Names::Contact},        {"zamowienia", "", Names::Document},  {"faktury", "", Names::Document},
        {"rozmiar", "", Names::Quantity},        {"impressions", "", Names::Quantity}, {"users", "", Names::Quantity},
        {"user", "", Names::Login},              {"username", "", Names::Login},       {"klienta", "", Names::Login},
        {"lead", "", Names::Login},              {"leader", "", std::nullopt},         {"do", "", std::nullopt},
        {"zaplaty", "", Names::Amount},          {"naleznosc", "", Names::Amount},     {"wyniosly", "", Names::Amount},
        {"konto", "", Names::BankAccount},       {"mdowod", "", Names::Identity},      {"od", "", Names::Source},
        {"z", "", Names::Source},                {"from", "", Names::Source},          {"odslon", "", Names::Quantity},
        {"po", "PO", Names::Document},           {"po", "po", std::nullopt},           {"po", "Po", std::nullopt},
        {"kontrahent", "", Names::Record},       {"retrying", "", Names::Record},      {"gid", "", Names::Record},
        {"przelew", "", Names::Document},        {"przelewu", "", Names::BankAccount}, {"przychodzace", "", Names::Contact},
        {"przychodu", "", Names::Amount},        {"viber", "", Names::Contact},        {"nota", "", Names::Document},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(names(c.reduced, c.written), c.names) << c.reduced << " / " << c.written;
}

// The row the table's own order gives a word: the first that matches it, read row by row.
const secrets::NumberWord* first_in_order(std::string_view reduced, std::string_view written) {
    if (reduced.empty() || reduced.size() > 32) return nullptr;
    for (const secrets::NumberWord& row : secrets::number_words()) {
        const bool capitals = row.word.front() >= 'A' && row.word.front() <= 'Z';
        if (capitals ? written == row.word : reduced == row.word || (row.prefix && reduced.starts_with(row.word)))
            return &row;
    }
    return nullptr;
}

// Every word of the table, its declensions, its beginnings, in capitals and past the longest word
// read, finds the row the table's order gives it: where one word starts another, or a word stands
// twice, the earlier row still wins.
TEST(NumberWords, LookupKeepsTheTablesOrder) {
    std::vector<std::string> words;
    for (const secrets::NumberWord& row : secrets::number_words()) {
        const std::string word(row.word);
        std::string upper = word;
        for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        for (const std::string& form : {word, word + "a", word + "ami", word + "owego", word.substr(0, word.size() - 1),
                                        word.substr(0, 1), upper, word + std::string(32, 'y')})
            words.push_back(form);
    }
    for (const std::string& word : words) {
        std::string lower = word;
        for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        for (const auto& [reduced, written] : {std::pair{lower, word}, std::pair{lower, lower}, std::pair{lower, std::string()}})
            EXPECT_EQ(secrets::number_word(reduced, written), first_in_order(reduced, written)) << reduced << " / " << written;
    }
}

// The stems of verbs that make "nr" a phone, and the words of a key that make its value a measure:
// stems and words, not the forms of prose.
TEST(NumberWords, ContactVerbsAndKeyUnits) {
    for (std::string_view stem : {"podac", "zostawic", "dostac", "przekazac", "podyktowac", "zmienic", "otrzymac", "give"})
        EXPECT_TRUE(secrets::contact_verb(stem)) << stem;
    for (std::string_view word : {"podala", "zostawil", "sprawdzic", "zwrot", ""}) EXPECT_FALSE(secrets::contact_verb(word)) << word;
    for (std::string_view word : {"ns", "ms", "duration", "seq", "ack", "sent", "offset"}) EXPECT_TRUE(secrets::key_unit(word)) << word;
    for (std::string_view word : {"phone", "tel", "user", "id", ""}) EXPECT_FALSE(secrets::key_unit(word)) << word;
}

}  // namespace team_secrets_number_words_test
