// The guard measured on its corpus, through the executable: every positive text of every family
// as a ticket's description (level noPeople) and subject (level metadata, which withholds the
// description), and every lookalike likewise. It prints the recall on the positives and the share
// of lookalikes changed, and holds both to their goals: every positive caught, at most one
// lookalike in a hundred changed. Every row of the corpus and of the blind sets runs again in the
// forms the cache holds a text in (cache_forms.h), each form held to its own floors.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/writer.h"
#include "team/mcp/tools/cache_forms.h"
#include "team/mcp/tools/guard_corpus.h"
#include "team/mcp/tools/guard_corpus_credentials.h"
#include "team/mcp/tools/guard_corpus_numbers.h"
#include "team/mcp/tools/guard_corpus_named_secrets.h"
#include "team/mcp/tools/guard_corpus_vendors2.h"
#include "team/mcp/tools/guard_corpus_key_families.h"
#include "team/mcp/tools/guard_corpus_names.h"
#include "team/mcp/tools/guard_corpus_neighbours.h"
#include "team/mcp/tools/guard_corpus_next_lines.h"
#include "team/mcp/tools/guard_corpus_slots.h"
#include "team/mcp/tools/guard_corpus_shapes.h"
#include "team/mcp/tools/guard_corpus_places.h"
#include "team/mcp/tools/guard_corpus_phones8.h"
#include "team/mcp/tools/guard_corpus_governors.h"
#include "team/mcp/tools/guard_corpus_whole_values.h"
#include "team/mcp/tools/guard_corpus_key_values.h"
#include "team/mcp/tools/guard_corpus_formats.h"
#include "team/mcp/tools/guard_corpus_documents.h"
#include "team/mcp/tools/guard_corpus_numbered.h"
#include "team/mcp/tools/guard_corpus_governed_ids.h"
#include "team/mcp/tools/guard_corpus_blind6.h"
#include "team/mcp/tools/guard_corpus_blind7.h"
#include "team/mcp/tools/guard_corpus_blind8.h"
#include "team/mcp/tools/guard_corpus_blind9.h"
#include "team/mcp/tools/guard_corpus_blind10.h"
#include "team/mcp/tools/guard_corpus_blind11.h"
#include "team/mcp/tools/guard_corpus_blind12.h"
#include "team/mcp/tools/guard_corpus_blind13.h"
#include "team/mcp/tools/guard_corpus_blind14.h"
#include "team/mcp/tools/guard_corpus_blind15.h"
#include "team/mcp/tools/guard_corpus_blind16.h"
#include "team/mcp/tools/guard_corpus_blind17.h"
#include "team/mcp/tools/shape_tickets.h"
#include "team/mcp/velmora.h"

