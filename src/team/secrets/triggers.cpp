/*
 * Collects the triggers in a fixed order: the word tables, the block indicators, the command rows,
 * and last the literals of the rule set's patterns. Each text is kept once, under the kind that
 * offered it first, so the order of the loops decides the kind of a text found in several sources.
 * The literals are not listed by hand but taken from RE2's prefilter, which works out what strings
 * a pattern cannot match without.
 */
#include "team/secrets/triggers.h"

#include <algorithm>
#include <set>
#include <string_view>

#include <re2/filtered_re2.h>
#include <re2/re2.h>

#include "team/secrets/credentials/account_lists.h"
#include "team/secrets/credentials/argument_lists.h"
#include "team/secrets/credentials/block_scalars.h"
#include "team/secrets/credentials/commands.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/credentials/printed_secrets.h"
#include "team/secrets/credentials/sibling_fields.h"
#include "team/secrets/numbers/number_context.h"
#include "team/secrets/numbers/number_structure.h"
#include "team/secrets/numbers/number_words.h"
#include "team/secrets/scanner.h"

namespace secrets {
namespace {

// The literals each pattern needs to match, as the engine's prefilter finds them: a token's
// prefix, each word of a label's alternation, a command's name.
std::vector<std::string> pattern_literals(const std::vector<std::string>& patterns) {
    // The argument is the shortest literal the prefilter keeps, so single characters do not become
    // triggers.
    re2::FilteredRE2 filter(2);
    RE2::Options options;
    options.set_log_errors(false);
    options.set_max_mem(std::int64_t{64} << 20);
    int added = 0;
    for (const std::string& pattern : patterns) {
        int id = 0;
        // A pattern that RE2 refuses is skipped, and the others still give their literals.
        if (filter.Add(pattern, options, &id) == RE2::NoError) ++added;
    }
    std::vector<std::string> atoms;
    // Compile expects at least one added pattern; with none, the list of literals stays empty.
    if (added > 0) filter.Compile(&atoms);
    return atoms;
}

}  // namespace

std::vector<Trigger> triggers() {
    std::vector<Trigger> out;
    std::set<std::string> seen;
    const auto add = [&](TriggerKind kind, std::string text) {
        // The set takes a copy, so the text can still be moved into the result on the next line. A
        // word already added from a table is not added again as a Format.
        if (text.empty() || !seen.insert(text).second) return;
        out.push_back(Trigger{kind, std::move(text)});
    };
    for (const std::string_view word : number_word_triggers()) add(TriggerKind::Word, std::string(word));
    for (const std::string_view word : number_context_triggers()) add(TriggerKind::Word, std::string(word));
    for (const std::string_view word : number_structure_triggers()) add(TriggerKind::Word, std::string(word));
    for (const std::string_view word : credential_key_triggers()) add(TriggerKind::Word, std::string(word));
    for (const std::string_view word : argument_list_triggers()) add(TriggerKind::Word, std::string(word));
    for (const std::string_view word : account_list_triggers()) add(TriggerKind::Word, std::string(word));
    for (const std::string_view word : printed_secret_triggers()) add(TriggerKind::Word, std::string(word));
    for (const std::string_view word : sibling_field_triggers()) add(TriggerKind::Word, std::string(word));
    for (const std::string_view indicator : block_indicator_triggers()) add(TriggerKind::Indicator, std::string(indicator));
    for (std::string& row : command_row_triggers()) add(TriggerKind::Command, std::move(row));
    for (const std::string& literal : pattern_literals(rule_set_patterns())) {
        add(TriggerKind::Format, literal);
        // The prefilter gives its literals in lower case, so the capitals are made here: "token"
        // also adds "TOKEN". Only ASCII letters change, and a literal without any yields the same
        // text, which add then drops.
        std::string capitals = literal;
        std::transform(capitals.begin(), capitals.end(), capitals.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
        add(TriggerKind::Format, capitals);
    }
    return out;
}

}  // namespace secrets
