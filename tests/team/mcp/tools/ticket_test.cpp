// The ticket tool through the executable: the cleaned description and comments with attachment
// placeholders, the user's own comments, bots, attachments, the user's context, people at each
// privacy level, the keys withheld at level metadata, and the files that fail the call.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "core/json/writer.h"
#include "core/local_zone.h"
#include "core/workdays.h"
#include "support/tickets.h"
#include "team/mcp/velmora.h"

namespace team_mcp_tools_ticket_test {

using testing_velmora::cache_json;
using testing_velmora::clock_text;
using testing_velmora::Velmora;

// The backslashes stay in the raw strings on purpose: the text is pasted into a JSON string, where
// \" stands for a quote. The first reference differs from the attachment's name only in letter
// case, and the second matches no attachment.
constexpr std::string_view kDescription =
    R"(<p>See <a href=\"issues/7\" onclick=\"x()\">seven</a>, attachment:\"screen shot.png\" and attachment:\"none.txt\"</p>)"
    R"(<script>alert(1)</script><style>p{}</style><img src=\"a.png\" width=\"5\" alt=\"i\" data-att=\"4\">)"
    R"(<pre><code class=\"language-rust foo\" style=\"c\">fn main()</code></pre><p class=\"big\">a&nbsp;b</p>)";

// Ticket 42 by Anna Kowalska, given to the user: three noted entries (the user's own, Anna's, a
// bot's) and one without a note, listed out of id order; two attachments; a subtask.
std::string ticket_42() {
    // The fragment ends with a comma because more members follow it in the ticket object. Entry 10
    // was updated 61 seconds after it was written and entry 20 exactly 60, which puts them on
    // either side of the limit for "edited". Attachment 4 lacks a size, a thumbnail, an author and
    // a date, to show what the answer puts in their place.
    return support::ticket_json(42, std::string(R"("assigned_to":{"id":12,"name":"Ewa Zając"},"estimated_hours":3,)") +
        R"("parent":{"id":40},"description":")" + std::string(kDescription) + R"(",)"
        R"("journals":[)"
        R"({"id":20,"user":{"id":5,"name":"Anna Kowalska"},"notes":"<p>Look <a href=\"javascript:alert(1)\">here</a></p>",)"
        R"("created_on":"2026-03-01T10:00:00Z","updated_on":"2026-03-01T10:01:00Z"},)"
        R"({"id":10,"user":{"id":12,"name":"Ewa Zając"},"notes":"<p>As you said &gt;</p><blockquote>old</blockquote><p>mine</p>",)"
        R"("source":"As you said\n> old\n\nmine","created_on":"2026-03-01T09:00:00Z","updated_on":"2026-03-01T09:01:01Z"},)"
        R"({"id":30,"user":{"id":99,"name":"CI"},"notes":"<p>Build passed</p>","created_on":"2026-03-01T11:00:00Z"},)"
        R"({"id":15,"user":{"id":5,"name":"Anna Kowalska"},"notes":"<p> </p>","created_on":"2026-03-01T09:30:00Z"}],)"
        R"("attachments":[)"
        R"({"id":3,"filename":"Screen Shot.png","filesize":1024,"content_type":"image/png","thumbnail_url":"https://t/3",)"
        R"("author":{"id":5,"name":"Anna Kowalska"},"created_on":"2026-03-01T10:00:00Z"},)"
        R"({"id":4,"filename":"../../etc/passwd","content_type":"image/png"}],)"
        R"("children":[{"id":43,"subject":"Ask Anna Kowalska"}],)");
}

std::string lookups() {
    // Members without the outer braces, so that a test can append another one, as the onDemand
    // case does. Id 12 is "me", which makes Ewa both the ticket's assignee and the author of entry
    // 10.
    return R"("me":{"id":12,"login":"ewa","name":"Ewa Zając"},"myHours":{"42":1.5},)"
           R"("lookups":{"users":{"5":"Anna Kowalska","12":"Ewa Zając","99":"CI"},"members":{"1":[5,12]},"issue_people":[5,12]})";
}

