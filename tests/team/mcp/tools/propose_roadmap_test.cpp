// The change of a roadmap proposal: an internally tagged union read from an object (the kind
// wherever it stands) or from an array (the kind first), each kind taking only its own keys.
#include "team/mcp/tools/propose_roadmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "team/mcp/tools/proposing.h"

namespace team_mcp_tools_propose_roadmap_test {

using namespace mcp;

// Decodes a change directly, without the server or any files. The parse is checked on its own so
// that a typo in a case's JSON is reported as such and not mistaken for a refusal by the decoder.
core::Result<ChangeArgs> read_change(const std::string& text) {
    auto value = json::parse(text);
    EXPECT_TRUE(value.ok()) << text;
    return json::decode<ChangeArgs>(*value);
}

TEST(RoadmapChange, ReadsEachKind) {
    struct Case {
        std::string text;
        ChangeArgs expected;
    };
    // An optional key left out and one given as null read the same, as the two reorder objects
    // show. In an array the values follow the kind in field order, so the add with six elements is
    // team, title, from, to and issueId after "add". An empty value in an edit stays an empty
    // string, which is how a field is cleared.
    const std::vector<Case> cases = {
        {R"({"from": "s1", "kind": "move", "to": "s3"})", {MoveChange{"s1", "s3"}}},
        {R"(["move", "s1", "s3"])", {MoveChange{"s1", "s3"}}},
        {R"({"kind": "reorder", "team": "Core"})", {ReorderChange{"Core", std::nullopt}}},
        {R"({"kind": "reorder", "team": "Core", "before": null})", {ReorderChange{"Core", std::nullopt}}},
        {R"(["reorder", "Core", "r2"])", {ReorderChange{"Core", "r2"}}},
        {R"({"kind": "link", "issueId": 7})", {LinkChange{7}}},
        {R"({"kind": "add", "team": "Core", "title": "Import", "to": "s2"})",
         {AddChange{"Core", "Import", std::nullopt, "s2", std::nullopt}}},
        {R"(["add", "Core", "Import", "s1", "s2", 9])", {AddChange{"Core", "Import", "s1", "s2", 9}}},
        {R"({"kind": "edit", "field": "pmBackup", "value": ""})", {EditChange{RowField::PmBackup, ""}}},
    };
    for (const Case& c : cases) {
        // Adds the JSON of the case to a failure message, since the cases share the same
        // assertions.
        SCOPED_TRACE(c.text);
        auto read = read_change(c.text);
        ASSERT_TRUE(read.ok()) << read.error().message;
        EXPECT_EQ(*read, c.expected);
    }
}

TEST(RoadmapChange, RefusesWithTheReadersMessage) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Kinds and field names are matched with their exact case, so Move and pmbackup are unknown.
    // When several keys are missing the first in field order is named: an add with nothing else
    // reports team. Array lengths are counted without the kind, so ["link"] has length 0 and
    // ["link", 7, 8] has length 2.
    const std::vector<Case> cases = {
        {R"({"from": "s1", "to": "s3"})", "missing field `kind`"},
        {"[]", "missing field `kind`"},
        {R"({"kind": "Move"})", "unknown variant `Move`, expected one of `move`, `reorder`, `link`, `add`, `edit`"},
        {R"({"kind": 1})", "invalid type: integer `1`, expected variant identifier"},
        {R"([2, 7])", "invalid type: integer `2`, expected variant identifier"},
        {R"("move")", R"(invalid type: string "move", expected internally tagged enum ChangeArgs)"},
        {"null", "invalid type: null, expected internally tagged enum ChangeArgs"},
        {R"({"kind": "link", "issueId": 7, "team": "Core"})", "unknown field `team`, expected `issueId`"},
        {R"({"kind": "link", "issueId": -3})", "invalid value: integer `-3`, expected u64"},
        {R"({"kind": "link", "issueId": "12"})", R"(invalid type: string "12", expected u64)"},
        {R"({"kind": "move", "from": "s1"})", "missing field `to`"},
        {R"({"kind": "add"})", "missing field `team`"},
        {R"({"kind": "edit", "field": "pmbackup", "value": "x"})",
         "unknown variant `pmbackup`, expected one of `title`, `info`, `ac`, `pm`, `pmBackup`"},
        {R"({"kind": "edit", "field": "title", "value": null})", "invalid type: null, expected a string"},
        {R"(["link"])", "invalid length 0, expected struct LinkChange with 1 element"},
        {R"(["link", 7, 8])", "invalid length 2, expected fewer elements in array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = read_change(c.text);
        // Stops here if the change was read after all, because there would be no error to take the
        // message from.
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().message, c.message);
    }
}

