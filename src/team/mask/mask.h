// The privacy filter of one tool call: who the call may show (the user, the team, everybody on the
// cached tickets and in the server's user list), the privacy level, every person's pseudonym
// number, and the tables with which texts are searched for people's names, logins and nicknames
// (also declined in Polish). The tables (`Tables`) are built from the cache and team settings
// alone and own copies of what they keep, so one build may serve many calls: a Mask shares them
// read-only, and holds per call only the level, the language, the numbering, the vault and the
// dictionary lookups left to the call.
//
// After it is made only `numbering`, `fresh` and the lookups left change, through a const Mask; the
// tables never do.
// A tool that shows people ends with `done`, which saves the numbers handed out during the call or
// says that another process numbered people meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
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
#include "core/lang.h"
#include "core/result.h"
#include "team/mask/agents.h"
#include "team/mask/given.h"
#include "team/mask/pseudonyms.h"
#include "team/secrets/one_way.h"
#include "team/secrets/plain_words.h"
#include "team/secrets/vault.h"

namespace model {
struct Cache;
}
namespace team {
struct TeamSettings;
}

namespace mask {

using utf8::Chars;

// How a masked person is written: "Person-<n>".
inline std::string token(std::uint64_t number) { return "Person-" + std::to_string(number); }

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
    // Only a person where the text's word is no plain word of the language: a nickname's
    // small-letter form without its Polish letters ("kasie" of Kasię, no "kasie" of "kasa"), a bare
    // login of somebody off the team.
    bool yields = false;
    bool operator==(const Pattern&) const = default;
};

// A name form of the one-typo index: its characters lowercased and the people who bear it.
struct Typo {
    Chars chars;
    std::vector<Id> ids;
    bool operator==(const Typo&) const = default;
};

// A person's token in a masked text: where it starts (bytes), the token as written there, and what
// the text as given holds in its place.
struct PersonPlace {
    std::size_t at = 0;
    std::string token;
    std::string span;
    bool operator==(const PersonPlace&) const = default;
};

