// Why a ticket waits for the user: the kinds of reason, what cancels each, and the fast walk held
// to the plain oldest-first walk on crafted tickets and on a generated cache.
#include "core/classify.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "../bench/cache_generator.h"
#include "classify_reference.h"
#include "core/json/decode.h"
#include "core/model/cache.h"
#include "helpers/temp_dir.h"

namespace core_classify_test {

using classify::Kind;

// ---- fixtures: tickets written as the cache writes them ----------------------------------------

// A journal entry; `notes` is JSON (a quoted text or null), `details` and `reacted` JSON arrays.
std::string entry(std::uint64_t id, std::uint64_t user, const std::string& notes, const std::string& details = "[]",
                  const std::string& reacted = "[]") {
    // The id doubles as the day of created_on, padded to two digits: entry 12 is written on
    // 2024-03-12. Ids from 1 to 31 therefore give real March dates, and a higher id always means a
    // later entry. The notes, details and reacted texts go in unescaped, so the caller must pass
    // valid JSON.
    return fmt::format(R"({{"id":{0},"user":{{"id":{1},"name":"Person {1}"}},"notes":{2},)"
                       R"("created_on":"2024-03-{0:02}T10:00:00Z","details":{3},"reacted_by":{4}}})",
                       id, user, notes, details, reacted);
}

// Only the name gets its quotes here. Both values are raw JSON, so an id is passed as "\"2\"" and
// an absent value as "null".
std::string change(const char* name, const std::string& from, const std::string& to) {
    return fmt::format(R"({{"property":"attr","name":"{}","old_value":{},"new_value":{}}})", name, from, to);
}

// The parts of a ticket that vary between tests, in the order the positional initialisers rely on:
// Shape{2, 3, 1, {}} is written by person 2, assigned to person 3 and at status 1. The project is
// 10 and the tracker 1 in each ticket made, which the role rules and the tracker table below must
// match.
struct Shape {
    std::uint64_t author = 2;
    std::optional<std::uint64_t> assignee;
    std::uint64_t status = 1;
    std::vector<std::string> journals;
};

// Keeps every ticket's text alive for as long as the records read from it.
class Tickets {
public:
    // Builds the JSON text, stores it, and only then parses the stored copy, so the record is read
    // from text that outlives the call. The reference returned stays good until this object is
    // destroyed, however many tickets are made after it.
    const model::Issue& make(const Shape& shape) {
        std::string journals;
        for (const std::string& journal : shape.journals) journals += (journals.empty() ? "" : ",") + journal;
        texts_.push_back(fmt::format(
            R"({{"id":77,"project":{{"id":10,"name":"Portal"}},"tracker":{{"id":1,"name":"Bug"}},)"
            R"("status":{{"id":{},"name":""}},"priority":{{"id":2,"name":"Normal"}},)"
            R"("author":{{"id":{},"name":"Person {}"}},{}"subject":"S","created_on":"2024-03-01T09:00:00Z",)"
            R"("updated_on":"2024-03-30T09:00:00Z","journals":[{}]}})",
            shape.status, shape.author, shape.author,
            shape.assignee ? fmt::format(R"("assigned_to":{{"id":{},"name":"Person {}"}},)", *shape.assignee, *shape.assignee) : "",
            journals));
        // A text that fails to parse is reported but doesn't stop the test; an empty issue is
        // stored in its place so that there is still something to return.
        auto read = json::read<model::Issue>(texts_.back());
        EXPECT_TRUE(read) << texts_.back();
        issues_.push_back(read ? std::move(read).value() : model::Issue{});
        return issues_.back();
    }

private:
    // Deques, because push_back leaves the existing elements where they are; a vector would move
    // them when it grows and leave earlier references dangling. The texts are declared first and
    // so destroyed last, after the records read from them.
    std::deque<std::string> texts_;
    std::deque<model::Issue> issues_;
};

// The user each crafted ticket is judged for: id 1 in the journals, "@ann" in the notes.
const model::Me kUser{1, "ann", "Ann"};
// Id 9 is in none of the tables that lookups() fills, neither members, issue people nor logins,
// and the cases expect its comments to be passed over as a bot's.
constexpr std::uint64_t kBot = 9;

// Returned by value, so a test can change its own copy. Status 5 is left without a name though
// kRoles watches it, which brings out the "a watched status" wording. The closed and initial
// statuses are not filled in; the InProgress test adds them itself.
model::Lookups lookups() {
    model::Lookups out;
    out.statuses = {{1, "New"}, {2, "In progress"}, {3, "Resolved"}, {4, "Review"}};
    out.resolved_status_id = 3;
    out.members = {{10, {1, 2, 3}}};
    out.issue_people = {1, 2, 3};
    out.logins = {{1, "ann"}, {2, "bob"}, {3, "carl"}};
    return out;
}

// Pairs of project and status: in project 10, which is the project of the crafted tickets,
// entering status 4 or 5 is a reason.
const std::vector<model::RoleRule> kRoles{{10, 4}, {10, 5}};

// An empty kind means that no reason is expected, and who and text are then not read. An empty
// text means the wording isn't checked for that case.
struct Case {
    const char* name;
    Shape shape;
    std::optional<Kind> kind;
    std::uint64_t who = 0;
    const char* text = "";
};

std::vector<Case> cases() {
    // Assigns the ticket to the user, moving it from person 2 to person 1. On its own it isn't
    // enough: the ticket must still be assigned to the user, as the "assigned away since" case
    // shows.
    const std::string to_ann = change("assigned_to_id", "\"2\"", "\"1\"");
    // Many cases with the user as assignee open with entry(2, 1, "null"). That entry by the user
    // cancels the reason given by creation, so a following entry that gives none, such as a bot's
    // comment or a blank paragraph, really ends in no reason instead of Assigned. Cases without it
    // either expect that assignment, replace it with a newer reason, or have another assignee.
    return {
        {"created assigned to the user", Shape{2, 1, 1, {}}, Kind::Assigned, 2, "Person 2 assigned it to you"},
        {"the user wrote since", Shape{2, 1, 1, {entry(3, 1, "null")}}, std::nullopt},
        {"the user created it", Shape{1, 1, 1, {}}, std::nullopt},
        {"created for someone else", Shape{2, 3, 1, {}}, std::nullopt},
        {"reassigned to the user", Shape{2, 1, 1, {entry(2, 3, "null", "[" + to_ann + "]")}}, Kind::Assigned, 3},
        {"assigned away since", Shape{2, 2, 1, {entry(2, 3, "null", "[" + to_ann + "]")}}, std::nullopt},
        {"a bot assigns it", Shape{2, 1, 1, {entry(2, kBot, "\"done\"", "[" + to_ann + "]")}}, Kind::Assigned, kBot},
        {"a bot comments", Shape{3, 1, 1, {entry(2, 1, "null"), entry(3, kBot, "\"<p>build ok</p>\"")}}, std::nullopt},
        {"mentioned on another's ticket", Shape{2, 3, 1, {entry(2, 2, "\"<p>@ann please look</p>\"")}}, Kind::Mentioned, 2, "Person 2 mentioned you"},
        {"a field change leaves the mention",
         Shape{2, 3, 1, {entry(2, 2, "\"@ann?\""), entry(3, 3, "null", "[" + change("due_date", "null", "\"2024-04-01\"") + "]")}},
         Kind::Mentioned, 2},
        {"a later comment replaces the mention",
         Shape{2, 1, 1, {entry(2, 2, "\"@ann?\""), entry(3, 3, "\"<p>news</p>\"")}}, Kind::Commented, 3, "Person 3 commented"},
        {"the author is addressed by nobody else", Shape{1, 2, 1, {entry(2, 2, "\"<p>fixed</p>\"")}}, Kind::Commented, 2},
        {"the author's ticket, someone else addressed", Shape{1, 2, 1, {entry(2, 2, "\"<p>@carl check</p>\"")}}, std::nullopt},
        {"the other address only quoted",
         Shape{1, 2, 1, {entry(2, 2, "\"<blockquote>@carl check</blockquote><p>done</p>\"")}}, Kind::Commented, 2},
        {"answered by the other one mentioned",
         Shape{2, 3, 1, {entry(2, 2, "\"@ann @carl which?\""), entry(3, 3, "\"mine\"")}}, std::nullopt},
        {"the mention's writer adds more",
         Shape{2, 3, 1, {entry(2, 2, "\"@ann @carl which?\""), entry(3, 2, "\"also\"")}}, Kind::Mentioned, 2},
        {"the other one mentioned adds a blank note",
         Shape{2, 3, 1, {entry(2, 2, "\"@ann @carl which?\""), entry(3, 3, "\"<p>&nbsp;</p>\"")}}, Kind::Mentioned, 2},
        {"needs reaction", Shape{2, 1, 1, {entry(2, 1, "null"), entry(3, 2, "null", "[" + change("easy_helpdesk_need_reaction", "\"0\"", "\"1\"") + "]")}},
         Kind::NeedsReaction, 2, "Needs your reaction"},
        {"reaction flag cleared later",
         Shape{2, 1, 1, {entry(2, 1, "null"), entry(3, 2, "null", "[" + change("easy_helpdesk_need_reaction", "\"0\"", "\"1\"") + "]"),
                                                   entry(4, 3, "null", "[" + change("easy_helpdesk_need_reaction", "\"1\"", "\"0\"") + "]")}},
         std::nullopt},
        {"resolved the user's ticket", Shape{1, 2, 3, {entry(2, 2, "null", "[" + change("status_id", "\"2\"", "\"3\"") + "]")}},
         Kind::Resolved, 2, "Person 2 resolved it, confirm or reopen"},
        {"resolved, then reopened", Shape{1, 2, 2, {entry(2, 2, "null", "[" + change("status_id", "\"2\"", "\"3\"") + "]")}},
         std::nullopt},
        {"entered the user's status", Shape{2, 2, 4, {entry(2, 2, "null", "[" + change("status_id", "\"2\"", "\"4\"") + "]")}},
         Kind::EnteredStatus, 2, "Entered Review"},
        {"entered a status missing from the table", Shape{2, 2, 5, {entry(2, 2, "null", "[" + change("status_id", "\"2\"", "\"+5\"") + "]")}},
         Kind::EnteredStatus, 2, "Entered a watched status"},
        {"entered, then moved on", Shape{2, 2, 2, {entry(2, 2, "null", "[" + change("status_id", "\"2\"", "\"4\"") + "]")}}, std::nullopt},
        {"mentioned while assigned to another", Shape{2, 2, 1, {entry(2, 3, "\"thanks @Ann.\"")}}, Kind::Mentioned, 3},
        {"the user reacted to the comment", Shape{2, 1, 1, {entry(2, 1, "null"), entry(3, 2, "\"see\"", "[]", "[1]")}}, std::nullopt},
        {"the user reacted to a later entry",
         Shape{2, 3, 1, {entry(2, 2, "\"@ann\""), entry(3, 3, "null", "[]", "[4,1]")}}, std::nullopt},
        {"the user answered after the mention", Shape{2, 3, 1, {entry(2, 2, "\"@ann\""), entry(3, 1, "\"ok\"")}}, std::nullopt},
        {"the user wrote before the mention", Shape{2, 3, 1, {entry(2, 1, "\"hm\""), entry(3, 2, "\"@ann\"")}}, Kind::Mentioned, 2},
        {"a mention written as a reference", Shape{2, 3, 1, {entry(2, 2, "\"&#64;ann look\"")}}, Kind::Mentioned, 2},
        {"a mention opening a paragraph", Shape{2, 3, 1, {entry(2, 2, "\"<p>thanks</p><p>@ann please</p>\"")}}, Kind::Mentioned, 2},
        {"a script is no note", Shape{2, 1, 1, {entry(2, 1, "null"), entry(3, 2, "\"<script>@ann</script>\"")}}, std::nullopt},
        {"a blank paragraph is no note", Shape{2, 1, 1, {entry(2, 1, "null"), entry(3, 2, "\"<p> </p>\"")}}, std::nullopt},
        {"entries out of file order",
         Shape{2, 1, 1, {entry(5, 3, "\"<p>last</p>\""), entry(2, 1, "null"), entry(4, 2, "\"@ann\"")}}, Kind::Commented, 3},
        {"an older reason below the user's entry is dropped",
         Shape{2, 3, 1, {entry(2, 2, "\"@ann\""), entry(3, 1, "null"), entry(4, 3, "null", "[" + change("due_date", "null", "\"2024-04-01\"") + "]")}},
         std::nullopt},
    };
}

// Each case is judged twice, against the expected values written by hand and against the plain
// walk, so a mistake shared by both walks would still show.
TEST(NeedsYou, EachKindAndWhatCancelsIt) {
    Tickets tickets;
    const model::Lookups tables = lookups();
    for (const Case& c : cases()) {
        const model::Issue& ticket = tickets.make(c.shape);
        const auto reason = classify::needs_you(ticket, kUser, kRoles, tables);
        // Must be an ASSERT: the lines below dereference both the reason and the expected kind,
        // which is valid only when the two agree on being present.
        ASSERT_EQ(reason.has_value(), c.kind.has_value()) << c.name;
        // Compares the whole optional, so the name, time and text are covered even where the case
        // leaves them unchecked.
        EXPECT_EQ(reason, classify_reference::needs_you(ticket, kUser, kRoles, tables)) << c.name;
        if (!reason) continue;
        EXPECT_EQ(reason->kind, *c.kind) << c.name;
        EXPECT_EQ(reason->who_id, c.who) << c.name;
        // Tests the first character, which is the terminating zero when the case gives no text.
        if (*c.text) {
            EXPECT_EQ(reason->text, c.text) << c.name;
        }
    }
}

// With no entry behind the reason, the author's name and the ticket's created_on are reported;
// with one, the time is that of the entry, not of the ticket.
TEST(NeedsYou, TheReasonCarriesWhoAndWhen) {
    Tickets tickets;
    const auto created = classify::needs_you(tickets.make(Shape{2, 1, 1, {}}), kUser, kRoles, lookups());
    ASSERT_TRUE(created);
    EXPECT_EQ(created->who, "Person 2");
    EXPECT_EQ(created->at, "2024-03-01T09:00:00Z");
    // The id 12 puts the entry on 12 March, well apart from the creation on 1 March, so the two
    // times can't be confused.
    const auto mentioned = classify::needs_you(tickets.make(Shape{2, 3, 1, {entry(12, 2, "\"@ann\"")}}), kUser, kRoles, lookups());
    ASSERT_TRUE(mentioned);
    EXPECT_EQ(mentioned->at, "2024-03-12T10:00:00Z");
}

// The same ticket gives no reason in cases(), where "@carl" is found through the login table. With
// the table empty the note can't be recognised as addressed to carl, so the author gets it as a
// comment.
TEST(NeedsYou, WithoutALoginTableNobodyElseIsAddressed) {
    Tickets tickets;
    model::Lookups tables = lookups();
    tables.logins.clear();
    const auto reason = classify::needs_you(
        tickets.make(Shape{1, 2, 1, {entry(2, 2, "\"<p>@carl check</p>\"")}}), kUser, kRoles, tables);
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->kind, Kind::Commented);
}