TEST(RoadmapChange, WritesTheKindFirst) {
    // The to column is empty while from and issueId are set, to show how an absent value between
    // two present ones is written.
    const ChangeArgs add{AddChange{"Core", "Import", "s1", std::nullopt, 9}};
    // The absent to is left out and not written as null. The stored proposals further down differ:
    // there the empty keys of an add appear as null.
    EXPECT_EQ(json::dump(json::encode(add)), R"({"kind":"add","team":"Core","title":"Import","from":"s1","issueId":9})");
    // Reading the result back must give an equal value, so leaving a key out loses nothing.
    auto back = json::decode<ChangeArgs>(json::encode(add));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, add);
}

TEST(RoadmapChange, IsReadInsideTheToolsRecord) {
    // The change is in its array form inside a record in object form, so the two forms can be
    // mixed. A null rowId counts as no row, as an add needs.
    auto value = json::parse(R"({"rowId": null, "change": ["link", 12], "why": "linked in the meeting"})");
    ASSERT_TRUE(value.ok());
    auto read = json::decode<RoadmapArgs>(*value);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->row_id, std::nullopt);
    EXPECT_EQ(read->change, ChangeArgs{LinkChange{12}});
    EXPECT_EQ(read->why, "linked in the meeting");
}

// The tool through the executable. Columns s1 to s3; team Core with r1 (planned in s1 alone,
// linked to #101, PM Piotr Zieliński) and r3 (unplanned, no PM); team Web with r2; a team named
// after Anna Nowak, whom the agent sees as Person-7.
void roadmap_fixture(testing_proposing::Session& session) {
    // Id 5 links this person to the pseudonyms file below, whose entry "5": 7 makes Anna Nowak
    // Person-7. The name is also part of a team's name, so the masking of team names can be
    // tested.
    testing_session::write(session.data() / "team.json",
                           R"({"projects": [1], "people": [{"id": 5, "name": "Anna Nowak", "login": "anna"}]})");
    testing_session::write(session.data() / "pseudonyms.json", R"({"next": 8, "ids": {"5": 7}})");
    // Tickets 101 and 102 are the ones a link may point to; 999 in the refusals is deliberately
    // not among them. The two members differ in being active, which decides whether they may be
    // named as PM.
    testing_proposing::cache(
        session, testing_proposing::ticket(101, "Login") + ", " + testing_proposing::ticket(102, "Logout"),
        R"("members": {"1": [{"id": 12, "name": "Jan Nowicki", "active": true, "projects": [1], "shared": 0},)"
        R"( {"id": 13, "name": "Olga Stara", "active": false, "projects": [1], "shared": 0}]})");
    testing_session::write(
        session.data() / "roadmap.json",
        R"({"version": 1, "columns": [{"key": "s1", "label": "S1", "later": false}, {"key": "s2", "label": "S2", "later": false},)"
        R"( {"key": "s3", "label": "S3", "later": false}], "teams": ["Core", "Web", "Team Anna Nowak"],)"
        R"( "rows": [{"id": "r1", "team": "Core", "title": "Import", "from": "s1", "issueId": 101, "pm": "Piotr Zieliński"},)"
        R"( {"id": "r2", "team": "Web", "title": "Export", "from": "s1", "to": "s2", "info": "Old"},)"
        R"( {"id": "r3", "team": "Core", "title": "Sync"}]})");
}

