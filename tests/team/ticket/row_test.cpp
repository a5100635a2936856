// A ticket row read back from Velmora's saved weeks: required keys, optional keys that only
// default when absent, the array form, and the writer's key set.
#include "team/ticket/row.h"

#include <gtest/gtest.h>

#include <string>

#include "core/json/writer.h"
#include "support/object_text.h"
#include "support/tickets.h"

namespace team_ticket_row_test {

// Values are raw JSON, so texts carry their own quotes inside the literal.
support::Keys row_keys() {
    return {
        {"id", "42"}, {"subject", R"("Login")"}, {"project", R"("Portal")"}, {"projectId", "1"},
        {"tracker", R"("Bug")"}, {"status", R"("New")"}, {"priority", R"("Normal")"}, {"author", R"("Ewa")"},
        {"updatedOn", R"("2025-03-10T09:00:00Z")"}, {"url", R"("https://x/issues/42")"},
    };
}

// The extra text has to end with a comma, as the cases below write it, because other keys follow.
// The second argument names a required key to leave out.
std::string row(std::string_view extra = "", std::string_view drop = "") { return support::object_text(row_keys(), extra, drop); }

TEST(TicketRow, ReaderRefusesWhatTheRowCannotHold) {
    struct Case {
        const char* what;
        std::string text;
        bool readable;
    };
    // Null and absent are different things here. The optional keys take both, but doneForAssignee
    // and a comment's mine may only be left out, never null. The array form has no names, so its
    // first fourteen places must be there, up to bounce, even where the value is null. A bounce
    // count of 4294967296 is one more than 32 bits hold.
    const Case cases[] = {
        {"the ten required keys", row(), true},
        {"no url", row("", "url"), false},
        {"no id", row("", "id"), false},
        {"id twice", row(R"("id":43,)"), false},
        {"nulls for the optional keys", row(R"("assignee":null,"dueDate":null,"comment":null,"bounce":null,"sprint":null,"storyPoints":null,"parentId":null,"estimatedHours":null,)"), true},
        {"doneForAssignee null", row(R"("doneForAssignee":null,)"), false},
        {"a comment with its required keys only", row(R"("comment":{"author":"A","at":"t","html":"<p>x</p>"},)"), true},
        {"a comment without html", row(R"("comment":{"author":"A","at":"t"},)"), false},
        {"a comment whose mine is null", row(R"("comment":{"author":"A","at":"t","html":"h","mine":null},)"), false},
        {"a bounce", row(R"("bounce":{"count":2,"people":["A","B"]},)"), true},
        {"a bounce as an array", row(R"("bounce":[2,[]],)"), true},
        {"a bounce without people", row(R"("bounce":{"count":2},)"), false},
        {"a bounce count above 32 bits", row(R"("bounce":{"count":4294967296,"people":[]},)"), false},
        {"the array form with fourteen values",
         R"([42,"Login","Portal",1,"Bug","New","Normal",null,"Ewa","t",null,"u",null,null])", true},
        {"the array form with thirteen values", R"([42,"Login","Portal",1,"Bug","New","Normal",null,"Ewa","t",null,"u",null])", false},
    };
    for (const Case& c : cases) EXPECT_EQ(json::read<ticket::Row>(c.text).ok(), c.readable) << c.what;

    const auto comment = json::read<ticket::Comment>(R"({"author":"A","at":"t","html":"h"})");
    ASSERT_TRUE(comment);
    // The id is optional in a saved comment and reads as 0 when it is absent, so 0 cannot be taken
    // for a real entry's id.
    EXPECT_EQ(comment->id, 0u);
    EXPECT_FALSE(comment->edited || comment->mine || comment->markdown);
}

TEST(TicketRow, WriterAlwaysWritesTheNullableKeysAndOmitsTheRest) {
    const auto read = json::read<ticket::Row>(row());
    ASSERT_TRUE(read);
    // Assignee, dueDate, comment and bounce are written as null when empty, while sprint,
    // storyPoints, parentId and estimatedHours disappear. The whole text is compared, so a new key
    // or another order fails here.
    EXPECT_EQ(json::dump(json::encode(*read)),
              R"({"id":42,"subject":"Login","project":"Portal","projectId":1,"tracker":"Bug","status":"New",)"
              R"("priority":"Normal","assignee":null,"author":"Ewa","updatedOn":"2025-03-10T09:00:00Z",)"
              R"("dueDate":null,"url":"https://x/issues/42","comment":null,"bounce":null,"doneForAssignee":false})");
    // Setting two of the omitted keys and reading the result back checks that the writer and the
    // reader agree on their names and forms.
    ticket::Row full = *read;
    full.sprint = ticket::SprintName{3, "S3"};
    full.story_points = 5;
    const auto again = json::read<ticket::Row>(json::dump(json::encode(full)));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, full);
}

}  // namespace

namespace team_ticket_row_test {

using support::kept;

// All entries share one creation time, so nothing but the id and the place in the list can decide
// which comes last.
model::Issue noted(std::vector<std::pair<std::uint64_t, std::string>> notes) {
    model::Issue issue = support::ticket(42, 1, 3, "2025-03-10T08:00:00Z");
    issue.subject = "Login";
    issue.author = {5, "Ewa"};
    for (const auto& [id, note] : notes) {
        model::Journal entry;
        entry.id = id;
        entry.user = {5, "Ewa"};
        entry.created_on = kept("2025-03-10T09:00:00Z");
        entry.notes = kept(note);
        // appended() returns the longer list, which has to be assigned back or the entry is lost.
        issue.journals = support::appended(issue.journals, entry);
    }
    return issue;
}

TEST(TicketRow, TheLastCommentIsTheNotedEntryOfTheGreatestId) {
    const model::Lookups lookups;
    struct Case {
        const char* what;
        std::vector<std::pair<std::uint64_t, std::string>> notes;
        std::optional<std::string> html;  // of the row's comment
    };
    // With ids 7, 12, 9 the greatest wins and not the last listed; the place in the list matters
    // only between equal ids. A note of spaces, a non-breaking space or a lone line break counts
    // as blank and is skipped, so 7 is shown although 12 is greater. In the last case the relative
    // link is resolved below /sub and the click handler is removed.
    const Case cases[] = {
        {"no journals", {}, std::nullopt},
        {"only blank notes", {{1, ""}, {2, "  \n"}, {3, "<p>&nbsp;</p>"}, {4, "<p><br></p>"}}, std::nullopt},
        {"ids 7, 12, 9", {{7, "<p>seven</p>"}, {12, "<p>twelve</p>"}, {9, "<p>nine</p>"}}, "<p>twelve</p>"},
        {"a blank note above a noted one", {{7, "<p>seven</p>"}, {12, "<p> </p>"}}, "<p>seven</p>"},
        {"equal ids: the later listed", {{7, "<p>first</p>"}, {7, "<p>second</p>"}}, "<p>second</p>"},
        {"cleaned against the base", {{1, R"(<a href="issues/3" onclick="x">r</a>)"}},
         R"(<a href="https://x.test/sub/issues/3" rel="noopener noreferrer">r</a>)"},
    };
    for (const Case& c : cases) {
        const ticket::Row row = ticket::row(noted(c.notes), lookups, "https://x.test/sub");
        EXPECT_EQ(row.comment ? std::optional<std::string>(row.comment->html) : std::nullopt, c.html) << c.what;
        if (row.comment) {
            // The row is built without knowing who the user is, so its comment can be nobody's own
            // and carries no Markdown to edit.
            EXPECT_FALSE(row.comment->mine || row.comment->markdown) << c.what;
        }
    }
}

TEST(TicketRow, BuiltFromTheTicketsOwnNames) {
    model::Lookups lookups;
    // Status 3 is the one closed status. It alone decides doneForAssignee below: true for the
    // first ticket, though it has no assignee, and false for the second, which has one but is in
    // status 1.
    lookups.closed_status_ids = std::set<model::Id>{3};
    model::Issue redmine = noted({});
    redmine.status = {3, "Closed"};
    // A tracker or priority the ticket lacks becomes an empty text, while a missing assignee
    // becomes null.
    EXPECT_EQ(json::dump(json::encode(ticket::row(redmine, lookups, "https://x.test/"))),
              R"({"id":42,"subject":"Login","project":"Project","projectId":1,"tracker":"","status":"Closed","priority":"",)"
              R"("assignee":null,"author":"Ewa","updatedOn":"2025-03-10T08:00:00Z","dueDate":null,)"
              R"("url":"https://x.test//issues/42","comment":null,"bounce":null,"doneForAssignee":true})");

    model::Issue easy = noted({});
    easy.status = {1, "New"};
    easy.assigned_to = model::Named{6, "Jan"};
    easy.due_date = "2025-04-01";
    easy.easy_sprint = model::Sprint{8, "Sprint 8", "2025-04-04"};
    easy.easy_story_points = 3;
    // The parent's name is empty on purpose, since the row keeps nothing of it but the id.
    easy.parent = model::Named{40, ""};
    easy.estimated_hours = 2.5;
    const ticket::Row row = ticket::row(easy, lookups, "https://x.test");
    EXPECT_EQ(row.assignee, "Jan");
    EXPECT_EQ(row.due_date, "2025-04-01");
    // The row keeps the sprint's id and name and drops its end date.
    EXPECT_EQ(row.sprint, (ticket::SprintName{8, "Sprint 8"}));
    EXPECT_EQ(row.story_points, 3.0);
    EXPECT_EQ(row.parent_id, 40u);
    EXPECT_EQ(row.estimated_hours, 2.5);
    EXPECT_FALSE(row.done_for_assignee);
}

}  // namespace
