// The reassignment ping-pong read from a ticket's history: returns counted once per entry, repeats
// and clearings that are no step, the walk by entry id, and the people the users table names.
#include "team/bounce.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/tickets.h"

namespace team_bounce_test {

using support::kept;
using support::kept_optional;

// One changed field: property, name, old value, new value.
struct Change {
    std::string name;
    // An empty "from" means the field had no value before the change, and an empty "to" means the
    // change cleared it.
    std::optional<std::string> from;
    std::optional<std::string> to;
    // Declared last and with a default, so a row can leave it out and still be an attribute
    // change. The row about another property passes "cf" as a fourth value to get past the
    // default.
    std::string property = "attr";
};

// One history entry: its id and its changes.
struct Entry {
    // Rows give ids that need not follow the order of the list, since the walk goes by id and not
    // by position.
    std::uint64_t id = 0;
    std::vector<Change> changes;
};

// Builds a ticket whose current assignee is set apart from its history, so a row can have the two
// disagree.
model::Issue ticket_with(const std::vector<Entry>& entries, std::optional<std::uint64_t> assignee, std::uint64_t status = 1) {
    model::Issue issue = support::ticket(9, 1, status, "2025-01-01T00:00:00Z");
    // "someone" is in no expected result: the names must come from the users table by id, not from
    // the ticket's own copy.
    if (assignee) issue.assigned_to = model::Named{*assignee, "someone"};
    for (const Entry& entry : entries) {
        model::Journal journal;
        journal.id = entry.id;
        // Every entry gets the same time, so the time can't put entries in order and only the id
        // is left to do it.
        journal.created_on = kept("2025-01-02T00:00:00Z");
        for (const Change& change : entry.changes) {
            journal.details = support::appended(
                journal.details, model::Detail{kept(change.property), kept(change.name), kept_optional(change.from), kept_optional(change.to)});
        }
        // Entries go in as the row lists them, with no sorting here. The row with 30, 10, 20
        // depends on that.
        issue.journals = support::appended(issue.journals, journal);
    }
    return issue;
}

// Both helpers leave the property at its default, "attr", the one under which these field names
// count as a step.
Change to_person(std::optional<std::string> from, std::optional<std::string> to) { return {"assigned_to_id", from, to}; }
Change to_status(std::optional<std::string> from, std::optional<std::string> to) { return {"status_id", from, to}; }

// A return is a step to a value the field held before, the "from" of the first step included.
// Going 1, 2, 1, 2 makes two returns, the third and fourth values. One return gives no result and
// two give a Bounce. When one entry returns both person and status it adds one, so three such
// entries give 2 and not 4.
TEST(Bounce, ReadFromTheHistory) {
    model::Lookups lookups;
    // User 77 is not in this table, so a step to 77 still counts towards the returns but adds no
    // name.
    lookups.users = {{1, "Anna"}, {2, "Bartek"}, {3, "Celina"}};
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        // The current assignee supplies the name when only the status changed, as with Celina.
        // Once the history has person changes, it is not added: the row with "x" and "77" is
        // assigned to Anna and still expects nobody.
        std::optional<std::uint64_t> assignee;
        std::optional<bounce::Bounce> expected;
    };
    // Values are compared as texts but looked up as numbers. In "+1", "2", "1", "2" only the last
    // is a return, so there is no result. In "+1", "2", "+1", "2", "1" there are two returns, and
    // both "+1" and "1" name Anna, who is listed once. 18446744073709551616 is 2 to the 64th, one
    // past the largest id, so its returns count but name nobody.
    const Case cases[] = {
        {"no history, assigned", {}, 1, std::nullopt},
        {"A to B and back: one return", {{1, {to_person("1", "2")}}, {2, {to_person("2", "1")}}}, 1, std::nullopt},
        {"A, B, A, B: two returns, people in first-held order",
         {{1, {to_person("1", "2")}}, {2, {to_person("2", "1")}}, {3, {to_person("1", "2")}}}, 2, bounce::Bounce{2, {"Anna", "Bartek"}}},
        {"status back and forth, assignee never changed",
         {{1, {to_status("1", "2")}}, {2, {to_status("2", "1")}}, {3, {to_status("1", "2")}}}, 3, bounce::Bounce{2, {"Celina"}}},
        {"status back and forth, unassigned",
         {{1, {to_status("1", "2")}}, {2, {to_status("2", "1")}}, {3, {to_status("1", "2")}}}, std::nullopt, bounce::Bounce{2, {}}},
        {"one entry returning both counts once",
         {{1, {to_person("1", "2"), to_status("1", "2")}}, {2, {to_person("2", "1"), to_status("2", "1")}},
          {3, {to_person("1", "2"), to_status("1", "2")}}},
         1, bounce::Bounce{2, {"Anna", "Bartek"}}},
        {"a repeated value is no step",
         {{1, {to_person("1", "2")}}, {2, {to_person("2", "2")}}, {3, {to_person("2", "1")}}, {4, {to_person("1", "1")}}}, 1,
         std::nullopt},
        {"clearing is no step: A, cleared, A again",
         {{1, {to_person("1", std::nullopt)}}, {2, {to_person(std::nullopt, "1")}}, {3, {to_person("1", "2")}}, {4, {to_person("2", "1")}}},
         1, std::nullopt},
        {"first unassigned: giving it to A is no return",
         {{1, {to_person(std::nullopt, "1")}}, {2, {to_person("1", "2")}}, {3, {to_person("2", "1")}}}, 1, std::nullopt},
        {"entries walked by id: 30, 10, 20 as 10, 20, 30",
         {{30, {to_person("1", "2")}}, {10, {to_person("1", "2")}}, {20, {to_person("2", "1")}}}, 2, bounce::Bounce{2, {"Anna", "Bartek"}}},
        {"another property named status_id is ignored",
         {{1, {{"status_id", "1", "2", "cf"}}}, {2, {{"status_id", "2", "1", "cf"}}}, {3, {{"status_id", "1", "2", "cf"}}}}, 1, std::nullopt},
        {"ids that are no numbers or unknown users leave people empty",
         {{1, {to_person("x", "77")}}, {2, {to_person("77", "x")}}, {3, {to_person("x", "77")}}}, 1, bounce::Bounce{2, {}}},
        {"a leading plus reads as the id, a name is listed once",
         {{1, {to_person("+1", "2")}}, {2, {to_person("2", "+1")}}, {3, {to_person("+1", "2")}}, {4, {to_person("2", "1")}}}, 1,
         bounce::Bounce{2, {"Anna", "Bartek"}}},
        {"values compare as texts: +1 is not 1",
         {{1, {to_person("+1", "2")}}, {2, {to_person("2", "1")}}, {3, {to_person("1", "2")}}}, 1, std::nullopt},
        {"a number past 64 bits is nobody",
         {{1, {to_person("18446744073709551616", "2")}}, {2, {to_person("2", "18446744073709551616")}}, {3, {to_person("18446744073709551616", "2")}}},
         1, bounce::Bounce{2, {"Bartek"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(bounce::bounce(ticket_with(c.entries, c.assignee), lookups), c.expected) << c.what;
}

}  // namespace