// Builds the arguments of one call. An empty row leaves the rowId key out altogether, which is the
// form an add needs. The change is pasted in as raw JSON, and why goes between quotes without
// escaping, so callers must pass text that is already valid there.
std::string roadmap_args(std::string_view row, std::string_view change, std::string_view why = "w") {
    return fmt::format(R"({{{}"change": {}, "why": "{}"}})", row.empty() ? "" : fmt::format(R"("rowId": "{}", )", row), change,
                       why);
}

// The answer is the same for the different kinds of change and does not repeat what was stored, so
// the tests that care about the content read the proposals file as well.
std::string stored_answer(int id, bool replaced) {
    return fmt::format(R"(value {{"fetchedAt":"2025-06-11T08:00:00Z","id":{},"replaced":{},)"
                       R"("message":"Waiting for the user in Velmora."}})",
                       id, replaced);
}

// Seven calls leave five proposals. An existing row holds one proposal whatever its kind, so the
// edit of r1 replaces the move of r1. A new row is matched by team and title without regard to
// case: "AUDIT" in Core replaces "Audit" in Core, while "audit" in Web stays on its own.
TEST(ProposeRoadmap, StoresEachKindOfChangeWithItsRowAndTicket) {
    testing_proposing::Session session;
    roadmap_fixture(session);
    const auto outcomes = session.calls({
        {"propose_roadmap", roadmap_args("r1", R"({"kind": "move", "from": "s1", "to": "s2"})")},
        {"propose_roadmap", roadmap_args("r3", R"({"kind": "reorder", "team": "Team Person-7", "before": null})")},
        {"propose_roadmap", roadmap_args("r2", R"({"kind": "link", "issueId": 102})")},
        {"propose_roadmap", roadmap_args("", R"({"kind": "add", "team": "Core", "title": " Audit ", "from": "s2"})")},
        {"propose_roadmap", roadmap_args("", R"({"kind": "add", "team": "Web", "title": "audit", "from": "s2"})")},
        {"propose_roadmap", roadmap_args("", R"({"kind": "add", "team": "Core", "title": "AUDIT", "issueId": 102})")},
        {"propose_roadmap", roadmap_args("r1", R"({"kind": "edit", "field": "pmBackup", "value": "Person-7"})")},
    });
    // The first five touch different rows or different team and title pairs, so none replaces
    // another and the ids run from 1 to 5.
    for (int i : {0, 1, 2, 3, 4}) EXPECT_EQ(outcomes[i], stored_answer(i + 1, false)) << i;
    EXPECT_EQ(outcomes[5], stored_answer(6, true));
    EXPECT_EQ(outcomes[6], stored_answer(7, true));
    // Replacements keep the place of what they replace, so the ids read 7, 2, 3, 6, 5. The ticket
    // is the one being linked or the one the row already has, and 0 when there is none. The
    // subject is the title of the row, not of the ticket: r1 gives "Import" though ticket 101 is
    // "Login". The was value records what the change would overwrite, and Person-7 is stored as
    // the real name.
    EXPECT_EQ(testing_proposing::entries(session),
              (std::vector<std::string>{
                  R"({"id":7,"source":"agent","issueId":101,"subject":"Import","why":"w","kind":"roadmap","rowId":"r1",)"
                  R"("row":"Import","change":{"kind":"edit","field":"pmBackup","value":"Anna Nowak","was":""},)"
                  R"("masked":{"why":"w"}})",
                  R"({"id":2,"source":"agent","issueId":0,"subject":"Sync","why":"w","kind":"roadmap","rowId":"r3",)"
                  R"("row":"Sync","change":{"kind":"reorder","team":"Team Anna Nowak","before":null},"masked":{"why":"w"}})",
                  R"({"id":3,"source":"agent","issueId":102,"subject":"Export","why":"w","kind":"roadmap","rowId":"r2",)"
                  R"("row":"Export","change":{"kind":"link","issueId":102,"was":null},"masked":{"why":"w"}})",
                  R"({"id":6,"source":"agent","issueId":102,"subject":"AUDIT","why":"w","kind":"roadmap","rowId":"",)"
                  R"("row":"AUDIT","change":{"kind":"add","team":"Core","title":"AUDIT","from":null,"to":null,"issueId":102},)"
                  R"("masked":{"why":"w"}})",
                  R"({"id":5,"source":"agent","issueId":0,"subject":"audit","why":"w","kind":"roadmap","rowId":"",)"
                  R"("row":"audit","change":{"kind":"add","team":"Web","title":"audit","from":"s2","to":null,"issueId":null},)"
                  R"("masked":{"why":"w"}})"}));
}

