// The rule set's patterns compiled ahead, by the build, into one Hyperscan database that reads a
// text in a single pass. Nothing is built while it reads, so its cost per byte has a bound that no
// text can raise, however varied: random text costs a small multiple of prose, not hundreds. It
// only says which patterns may match: each expression it holds matches wherever its pattern does
// (assertions and the most counts of repeats dropped, one still too large held as an
// approximation), so whoever asks confirms each with the pattern itself. It never answers for a
// text it could not read, and a database made from other patterns, or by another Hyperscan, is
// not loaded at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

struct hs_database;

namespace secrets {

// The bytes of the database the build made for this program's rule set, or none. Defined by the
// object the build links into every program; the tool that makes the database has none yet.
std::string_view built_rule_database();

// What the database holds for a pattern in the engine's syntax (syntax.h): the pattern without
// its assertions ("\b", "^", "$") and without the most counts of its repeats ("{1,24}" is
// "{1,}"), and without what its end may leave out (a run of one class, an optional part), which
// only ever narrow where it matches. The most counts are what make an automaton of a repeated
// class of any character large, too large for an exact one; a run at the end is one the engine
// follows to the text's end from every start.
std::string database_expression(std::string_view pattern);

// The database of the patterns (in the engine's syntax, in the rule set's order) as the build
// embeds it: a header naming what it was made from, then Hyperscan's serialized database.
// Compiling takes seconds, which is why the build does it once and no process ever does.
core::Result<std::string> make_rule_database(std::span<const std::string> patterns);

// Whether `bytes` were made from exactly these patterns by this Hyperscan (the header only).
bool made_from(std::string_view bytes, std::span<const std::string> patterns);

class RuleDatabase {
public:
    // The database in `bytes`, when they were made from these patterns by this Hyperscan, this
    // machine can run it, and it fits in `memory` bytes; otherwise why not, in a few words that
    // quote nothing but the versions.
    static core::Result<std::unique_ptr<const RuleDatabase>> load(std::string_view bytes,
                                                                  std::span<const std::string> patterns,
                                                                  std::int64_t memory);
    ~RuleDatabase();
    RuleDatabase(const RuleDatabase&) = delete;
    RuleDatabase& operator=(const RuleDatabase&) = delete;

    // The indexes of the patterns that may match somewhere in the text, ascending: those the
    // database reports, and those it could not hold, always. Nothing when the text is not
    // well-formed UTF-8 (the database reads only that) or the scan failed.
    std::optional<std::vector<std::size_t>> candidates(std::string_view text) const;

private:
    RuleDatabase(hs_database* database, std::uint64_t serial, std::vector<std::size_t> unheld, std::size_t patterns)
        : database_(database), serial_(serial), unheld_(std::move(unheld)), patterns_(patterns) {}

    hs_database* database_;
    std::uint64_t serial_;  // no other database loaded in the process has it
    std::vector<std::size_t> unheld_;  // patterns Hyperscan could not take, even approximated
    std::size_t patterns_;
};

}  // namespace secrets
