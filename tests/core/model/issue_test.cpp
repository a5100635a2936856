// Reading cached tickets with their history: required and defaulted keys, strict scalar types,
// the lenient estimate, equality, and the two rules on one ticket.
#include "core/model/issue.h"

#include <gtest/gtest.h>

#include <string>

#include "core/json/writer.h"
#include "support/read_both.h"

namespace core_model_issue_test {

using model::Issue;
using model::Journal;
using support::read_both;
using support::refusal;

// A ticket with the nine required keys; `extra` goes in front of them (a key given twice keeps
// both, so a test can repeat a key), `drop` names a key to leave out.
std::string ticket(const std::string& extra = "", const std::string& drop = "") {
    // Values are raw JSON text and go in unquoted, so a string value carries its own quotes.
    const std::pair<const char*, const char*> keys[] = {
        {"id", "1"},
        {"project", R"({"id":2,"name":"Portal"})"},
        {"tracker", R"({"id":3,"name":"Bug"})"},
        {"status", R"({"id":4,"name":"New"})"},
        {"priority", R"({"id":5,"name":"Normal"})"},
        {"author", R"({"id":6,"name":"Zofia Wójcik"})"},
        {"subject", R"("Naprawić logowanie")"},
        {"created_on", R"("2024-03-01T09:00:00Z")"},
        {"updated_on", R"("2024-03-02T10:00:00Z")"},
    };
    std::string text = "{" + extra;
    for (const auto& [key, value] : keys) {
        // Compares the characters, not the pointers. The default empty `drop` equals no key, so
        // nothing is left out.
        if (drop == key) continue;
        // A comma is added only after a finished value, so `extra` may end with its own comma or
        // without one. With extra `"id":12,` and drop `id` the text starts `{"id":12,"project":`.
        if (text.back() != '{' && text.back() != ',') text += ",";
        text += fmt::format(R"("{}":{})", key, value);
    }
    return text + "}";
}

TEST(Issue, RequiredKeysAloneGiveEveryOtherFieldItsDefault) {
    const auto read = read_both<Issue>(ticket());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, 1u);
    EXPECT_EQ(read->author.name, "Zofia Wójcik");
    EXPECT_TRUE(read->journals.empty());
    // Each optional converts to whether it is present, not to its value, so a stored estimate of 0
    // would fail here too.
    EXPECT_FALSE(read->assigned_to || read->description || read->description_source || read->due_date ||
                 read->closed_on || read->attachments || read->easy_sprint || read->easy_story_points ||
                 read->parent || read->estimated_hours || read->relations || read->children);
}

TEST(Issue, AcceptsOnlyWellTypedValues) {
    struct Case {
        std::string text;
        bool accepted;
    };
    // A row that replaces a required key also drops the original; otherwise it would be refused as
    // a repeat, as the `subject` row is. Null is fine for optional fields such as `attachments`
    // but not for `journals`, which is a plain list with a default. Ids span the unsigned 64-bit
    // range: 18446744073709551615 fits and one more does not. The free-form `custom_fields` must
    // still be well-formed JSON, so its trailing comma refuses the ticket.
    const Case cases[] = {
        {ticket("", "updated_on"), false},
        {ticket(R"("journals":null,)"), false},
        {ticket(R"("easy_story_points":"3",)"), false},
        {ticket(R"("easy_story_points":3,)"), true},
        {ticket(R"("id":12,)", "id"), true},
        {ticket(R"("id":12.0,)", "id"), false},
        {ticket(R"("id":-1,)", "id"), false},
        {ticket(R"("id":"12",)", "id"), false},
        {ticket(R"("id":18446744073709551615,)", "id"), true},
        {ticket(R"("id":18446744073709551616,)", "id"), false},
        {ticket(R"("subject":"again",)"), false},
        {ticket(R"("custom_fields":[{"id":1,"value":[null,{"x":true}]}],)"), true},
        {ticket(R"("custom_fields":[{"id":1,}],)"), false},
        {ticket(R"("assigned_to":null,)"), true},
        {ticket(R"("attachments":null,)"), true},
        {ticket(R"("attachments":[{"id":1}],)"), false},
        {ticket(R"("project":{"id":2,"name":null},)", "project"), false},
        {ticket(R"("project":5,)", "project"), false},
        {ticket(R"("description":7,)"), false},
        {ticket(R"("closed_on":null,)"), true},
        {ticket(R"("estimated_hours":{"a":[1,2,{"b":null}]},)"), true},
    };
    for (const Case& c : cases) EXPECT_EQ(read_both<Issue>(c.text).has_value(), c.accepted) << c.text;
}

