// The steps of building a Mask that read the cache and team and fill its tables: who is seen, and
// the name, login, nickname, typo and surname tables the text matcher reads. Apart from the
// numbering, which is the only step that touches a file, so that the tables can be kept for as long
// as the cache and team they were built from.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "team/mask/mask.h"

namespace mask {

// The longest login, in bytes, that the tables take: no person's comes near it. A login of a
// megabyte (in a damaged team.json, logins.json or cache) is read as a blank one: the person
// stays, numbered.
inline constexpr std::size_t kLongestName = 1024;

// The login as the tables take it: blank when it is longer than any person's.
inline std::string_view bounded_name(std::string_view name) {
    return name.size() <= kLongestName ? name : std::string_view();
}

// A name's words as the tables take them. Each table grows with a name's words and the matcher
// compares them at every place of every text, so a name of a thousand words, or of one word of a
// megabyte, would make every call take seconds; yet every word a real name has must stay, or it
// reaches the agent. So a word is taken up to the length no name's word reaches (the matcher reads
// no further either) and a name up to the words any name has: a longer word is left out, and the
// words after the last one taken.
inline constexpr std::size_t kLongestNameWord = 64;  // characters
inline constexpr std::size_t kMostNameWords = 8;

// The name with its words so bounded, one space between them; an everyday name as it is.
std::string name_as_taken(std::string_view name);

// Adds the id to the list unless it is there already: each id once, in order of arrival.
inline void add_id(std::vector<Id>& ids, Id id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// Whether a first name's form, in small letters, is also an everyday word ("marka", a brand;
// "mają", they have): never a pattern in small letters, and at a sentence's start the word.
bool everyday_form(std::u32string_view lower);

// Everybody a cache shows: the lookups' users in ascending id order, then the people of every
// ticket (author, assignee, journal authors, attachment authors), each (id, name) pair once, where
// it first appears. The names point into the cache.
struct Seen {
    std::vector<std::pair<Id, std::string_view>> list;
    std::vector<std::pair<Id, Id>> pairs;  // (person, project of the ticket), each once
};
Seen seen(const model::Cache& cache);

// `me`, `known`, `people` and `by_name` from the team, the cache's user and what was seen.
void fill_people(Tables& tables, const team::TeamSettings& team, const model::Cache& cache, const Seen& seen);
// The ids to number, in numbering order: the known people, then everybody else by ascending id;
// never the user.
std::vector<Id> numbering_list(const Tables& tables);
// `surnames`, `patterns`, `given`, `no_typo`, `typos`, `bots` and `by_word`.
void fill_tables(Tables& tables, const model::Cache& cache, const Seen& seen);
// `by_word` from `patterns` and `given_first` from `given` (matcher.cpp).
void index_words(Tables& tables);

// Everything of a cache that tables are built from: who the user is, everybody seen (in order), the
// logins, and who is a bot where. Two caches with equal sources give equal tables for one team.
struct Sources {
    std::optional<Id> me;
    std::string me_name;
    std::string me_login;
    std::vector<std::pair<Id, std::string>> seen;
    std::vector<std::pair<Id, Id>> pairs;
    std::vector<bool> bot;  // of each pair
    std::map<Id, std::string> logins;
    bool operator==(const Sources&) const = default;
};
Sources sources(const model::Cache& cache);

// Every table from the team and the cache, which need not outlive the result; the cache's sources
// into `used` when asked for.
std::shared_ptr<const Tables> build_tables(const team::TeamSettings& team, const model::Cache& cache,
                                           Sources* used = nullptr);
// How many times this process built tables: tests tell a warm call, which builds none, by it.
std::uint64_t tables_built();

}  // namespace mask