namespace team_mcp_tools_guard_corpus_test {

using guard_corpus::Lookalike;
using guard_corpus::Positive;
using testing_velmora::cache_json;
using testing_velmora::Velmora;

const std::vector<Positive>& positives() {
    static const std::vector<Positive> all = [] {
        std::vector<Positive> out;
        for (Positive& row : guard_corpus::credentials_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::formats_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::numbers_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::names_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::slots_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::shapes_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::places_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::phones8_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::governors_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::whole_values_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::key_values_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::written_formats_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::documents_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::neighbours_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::numbered_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::governed_ids_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::named_secrets_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::next_lines_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::vendors2_positives()) out.push_back(std::move(row));
        for (Positive& row : guard_corpus::key_families_positives()) out.push_back(std::move(row));
        return out;
    }();
    return all;
}

const std::vector<Lookalike>& lookalikes() {
    static const std::vector<Lookalike> all = [] {
        std::vector<Lookalike> out;
        for (Lookalike& row : guard_corpus::credentials_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::formats_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::numbers_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::names_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::slots_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::shapes_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::places_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::phones8_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::governors_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::whole_values_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::key_values_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::written_formats_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::documents_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::neighbours_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::numbered_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::governed_ids_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::named_secrets_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::next_lines_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::vendors2_lookalikes()) out.push_back(std::move(row));
        for (Lookalike& row : guard_corpus::key_families_lookalikes()) out.push_back(std::move(row));
        return out;
    }();
    return all;
}

constexpr std::size_t kFirstLookalike = 5000;
constexpr std::string_view kAuthor = R"({"id":12,"name":"Emily Brown"})";

// The corpus's team, or the team with namesakes of a month, a region and a font besides.
enum class Team { Corpus, Namesakes };

// The texts as tickets: positives numbered from 100, lookalikes from kFirstLookalike.
void lay_texts(Velmora& velmora, std::string_view level, std::vector<std::string> positives,
               std::vector<std::string> lookalikes, Team team = Team::Corpus) {
    testing_files::write_text(velmora.data() / "agents.json", fmt::format(R"({{"level":"{}"}})", level));
    const std::string namesakes = team == Team::Namesakes ? R"(,{"id":40,"name":"Jan Kowalczyk","login":"jkowalczyk"},)"
                                                            R"({"id":41,"name":"Joanna Krawczyk","login":"jkrawczyk"},)"
                                                            R"({"id":42,"name":"Roman Dąbrowski","login":"rdabrowski"})"
                                                          : "";
    testing_files::write_text(velmora.data() / "team.json",
                              R"({"people":[{"id":3,"name":"Agnieszka Nowak","login":"anowak"},)"
                              R"({"id":5,"name":"James Smith","login":"jsmith"},)"
                              R"({"id":8,"name":"Katarzyna Wiśniewska","login":"kwisniewska"},)"
                              R"({"id":12,"name":"Emily Brown","login":"ebrown"},)"
                              R"({"id":21,"name":"Paweł Zieliński","login":"pzielinski"})" +
                                  namesakes + "]}");
    // The namesakes are numbered after everybody else, so every other row reads the same numbers.
    if (team == Team::Namesakes) {
        testing_files::write_text(velmora.data() / "pseudonyms.json",
                                  R"({"next":12,"ids":{"5":1,"8":2,"12":3,"21":4,"30":5,"31":6,"32":7,"33":8,)"
                                  R"("40":9,"41":10,"42":11}})");
    }
    // People off the team, with logins: Tomasz Lewandowski (30), Marek Wójcik (31), Zofia Mazur (32);
    // without one: Marcin Pietrzyk (33).
    testing_files::write_text(velmora.shared() / "logins.json",
                              R"({"3":"anowak","5":"jsmith","8":"kwisniewska","12":"ebrown","21":"pzielinski",)"
                              R"("30":"tlewandowski","31":"mwojcik","32":"zmazur"})");
    std::string issues = shape_tickets::issues(positives, 100, kAuthor);
    if (!lookalikes.empty())
        issues += (issues.empty() ? "" : ",") + shape_tickets::issues(lookalikes, kFirstLookalike, kAuthor);
    velmora.cache(cache_json("{" + issues + "}",
                             R"("me":{"id":3,"login":"anowak","name":"Agnieszka Nowak"},)"
                             R"("lookups":{"users":{"3":"Agnieszka Nowak","5":"James Smith","8":"Katarzyna Wiśniewska",)"
                             R"("12":"Emily Brown","21":"Paweł Zieliński","30":"Tomasz Lewandowski",)"
                             R"("31":"Marek Wójcik","32":"Zofia Mazur","33":"Marcin Pietrzyk"},)"
                             R"("members":{"1":[3,5,8,12,21,30,31,32]},"issue_people":[3,5,8,12,21,30,31,32,33]})"));
}

void lay(Velmora& velmora, std::string_view level, const std::vector<Positive>& positives,
         const std::vector<Lookalike>& lookalikes, Team team = Team::Corpus) {
    std::vector<std::string> positive_texts;
    for (const Positive& row : positives) positive_texts.push_back(row.text);
    std::vector<std::string> lookalike_texts;
    for (const Lookalike& row : lookalikes) lookalike_texts.push_back(row.text);
    lay_texts(velmora, level, std::move(positive_texts), std::move(lookalike_texts), team);
}

using shape_tickets::shown;

// Whether `shown` stands in the text from `at` on, where "⟨#⟩" in it stands for one or more
// digits (a placeholder's or pseudonym's number) and "⟨*⟩" for any characters but "]" (a label).
bool shown_at(std::string_view text, std::size_t at, std::string_view shown) {
    constexpr std::string_view kDigits = "⟨#⟩";
    constexpr std::string_view kAny = "⟨*⟩";
    if (shown.empty()) return true;
    if (shown.starts_with(kDigits)) {
        std::size_t end = at;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            ++end;
            if (shown_at(text, end, shown.substr(kDigits.size()))) return true;
        }
        return false;
    }
    if (shown.starts_with(kAny)) {
        for (std::size_t end = at; end <= text.size(); ++end) {
            if (shown_at(text, end, shown.substr(kAny.size()))) return true;
            if (end == text.size() || text[end] == ']') break;
        }
        return false;
    }
    return at < text.size() && text[at] == shown[0] && shown_at(text, at + 1, shown.substr(1));
}

