// Every compiled pattern of the secret scanner, built once per process on first use and only read
// afterwards (each search brings its own scratch space), so any number of scans may share it.
//
// The rule set says which of its patterns match somewhere in a text, so that a scan asks only
// those. It reads with the database the build made (rule_database.h), at the same cost per byte on
// any text, and confirms each pattern the database names with the pattern itself. Without a
// database fit for this program and machine it reads with one RE2 automaton of all the patterns,
// whose cost grows with how varied a text is; a text neither can read is asked of every pattern.
#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <re2/set.h>

#include "team/secrets/regex.h"
#include "team/secrets/rule_database.h"
#include "team/secrets/rules.h"
#include "team/secrets/credentials/token_formats.h"

namespace secrets {

// Indexes of the rule set beyond the rule rows.
inline constexpr std::size_t kKeyValueIndex = kRules.size();
inline constexpr std::size_t kKeywordIndex = kKeyValueIndex + 1;
inline constexpr std::size_t kSchemeIndex = kKeyValueIndex + 2;
inline constexpr std::size_t kKeyStartIndex = kKeyValueIndex + 3;
inline constexpr std::size_t kPlaceholderIndex = kKeyValueIndex + 4;
inline constexpr std::size_t kNumbersIndex = kKeyValueIndex + 5;  // digits worth reading as a number
inline constexpr std::size_t kLabelIndex = kKeyValueIndex + 6;
inline constexpr std::size_t kAssignmentIndex = kKeyValueIndex + 7;  // a name that may hold a credential
inline constexpr std::size_t kCommandIndex = kKeyValueIndex + 8;     // a command that takes a password
inline constexpr std::size_t kPlacedIndex = kKeyValueIndex + 9;      // SQL, a call, a pair: a password by place
inline constexpr std::size_t kSlotIndex = kKeyValueIndex + 10;       // where a credential's slot opens
inline constexpr std::size_t kAddedIndex = kKeyValueIndex + 11;      // the added rows (token_formats.h) from here
inline constexpr std::size_t kSetSize = kAddedIndex + kAddedRuleCount;

using Indexes = std::bitset<kSetSize>;

// The key-value pattern in the scanner's syntax: a password or secret keyword with its ":" or "=",
// then the value as group v. `link`: the value stops at "&" (a value taken out of a URL).
// `named`: groups p, k and v are named (the rule set takes the pattern without names).
std::string key_value_pattern(bool link, bool named = true);
// A key-value keyword with its ":" or "=" that ends its line: the value may stand on the next.
std::string keyword_line_pattern(bool named = true);
// An element named after a password or secret, its value up to the next tag on the line.
std::string element_pattern();

// The rule set's patterns in the engine's syntax, one for each index, in order. The build's
// database is made from these very patterns.
std::vector<std::string> rule_set_patterns();

// What the rule set reads a text with.
enum class RuleEngine : std::uint8_t {
    Database,  // the build's database, each pattern it names confirmed
    Set,       // one RE2 automaton of all the patterns
    Patterns,  // every pattern on its own
};

class Scanner {
public:
    // Memory budgets of the engine, in bytes; tests starve them to make the engine fail.
    struct Budget {
        std::int64_t pattern = Regex::kDefaultMemory;
        // The rule set: the database, or the set's automaton, which grows with the variety of a
        // text; room for it keeps a long text from resetting it again and again.
        std::int64_t set = std::int64_t{32} << 20;
    };

    // The one scanner of the process. When it cannot load the build's database it says so on
    // standard error, once: every text still reads, but at a cost that grows with how varied it is,
    // which would otherwise show only as slow calls.
    static const Scanner& get();
    // `database`: the bytes of a rule database (rule_database.h); one that was made from other
    // patterns, or cannot run here, leaves the rule set to RE2.
    explicit Scanner(Budget budget, std::string_view database = built_rule_database());

    // Which of the patterns match somewhere in the text. When the rule set cannot answer, every
    // pattern is asked on its own; only a failure of that too is left to the searcher.
    Indexes indexes(std::string_view text, Searcher& searcher) const;
    // The rule set's own answer, or nothing when it cannot give one (it did not compile, ran out
    // of memory on this text, or the database cannot read it).
    std::optional<Indexes> set_indexes(std::string_view text) const;
    bool set_ready() const { return database_ != nullptr || set_ready_; }
    RuleEngine engine() const;
    // Why the database given was not loaded, or none when it was.
    const std::optional<std::string>& database_refused() const { return database_refused_; }

    const Regex& rule(std::size_t row) const { return rules_[row]; }
    const Regex& added(std::size_t row) const { return added_[row]; }
    const Regex key_value;
    const Regex key_value_link;
    const Regex keyword_line;
    const Regex element_value;    // "<password>" and its value up to the next tag: groups k and v
    const Regex line_value;       // anchored at a line's start: DECOR, an optional "[", group v
    const Regex line_value_link;
    const Regex keyword;
    const Regex long_token;
    const Regex url;
    const Regex scheme;
    const Regex key_start;
    const Regex key_end;
    const Regex data_uri;
    const Regex placeholder;
    const Regex numbered;
    const Regex nine_digits;
    const Regex nip_shaped;
    const Regex label;            // a credential's label in any of its word forms: group l
    const Regex putty_end;        // the last line of a PuTTY key file
    const Regex digits;  // the digit-run pass's entry of the rule set
    const Regex assignment_key;   // assignments.h: group k
    const Regex command;          // commands.h: group c
    const Regex placed;           // placed_passwords.h

private:
    // Whether the pattern of the index matches somewhere in the text, asked of the pattern itself.
    bool matches(std::size_t index, std::string_view text, Searcher& searcher) const;

    std::deque<Regex> rules_;
    std::deque<Regex> added_;
    std::unique_ptr<const RuleDatabase> database_;
    std::optional<std::string> database_refused_;
    RE2::Set set_;
    bool set_ready_ = false;
};

}  // namespace secrets
