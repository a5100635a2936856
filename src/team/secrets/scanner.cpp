#include "team/secrets/scanner.h"

#include <unistd.h>

#include <string>
#include <vector>

#include "team/secrets/credentials/assignments.h"
#include "team/secrets/credentials/commands.h"
#include "team/secrets/credentials/credential_slots.h"
#include "team/secrets/credentials/labelled_values.h"
#include "team/secrets/credentials/placed_passwords.h"
#include "team/secrets/syntax.h"

namespace secrets {
namespace {

// How many times one pattern's room the placing words' pattern is given (see Scanner::Scanner).
constexpr std::int64_t kPlacedRoom = 8;

// Fragments of the key-value pattern (the whole pattern is case-insensitive).
constexpr std::string_view kPass =
    R"((?:[A-Za-z0-9_.\-]*(?:password|passwd|pwd|hase[łl]|ha[śs]le|has[łl](?:ami|ach|em|om|o|a|u))[A-Za-z0-9_.\-]*)"
    R"(|(?:[A-Za-z0-9_.\-]*[_.\-]|(?-u:\b))pass(?-u:\b)))";
constexpr std::string_view kSecret =
    R"((?:[A-Za-z0-9_.\-]*(?:secret|token|api[_\- ]?key|apikey|access[_\- ]?key|private[_\-]?key)"
    R"(|encryption[_\-]?key|client[_\-]?secret|x-amz-signature|x-amz-credential)[A-Za-z0-9_.\-]*)"
    R"(|(?:[?&]|&amp;)(?:key|sig|auth)))";
constexpr std::string_view kWord = R"([^\s:=<>"'`*\[\],;.!?()|]{1,24})";
constexpr std::string_view kDecor = R"((?:<[^<>\n]{0,40}>|`|\*+|[ \t\x{00A0}])*)";
// A Markdown table's cell, or a definition list's definition after its term (which the reading
// leaves as written), may stand on a line of its own.
constexpr std::string_view kCell = R"((?:</dt>[ \t\r\n]*<dd[^<>\n]{0,40}>|\|))";
constexpr std::string_view kQuoted = R"((?:"[^"\n]*"|'[^'\n]*'|&quot;.*?&quot;|&#39;.*?&#39;))";
constexpr std::string_view kValue = R"([^\s<>"'`\[=:][^\s<>"'`]*)";
constexpr std::string_view kLinkValue = R"([^\s<>"'`\[=:&][^\s<>"'`&]*)";
constexpr std::string_view kClosingMark = R"((?:"|'|&quot;|&#39;|\])?)";
constexpr std::string_view kAssignment = R"((?::=|=>|:|=))";

std::string group(std::string_view name, std::string_view body, bool named) {
    return (named ? "(?P<" + std::string(name) + ">" : std::string("(")) + std::string(body) + ")";
}

std::string value(bool link, bool named) {
    return std::string(kDecor) + R"(\[?)" +
           group("v", std::string(kQuoted) + "|" + std::string(link ? kLinkValue : kValue), named);
}

// The keyword with what makes it a key: words and a ":", a table cell, or an assignment.
std::string key(bool cell, bool named) {
    std::string words = "(?:(?:[ \\t]+" + std::string(kWord) + "){1,5}" + std::string(kDecor) + ":";
    if (cell) words += "|[ \\t]*" + std::string(kCell);
    words += ")";
    return "(?:" + group("p", kPass, named) + words + "|" +
           group("k", std::string(kPass) + "|" + std::string(kSecret), named) + std::string(kClosingMark) +
           std::string(kDecor) + std::string(kAssignment) + ")";
}

constexpr std::string_view kKeyword =
    R"((?i)password|passwd|pwd|secret|token|api[_\- ]?key|apikey|access[_\- ]?key|client[_\- ]?secret|has[łl]|hase[łl]|haśl)";
constexpr std::string_view kLongToken = R"([A-Za-z0-9+/_\-]{20,}={0,2})";
constexpr std::string_view kUrl = R"([A-Za-z][A-Za-z0-9+.\-]*://[^\s"'<>]*)";
constexpr std::string_view kScheme = R"((?i)(?-u:\b)[a-z][a-z0-9+.\-]*://)";
// A PuTTY key file starts a private key too; it ends with its MAC line (putty_end).
constexpr std::string_view kKeyStart =
    R"(-----BEGIN [A-Z0-9 ]*PRIVATE KEY(?: BLOCK)?-----|PuTTY-User-Key-File-[0-9]+:)";
constexpr std::string_view kKeyEnd = R"(-----END [A-Z0-9 ]*PRIVATE KEY(?: BLOCK)?-----)";
constexpr std::string_view kPuttyEnd = R"(Private-(?:MAC|Hash):[ \t]*[0-9A-Fa-f]+)";
constexpr std::string_view kDataUri = R"(data:[A-Za-z0-9.+/\-]+;base64,[A-Za-z0-9+/=]+)";
constexpr std::string_view kPlaceholder =
    R"(\[(?:secret(?:: [A-Za-z ]+)?|password|credentials|(?:phone|pesel|nip|iban|card)(?: [0-9]+)?)\])";
// Three digits in a row, an expiry date's "1/27", three pairs of digits ("06 45 23 81 90"), or
// eleven digits keyed one by one into a form's boxes or dictated one by one ("4-4-0-5-…"): the
// least any number of the digit-run pass holds.
constexpr std::string_view kDigits =
    R"([0-9]{3}|[0-9][/.\-][0-9]{2}|[0-9]{2}[ .\-][0-9]{2}[ .\-][0-9]{2}|[0-9](?: [0-9]){10}|[0-9](?:-[0-9]){10})";
constexpr std::string_view kNumbered = R"(\[(phone|pesel|nip|iban|card) ([0-9]+)\])";
constexpr std::string_view kNineDigits = R"((?-u:\b)[0-9]{9}(?-u:\b))";
constexpr std::string_view kNipShaped =
    R"((?-u:\b)(?:[0-9]{3}-?[0-9]{3}-?[0-9]{2}-?[0-9]{2}|[0-9]{3}-?[0-9]{2}-?[0-9]{2}-?[0-9]{3})(?-u:\b))";

RE2::Options set_options(std::int64_t memory) {
    RE2::Options options;
    options.set_log_errors(false);
    options.set_max_mem(memory);
    return options;
}

}  // namespace

std::string key_value_pattern(bool link, bool named) { return "(?i)" + key(true, named) + value(link, named); }

std::string keyword_line_pattern(bool named) {
    return "(?i)" + key(false, named) + std::string(kDecor) + "\\r?\\n";
}

std::string element_pattern() {
    return "(?i)<" + group("k", std::string(kPass) + "|" + std::string(kSecret), true) +
           R"((?:[ \t][^<>\n]{0,80})?>[ \t]*(?P<v>[^<>\s](?:[^<>\n]*[^<>\s])?)[ \t]*</)";
}

const Scanner& Scanner::get() {
    static const Scanner scanner(Budget{});
    // Only the process's own scanner speaks: tests build others from broken databases on purpose.
    static const bool told = [] {
        if (scanner.database_refused_) {
            const std::string line = "vx-mcp: the secret scanner's rule database is not used (" + *scanner.database_refused_ +
                                     "), so texts are read with the slower RE2 set\n";
            // Standard error is unbuffered and a short write of a diagnostic is not worth a retry.
            (void)!::write(STDERR_FILENO, line.data(), line.size());
        }
        return true;
    }();
    (void)told;
    return scanner;
}

std::vector<std::string> rule_set_patterns() {
    std::vector<std::string> patterns;
    for (const Rule& rule : kRules) patterns.push_back(engine_syntax(rule.pattern));
    // One entry stands for the whole key-value pass, the value on the keyword's line or the next.
    patterns.push_back(engine_syntax("(?:" + key_value_pattern(false, false) + ")|(?:" +
                                     keyword_line_pattern(false) + ")"));
    for (const std::string_view pattern : {kKeyword, kScheme, kKeyStart, kPlaceholder, kDigits})
        patterns.push_back(engine_syntax(pattern));
    patterns.push_back(engine_syntax(label_pattern()));
    patterns.push_back(engine_syntax(assignment_key_pattern()));
    patterns.push_back(engine_syntax(command_pattern()));
    patterns.push_back(engine_syntax(placed_pattern()));
    // The slots' openers read in the same pass: a text where none opens costs no pass of their own
    // pattern, whose automaton grows with how varied a text is.
    patterns.push_back(engine_syntax(slot_pattern()));
    for (const Rule& rule : added_rules()) patterns.push_back(engine_syntax(gate_pattern(rule.pattern)));
    return patterns;
}

Scanner::Scanner(Budget budget, std::string_view database)
    : key_value(key_value_pattern(false), budget.pattern),
      key_value_link(key_value_pattern(true), budget.pattern),
      keyword_line(keyword_line_pattern(), budget.pattern),
      element_value(element_pattern(), budget.pattern),
      line_value("(?i)" + value(false, true), budget.pattern),
      line_value_link("(?i)" + value(true, true), budget.pattern),
      keyword(kKeyword, budget.pattern),
      long_token(kLongToken, budget.pattern),
      url(kUrl, budget.pattern),
      scheme(kScheme, budget.pattern),
      key_start(kKeyStart, budget.pattern),
      key_end(kKeyEnd, budget.pattern),
      data_uri(kDataUri, budget.pattern),
      placeholder(kPlaceholder, budget.pattern),
      numbered(kNumbered, budget.pattern),
      nine_digits(kNineDigits, budget.pattern),
      nip_shaped(kNipShaped, budget.pattern),
      label(label_pattern(), budget.pattern),
      putty_end(kPuttyEnd, budget.pattern),
      digits(kDigits, budget.pattern),
      assignment_key(assignment_key_pattern(), budget.pattern),
      command(command_pattern(), budget.pattern),
      // The placing words' counted repeats make many states: in the room of one pattern the
      // automaton fills, is thrown away and the search falls back to a far slower one, text after
      // text of names and calls run together (its room is only taken as a text needs it).
      placed(placed_pattern(), budget.pattern * kPlacedRoom),
      set_(set_options(budget.set), RE2::UNANCHORED) {
    for (const Rule& rule : kRules) rules_.emplace_back(rule.pattern, budget.pattern);
    for (const Rule& rule : added_rules()) added_.emplace_back(rule.pattern, budget.pattern);

    const std::vector<std::string> patterns = rule_set_patterns();
    core::Result<std::unique_ptr<const RuleDatabase>> loaded = RuleDatabase::load(database, patterns, budget.set);
    if (loaded) {
        database_ = std::move(*loaded);
        return;
    }
    database_refused_ = std::move(loaded).error().message;
    bool added = true;
    for (const std::string& pattern : patterns) added = added && set_.Add(pattern, nullptr) >= 0;
    set_ready_ = added && set_.Compile();
}

RuleEngine Scanner::engine() const {
    if (database_) return RuleEngine::Database;
    return set_ready_ ? RuleEngine::Set : RuleEngine::Patterns;
}

std::optional<Indexes> Scanner::set_indexes(std::string_view text) const {
    if (database_) {
        const std::optional<std::vector<std::size_t>> candidates = database_->candidates(text);
        if (!candidates) return std::nullopt;
        Searcher searcher;
        Indexes found;
        for (const std::size_t index : *candidates) found[index] = matches(index, text, searcher);
        if (searcher.failed()) return std::nullopt;
        return found;
    }
    if (!set_ready_) return std::nullopt;
    std::vector<int> matched;
    RE2::Set::ErrorInfo error{RE2::Set::kNoError};
    const bool any = set_.Match(re2::StringPiece(text.data(), text.size()), &matched, &error);
    if (!any && error.kind != RE2::Set::kNoError) return std::nullopt;
    Indexes found;
    for (const int index : matched) found.set(static_cast<std::size_t>(index));
    return found;
}

bool Scanner::matches(std::size_t index, std::string_view text, Searcher& searcher) const {
    if (index < kRules.size()) return searcher.contains(rules_[index], text);
    if (index >= kAddedIndex) return searcher.contains(added_[index - kAddedIndex], text);
    switch (index) {
        case kKeyValueIndex: return searcher.contains(key_value, text) || searcher.contains(keyword_line, text);
        case kKeywordIndex: return searcher.contains(keyword, text);
        case kSchemeIndex: return searcher.contains(scheme, text);
        case kKeyStartIndex: return searcher.contains(key_start, text);
        case kPlaceholderIndex: return searcher.contains(placeholder, text);
        case kNumbersIndex: return searcher.contains(digits, text);
        case kLabelIndex: return searcher.contains(label, text);
        case kAssignmentIndex: return searcher.contains(assignment_key, text);
        case kCommandIndex: return searcher.contains(command, text);
        case kPlacedIndex: return searcher.contains(placed, text);
        case kSlotIndex: return searcher.contains(slot_regex(), text);
        default: return false;
    }
}

Indexes Scanner::indexes(std::string_view text, Searcher& searcher) const {
    if (const std::optional<Indexes> found = set_indexes(text)) return *found;
    Indexes found;
    // The rule set could not answer: "no match" would be a guess, so ask each pattern instead.
    for (std::size_t index = 0; index < kSetSize; ++index) found[index] = matches(index, text, searcher);
    return found;
}

}  // namespace secrets