bool contains(std::string_view text, std::string_view shown) {
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (shown_at(text, at, shown)) return true;
    }
    return false;
}

bool caught(const Positive& row, const std::string& text) {
    for (const std::string& value : row.absent)
        if (text.find(value) != std::string::npos) return false;
    return contains(text, row.shown);
}

// What the corpus found of a set of rows at a level: positives caught and lookalikes changed.
struct Figures {
    std::size_t hits = 0;
    std::size_t changed = 0;
};

// Every row through the server; each miss is a failure when `Misses::Fail`, else printed.
enum class Misses { Fail, Print };
Figures run(std::string_view level, std::string_view name, const std::vector<Positive>& positives,
            const std::vector<Lookalike>& lookalikes, Misses misses, Team team = Team::Corpus) {
    Velmora velmora;
    lay(velmora, level, positives, lookalikes, team);
    Figures figures;
    const auto miss = [&](const std::string& what) {
        if (misses == Misses::Fail) ADD_FAILURE() << what;
        else std::printf("  still missed: %s\n", what.c_str());
    };
    for (std::size_t n = 0; n < positives.size(); ++n) {
        const Positive& row = positives[n];
        const std::string text = shown(velmora, 100 + n, level);
        const bool ok = caught(row, text);
        figures.hits += ok ? 1 : 0;
        if (!ok) miss(fmt::format("{}, {}: {}\n  shown: {}", level, row.family, row.text, text));
    }
    for (std::size_t n = 0; n < lookalikes.size(); ++n) {
        const Lookalike& row = lookalikes[n];
        const std::string text = shown(velmora, kFirstLookalike + n, level);
        const bool same = text.find(row.text) != std::string::npos;
        figures.changed += same ? 0 : 1;
        if (!same) miss(fmt::format("{}, lookalike {}: {}\n  shown: {}", level, row.family, row.text, text));
    }
    std::printf("%.*s at level %.*s: %zu of %zu positives caught (%.1f %%), %zu of %zu lookalikes changed (%.1f %%)\n",
                static_cast<int>(name.size()), name.data(), static_cast<int>(level.size()), level.data(), figures.hits,
                positives.size(), positives.empty() ? 100.0 : 100.0 * figures.hits / positives.size(), figures.changed,
                lookalikes.size(), lookalikes.empty() ? 0.0 : 100.0 * figures.changed / lookalikes.size());
    return figures;
}

void measure(std::string_view level) {
    if (positives().empty() && lookalikes().empty()) GTEST_SKIP() << "the corpus is empty";
    run(level, "guard corpus", positives(), lookalikes(), Misses::Fail);
    EXPECT_GE(positives().size(), 200u);
    EXPECT_GE(lookalikes().size(), 200u);
}

