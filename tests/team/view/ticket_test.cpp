// A ticket row read back from Velmora's saved weeks: required keys, optional keys that only
// default when absent, the array form, and the writer's key set.
#include "team/view/ticket.h"

#include <gtest/gtest.h>

#include <string>

#include "core/json/writer.h"
#include "support/object_text.h"

namespace {

// Supplies the ten keys a ticket row can't be read without, as raw JSON values. The reader test
// adds or drops one part at a time, and the writer test starts from the unchanged row, so its
// expected text repeats these values.
support::Keys row_keys() {
    return {
        {"id", "42"}, {"subject", R"("Login")"}, {"project", R"("Portal")"}, {"projectId", "1"},
        {"tracker", R"("Bug")"}, {"status", R"("New")"}, {"priority", R"("Normal")"}, {"author", R"("Ewa")"},
        {"updatedOn", R"("2025-03-10T09:00:00Z")"}, {"url", R"("https://x/issues/42")"},
    };
}

std::string row(std::string_view extra = "", std::string_view drop = "") { return support::object_text(row_keys(), extra, drop); }

TEST(TicketRow, ReaderRefusesWhatTheRowCannotHold) {
    struct Case {
        const char* what;
        std::string text;
        bool readable;
    };
    // The array form needs its first fourteen values, through bounce, even where they are null;
    // doneForAssignee, next in the writer's order, may be left off. Thirteen values fail for want
    // of bounce, although the object form may omit that key. The refused count 4294967296 is 2^32,
    // the first value that no longer fits in 32 bits.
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
    for (const Case& c : cases) EXPECT_EQ(json::read<view::Ticket>(c.text).ok(), c.readable) << c.what;

    // An absent comment id reads as 0, so 0 can also mean that no id was given.
    const auto comment = json::read<view::Comment>(R"({"author":"A","at":"t","html":"h"})");
    ASSERT_TRUE(comment);
    EXPECT_EQ(comment->id, 0u);
    EXPECT_FALSE(comment->edited || comment->mine || comment->markdown);
}

TEST(TicketRow, WriterAlwaysWritesTheNullableKeysAndOmitsTheRest) {
    const auto read = json::read<view::Ticket>(row());
    ASSERT_TRUE(read);
    // Compares exact text, so key order and the lack of spaces count too. Unset sprint,
    // storyPoints, parentId and estimatedHours leave no key, whereas an unset assignee is written
    // as null and a false doneForAssignee is still written.
    EXPECT_EQ(json::dump(json::encode(*read)),
              R"({"id":42,"subject":"Login","project":"Portal","projectId":1,"tracker":"Bug","status":"New",)"
              R"("priority":"Normal","assignee":null,"author":"Ewa","updatedOn":"2025-03-10T09:00:00Z",)"
              R"("dueDate":null,"url":"https://x/issues/42","comment":null,"bounce":null,"doneForAssignee":false})");
    // Sets two of the keys the writer omits when empty, so the round trip shows that they are
    // written once they hold a value and read back equal.
    view::Ticket full = *read;
    full.sprint = view::SprintName{3, "S3"};
    full.story_points = 5;
    const auto again = json::read<view::Ticket>(json::dump(json::encode(full)));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, full);
}

}  // namespace
