// Stored proposals as the agent sees them at each privacy level, with the earlier values of a
// revision, and the agent's own wording kept across storage.
#include "team/mcp/mask_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mask/people_fixture.h"
#include "core/json/reader.h"
#include "core/json/writer.h"
#include "support/tickets.h"

namespace team_mcp_mask_records_test {

using mask::Level;
using people_fixture::People;

// Builds a proposal by decoding JSON, as a stored one would be. The action is spliced in as bare
// members without a leading comma, while the tail has to bring its own. The subject and the reason
// always name a person, so each test has names to mask outside the action too.
proposals::Proposal proposal(std::string_view action, std::uint64_t issue = 100, std::string_view tail = "") {
    const std::string text = R"({"id": 3, "createdAt": "2024-05-01T10:00:00Z", "source": "agent", "issueId": )" +
                             std::to_string(issue) + R"(, "subject": "Fix Anna Nowak's login", "why": "Jan Kowalski asked", )" +
                             std::string(action) + std::string(tail) + "}";
    auto read = json::decode<proposals::Proposal>(*json::parse(text));
    EXPECT_TRUE(read) << (read ? "" : read.error().message);
    return *read;
}

// Keeps the order of the members, so a comparison checks their order as well as their presence.
std::vector<std::string> keys(const json::Value& object) {
    std::vector<std::string> out;
    for (const auto& member : object.as_object()) out.push_back(member.key);
    return out;
}

// Id 12 is the user in the fixture, hence "Person-0" and "the user" below. The phone number in the
// note is there to show what happens to numbers at each level.
constexpr std::string_view kHandOff =
    R"("kind": "handOff", "assigneeId": 12, "assignee": "Ewa Zając", "statusId": 2, "status": "Doing", "note": "call 601 234 567")";

TEST(MaskProposal, HandOffAtTheThreeLevels) {
    const People people;
    // The assignee's id turns from a number into the string "Person-0", so that the real id isn't
    // shown. The phone gets the one-way form with "#", because this proposal carries no sealed
    // copy of the agent's wording.
    const json::Value masked = mcp::mask_proposal(people.make(), proposal(kHandOff), "https://x.test");
    EXPECT_EQ(json::dump(masked),
              R"({"id":3,"createdAt":"2024-05-01T10:00:00Z","source":"agent","issueId":100,"subject":"Fix Person-4's login",)"
              R"("why":"Person-1 asked","kind":"handOff","assigneeId":"Person-0","assignee":"the user","statusId":2,)"
              R"("status":"Doing","note":"call [phone #1]","url":"https://x.test/issues/100"})");

    // The full level leaves names and ids as they are, but the phone number is still replaced.
    const json::Value full = mcp::mask_proposal(people.make(Level::Full), proposal(kHandOff), "https://x.test");
    EXPECT_EQ(json::dump(full),
              R"({"id":3,"createdAt":"2024-05-01T10:00:00Z","source":"agent","issueId":100,"subject":"Fix Anna Nowak's login",)"
              R"("why":"Jan Kowalski asked","kind":"handOff","assigneeId":12,"assignee":"Ewa Zając","statusId":2,)"
              R"("status":"Doing","note":"call [phone #1]","url":"https://x.test/issues/100"})");

    // Each removal moves the last key into the removed one's place.
    const json::Value metadata = mcp::mask_proposal(people.make(Level::Metadata), proposal(kHandOff), "https://x.test");
    // At this level the free texts, why and note, are left out altogether. The url, last of the
    // thirteen keys, moves into the sixth place, where why was; the note is then last itself and
    // goes without moving anything. Removing the note first would end in the same order.
    EXPECT_EQ(keys(metadata), (std::vector<std::string>{"id", "createdAt", "source", "issueId", "subject", "url", "kind",
                                                        "assigneeId", "assignee", "statusId", "status"}));
}

TEST(MaskProposal, NewIssueWithoutTicketHasNoUrl) {
    const People people;
    const json::Value shown = mcp::mask_proposal(
        people.make(),
        proposal(R"("kind": "newIssue", "projectId": 1, "project": "P", "title": "Ask Anna Nowak", "description": "",)"
                 R"( "assigneeId": 13, "assignee": null, "parent": false)",
                 0),
        "https://x.test");
    // Issue 0 means the proposal has no ticket yet, so there is nothing to link to.
    EXPECT_EQ(shown.find("url"), nullptr);
    EXPECT_EQ(*shown.find("assigneeId"), json::Value("Person-3"));
    // A null name stays null even though the id beside it is masked; the two are handled
    // separately.
    EXPECT_TRUE(shown.find("assignee")->is_null());
    EXPECT_EQ(*shown.find("title"), json::Value("Ask Person-4"));
}

TEST(MaskProposal, RoadmapEditsAtMetadata) {
    const People people;
    // The value and the earlier value are the same for every field, so any difference in the
    // results below comes from the field's name alone.
    const auto edit = [&](std::string_view field) {
        return proposal(R"("kind": "roadmap", "rowId": "r1", "row": "Login for Anna Nowak", "change": {"kind": "edit", "field": ")" +
                        std::string(field) + R"(", "value": "new Anna Nowak", "was": "old"})");
    };
    const mask::Mask mask = people.make(Level::Metadata);
    // For this field both the new and the earlier value are replaced by the notice, while the keys
    // stay, so the agent still sees that an edit was proposed.
    const json::Value info = mcp::mask_proposal(mask, edit("info"), "https://x.test");
    EXPECT_EQ(json::dump(*info.find("change")),
              R"({"kind":"edit","field":"info","value":"Hidden by the user's privacy setting.","was":"Hidden by the user's privacy setting."})");
    // A title stays visible at this level with only the names in it masked; "old" holds none and
    // passes unchanged.
    const json::Value title = mcp::mask_proposal(mask, edit("title"), "https://x.test");
    EXPECT_EQ(json::dump(*title.find("change")), R"({"kind":"edit","field":"title","value":"new Person-4","was":"old"})");
    // Here each value is replaced as a whole: "new Anna Nowak" gives "someone", not "new Person-4"
    // as in a text. The row's own name is still masked as text.
    const json::Value pm = mcp::mask_proposal(people.make(), edit("pm"), "https://x.test");
    EXPECT_EQ(json::dump(*pm.find("change")), R"({"kind":"edit","field":"pm","value":"someone","was":"someone"})");
    EXPECT_EQ(*pm.find("row"), json::Value("Login for Person-4"));
}

TEST(MaskProposal, EarlierValues) {
    const People people;
    const mask::Mask mask = people.make();
    // Each earlier value is masked by the rule of its own field: the note as text, the assignee by
    // id. Id 10 and the name Jan Kowalski both lead to Person-1, so the agent can tell they are
    // the same person. A null stays null.
    const json::Value revised = mcp::mask_proposal(
        mask, proposal(kHandOff, 100, R"(, "revisedAt": "2024-05-02T10:00:00.000Z", "previous": {"note": "ask Jan Kowalski", "assigneeId": 10, "status": null})"),
        "https://x.test");
    EXPECT_EQ(json::dump(*revised.find("previous")), R"({"note":"ask Person-1","assigneeId":"Person-1","status":null})");
    // The url is added after the earlier values, which keeps it last.
    EXPECT_EQ(keys(revised).back(), "url");

    // An assignee id that is not a number spoils the earlier values as a whole: they are left out,
    // and the rest of the proposal is still shown.
    const json::Value unreadable = mcp::mask_proposal(
        mask, proposal(kHandOff, 100, R"(, "previous": {"assigneeId": "nobody"})"), "https://x.test");
    EXPECT_EQ(unreadable.find("previous"), nullptr);
}

TEST(MaskProposal, TheAgentsOwnWording) {
    const People people;
    const mask::Mask mask = people.make();
    // Has to run first: it puts both numbers into the vault, and only then does [phone 2] stand
    // for a value that unmasking can find.
    EXPECT_EQ(mask.text("call 601 234 567 or 601 234 568"), "call [phone 1] or [phone 2]");
    const std::string agent = "ring [phone 2] (Person-1)";
    auto real = mask.unmask_proposal(agent);
    ASSERT_TRUE(real);
    // The sealed copy keeps the agent's wording but holds the kind and the real value between unit
    // separators instead of the placeholder's number, which means something only in this vault.
    // Person-1 stays as written, and the number n passes through untouched.
    const json::Value copies = mcp::sealed(mask.vault, *json::parse(R"({"text": ")" + agent + R"(", "n": 1})"));
    EXPECT_EQ(json::dump(copies), "{\"text\":\"ring \\u001fphone\\u001f601 234 568\\u001f (Person-1)\",\"n\":1}");

    proposals::Proposal stored = proposal(R"("kind": "comment", "text": ")" + *real + "\"");
    stored.masked = copies;
    // The stored text holds the real number; the agent gets its own words back because the copy is
    // used in place of that text.
    EXPECT_EQ(*mcp::mask_proposal(mask, stored, "https://x.test").find("text"), json::Value(agent));

    // A fresh vault numbers afresh.
    const mask::Mask later = people.make();
    // Takes number 1 in the new vault, so the sealed value is next and becomes [phone 2]. That it
    // matches the agent's old placeholder is down to this order. The [phone 3] given afterwards
    // shows that the sealed value was entered into the vault.
    EXPECT_EQ(later.text("601 000 000"), "[phone 1]");
    EXPECT_EQ(*mcp::mask_proposal(later, stored, "https://x.test").find("text"), json::Value("ring [phone 2] (Person-1)"));
    EXPECT_EQ(later.text("601 000 001"), "[phone 3]");

    // Without a copy nothing tells the agent's placeholders from the numbers it typed: every
    // number is shown one-way, numbered within the proposal.
    stored.masked = json::Value::object();
    EXPECT_EQ(*mcp::mask_proposal(later, stored, "https://x.test").find("text"),
              json::Value("ring [phone #1] (Person-1)"));
}

// A number the agent typed never comes back under a hidden value's placeholder, and never enters
// the vault: a right guess and a wrong one read alike, and the numbers given later are the same
// either way.
TEST(MaskProposal, TypedNumbersTellNothingOfHiddenOnes) {
    const People people;
    const mask::Mask mask = people.make();
    EXPECT_EQ(mask.text("PESEL 44051401458, tel. 601 234 567"), "PESEL [pesel 1], tel. [phone 1]");
    // Taken after the hidden text has filled the vault, to be compared at the end: showing
    // proposals with typed numbers must not add to it.
    const std::size_t held = mask.vault.held().size();
    // Of each kind, one number equals a hidden value and one does not, and a real placeholder
    // follows. Unmasking turns that placeholder into the first phone number, so the stored text
    // holds the same number twice, once typed and once copied.
    const std::string agent = "Sprawdzone: PESEL 44051401458, PESEL 02070803628, tel. 601 234 567, tel. 602 345 678; "
                              "dzwonić na [phone 1]";
    auto real = mask.unmask_proposal(agent);
    ASSERT_TRUE(real);
    // Only the placeholder is sealed; the typed numbers stay plain in the copy, and that is what
    // tells the two apart later.
    const json::Value copies = mcp::sealed(mask.vault, *json::parse(R"({"text": ")" + agent + R"("})"));
    // Both kinds of proposal have to give the same result.
    for (const std::string_view kind : {R"("kind": "comment", "text": ")", R"("kind": "note", "text": ")"}) {
        proposals::Proposal stored = proposal(std::string(kind) + *real + "\"");
        // One-way numbers count separately for each kind of value, in order of appearance, while
        // the placeholder keeps its vault number.
        const std::string expected =
            "Sprawdzone: PESEL [pesel #1], PESEL [pesel #2], tel. [phone #1], tel. [phone #2]; dzwonić na [phone 1]";
        stored.masked = copies;
        EXPECT_EQ(*mcp::mask_proposal(mask, stored, "https://x.test").find("text"), json::Value(expected));
        stored.masked = json::Value::object();
        // Without the agent's wording the copied value can't be told from a typed one: it is given
        // a number of its own, equal to a typed one or not.
        EXPECT_EQ(*mcp::mask_proposal(mask, stored, "https://x.test").find("text"),
                  json::Value("Sprawdzone: PESEL [pesel #1], PESEL [pesel #2], tel. [phone #1], tel. [phone #2]; "
                              "dzwonić na [phone #3]"));
    }
    const proposals::Proposal why = proposal(R"("kind": "comment", "text": "x")", 100);
    proposals::Proposal guessed = why;
    // The reason is covered too: a typed number there also gets a one-way form, with no copy to
    // consult.
    guessed.why = "PESEL 02070803628";
    EXPECT_EQ(*mcp::mask_proposal(mask, guessed, "https://x.test").find("why"), json::Value("PESEL [pesel #1]"));
    EXPECT_EQ(mask.vault.held().size(), held);
}

}  // namespace

namespace team_mcp_mask_records_test {

// Ticket 100 of the fixture, by Anna Kowalska, given to the user, with an entry of Jan Kowalski's.
model::Issue ticket_row_issue(bool assigned) {
    model::Issue issue = support::ticket(100, 1, 1, "2024-01-01T00:00:00Z");
    issue.author = {11, "Anna Kowalska"};
    if (assigned) issue.assigned_to = model::Named{12, "Ewa Zając"};
    model::Journal entry;
    entry.id = 5;
    entry.user = {10, "Jan Kowalski"};
    // The entry's author differs from the comment's author in the row below, so the tests can tell
    // which of the two was used.
    issue.journals = support::appended(issue.journals, entry);
    return issue;
}

// Comment id 5 matches the journal entry of the issue above; any other id leaves the comment
// without an entry.
ticket::Row ticket_row(std::uint64_t comment_id) {
    ticket::Row row;
    row.id = 100;
    row.subject = "Ask Anna Nowak";
    row.project = "Grzegorz Biały's project";
    row.assignee = "Ewa Zając";
    row.author = "Anna Kowalska";
    // The non-breaking spaces split the name in the HTML, so masking has to recognise it across
    // them.
    row.comment = ticket::Comment{comment_id, "Anna Kowalska", "t", "<p>Call&nbsp;Anna&nbsp;Nowak at 601 234 567</p>", false, true,
                                "Call Anna Nowak"};
    // The count differs from the number of names on purpose, to show that it is passed on and not
    // worked out again. The last name belongs to nobody in the fixture.
    row.bounce = bounce::Bounce{2, {"Jan Kowalski", "Grzegorz Biały", "Someone Else"}};
    row.sprint = ticket::SprintName{3, "Sprint of Jan Kowalski"};
    return row;
}

TEST(MaskTicket, PeopleAndTextsOfTheRow) {
    const People people;
    ticket::Row row = ticket_row(5);
    // Masks the row in place, taking from the issue what the row's plain names don't tell, such as
    // who wrote the comment's entry.
    mcp::mask_ticket(people.make(), ticket_row_issue(true), row);
    EXPECT_EQ(row.subject, "Ask Person-4");
    EXPECT_EQ(row.project, "Person-5's project");
    EXPECT_EQ(row.sprint, (ticket::SprintName{3, "Sprint of Person-1"}));
    EXPECT_EQ(row.assignee, "the user");
    EXPECT_EQ(row.author, "Person-2");
    // The entry of the comment's id names its author, whatever the comment's text says.
    EXPECT_EQ(row.comment->author, "Person-1");
    // A number from a ticket goes into the vault and gets a placeholder without "#", unlike the
    // typed numbers of a proposal.
    EXPECT_EQ(row.comment->html, "<p>Call Person-4 at [phone 1]</p>");
    EXPECT_EQ(row.comment->markdown, "Call Person-4");
    EXPECT_EQ(row.bounce->count, 2u);
    EXPECT_EQ(row.bounce->people[0], "Person-1");
    EXPECT_EQ(row.bounce->people[1], "Person-5");
    // A name the fixture doesn't know must not pass through either; the test leaves open what
    // replaces it.
    EXPECT_NE(row.bounce->people[2], "Someone Else");

    // Without the comment's entry its author is masked by name; an unassigned issue has no assignee.
    ticket::Row other = ticket_row(6);
    mcp::mask_ticket(people.make(), ticket_row_issue(false), other);
    EXPECT_EQ(other.comment->author, "Person-2");
    EXPECT_EQ(other.assignee, std::nullopt);

    ticket::Row shown = ticket_row(5);
    mcp::mask_ticket(people.make(Level::Full), ticket_row_issue(true), shown);
    EXPECT_EQ(shown.subject, "Ask Anna Nowak");
    EXPECT_EQ(shown.author, "Anna Kowalska");
    // At the full level the row's own name stays, even though the journal entry names Jan
    // Kowalski.
    EXPECT_EQ(shown.comment->author, "Anna Kowalska");
    EXPECT_EQ(shown.comment->html, "<p>Call Anna Nowak at [phone 1]</p>");
}

}  // namespace