TEST(GuardCorpus, AtLevelNoPeople) { measure("noPeople"); }
TEST(GuardCorpus, AtLevelMetadata) { measure("metadata"); }

// Rows that need teammates called Jan, Joanna and Roman, whom the rest of the corpus's texts would
// name where they mean somebody else.
void measure_namesakes(std::string_view level) {
    run(level, "namesake rows", guard_corpus::namesake_positives(), guard_corpus::namesake_lookalikes(), Misses::Fail,
        Team::Namesakes);
}

TEST(GuardCorpus, NamesakesAtLevelNoPeople) { measure_namesakes("noPeople"); }
TEST(GuardCorpus, NamesakesAtLevelMetadata) { measure_namesakes("metadata"); }

// Rows written from the families' descriptions by someone who had not read the guard. Every row
// stays; those the guard still misses are printed, and the figures may only get better: a row
// mended in the rules raises the floor here.
void measure_blind(std::string_view level, std::vector<std::vector<Positive>> positive_sets,
                   std::vector<std::vector<Lookalike>> lookalike_sets, std::size_t least_caught,
                   std::size_t most_changed) {
    std::vector<Positive> positives;
    for (auto& set : positive_sets) std::move(set.begin(), set.end(), std::back_inserter(positives));
    std::vector<Lookalike> lookalikes;
    for (auto& set : lookalike_sets) std::move(set.begin(), set.end(), std::back_inserter(lookalikes));
    const Figures figures = run(level, "blind rows", positives, lookalikes, Misses::Print);
    EXPECT_GE(figures.hits, least_caught);
    EXPECT_LE(figures.changed, most_changed);
}

// The first rows: personal numbers, names, and credentials as the families were first described.
void first_blind(std::string_view level, std::size_t least_caught, std::size_t most_changed) {
    measure_blind(level, {guard_corpus::blind6_positives(), guard_corpus::blind7_positives()},
                  {guard_corpus::blind6_lookalikes(), guard_corpus::blind7_lookalikes()}, least_caught, most_changed);
}

TEST(GuardCorpus, BlindRowsAtLevelNoPeople) { first_blind("noPeople", 418, 1); }
TEST(GuardCorpus, BlindRowsAtLevelMetadata) { first_blind("metadata", 418, 0); }

// Rows written later by another hand, in other writings of the same families: what the rules
// mended for the first rows are tried on writings they were not shown.
void second_blind(std::string_view level, std::size_t least_caught, std::size_t most_changed) {
    measure_blind(level, {guard_corpus::blind8_positives(), guard_corpus::blind9_positives()},
                  {guard_corpus::blind8_lookalikes(), guard_corpus::blind9_lookalikes()}, least_caught, most_changed);
}

TEST(GuardCorpus, SecondBlindRowsAtLevelNoPeople) { second_blind("noPeople", 494, 3); }
TEST(GuardCorpus, SecondBlindRowsAtLevelMetadata) { second_blind("metadata", 494, 2); }

// Rows written by a third hand from the families of the fail-closed round: phones wherever they
// stand, credentials by the slot they fill, tokens by their shape and names only in a person's
// place, by someone who had read neither the guard nor how it was changed.
void third_blind(std::string_view level, std::size_t least_caught, std::size_t most_changed) {
    measure_blind(level, {guard_corpus::blind10_positives()}, {guard_corpus::blind10_lookalikes()}, least_caught,
                  most_changed);
}

TEST(GuardCorpus, ThirdBlindRowsAtLevelNoPeople) { third_blind("noPeople", 203, 3); }
TEST(GuardCorpus, ThirdBlindRowsAtLevelMetadata) { third_blind("metadata", 203, 3); }

// Rows written by a fourth hand, registered before the guard learnt what governs a number and that a
// mask covers the whole value: callers' and account phones, wrapped accounts, numbers that are sizes,
// ids and totals by their structure; credentials with inner punctuation, inline pairs, vendors' formats,
// names under encodings, and words that are no person.
void fourth_blind(std::string_view level, std::size_t least_caught, std::size_t most_changed) {
    measure_blind(level, {guard_corpus::blind11_positives(), guard_corpus::blind12_positives()},
                  {guard_corpus::blind11_lookalikes(), guard_corpus::blind12_lookalikes()}, least_caught,
                  most_changed);
}