// Runs 800 tickets for four users, 3200 comparisons, to reach combinations the crafted cases don't
// have. The cache goes through a real file, so the tickets are read as Cache::load reads them.
TEST(NeedsYou, TheFastWalkAgreesOnAGeneratedCache) {
    bench_data::Shape shape;
    shape.tickets = 800;
    testing_files::TempDir dir;
    {
        std::FILE* file = std::fopen((dir / "cache.json").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const std::string text = bench_data::generate_cache(shape);
        std::fwrite(text.data(), 1, text.size(), file);
        // Closed before the load below, since buffered text may not have reached the file until
        // then.
        std::fclose(file);
    }
    model::Cache cache = model::Cache::load(dir / "cache.json");
    // Guards the loop: with a cache that came out empty or short, the comparisons would pass
    // without testing much.
    ASSERT_EQ(cache.issues.size(), shape.tickets);
    // The login table and the resolved status are set by hand after loading; the mention and
    // Resolved branches depend on them.
    cache.lookups.logins = bench_data::logins();
    cache.lookups.resolved_status_id = 5;
    const std::vector<model::RoleRule> roles{{1, 4}, {2, 6}, {3, 2}};
    std::size_t reasons = 0;
    for (std::uint64_t user = 1; user <= 4; ++user) {
        // at() throws for an id missing from either table, so users 1 to 4 must have both a login
        // and a name.
        const model::Me me{user, cache.lookups.logins.at(user), cache.lookups.users.at(user)};
        for (const auto& [id, ticket] : cache.issues) {
            const auto fast = classify::needs_you(ticket, me, roles, cache.lookups);
            // Stops at the first disagreement and names the ticket and the user, which is enough
            // to repeat that single comparison.
            ASSERT_EQ(fast, classify_reference::needs_you(ticket, me, roles, cache.lookups)) << "ticket " << id << " user " << user;
            reasons += fast.has_value();
        }
    }
    // Two walks that both found nothing would agree as well, so a fair number of real reasons is
    // required.
    EXPECT_GT(reasons, 50u);
}

// Both the person and the status are passed for each kind, though a kind uses at most one of them:
// EnteredStatus names only the status, and NeedsReaction neither.
TEST(ReasonText, BothLanguages) {
    struct Row {
        Kind kind;
        const char* english;
        const char* polish;
    };
    const Row rows[] = {
        {Kind::Assigned, "Ewa assigned it to you", "Przypisanie do Ciebie: Ewa"},
        {Kind::Mentioned, "Ewa mentioned you", "Wzmianka o Tobie: Ewa"},
        {Kind::Commented, "Ewa commented", "Komentarz: Ewa"},
        {Kind::Resolved, "Ewa resolved it, confirm or reopen", "Rozwiązanie: Ewa, potwierdź lub otwórz ponownie"},
        {Kind::NeedsReaction, "Needs your reaction", "Czeka na Twoją reakcję"},
        {Kind::EnteredStatus, "Entered QA", "Nowy status: QA"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(classify::reason_text(row.kind, "Ewa", "QA", lang::Lang::En), row.english);
        EXPECT_EQ(classify::reason_text(row.kind, "Ewa", "QA", lang::Lang::Pl), row.polish);
    }
}

// A status is in progress when it is not closed, not the initial one and, unless the tracker has
// an initial status of its own, not the resolved one.
TEST(InProgress, OpenAndPastTheStartButNotResolved) {
    Tickets tickets;
    struct Row {
        std::uint64_t status;
        bool tracker_entry;
        bool in_progress;
    };
    const Row rows[] = {
        {2, false, true},
        {7, false, false},  // closed
        {1, false, false},  // the server's initial status
        {3, false, false},  // resolved
        {6, true, false},   // the tracker's initial status
        {1, true, true},    // the tracker's entry replaces the server's initial status
        {3, true, true},    // and the resolved status is not looked at then
    };
    for (const Row& row : rows) {
        // Fresh tables for each row, so a tracker entry set for one row doesn't carry over to the
        // next.
        model::Lookups tables = lookups();
        tables.closed_status_ids = std::set<std::uint64_t>{7};
        tables.initial_status_id = 1;
        // Key 1 is the tracker that Tickets::make writes, and 6 its initial status. Status 1 is
        // therefore no longer the initial one in these rows and counts as in progress.
        if (row.tracker_entry) tables.tracker_initial = std::map<std::uint64_t, std::uint64_t>{{1, 6}};
        EXPECT_EQ(classify::in_progress(tickets.make(Shape{2, std::nullopt, row.status, {}}), tables), row.in_progress) << row.status;
    }
    // Status 2 is in progress in the first row, but here the closed statuses are unknown and the
    // answer is no.
    model::Lookups without_closed = lookups();
    EXPECT_FALSE(classify::in_progress(tickets.make(Shape{2, std::nullopt, 2, {}}), without_closed));
}

// The assignee at creation isn't stored on the ticket; it is the old value of the earliest
// assignment change, or the present assignee when there was no change.
TEST(InitialAssignee, TheFirstChangeInIdOrderElseTheAssignee) {
    Tickets tickets;
    const auto initial = [&](const Shape& shape) {
        const model::Issue& ticket = tickets.make(shape);
        return classify::initial_assignee(ticket, classify::by_id(ticket));
    };
    EXPECT_EQ(initial(Shape{2, 4, 1, {}}), 4u);
    EXPECT_EQ(initial({}), std::nullopt);
    // Entry 9 stands first in the file but entry 3 has the lower id, so the answer is its old
    // value, "+5" read as 5, and not the 6 of entry 9 or the present assignee 4.
    EXPECT_EQ(initial(Shape{2, 4, 1, {entry(9, 2, "null", "[" + change("assigned_to_id", "\"6\"", "\"4\"") + "]"),
                                                   entry(3, 2, "null", "[" + change("assigned_to_id", "\"+5\"", "\"6\"") + "]")}}),
              5u);
    // A null old value means the ticket was created unassigned; the result must be empty and not
    // fall back to the present assignee 4.
    EXPECT_EQ(initial(Shape{2, 4, 1, {entry(3, 2, "null", "[" + change("assigned_to_id", "null", "\"4\"") + "]")}}), std::nullopt);
}

// The value must be a whole unsigned 64-bit number: a leading plus is accepted, while a minus, a
// trailing letter or 18446744073709551616, one above the maximum, gives nothing. A null in the
// first matching detail is final even if a second one holds 4, but a detail whose property is "cf"
// is skipped despite its name.
TEST(NewId, OnlyTheFirstDetailOfTheName) {
    Tickets tickets;
    struct Row {
        std::string details;
        std::optional<std::uint64_t> id;
    };
    const Row rows[] = {
        {"[" + change("status_id", "null", "\"4\"") + "]", 4},
        {"[" + change("status_id", "null", "\"+4\"") + "]", 4},
        {"[" + change("status_id", "null", "\"18446744073709551615\"") + "]", 18446744073709551615ull},
        {"[" + change("status_id", "null", "\"18446744073709551616\"") + "]", std::nullopt},
        {"[" + change("status_id", "null", "\"4a\"") + "]", std::nullopt},
        {"[" + change("status_id", "null", "\"-4\"") + "]", std::nullopt},
        {"[" + change("status_id", "null", "null") + "," + change("status_id", "null", "\"4\"") + "]", std::nullopt},
        {R"([{"property":"cf","name":"status_id","new_value":"3"},)" + change("status_id", "null", "\"4\"") + "]", 4},
    };
    for (const Row& row : rows) {
        const model::Issue& ticket = tickets.make(Shape{2, std::nullopt, 1, {entry(2, 2, "null", row.details)}});
        EXPECT_EQ(classify::new_id(ticket.journals.begin()->details, "status_id"), row.id) << row.details;
    }
}

}  // namespace