// Checks the stored form of a move, which the previous test can't show because its move is
// replaced by a later edit, and of an add that has neither columns nor a ticket.
TEST(ProposeRoadmap, TheMoveOfALinkedRowAndAnAddWithoutATicket) {
    testing_proposing::Session session;
    roadmap_fixture(session);
    session.run(std::vector<testing_harness::Step>{
        {"propose_roadmap", roadmap_args("r1", R"({"kind": "move", "from": "s1", "to": "s2"})"),
         stored_answer(1, false)},
        {"propose_roadmap", roadmap_args("", R"({"kind": "add", "team": "Core", "title": "Audit"})"),
         stored_answer(2, false)},
    });
    // The move records the plan it found next to the one it proposes. Row r1 has from s1 and no
    // end, so wasFrom is s1 and wasTo is null. The proposal can then be compared with the row as
    // it was when the agent asked.
    EXPECT_EQ(testing_proposing::entries(session),
              (std::vector<std::string>{
                  R"({"id":1,"source":"agent","issueId":101,"subject":"Import","why":"w","kind":"roadmap","rowId":"r1",)"
                  R"("row":"Import","change":{"kind":"move","from":"s1","to":"s2","wasFrom":"s1","wasTo":null},)"
                  R"("masked":{"why":"w"}})",
                  R"({"id":2,"source":"agent","issueId":0,"subject":"Audit","why":"w","kind":"roadmap","rowId":"",)"
                  R"("row":"Audit","change":{"kind":"add","team":"Core","title":"Audit","from":null,"to":null,)"
                  R"("issueId":null},"masked":{"why":"w"}})"}));
}