TEST(GuardCorpus, FourthBlindRowsAtLevelNoPeople) { fourth_blind("noPeople", 205, 13); }
TEST(GuardCorpus, FourthBlindRowsAtLevelMetadata) { fourth_blind("metadata", 205, 12); }

// Rows written by a fifth hand from the families' names and one-sentence descriptions only, registered
// before the guard learnt them: a number after "nr" by the word before it, and the structures that
// make a number a size, a counter or a document's id.
void fifth_blind(std::string_view level, std::size_t least_caught, std::size_t most_changed) {
    measure_blind(level, {guard_corpus::blind13_positives()}, {guard_corpus::blind13_lookalikes()}, least_caught,
                  most_changed);
}

TEST(GuardCorpus, FifthBlindRowsAtLevelNoPeople) { fifth_blind("noPeople", 87, 12); }
TEST(GuardCorpus, FifthBlindRowsAtLevelMetadata) { fifth_blind("metadata", 87, 8); }

// By the same hand and in the same way: credentials whose name and value stand apart, in
// neighbouring items, a command and its output, sibling fields, or over a line break.
void sixth_blind(std::string_view level, std::size_t least_caught, std::size_t most_changed) {
    measure_blind(level, {guard_corpus::blind14_positives()}, {guard_corpus::blind14_lookalikes()}, least_caught,
                  most_changed);
}

TEST(GuardCorpus, SixthBlindRowsAtLevelNoPeople) { sixth_blind("noPeople", 84, 1); }
TEST(GuardCorpus, SixthBlindRowsAtLevelMetadata) { sixth_blind("metadata", 84, 1); }

// Rows registered before the guard learnt them, from the families of the round that reads code and
// outside corpora: the writings of earlier rounds still open, the outside scanners' misses, and code
// whose identifiers, references and coordinates are no token. They were written beside the guard's
// code, so they are no blind set; they hold what those readings were first measured on.
void seventh_blind(std::string_view level, std::size_t least_caught, std::size_t most_changed) {
    measure_blind(level, {guard_corpus::blind15_positives()}, {guard_corpus::blind15_lookalikes()}, least_caught,
                  most_changed);
}

TEST(GuardCorpus, SeventhBlindRowsAtLevelNoPeople) { seventh_blind("noPeople", 34, 0); }
TEST(GuardCorpus, SeventhBlindRowsAtLevelMetadata) { seventh_blind("metadata", 34, 0); }

// Rows written from the families' one-sentence descriptions only, by a hand that had read neither the
// guard nor other rows, registered before the guard learnt them: a credential's key taking the value
// after it whatever its letters and in whatever layout, a command naming a secret printing it, a value
// running over its line's end, a password passed as an argument, and placeholders that are no secret.
void eighth_blind(std::string_view level, std::size_t least_caught, std::size_t most_changed) {
    measure_blind(level, {guard_corpus::blind16_positives()}, {guard_corpus::blind16_lookalikes()}, least_caught,
                  most_changed);
}

TEST(GuardCorpus, EighthBlindRowsAtLevelNoPeople) { eighth_blind("noPeople", 72, 1); }
TEST(GuardCorpus, EighthBlindRowsAtLevelMetadata) { eighth_blind("metadata", 72, 1); }

// By the same hand and in the same way, on numbers and names: the word or label before a number
// making it a thing's id or a contact's phone, a counter's name in a tool's output, and a
// teammate's first name that is also a common noun.
void ninth_blind(std::string_view level, std::size_t least_caught, std::size_t most_changed) {
    measure_blind(level, {guard_corpus::blind17_positives()}, {guard_corpus::blind17_lookalikes()}, least_caught,
                  most_changed);
}

