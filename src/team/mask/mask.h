// The privacy filter of one tool call: who the call may show (the user, the team, everybody on the
// cached tickets and in the server's user list), the privacy level, every person's pseudonym
// number, and the tables with which texts are searched for people's names, logins and nicknames
// (also declined in Polish). Built once per call from the cache and team settings it is handed,
// which must outlive nothing here: the tables own copies of what they keep.
//
// After it is built only `numbering` and `fresh` change, through a const Mask; the tables never do.
// A tool that shows people ends with `done`, which saves the numbers handed out during the call or
// says that another process numbered people meanwhile.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/utf8.h"
#include "core/json/value.h"
#include "core/result.h"
#include "team/mask/agents.h"
#include "team/mask/pseudonyms.h"
#include "team/secrets/vault.h"

namespace model {
struct Cache;
}
namespace team {
struct TeamSettings;
}

namespace mask {

using utf8::Chars;

// A person the call recognises by full name and login: the team, and the user when off the team.
struct Known {
    std::string name;
    std::string login;  // may be empty
    Id id = 0;
    bool operator==(const Known&) const = default;
};

// One way of writing a person in a text: at least two characters.
struct Pattern {
    Chars chars;
    std::vector<Id> ids;   // each once, in order of arrival
    bool lower = false;    // stored lowercased, compared with the lowercased text
    bool mention = false;  // made from "@" and a login
    bool operator==(const Pattern&) const = default;
};

// A name form of the one-typo index: its characters lowercased and the people who bear it.
struct Typo {
    Chars chars;
    std::vector<Id> ids;
    bool operator==(const Typo&) const = default;
};

// Two characters packed into one hash key (a bucket of patterns, a typo key with a length).
struct PairKey {
    std::uint64_t packed = 0;
    PairKey(char32_t first, std::uint64_t second) : packed((std::uint64_t{first} << 32) | second) {}
    bool operator==(const PairKey&) const = default;
};
struct PairHash {
    std::size_t operator()(PairKey key) const { return std::hash<std::uint64_t>{}(key.packed); }
};

class Mask {
public:
    std::optional<Id> me;
    Level level = Level::NoPeople;
    bool polish = false;
    std::filesystem::path data_dir;
    std::vector<Known> known;
    std::map<Id, std::string> people;                               // one display name per person
    std::unordered_map<std::string, std::vector<Id>> by_name;       // exact names
    std::unordered_map<PairKey, std::vector<Pattern>, PairHash> patterns;  // by first two lowercase characters
    std::unordered_set<Chars> no_typo;                              // words never read as a misspelt name
    std::unordered_map<PairKey, std::vector<Typo>, PairHash> typos; // by (first character, length)
    std::unordered_map<Id, std::unordered_set<Chars>> surnames;     // lowercase surname forms of the team
    std::set<std::pair<Id, Id>> bots;                               // (person, project)
    std::string someone;
    secrets::Vault vault;

    // The numbers as read from or written to pseudonyms.json, with those handed out since.
    mutable Pseudonyms numbering;
    // The numbers handed out during this call, not yet in the file.
    mutable std::map<Id, std::uint64_t> fresh;

    // Builds the tables and makes sure everybody listed has a number in pseudonyms.json (nothing is
    // written at level full). Fails only on the file: "Velmora could not save its pseudonyms: {}".
    static core::Result<Mask> make(Level level, const std::filesystem::path& data_dir, const team::TeamSettings& team,
                                   const model::Cache& cache);

    // The person's pseudonym number: 0 for the user, the known one, or the next free one. When the
    // counter is at its end no number is handed out: this gives the largest value, and `done`
    // fails the call.
    std::uint64_t number(Id user) const;
    // "the user" or "Person-<n>" when people are masked, else the name as given.
    std::string person_name(Id user, std::string_view name) const;
    // "Person-<n>" (the user is "Person-0") when people are masked, else the id as a number.
    json::Value person_id(Id user) const;
    bool masks_people() const { return level != Level::Full; }

    // Whether the cache's lookups call the person a bot in the ticket's project.
    bool bot(Id user, Id project) const;
    bool bot_anywhere(Id user) const;

    // The value unchanged once this call's fresh numbers are in pseudonyms.json; the text of the
    // changed-meanwhile error when another process numbered the same people or numbers otherwise;
    // "Velmora could not save its pseudonyms: {}" when the file cannot be written.
    core::Result<json::Value> done(json::Value value) const;

private:
    mutable bool used_up_ = false;
};

}  // namespace mask