TEST(ProposeRoadmap, RefusesWithTheTextOfEachCheck) {
    testing_proposing::Session session;
    roadmap_fixture(session);
    struct Case {
        std::string arguments;
        std::string refusal;
    };
    // One character over the limit of 255 for a title.
    const std::string long_title(256, 'x');
    // Several cases break two rules at once to fix the order: a blank why wins over the unknown
    // row r9, and a rowId given with add wins over the unknown team Nope. Row ids and team names
    // must match exactly, so " r1" and "core" are refused. A row without an end counts as ending
    // where it starts, which makes s1 to s1 no change for r1. A refusal repeats the agent's own
    // wording, but the teams it offers are masked, hence Team Person-7.
    const std::vector<Case> cases = {
        {roadmap_args("r9", R"({"kind": "move", "from": "s1", "to": "s2"})", " "), "why must not be empty"},
        {roadmap_args("", R"({"kind": "move", "from": "s1", "to": "s2"})"),
         "Pass rowId of the row to change, as on_screen shows it on the Roadmap screen."},
        {roadmap_args("r9", R"({"kind": "move", "from": "s1", "to": "s2"})"),
         "Row r9 is not on the roadmap. Take rowId from on_screen on the Roadmap screen."},
        {roadmap_args(" r1", R"({"kind": "move", "from": "s1", "to": "s2"})"),
         "Row  r1 is not on the roadmap. Take rowId from on_screen on the Roadmap screen."},
        {roadmap_args("r1", R"({"kind": "move", "from": "s3", "to": "s2"})"), "s3 comes after s2; pass the earlier column as from."},
        {roadmap_args("r1", R"({"kind": "move", "from": "s1", "to": "S4"})"), "Column S4 is not on the roadmap. Use one of: S1 (s1), S2 (s2), S3 (s3)."},
        {roadmap_args("r1", R"({"kind": "move", "from": "s1", "to": "s1"})"), "Row r1 is already planned for s1-s1."},
        {roadmap_args("r2", R"({"kind": "move", "from": "s1", "to": "s2"})"), "Row r2 is already planned for s1-s2."},
        {roadmap_args("r1", R"({"kind": "reorder", "team": "Core", "before": "r2"})"),
         "Row r2 is not another row of team Core. before takes the id of the row to go above, or null for the end of the team."},
        {roadmap_args("r1", R"({"kind": "reorder", "team": "Core", "before": "r1"})"),
         "Row r1 is not another row of team Core. before takes the id of the row to go above, or null for the end of the team."},
        {roadmap_args("r1", R"({"kind": "reorder", "team": "Team Anna Nowak"})"),
         "Team Team Anna Nowak is not on the roadmap. Use one of: Core, Web, Team Person-7."},
        {roadmap_args("r1", R"({"kind": "link", "issueId": 101})"), "Row r1 is already linked to #101."},
        {roadmap_args("r1", R"({"kind": "link", "issueId": 999})"),
         "#999 isn't one of your team's open tickets, so a roadmap link isn't available for it."},
        {roadmap_args("r1", R"({"kind": "add", "team": "Nope", "title": "t"})"), "A new row has no rowId yet; leave rowId out for add."},
        {roadmap_args("", R"({"kind": "add", "team": "core", "title": "t"})"),
         "Team core is not on the roadmap. Use one of: Core, Web, Team Person-7."},
        {roadmap_args("", R"({"kind": "add", "team": "Core", "title": ")" + long_title + R"("})"),
         "title must be at most 255 characters"},
        {roadmap_args("", R"({"kind": "add", "team": "Core", "title": "t", "to": "s2"})"),
         "to needs from: pass from too, or leave both out for an unplanned row."},
        {roadmap_args("", R"({"kind": "add", "team": "Core", "title": "t", "issueId": 999})"),
         "#999 isn't one of your team's open tickets, so a roadmap link isn't available for it."},
        {roadmap_args("r3", R"({"kind": "edit", "field": "info", "value": " "})"), "Row r3 already has this description."},
        {roadmap_args("r2", R"({"kind": "edit", "field": "title", "value": " "})"), "title must not be empty"},
        {roadmap_args("r2", R"({"kind": "edit", "field": "title", "value": "Export"})"), "Row r2 already has this title."},
        // While people are masked a PM is named by a person id alone: a written name is refused
        // whoever it names (the written names are judged in APmIsSomeoneTheTeamKnows, people shown).
        {roadmap_args("r3", R"({"kind": "edit", "field": "pm", "value": " Nobody Known "})"),
         "Use the Person-<number> id from the read tools."},
        {roadmap_args("r3", R"({"kind": "edit", "field": "pmBackup", "value": "Olga Stara"})"),
         "Use the Person-<number> id from the read tools."},
        {roadmap_args("r3", R"({"kind": "edit", "field": "pm", "value": "Person-99"})"), "Person-99 is not known to Velmora."},
        {roadmap_args("r1", R"({"kind": "edit", "field": "pm", "value": "Piotr Zieliński"})"),
         "Use the Person-<number> id from the read tools."},
    };
    std::vector<std::pair<std::string, std::string>> calls;
    for (const Case& c : cases) calls.emplace_back("propose_roadmap", c.arguments);
    // The cases can share one session because a refusal stores nothing, so no case changes what
    // the next one meets.
    const auto outcomes = session.calls(calls);
    // The table leaves out the "tool error: " prefix that these refusals have in common; the
    // arguments are printed to tell which case failed.
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(outcomes[i], "tool error: " + cases[i].refusal) << cases[i].arguments;
    // Checked once after the whole batch: a single case stored by mistake would have created the
    // file.
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "proposals.json"));
}