// Fills every file the tool reads for ticket 42 and must run before the first call. Only Anna is
// in team.json, and her name also stands in the note, a proposal and the subtask's subject, so
// that masking can be checked in free text.
void write_fixture(Velmora& velmora, std::string_view level) {
    testing_files::write_text(velmora.data() / "agents.json", fmt::format(R"({{"level":"{}"}})", level));
    testing_files::write_text(velmora.data() / "team.json", R"({"people":[{"id":5,"name":"Anna Kowalska","login":"anna"}]})");
    velmora.cache(cache_json(fmt::format(R"({{"42":{}}})", ticket_42()), lookups()));
    testing_files::write_text(velmora.data() / "notes.json", R"({"42":{"text":"ask Anna Kowalska","updatedAt":"2026-03-01T12:00:00Z"}})");
    // One reminder is for 42 and one for 43, and the proposals below are split the same way. An
    // answer about 42 that holds one of each shows that the other ticket's were left out.
    testing_files::write_text(velmora.shared() / "reminders.json",
        R"({"version":1,"reminders":[)"
        R"({"issueId":42,"at":"2026-03-05T09:30:00Z","setAt":"2026-03-01T09:00:00Z","setIn":"ticket","subject":"s","project":"p"},)"
        R"({"issueId":43,"at":"2026-03-06T09:30:00Z","setAt":"2026-03-01T09:00:00Z","setIn":"ticket","subject":"s","project":"p"}]})");
    testing_files::write_text(velmora.shared() / "proposals.json",
        R"({"next":3,"list":[)"
        R"({"id":1,"createdAt":"2026-03-01T09:00:00Z","source":"agent","issueId":42,"subject":"s","why":"w","kind":"comment","text":"Thanks Anna Kowalska"},)"
        R"({"id":2,"createdAt":"2026-03-01T09:00:00Z","source":"agent","issueId":43,"subject":"s","why":"w","kind":"comment","text":"t"}]})");
}

// Keeps the object's own order, so comparing the list checks the order of the keys as well as
// their presence.
std::vector<std::string> keys(const json::Value& object) {
    std::vector<std::string> out;
    for (const auto& member : object.as_object()) out.push_back(member.key);
    return out;
}

// The expected reminder time depends on the zone of the machine, so it is worked out here and not
// written down. At UTC+1, 2026-03-05T09:30:00Z becomes 2026-03-05T10:30. The text must be a valid
// time, since the parsed value is used unchecked.
std::string local_minute(std::string_view text) {
    const auto at = workdays::parse(text);
    const auto local = local_zone::local(local_zone::at(at->instant));
    // The day is cut from the local time, not from the UTC one: 23:30Z at UTC+1 belongs to the
    // next day, at 00:30.
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::minutes>(local - day)};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count());
}