// A person a stored text holds, as the agent was shown it: what stands before the token there
// (tokens.h, context_before), the token, and what the stored text holds in its place.
struct HeldPerson {
    Chars before;
    std::string token;
    std::string span;
    bool operator==(const HeldPerson&) const = default;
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

// Hashes characters held or only viewed alike, so a table keyed by Chars is searched with a view.
struct CharsHash {
    using is_transparent = void;
    std::size_t operator()(std::u32string_view chars) const { return std::hash<std::u32string_view>{}(chars); }
};
template <class Value>
using CharsMap = std::unordered_map<Chars, Value, CharsHash, std::equal_to<>>;

// A person found in a text, at a position the matcher was asked about.
struct Hit {
    enum class Kind : std::uint8_t { Name, Email, Links };
    // User ids written in a link or a field filter: where each stands from the hit's start.
    struct Run {
        std::size_t offset = 0;
        std::size_t digits = 0;
        Id id = 0;
        bool operator==(const Run&) const = default;
    };
    Kind kind = Kind::Name;
    std::vector<Id> ids;    // Name: at least one
    std::size_t length = 0; // in characters
    bool mention = false;   // Name: written as "@" and a login
    std::vector<Run> runs;  // Links
    bool operator==(const Hit&) const = default;
};

// A piece of a hit's replacement: the source characters [from, to) counted from the hit's start,
// or a text to insert.
struct Part {
    bool copy = false;
    std::size_t from = 0;
    std::size_t to = 0;
    std::string text;
    bool operator==(const Part&) const = default;
};

// What a Mask finds and names people with: built from the cache and the team settings alone (no
// file, no level, no language, no clock), so one build serves every call on the same cache and
// team. Immutable once built; Masks share it read-only.
struct Tables {
    std::optional<Id> me;
    std::vector<Known> known;
    // A first name alone is masked for everybody, not for the team only: nobody can tell who is
    // on the team while its settings cannot be read.
    bool first_names_of_everyone = false;
    std::map<Id, std::string> people;                               // one display name per person
    std::unordered_map<std::string, std::vector<Id>> by_name;       // exact names
    std::unordered_map<PairKey, std::vector<Pattern>, PairHash> patterns;  // by first two lowercase characters
    std::unordered_set<Chars> no_typo;                              // words never read as a misspelt name
    std::unordered_map<PairKey, std::vector<Typo>, PairHash> typos; // by (first character, length)
    std::unordered_map<Id, std::unordered_set<Chars>> surnames;     // lowercase surname forms of the team
    std::set<std::pair<Id, Id>> bots;                               // (person, project)
    // First names of people off the team, every form and spelling: masked only right before a
    // surname of the same person.
    CharsMap<std::vector<Id>> given;
    std::vector<char32_t> given_first;  // the first characters of `given`, ascending
    // Characters other than letters and digits that some pattern starts with (a login "_svc"),
    // ascending: with the e-mail's and the mention's, the only ones a hit may start at.
    std::vector<char32_t> marks_first;
    // The buckets of `patterns` keyed by two ASCII characters, as bits (first * 128 + second): most
    // word starts have no bucket, and a bit is asked for far more cheaply than the hash.
    std::array<std::uint64_t, 128 * 128 / 64> ascii_buckets{};
    // A nickname's forms folded to ASCII, lowercase, to the forms they were folded from: a word
    // that is plain only as the nickname's own form with its marks back ("jaska" of "jaśka") is
    // still the nickname.
    CharsMap<Chars> unfolded;
    // The patterns whose first word (its letters, lowercase) has two characters or more, by that
    // word: positions of the bucket of the word's first two characters. Only they can match where
    // a text's word is that word.
    CharsMap<std::vector<std::uint32_t>> by_word;
    // A filter before `by_word`: a bit for each (first two characters, length) of its words, so
    // that most words of a text, which start no name, are never hashed whole.
    std::array<std::uint64_t, 1024> by_word_filter{};
    // Name words as systems join them into one token ("katarzyna.wisniewska", "k_wisniewska",
    // "WisniewskaKatarzyna"): every form, lowercase and also without Polish letters, to the people
    // who bear them; and the first letters of the team's first names and surnames, for an initial.
    CharsMap<std::vector<Id>> given_words;
    CharsMap<std::vector<Id>> surname_words;
    std::unordered_map<Id, std::vector<char32_t>> initials;
    std::unordered_map<Id, std::vector<char32_t>> surname_initials;
    // The ids to number, in numbering order: the known people, then everybody else by ascending
    // id; never the user.
    std::vector<Id> numbering_list;
    // The login each person signs in with, where Velmora knows one: a known person's own, else
    // the cache's.
    std::map<Id, std::string> logins;
    // The same logins lowercase, to the people who sign in with them, where one is glued to a
    // command line's option ("-ujsmith"); none longer than a name's word.
    CharsMap<std::vector<Id>> option_logins;
};

// The bit of `Tables::by_word_filter` for a lowercase word of two characters or more.
inline std::size_t word_filter_bit(std::u32string_view word) {
    const std::uint64_t mixed = (std::uint64_t{word[0]} * 0x9E3779B97F4A7C15ULL) ^ (std::uint64_t{word[1]} * 0xC2B2AE3D27D4EB4FULL) ^
                                (word.size() * 0x165667B19E3779F9ULL);
    return static_cast<std::size_t>((mixed >> 40) % (1024 * 64));
}

// Whether a word of a CamelCase token starts at i: a capital right after a small letter that ends
// a word of two letters or more ("umowaNowak"). Names are looked for there too, though it is
// inside a word. Asked of every character inside a word, so ASCII is answered without a lookup.
inline bool camel_word_at(std::u32string_view text, std::size_t i) {
    if (i < 2 || i >= text.size()) return false;
    const char32_t c = text[i];
    if (c < 0x80 ? (c < U'A' || c > U'Z') : !utf8::uppercase(c)) return false;
    const char32_t before = text[i - 1];
    if (before < 0x80 ? (before < U'a' || before > U'z') : !utf8::lowercase(before)) return false;
    return utf8::alphabetic(text[i - 2]);
}

class Mask {
public:
    std::optional<Id> me;
    Level level = Level::NoPeople;
    bool polish = false;
    std::filesystem::path data_dir;
    std::string someone;
    secrets::Vault vault;
    // The numbers the process has seen given: for a tool call the process's own, so that a number
    // it may have shown is never read as, or handed to, somebody else (given.h).
    Given given;

    // The numbers as read from or written to pseudonyms.json, with those handed out since.
    mutable Pseudonyms numbering;
    // The numbers handed out during this call, not yet in the file.
    mutable std::map<Id, std::uint64_t> fresh;

    // Builds the tables and makes sure everybody listed has a number in pseudonyms.json (nothing is
    // written at level full). Fails only on the file: "Velmora could not save its pseudonyms: {}".
    // The user's language is the call's, or else read from lang.json in the data directory.
    static core::Result<Mask> make(Level level, const std::filesystem::path& data_dir, const team::TeamSettings& team,
                                   const model::Cache& cache, lang::Lang language);
    static core::Result<Mask> make(Level level, const std::filesystem::path& data_dir, const team::TeamSettings& team,
                                   const model::Cache& cache);
    // The same on tables built before from the call's cache and team, numbering above every number
    // `given` holds.
    static core::Result<Mask> make(Level level, const std::filesystem::path& data_dir,
                                   std::shared_ptr<const Tables> tables, lang::Lang language, Given given = {});

    // The tables the Mask reads; never null (empty for a Mask not made).
    const Tables& tables() const { return *tables_; }
    const std::shared_ptr<const Tables>& tables_shared() const { return tables_; }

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

