// The Notes screen's rows: both files in one order (newest change first, free notes before ticket
// notes of the same moment, then ids and keys), what the cache says of each ticket, and the group
// each row falls in.
#include "team/note_views.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cache_text.h"

namespace team_note_views_test {

using notes::Group;
using notes::NoteView;

// Tickets 203, 204 and 205 have a teammate, someone outside the team and nobody as assignee.
// Ticket 999, used by the tests below, is left out on purpose to stand for a note on an uncached
// ticket.
model::Cache cache() {
    support::TicketText teammate(203);
    teammate.subject = "Fix export filter";
    teammate.status_name = "New";
    teammate.assignee = 7;
    teammate.assignee_name = "Anna Nowak";
    support::TicketText outsider(204);
    outsider.assignee = 30;
    outsider.assignee_name = "Marek Wolny";
    // Only the id is set, so the rest comes from the helper's defaults; the test of the cached
    // fields relies on them for "In progress" and for the absent assignee.
    support::TicketText nobody(205);
    return support::cache_from(R"({"fetchedAt":"2026-03-04T08:00:00Z","issues":{"203":)" + teammate.json() + R"(,"204":)" +
                               outsider.json() + R"(,"205":)" + nobody.json() + "}}");
}

// Id 7 matches the assignee of ticket 203. Id 8 is assigned to none of the cached tickets, so 203
// is the one row that can fall in the teammate group.
team::TeamSettings team_of_two() {
    team::TeamSettings team;
    team::Teammate anna;
    anna.id = 7;
    anna.name = "Anna Nowak";
    team::Teammate piotr;
    piotr.id = 8;
    piotr.name = "Piotr Zielinski";
    team.people = {anna, piotr};
    return team;
}

// One line per row: the ticket id or the key, then the group.
std::string order(const std::vector<NoteView>& rows) {
    std::string out;
    for (const NoteView& row : rows) {
        // A row holds either a ticket id or a key. The key is read without a check once the ticket
        // is absent, so a row with neither would be undefined behaviour here.
        out += row.ticket ? std::to_string(*row.ticket) : std::string(*row.key);
        // The space after each group also follows the last row, which is why the expected strings
        // end in one.
        out += notes::group_of(row) == Group::Free ? ":free " : notes::group_of(row) == Group::Teammate ? ":team " : ":other ";
    }
    return out;
}

// The expected order traced: 204 changed on 5 March and leads. Four rows share 3 March 10:00, so
// the free notes n1 and n2 come first by key, then 203 and 205 by id. On 1 March n0 goes before
// 999 for the same reason.
TEST(NoteViews, NewestFirstThenFreeNotesThenIdsAndKeys) {
    const model::Cache cached = cache();
    const notes::Notes ticket_notes = {
        {205, {"c", "2026-03-03T10:00:00+01:00"}},
        {203, {"a", "2026-03-03T10:00:00+01:00"}},
        {204, {"b", "2026-03-05T10:00:00+01:00"}},
        {999, {"d", "2026-03-01T10:00:00+01:00"}},
    };
    // The second field is the creation time, "c" in all three, so only the third, the time of
    // change, can decide the order.
    const notes::FreeNotes free = {
        {"n2", {"f", "c", "2026-03-03T10:00:00+01:00"}},
        {"n1", {"e", "c", "2026-03-03T10:00:00+01:00"}},
        {"n0", {"g", "c", "2026-03-01T10:00:00+01:00"}},
    };
    EXPECT_EQ(order(notes::views(ticket_notes, free, cached, team_of_two())),
              "204:other n1:free n2:free 203:team 205:other n0:free 999:other ");
    EXPECT_EQ(order(notes::views({}, {}, cached, team_of_two())), "");
    // Without team.json nobody is a teammate.
    EXPECT_EQ(order(notes::views(ticket_notes, {}, cached, team::TeamSettings{})), "204:other 203:other 205:other 999:other ");
}

TEST(NoteViews, TakesTheTicketFromTheCache) {
    const model::Cache cached = cache();
    // All four notes carry the same "t", so the order falls back to the ticket id and rows 0 to 3
    // are 203, 204, 205 and 999.
    const notes::Notes ticket_notes = {{203, {"a", "t"}}, {204, {"b", "t"}}, {205, {"c", "t"}}, {999, {"d", "t"}}};
    const std::vector<NoteView> rows = notes::views(ticket_notes, {}, cached, team_of_two());
    // The rows are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].teammate, 7u);
    EXPECT_EQ(rows[0].subject, "Fix export filter");
    EXPECT_EQ(rows[0].status, "New");
    EXPECT_EQ(rows[0].assignee, "Anna Nowak");
    EXPECT_EQ(rows[0].text, "a");
    // Ticket 204 has an assignee outside the team: teammate stays empty while the name is still
    // taken from the cache.
    EXPECT_EQ(rows[1].teammate, std::nullopt);
    EXPECT_EQ(rows[1].assignee, "Marek Wolny");
    EXPECT_EQ(rows[2].assignee, std::nullopt);
    EXPECT_EQ(rows[2].status, "In progress");
    // A note on an uncached ticket keeps its row but has no subject or status; the key stays empty
    // too, since that belongs to free notes.
    EXPECT_EQ(rows[3].subject, std::nullopt);
    EXPECT_EQ(rows[3].status, std::nullopt);
    EXPECT_EQ(rows[3].key, std::nullopt);
}

}  // namespace