TEST(TicketTool, TheTicketInFullWithNamesShown) {
    Velmora velmora;
    write_fixture(velmora, "full");
    const auto answer = velmora.call("ticket", R"({"id":42})");
    ASSERT_FALSE(answer.error) << answer.text;
    const json::Value& result = answer.value;
    EXPECT_EQ(keys(result), (std::vector<std::string>{"ticket", "descriptionHtml", "comments", "attachments", "myLastEntry",
                                                      "sinceLines", "statusLife", "children", "fetchedAt", "projectId", "parentId",
                                                      "authorOnTeam", "estimatedHours", "myHours", "note", "reminders", "proposals"}));
    // The row carries only the newest noted entry, number 30, without the "bot" key it has in the
    // comment list. The cached estimate of 3 is written as 3.0.
    EXPECT_EQ(json::dump(*result.find("ticket")),
              R"({"id":42,"subject":"Ticket 42","project":"Portal","projectId":1,"tracker":"Bug","status":"New","priority":"Normal",)"
              R"("assignee":"Ewa Zając","author":"Anna Kowalska","updatedOn":"2024-02-06T09:00:00Z","dueDate":null,)"
              R"("url":"https://tickets.example.com/issues/42","comment":{"id":30,"author":"CI","at":"2026-03-01T11:00:00Z",)"
              R"("html":"<p>Build passed</p>","edited":false,"mine":false,"markdown":null},"bounce":null,"parentId":40,)"
              R"("estimatedHours":3.0,"doneForAssignee":false})");
    // Script and style gone with their content, the link resolved with its rel, the image without
    // its address, size or the server's data-att, the unknown class and the style gone, the
    // reference to an attachment with a thumbnail a placeholder (letter case aside), the
    // reference to no attachment its name, &nbsp; a space.
    EXPECT_EQ(result.find("descriptionHtml")->as_string(),
              R"(<p>See <a href="https://tickets.example.com/issues/7" rel="noopener noreferrer">seven</a>, )"
              R"(<img data-att="3" alt="screen shot.png"> and none.txt</p><img alt="i">)"
              R"(<pre><code class="language-rust">fn main()</code></pre><p>a b</p>)");
    // The cache lists 20, 10, 30, 15; the answer is sorted by id, and 15 is gone because its note
    // is blank. Entry 10 counts as edited after 61 seconds, while 20 does not after 60. The ">"
    // left over before the quote is dropped, and the javascript link loses its address but keeps
    // its text. Markdown comes from the entry's "source" and is null where there is none.
    EXPECT_EQ(json::dump(*result.find("comments")),
              R"([{"id":10,"author":"Ewa Zając","at":"2026-03-01T09:00:00Z","html":"<p>As you said</p><blockquote>old</blockquote><p>mine</p>",)"
              R"("edited":true,"mine":true,"markdown":"As you said\n> old\n\nmine"},)"
              R"({"id":20,"author":"Anna Kowalska","at":"2026-03-01T10:00:00Z","html":"<p>Look <a rel=\"noopener noreferrer\">here</a></p>",)"
              R"("edited":false,"mine":false,"markdown":null},)"
              R"({"id":30,"author":"CI","at":"2026-03-01T11:00:00Z","html":"<p>Build passed</p>","edited":false,"mine":false,)"
              R"("markdown":null,"bot":true}])");
    // Missing fields become 0 or an empty string. Attachment 4 is not an image here although its
    // content type says so; unlike 3 it has no thumbnail. Its name is passed on as it stands, as
    // plain data.
    EXPECT_EQ(json::dump(*result.find("attachments")),
              R"([{"id":3,"filename":"Screen Shot.png","size":1024,"contentType":"image/png","author":"Anna Kowalska",)"
              R"("createdOn":"2026-03-01T10:00:00Z","image":true},)"
              R"({"id":4,"filename":"../../etc/passwd","size":0,"contentType":"image/png","author":"","createdOn":"","image":false}])");
    EXPECT_EQ(json::dump(*result.find("children")), R"([{"id":43,"subject":"Ask Anna Kowalska"}])");
    EXPECT_EQ(*result.find("fetchedAt"), json::Value("2026-03-02T08:00:00Z"));
    // True because the author, id 5, is listed in team.json.
    EXPECT_EQ(*result.find("authorOnTeam"), json::Value(true));
    EXPECT_EQ(*result.find("myHours"), json::Value(1.5));
    EXPECT_EQ(*result.find("note"), json::Value("ask Anna Kowalska"));
    // Only the time is given, in local time to the minute, and the reminder for ticket 43 is left
    // out.
    EXPECT_EQ(json::dump(*result.find("reminders")), fmt::format(R"([{{"at":"{}"}}])", local_minute("2026-03-05T09:30:00Z")));
    const json::Array& proposals = result.find("proposals")->as_array();
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_EQ(*proposals[0].find("text"), json::Value("Thanks Anna Kowalska"));
    EXPECT_EQ(*proposals[0].find("url"), json::Value("https://tickets.example.com/issues/42"));
    // Nothing was written for the attachment's name.
    EXPECT_FALSE(std::filesystem::exists(velmora.shared() / "../../etc/passwd"));
    // The ticket was in the cache, and the call left no fetch request behind.
    EXPECT_FALSE(std::filesystem::exists(velmora.shared() / "fetch-requests.json"));
}

TEST(TicketTool, PeopleArePseudonymsAtNoPeople) {
    Velmora velmora;
    write_fixture(velmora, "noPeople");
    const auto answer = velmora.call("ticket", R"({"id":42})");
    ASSERT_FALSE(answer.error) << answer.text;
    const json::Value& result = answer.value;
    const json::Value& row = *result.find("ticket");
    EXPECT_EQ(*row.find("assignee"), json::Value("the user"));
    // The number in the pseudonym is not fixed by this test. It is read once from the row, and the
    // checks below then require the same one wherever Anna appears.
    const std::string anna = row.find("author")->as_string();
    EXPECT_TRUE(anna.starts_with("Person-")) << anna;
    const json::Array& comments = result.find("comments")->as_array();
    EXPECT_EQ(*comments[0].find("author"), json::Value("the user"));
    EXPECT_EQ(*comments[1].find("author"), json::Value(anna));
    // The bot's account gets a pseudonym too, although it is not a member of the team.
    EXPECT_TRUE(comments[2].find("author")->as_string().starts_with("Person-"));
    EXPECT_EQ(*result.find("attachments")->as_array()[0].find("author"), json::Value(anna));
    // Here and in the note and the proposal the name stands inside free text, so it has to be
    // replaced within the sentence and not just in an author field.
    EXPECT_EQ(*result.find("children")->as_array()[0].find("subject"), json::Value("Ask " + anna));
    EXPECT_EQ(*result.find("note"), json::Value("ask " + anna));
    EXPECT_EQ(*result.find("proposals")->as_array()[0].find("text"), json::Value("Thanks " + anna));
}