TEST(GuardCorpus, NinthBlindRowsAtLevelNoPeople) { ninth_blind("noPeople", 19, 0); }
TEST(GuardCorpus, NinthBlindRowsAtLevelMetadata) { ninth_blind("metadata", 19, 0); }

// Every row again in the forms the cache holds its texts in: the row's lines as a reader sees them,
// laid in a paragraph with line breaks, a preformatted block (from its first line, and after another
// line), one list item a line, and a one-line row as the subject at level metadata. What the agent is
// shown is judged as a reader sees it too, so that a row's own markup, which the form replaces, counts
// for nothing. The misses are printed; the figures may only get better.
struct FormFigures {
    Figures figures;
    std::size_t positives = 0;
    std::size_t lookalikes = 0;
};

FormFigures run_form(cache_forms::Form form, const std::vector<Positive>& positives,
                     const std::vector<Lookalike>& lookalikes, Team team = Team::Corpus) {
    const std::string_view level = form == cache_forms::Form::Subject ? "metadata" : "noPeople";
    std::vector<const Positive*> laid_positives;
    std::vector<std::string> positive_texts;
    for (const Positive& row : positives) {
        if (std::optional<std::string> text = cache_forms::laid(row.text, form)) {
            laid_positives.push_back(&row);
            positive_texts.push_back(std::move(*text));
        }
    }
    std::vector<const Lookalike*> laid_lookalikes;
    std::vector<std::string> lookalike_texts;
    for (const Lookalike& row : lookalikes) {
        if (std::optional<std::string> text = cache_forms::laid(row.text, form)) {
            laid_lookalikes.push_back(&row);
            lookalike_texts.push_back(std::move(*text));
        }
    }
    FormFigures out{{}, laid_positives.size(), laid_lookalikes.size()};
    if (laid_positives.empty() && laid_lookalikes.empty()) return out;
    Velmora velmora;
    const std::vector<std::string> positive_laid = positive_texts;
    const std::vector<std::string> lookalike_laid = lookalike_texts;
    lay_texts(velmora, level, std::move(positive_texts), std::move(lookalike_texts), team);
    // A subject is no HTML: it is read as it stands.
    const auto seen = [&](const std::string& answer) {
        return form == cache_forms::Form::Subject ? answer : cache_forms::seen(answer);
    };
    for (std::size_t n = 0; n < laid_positives.size(); ++n) {
        const Positive& row = *laid_positives[n];
        const std::string text = seen(shown(velmora, 100 + n, level));
        bool ok = contains(text, cache_forms::seen(row.shown));
        for (const std::string& value : row.absent) {
            const std::string absent = cache_forms::seen(value);
            if (!absent.empty() && text.find(absent) != std::string::npos) ok = false;
        }
        out.figures.hits += ok ? 1 : 0;
        if (!ok) {
            std::printf("  missed %.*s, %s: %s\n    shown: %s\n", static_cast<int>(cache_forms::name(form).size()),
                        cache_forms::name(form).data(), row.family.c_str(), positive_laid[n].c_str(), text.c_str());
        }
    }
    for (std::size_t n = 0; n < laid_lookalikes.size(); ++n) {
        const Lookalike& row = *laid_lookalikes[n];
        const std::string text = seen(shown(velmora, kFirstLookalike + n, level));
        const bool same = text.find(cache_forms::seen(row.text)) != std::string::npos;
        out.figures.changed += same ? 0 : 1;
        if (!same) {
            std::printf("  changed %.*s, lookalike %s: %s\n    shown: %s\n", static_cast<int>(cache_forms::name(form).size()),
                        cache_forms::name(form).data(), row.family.c_str(), lookalike_laid[n].c_str(), text.c_str());
        }
    }
    return out;
}

// Which rows: the corpus (with its namesake rows, on their own team), or the blind sets.
enum class Rows { Corpus, Blind };