// With people shown a PM may be written out: a teammate, the user, an active member of the
// team's projects or a name already on a row.
TEST(ProposeRoadmap, APmIsSomeoneTheTeamKnows) {
    testing_proposing::Session session;
    roadmap_fixture(session);
    // Without this level people stay masked and a written name is refused before anyone looks at
    // whom it names, as the previous test shows.
    testing_proposing::level(session, "full");
    // Jan Nowicki is accepted as an active member of project 1, and Piotr Zieliński because row r1
    // already names him. Clearing the description of r2 is a real change, since the row has "Old".
    const auto outcomes = session.calls({
        {"propose_roadmap", roadmap_args("r3", R"({"kind": "edit", "field": "pm", "value": "Jan Nowicki"})")},
        {"propose_roadmap", roadmap_args("r3", R"({"kind": "edit", "field": "pmBackup", "value": "Ewa Kowal"})")},
        {"propose_roadmap", roadmap_args("r2", R"({"kind": "edit", "field": "pm", "value": "Piotr Zieliński"})")},
        {"propose_roadmap", roadmap_args("r2", R"({"kind": "edit", "field": "info", "value": ""})")},
    });
    // The second and the fourth call replace the proposal on r3 and r2 although they edit another
    // field: a row has one waiting proposal, not one for each field.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(outcomes[i], stored_answer(i + 1, i == 1 || i == 3)) << i;
    // Olga Stara is in the same project as Jan but not active, and no row names her. An empty PM
    // on r3 and the present PM on r1 would change nothing, so they are told "already".
    const auto refused = session.calls({
        {"propose_roadmap", roadmap_args("r3", R"({"kind": "edit", "field": "pm", "value": " Nobody Known "})")},
        {"propose_roadmap", roadmap_args("r3", R"({"kind": "edit", "field": "pmBackup", "value": "Olga Stara"})")},
        {"propose_roadmap", roadmap_args("r3", R"({"kind": "edit", "field": "pm", "value": ""})")},
        {"propose_roadmap", roadmap_args("r1", R"({"kind": "edit", "field": "pm", "value": "Piotr Zieliński"})")},
    });
    // The name is quoted without the blanks it was sent with, and the message says PM or PM backup
    // according to the field edited.
    EXPECT_EQ(refused, (std::vector<std::string>{
                           "tool error: Nobody Known is not an active member of the team's projects or a name already "
                           "on a roadmap row, so it cannot be a PM.",
                           "tool error: Olga Stara is not an active member of the team's projects or a name already on "
                           "a roadmap row, so it cannot be a PM backup.",
                           "tool error: Row r3 already has this PM.",
                           "tool error: Row r1 already has this PM.",
                       }));
    // Without roadmap.json there is nothing to change, and no choice to offer.
    std::filesystem::remove(session.data() / "roadmap.json");
    // A missing roadmap is not reported as an error of its own. The add gets as far as the team
    // check, finds no teams, and the list of choices between the colon and the full stop is empty.
    EXPECT_EQ(session.call("propose_roadmap", roadmap_args("", R"({"kind": "add", "team": "Core", "title": "t"})")),
              "tool error: Team Core is not on the roadmap. Use one of: .");
}

// What the agent may not see differs between the two fixtures below: the number in row r1's title
// and description, its PM (shown as a pseudonym), its acceptance criteria, and row r3's PM (empty,
// or a name the guard does not know, which the screen leaves out while people are masked). Each
// writing is answered alike in both, whether or not it is the hidden text: "already" is said only
// of the text the agent was shown, and while people are masked a PM is named by its person id.
struct Hidden {
    // Written into both the title and the description of r1, so one value tests the two fields.
    // The agent should see [phone 1] in its place.
    std::string number;
    // The PM of r1. One fixture uses a person who has a pseudonym, the other a name without one.
    std::string pm;
    // Empty in one fixture and filled in the other, so a guess of either kind is right once and
    // wrong once.
    std::string ac;
    // The PM of r3, the row used to test clearing a field whose content the agent can't see.
    std::string other_pm;
};