TEST(TicketTool, MetadataWithholdsTheTexts) {
    Velmora velmora;
    write_fixture(velmora, "metadata");
    const auto answer = velmora.call("ticket", R"({"id":42})");
    ASSERT_FALSE(answer.error) << answer.text;
    const json::Value& result = answer.value;
    // Each removal moves the last key into the removed one's place.
    EXPECT_EQ(keys(result), (std::vector<std::string>{"ticket", "proposals", "reminders", "myHours", "myLastEntry", "sinceLines",
                                                      "statusLife", "children", "fetchedAt", "projectId", "parentId",
                                                      "authorOnTeam", "estimatedHours", "hidden"}));
    EXPECT_EQ(*result.find("hidden"), json::Value("Hidden by the user's privacy setting."));
    // The same move happens inside the row: with "comment" removed, doneForAssignee, which was
    // last, follows url.
    EXPECT_EQ(keys(*result.find("ticket")), (std::vector<std::string>{"id", "subject", "project", "projectId", "tracker", "status",
                                                                      "priority", "assignee", "author", "updatedOn", "dueDate",
                                                                      "url", "doneForAssignee", "bounce", "parentId",
                                                                      "estimatedHours"}));
    // The proposal itself stays in the list; only its text is withheld, so the key is absent and
    // not null.
    EXPECT_EQ(result.find("proposals")->as_array()[0].find("text"), nullptr);
}

TEST(TicketTool, FetchedOnRequestAndFilesThatFailTheCall) {
    Velmora velmora;
    // Writes the usual cache first; the next call replaces it with one whose issues are empty, and
    // the other files stay.
    write_fixture(velmora, "full");
    // The ticket only in "onDemand": its own fetch time, in whole seconds.
    velmora.cache(cache_json("{}", lookups() + fmt::format(R"(,"onDemand":{{"42":{{"issue":{},"fetchedAt":"{}","lastUsed":"{}"}}}})",
                                                            ticket_42(), "2026-03-02T09:15:07.250+01:00", clock_text())));
    auto answer = velmora.call("ticket", R"({"id":42})");
    ASSERT_FALSE(answer.error) << answer.text;
    // 09:15:07.250 at +01:00 is 08:15:07.250Z, and the fraction is dropped. The cache's own time,
    // 08:00:00Z, would show that the wrong one was used.
    EXPECT_EQ(*answer.value.find("fetchedAt"), json::Value("2026-03-02T08:15:07Z"));

    // An unreadable notes file costs only the note, which becomes null. It stays broken for the
    // rest of the test, where the reminders and proposals files do fail the call.
    testing_files::write_text(velmora.data() / "notes.json", "{broken");
    answer = velmora.call("ticket", R"({"id":42})");
    ASSERT_FALSE(answer.error) << answer.text;
    EXPECT_TRUE(answer.value.find("note")->is_null());

    testing_files::write_text(velmora.shared() / "reminders.json", "{broken");
    answer = velmora.call("ticket", R"({"id":42})");
    EXPECT_TRUE(answer.error);
    EXPECT_TRUE(answer.text.starts_with("The reminders file can't be read: ")) << answer.text;

    // The broken reminders file has to go first, or its error would hide the one from the
    // proposals. A missing reminders file is no error in itself.
    std::filesystem::remove(velmora.shared() / "reminders.json");
    testing_files::write_text(velmora.shared() / "proposals.json", "[");
    answer = velmora.call("ticket", R"({"id":42})");
    EXPECT_TRUE(answer.error);
    EXPECT_TRUE(answer.text.starts_with("The proposals file can't be read: ")) << answer.text;
}

}  // namespace