TEST(Issue, FaultsNameTheFirstMissingKeyTheRepeatedKeyAndTheRecord) {
    // Missing keys are known only when the object closes, hence column 20, the last brace. Several
    // keys are missing, and `id` is the one reported. The project without a name is no fault.
    EXPECT_EQ(refusal<Issue>(R"({"project":{"id":1}})"), "missing field `id` at line 1 column 20");
    // The cut at 25 characters keeps the message up to the field name and leaves out the position,
    // which depends on the length of the ticket text.
    EXPECT_EQ(refusal<Issue>(ticket(R"("subject":"x",)")).substr(0, 25), "duplicate field `subject`");
    EXPECT_EQ(refusal<Issue>("7"), "invalid type: integer `7`, expected struct Issue at line 1 column 1");
    // An empty array is not a type error, because a record may also be written as an array; it
    // fails for having no first element.
    EXPECT_EQ(refusal<Issue>(ticket(R"("project":[],)", "project")).substr(0, 55),
              "invalid length 0, expected struct Named with 2 elements");
}

TEST(Issue, ReadsTheArrayFormInDeclaredOrder) {
    // Records inside the array may use either form: the author is `[6,"Jan"]`, and the journal's
    // user `[1]` leaves its name to the default. Both the ticket and the journal stop early, which
    // is allowed once the values left over have defaults. The times "c", "u" and "t" pass because
    // they are read as plain strings.
    const std::string text =
        R"([7,{"id":2},{"id":3},{"id":4},{"id":5},[6,"Jan"],null,"S",null,null,null,"c","u",null,[[9,[1],null,null,false,"t"]]])";
    const auto read = read_both<Issue>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, 7u);
    EXPECT_EQ(read->author.name, "Jan");
    ASSERT_EQ(read->journals.size(), 1u);
    EXPECT_EQ(read->journals[0].user.id, 1u);
    EXPECT_FALSE(read_both<Issue>(R"([7,{"id":2}])"));  // required values missing
}

TEST(Issue, EstimatedHoursTakeAnyValueAndKeepOnlyFiniteNumbers) {
    struct Case {
        const char* value;
        std::optional<double> hours;
    };
    const Case cases[] = {
        {"4", 4.0},
        {"-3", -3.0},
        {"0", 0.0},
        {"2.25", 2.25},
        {R"(" 2.5 ")", 2.5},
        {R"("\u00a02.5\u3000\n")", 2.5},
        {R"("1e2")", 100.0},
        {R"("+3")", 3.0},
        {R"(".5")", 0.5},
        {R"("5.")", 5.0},
        {R"("-2E-1")", -0.2},
        {R"("1e-400")", 0.0},
        {R"("")", std::nullopt},
        {R"("   ")", std::nullopt},
        {R"("2,5")", std::nullopt},
        {R"("2h")", std::nullopt},
        {R"("1 000")", std::nullopt},
        {R"("0x10")", std::nullopt},
        {R"("NaN")", std::nullopt},
        {R"("inf")", std::nullopt},
        {R"("-Infinity")", std::nullopt},
        {R"("1e999")", std::nullopt},
        {R"(".")", std::nullopt},
        {R"("1e")", std::nullopt},
        {"null", std::nullopt},
        {"true", std::nullopt},
        {"[1]", std::nullopt},
        {R"({"h":1})", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto read = read_both<Issue>(ticket(fmt::format(R"("estimated_hours":{},)", c.value)));
        // An unusable estimate must never refuse the ticket; it only leaves the field empty.
        ASSERT_TRUE(read) << c.value;
        EXPECT_EQ(read->estimated_hours, c.hours) << c.value;
    }
}

TEST(Journal, DefaultsAndStrictness) {
    const auto plain = read_both<Journal>(R"({"id":3,"user":{"id":1},"created_on":"t"})");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->private_notes);
    EXPECT_TRUE(plain->details.empty());
    EXPECT_TRUE(plain->reacted_by.empty());
    // `private_notes` may be absent, which means false, but an explicit null is refused.
    EXPECT_FALSE(read_both<Journal>(R"({"id":3,"user":{"id":1},"created_on":"t","private_notes":null})"));

    const auto reacted = read_both<Journal>(R"({"id":3,"user":{"id":1},"created_on":"t","reacted_by":[3,3]})");
    ASSERT_TRUE(reacted);
    // Repeated ids are kept as given. The extra parentheses stop the macro from splitting its
    // arguments at the comma inside the braces.
    EXPECT_EQ(reacted->reacted_by, (std::vector<std::uint64_t>{3, 3}));

    const auto detail = read_both<model::Detail>(R"({"property":"attr","name":"status_id","old_value":null})");
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->old_value);
    // `old_value` takes null or a string; a number is refused, not turned into text.
    EXPECT_FALSE(read_both<model::Detail>(R"({"property":"attr","name":"status_id","old_value":5})"));
}