// The common fixture runs first for its people, pseudonyms, members and tickets; then its roadmap
// is overwritten. Swapping the two steps would bring the common roadmap back and the hidden values
// would never be in place.
void hidden_fixture(testing_proposing::Session& session, const Hidden& hidden) {
    roadmap_fixture(session);
    // The numbered places follow the order of the arguments, not of the struct: {0} is the number,
    // used twice, {1} the acceptance criteria, {2} the PM of r1 and {3} the PM of r3. The struct
    // has pm before ac, so take care when adding a field.
    testing_session::write(
        session.data() / "roadmap.json",
        fmt::format(R"({{"version": 1, "columns": [{{"key": "s1", "label": "S1", "later": false}}], "teams": ["Core"],)"
                    R"( "rows": [{{"id": "r1", "team": "Core", "title": "Oddzwonić tel. {0}", "info": "Klient: tel. {0}",)"
                    R"( "ac": "{1}", "pm": "{2}"}}, {{"id": "r3", "team": "Core", "title": "Sync", "pm": "{3}"}}]}})",
                    hidden.number, hidden.ac, hidden.pm, hidden.other_pm));
}

// A success carries an id and a replaced flag that depend on the calls before it, so it is reduced
// to "stored". A refusal is kept word for word, because a difference in its text could give the
// hidden value away.
std::string verdict(const std::string& outcome) { return outcome.starts_with("value ") ? "stored" : outcome; }

// One table of expected answers is run against two roadmaps that differ only in what is hidden. If
// an answer depended on the hidden text, it would fit one roadmap and fail on the other.
TEST(ProposeRoadmap, AnswersTheSameWhateverTheHiddenTextIs) {
    // The numbers are chosen to cross: 601234567 is the right guess in the first fixture and wrong
    // in the second, and 512345678 the other way round. The PMs Anna Nowak and Piotr Zieliński
    // cross in the same way.
    const Hidden fixtures[] = {{"601234567", "Anna Nowak", "", ""}, {"512345678", "Piotr Zieliński", "Działa", "Jan Obcy"}};
    // The value is pasted into the JSON as it stands, so it must not contain quotes or
    // backslashes.
    const auto edit = [](std::string_view row, std::string_view field, std::string_view value) {
        return roadmap_args(row, fmt::format(R"({{"kind": "edit", "field": "{}", "value": "{}"}})", field, value));
    };
    // The refusal names neither the person nor the row, so it reads the same for the right PM, a
    // wrong one and an unknown name.
    const std::string kPerson = "tool error: Use the Person-<number> id from the read tools.";
    struct Case {
        std::string arguments;
        std::string expected;
    };
    // For the level that hides people but still shows the description. Typing the real number is
    // stored even when it matches the row, because "already" would confirm the guess.
    const std::vector<Case> masked = {
        // Copied from the screen: the only writing told "already".
        {edit("r1", "title", "Oddzwonić tel. [phone 1]"), "tool error: Row r1 already has this title."},
        {edit("r1", "info", " Klient: tel. [phone 1] "), "tool error: Row r1 already has this description."},
        // Guesses at the hidden number, the right one among them.
        {edit("r1", "title", "Oddzwonić tel. 601234567"), "stored"},
        {edit("r1", "title", "Oddzwonić tel. 512345678"), "stored"},
        {edit("r1", "info", "Klient: tel. 601234567"), "stored"},
        {edit("r1", "info", "Klient: tel. 512345678"), "stored"},
        // Written names, the PM's among them, are no person ids.
        {edit("r1", "pm", "Anna Nowak"), kPerson},
        {edit("r1", "pm", "Piotr Zieliński"), kPerson},
        {edit("r1", "pmBackup", "Jan Nowicki"), kPerson},
        {edit("r1", "pm", "Nobody Known"), kPerson},
        // An empty PM and one the agent may not see look alike: clearing either is a change.
        {edit("r3", "pm", ""), "stored"},
        {edit("r3", "pm", " "), "stored"},
    };
    // At this level the title is still shown, so copying it is told "already" as before. For the
    // acceptance criteria the empty text is the truth in the first fixture and "Działa" in the
    // second, and both must be stored in both.
    const std::vector<Case> metadata = {
        // The description and the acceptance criteria are hidden: no guess is told "already".
        {edit("r1", "info", "Klient: tel. 601234567"), "stored"},
        {edit("r1", "info", "Klient: tel. 512345678"), "stored"},
        {edit("r1", "ac", ""), "stored"},
        {edit("r1", "ac", "Działa"), "stored"},
        {edit("r1", "title", "Oddzwonić tel. [phone 1]"), "tool error: Row r1 already has this title."},
        {edit("r1", "pm", "Anna Nowak"), kPerson},
        {edit("r1", "pm", "Piotr Zieliński"), kPerson},
    };
    for (const Hidden& hidden : fixtures) {
        SCOPED_TRACE(hidden.number);
        // Pairs the name of a level with its table. Together with the outer loop this gives four
        // runs, and the two traces tell which fixture and level failed.
        for (const auto& [level, cases] : {std::pair{"noPeople", &masked}, std::pair{"metadata", &metadata}}) {
            SCOPED_TRACE(level);
            // A new session for each run, so that no proposals or placeholders carry over from the
            // run before.
            testing_proposing::Session session;
            hidden_fixture(session, hidden);
            testing_proposing::level(session, level);
            // The agent reads the roadmap first: the placeholders it copies come from there.
            std::vector<std::pair<std::string, std::string>> calls = {{"on_screen", R"({"view": {"kind": "roadmap"}})"}};
            // The edits go in the same batch as the reading of the screen: [phone 1] has a meaning
            // once on_screen has handed it out, and without that the copied title would be refused
            // as unknown.
            for (const Case& c : *cases) calls.emplace_back("propose_roadmap", c.arguments);
            const auto outcomes = session.calls(calls);
            ASSERT_TRUE(outcomes[0].starts_with("value ")) << outcomes[0];
            // Confirms that both fixtures look the same to the agent. If the real number were
            // shown here, the comparisons below would prove nothing.
            EXPECT_NE(outcomes[0].find("Oddzwonić tel. [phone 1]"), std::string::npos) << outcomes[0];
            // Outcome 0 belongs to on_screen, so case i is answered by outcome i + 1.
            for (std::size_t i = 0; i < cases->size(); ++i) {
                EXPECT_EQ(verdict(outcomes[i + 1]), (*cases)[i].expected) << (*cases)[i].arguments;
            }
        }
    }
}