    // Name matching (matcher.cpp). Positions and lengths count characters.
    // The hit that starts at i, extended over spaces to the rest of a full name.
    std::optional<Hit> find_at(std::u32string_view text, std::size_t i) const;
    // The hit that starts exactly at i.
    std::optional<Hit> find_one(std::u32string_view text, std::size_t i) const;
    // As find_one, trying every pattern of the two-character bucket instead of the word index.
    std::optional<Hit> find_one_unindexed(std::u32string_view text, std::size_t i) const;
    // A capitalised word of five letters or more with one typing error in a team member's name.
    std::optional<Hit> typo(std::u32string_view text, std::size_t i) const;
    // A surname form, at a, of one of the candidates.
    std::optional<Hit> surname_at(std::u32string_view text, std::size_t a, const std::vector<Id>& candidates) const;
    // What replaces a hit.
    std::vector<Part> replacement(const Hit& hit) const;
    // "Person-<n>" of each id, ascending by number, joined with "/"; the user's token "the user"
    // when `user_in_words`.
    std::string tokens_of(const std::vector<Id>& ids, bool user_in_words = false) const;

    // Masking free text (text.cpp). Secrets always; people when the level masks them. `hidden`,
    // when given, receives where each one-way placeholder the masking wrote stands ("[password]",
    // "[email]") and the value it was written over; `people`, where each person's token stands and
    // what it was written over.
    std::string text_with(std::string_view text, const secrets::Vault& vault,
                          std::vector<secrets::Hidden>* hidden = nullptr,
                          std::vector<PersonPlace>* people = nullptr) const;
    // With the Mask's own vault: the process's, for a tool call.
    std::string text(std::string_view text) const { return text_with(text, vault); }
    // With a vault of its own, dropped afterwards: nothing enters the process's vault.
    std::string probe(std::string_view text) const { return text_with(text, secrets::Vault{}); }
    // A text the agent wrote, shown back to it: what it typed masked with a vault of its own and
    // without numbers ("[phone]"), so an echo never gives a guessed value the number of the value
    // the server hid under it; the numbered placeholders it copied stay as written.
    std::string echo(std::string_view text) const { return echoed(text).text; }
    // The echo, with what each of its one-way placeholders stands for: the number, credential or
    // address typed there, or none where the agent typed the placeholder itself.
    secrets::OneWayText echoed(std::string_view text) const;
    // The dictionary lookups the call has left: every text above draws on them (plain_words.h).
    std::size_t words_left() const { return words_.left(); }
    // A person given as a whole name field: the pseudonym(s), or the unknown-person word.
    std::string named(std::string_view name) const;
    // named, for a name the call knows; none for one it does not; when people show, the name with
    // its secrets masked (a typed field may hold a number as well as a name).
    std::optional<std::string> known_name(std::string_view name) const;

    // Unmasking the agent's input (unmask.cpp).
    // A person id the agent gave: the user id, or the sentence refusing it.
    core::Result<Id> unmask_id(const json::Value& value) const;
    // The message for an id the caller could not find: the agent's own text id when people are
    // masked, else the caller's message.
    std::string refused(const json::Value& value, std::string_view message) const;
    // Person tokens (with "@" and case markers) turned into names, and into logins where a login
    // goes (login_place.h); never fails. A token in a login's place whose person has no known
    // login stays as written, its number into `loginless` (the first only) when given.
    // Where a token stands as one of `held` does, in the same place (what stands before it), it
    // goes back as what the stored text holds there: a login stays a login, a nickname a nickname.
    std::string unmask_people(std::string_view text) const;
    std::string unmask_people(std::string_view text, std::optional<std::uint64_t>* loginless,
                              const std::vector<HeldPerson>* held = nullptr) const;
    // A proposal text in real names and values, or the sentence refusing it: a token nobody the
    // call can name stands for, a one-way placeholder ("[phone]"), a numbered one not held.
    core::Result<std::string> unmask_proposal(std::string_view text, const std::vector<HeldPerson>* held = nullptr) const;
    // The people a stored text holds, as the agent is shown them; none when people show.
    std::vector<HeldPerson> held_people(std::string_view stored) const;

    // The value unchanged once this call's fresh numbers are in pseudonyms.json (and the numbers
    // the call showed are known to `given` as shown); the text of the
    // changed-meanwhile error when another process numbered the same people or numbers otherwise;
    // "Velmora could not save its pseudonyms: {}" when the file cannot be written.
    core::Result<json::Value> done(json::Value value) const;

private:
    // A link (its secrets already placeholders) with its people replaced. `hidden`, when given,
    // holds the link's one-way placeholders and receives those of the result.
    std::string link_people(std::string_view link, std::vector<secrets::Hidden>* hidden = nullptr) const;

    std::shared_ptr<const Tables> tables_ = std::make_shared<const Tables>();
    mutable bool used_up_ = false;
    // The numbers this call put into its answer (number -> user id), for `given` once the answer stands.
    mutable std::map<std::uint64_t, Id> shown_;
    // The dictionary lookups left to the call: every text it masks draws on them.
    mutable secrets::WordBudget words_;
};

}  // namespace mask