void measure_form(cache_forms::Form form, Rows rows, std::size_t least_caught, std::size_t most_changed) {
    FormFigures figures;
    const auto add = [&](const FormFigures& more) {
        figures.figures.hits += more.figures.hits;
        figures.figures.changed += more.figures.changed;
        figures.positives += more.positives;
        figures.lookalikes += more.lookalikes;
    };
    if (rows == Rows::Corpus) {
        add(run_form(form, positives(), lookalikes()));
        add(run_form(form, guard_corpus::namesake_positives(), guard_corpus::namesake_lookalikes(), Team::Namesakes));
    } else {
        std::vector<Positive> blind_positives;
        std::vector<Lookalike> blind_lookalikes;
        for (auto set : {guard_corpus::blind6_positives, guard_corpus::blind7_positives, guard_corpus::blind8_positives,
                         guard_corpus::blind9_positives, guard_corpus::blind10_positives, guard_corpus::blind11_positives,
                         guard_corpus::blind12_positives, guard_corpus::blind13_positives,
                         guard_corpus::blind14_positives, guard_corpus::blind15_positives,
                         guard_corpus::blind16_positives, guard_corpus::blind17_positives}) {
            for (Positive& row : set()) blind_positives.push_back(std::move(row));
        }
        for (auto set : {guard_corpus::blind6_lookalikes, guard_corpus::blind7_lookalikes, guard_corpus::blind8_lookalikes,
                         guard_corpus::blind9_lookalikes, guard_corpus::blind10_lookalikes,
                         guard_corpus::blind11_lookalikes, guard_corpus::blind12_lookalikes,
                         guard_corpus::blind13_lookalikes, guard_corpus::blind14_lookalikes,
                         guard_corpus::blind15_lookalikes, guard_corpus::blind16_lookalikes,
                         guard_corpus::blind17_lookalikes}) {
            for (Lookalike& row : set()) blind_lookalikes.push_back(std::move(row));
        }
        add(run_form(form, blind_positives, blind_lookalikes));
    }
    const std::string_view form_name = cache_forms::name(form);
    std::printf("%s %.*s: %zu of %zu positives caught, %zu of %zu lookalikes changed\n",
                rows == Rows::Corpus ? "guard corpus" : "blind rows", static_cast<int>(form_name.size()),
                form_name.data(), figures.figures.hits, figures.positives, figures.figures.changed, figures.lookalikes);
    EXPECT_GE(figures.figures.hits, least_caught);
    EXPECT_LE(figures.figures.changed, most_changed);
}

using cache_forms::Form;

TEST(GuardCorpusForms, CorpusInAParagraph) { measure_form(Form::Paragraph, Rows::Corpus, 1109, 0); }
TEST(GuardCorpusForms, CorpusPreformatted) { measure_form(Form::Preformatted, Rows::Corpus, 1111, 0); }
TEST(GuardCorpusForms, CorpusPreformattedAfterALine) { measure_form(Form::PreformattedAfterALine, Rows::Corpus, 1111, 0); }
TEST(GuardCorpusForms, CorpusInListItems) { measure_form(Form::ListItems, Rows::Corpus, 1109, 0); }
TEST(GuardCorpusForms, CorpusAsTheSubject) { measure_form(Form::Subject, Rows::Corpus, 970, 0); }
TEST(GuardCorpusForms, BlindRowsInAParagraph) { measure_form(Form::Paragraph, Rows::Blind, 1614, 27); }
TEST(GuardCorpusForms, BlindRowsPreformatted) { measure_form(Form::Preformatted, Rows::Blind, 1614, 27); }
TEST(GuardCorpusForms, BlindRowsPreformattedAfterALine) { measure_form(Form::PreformattedAfterALine, Rows::Blind, 1614, 27); }
TEST(GuardCorpusForms, BlindRowsInListItems) { measure_form(Form::ListItems, Rows::Blind, 1614, 27); }
TEST(GuardCorpusForms, BlindRowsAsTheSubject) { measure_form(Form::Subject, Rows::Blind, 1064, 18); }

}  // namespace team_mcp_tools_guard_corpus_test