// The PM the screen shows as a pseudonym is told "already" when the agent passes that pseudonym:
// the agent saw it.
TEST(ProposeRoadmap, APmIsAlreadySetWhenTheScreenShowedIt) {
    // The counterpart of the test above: here the value was shown, as a pseudonym, so saying
    // "already" reveals nothing new. The test sets no level itself, and people are masked all the
    // same.
    testing_proposing::Session session;
    hidden_fixture(session, {"601234567", "Anna Nowak", "", ""});
    // The same pseudonym goes to two fields of r1: the PM, which already has it, and the backup,
    // which is empty.
    const auto outcomes = session.calls({
        {"on_screen", R"({"view": {"kind": "roadmap"}})"},
        {"propose_roadmap", roadmap_args("r1", R"({"kind": "edit", "field": "pm", "value": "Person-7"})")},
        {"propose_roadmap", roadmap_args("r1", R"({"kind": "edit", "field": "pmBackup", "value": "Person-7"})")},
    });
    // Makes sure the premise holds: the agent was really shown Person-7 as the PM before it is
    // told so.
    EXPECT_NE(outcomes[0].find(R"("pm":"Person-7")"), std::string::npos) << outcomes[0];
    EXPECT_EQ(outcomes[1], "tool error: Row r1 already has this PM.");
    // The comparison is made with the field being edited and not with the row's other people, so
    // the backup is stored. Its id is 1 because the refusal before it used none.
    EXPECT_EQ(outcomes[2], stored_answer(1, false));
}

}  // namespace