TEST(Issue, EqualityTellsAbsentFromEmptyAndOrderMatters) {
    const Issue base = *read_both<Issue>(ticket(
        R"("journals":[{"id":1,"user":{"id":1},"created_on":"a"},{"id":2,"user":{"id":1},"created_on":"b"}],)"));
    Issue empty_attachments = base.clone();
    // Makes the list present but empty, while in `base` it is absent.
    empty_attachments.attachments.emplace();
    EXPECT_NE(base, empty_attachments);

    // Lists are read-only: the changed journals are a list of their own.
    std::vector<Journal> journals(base.journals.begin(), base.journals.end());
    // Both lists hold the same two journals, so their order is the only difference.
    std::swap(journals[0], journals[1]);
    Issue swapped = base.clone();
    swapped.journals = journals;
    EXPECT_NE(base, swapped);

    // Starts again from `base`, so that the flag alone differs and not the order as well.
    std::vector<Journal> private_journals(base.journals.begin(), base.journals.end());
    private_journals[0].private_notes = true;
    Issue private_note = base.clone();
    private_note.journals = private_journals;
    EXPECT_NE(base, private_note);
    // Shows that the inequalities above come from the edits: a clone that lost something would
    // make them pass for the wrong reason.
    EXPECT_EQ(base, base.clone());

    model::Detail none{"attr", "due_date", std::nullopt, std::nullopt};
    model::Detail empty{"attr", "due_date", std::string(), std::nullopt};
    EXPECT_NE(none, empty);
}

TEST(Issue, MaxJournalIsTheGreatestId) {
    Issue ticket;
    // Without journals the result is 0, not an absent value.
    EXPECT_EQ(model::max_journal(ticket), 0u);
    std::vector<Journal> journals;
    // The greatest id stands in the middle, so taking the first or the last journal would give 7
    // or 9 and fail.
    for (std::uint64_t id : {7, 12, 9}) {
        Journal journal;
        journal.id = id;
        journals.push_back(journal);
    }
    ticket.journals = journals;
    EXPECT_EQ(model::max_journal(ticket), 12u);
}

TEST(Issue, BlockersComeFromBothDirectionsAscendingOnce) {
    using R = model::Relation;
    struct Case {
        std::uint64_t ticket;
        std::vector<R> relations;
        std::vector<std::uint64_t> blockers;
    };
    // A relation reads from, to, type. `{7, 9, "blocks"}` makes 7 a blocker of 9, and `{9, 7,
    // "blocked"}` says the same from the other side; ticket 7 gets no blocker from either. In the
    // fifth case 12 is found twice and 3 once, giving {3, 12}. Types are matched exactly, so
    // "Blocks" with a capital does not count.
    const Case cases[] = {
        {9, {{7, 9, "blocks"}}, {7}},
        {7, {{7, 9, "blocks"}}, {}},
        {9, {{9, 7, "blocked"}}, {7}},
        {7, {{9, 7, "blocked"}}, {}},
        {9, {{12, 9, "blocks"}, {9, 3, "blocked"}, {9, 12, "blocked"}}, {3, 12}},
        {9, {{7, 9, "relates"}, {7, 9, "Blocks"}, {9, 7, "Blocked"}, {9, 8, "precedes"}}, {}},
    };
    for (const Case& c : cases) {
        Issue ticket;
        ticket.id = c.ticket;
        ticket.relations = c.relations;
        EXPECT_EQ(model::blocker_ids(ticket), c.blockers);
    }
    // Here the relations are absent altogether, not just without a match.
    EXPECT_TRUE(model::blocker_ids(Issue{}).empty());
}

}  // namespace
