// The cap on a whole screen answer: free texts cut longest first to one common length at a word,
// then whole top-level lists left out and named, largest first; an answer within the cap as it is.
// The library rules on small caps first, then every screen's adversarial fixture through the
// request handler at the real cap (each screen adds its kinds to the table).
#include "team/mcp/screen/answer_cap.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/utf8.h"
#include "history_fixture.h"
#include "plan_fixture.h"
#include "screen_fixture.h"

namespace team_mcp_screen_answer_cap_test {

using mcp::screen::cap_answer;
using screen_fixture::Screens;
using screen_fixture::ticket;

// Takes the value out of the parse result without looking at it, so the text must be valid JSON.
// The JSON literals of both small-cap tests come through here.
json::Value parsed(std::string_view text) { return *json::parse(text); }

// Parses, caps in place and writes back compactly, so the expected strings show the key order and
// the bytes exactly as the cap counts them.
std::string capped(std::string_view text, std::size_t cap) {
    json::Value answer = parsed(text);
    cap_answer(answer, cap);
    return json::dump(answer);
}

// Joins the words with single spaces and none at the end, which keeps the lengths easy to work
// out: 40 times "word" is 40 * 4 + 39 = 199 bytes, 20 times "ab" is 59. A count of 0 gives an
// empty string.
std::string words(std::size_t count, std::string_view word = "word") {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += " ";
        out += word;
    }
    return out;
}

// Caps here are chosen close to the expected length, so one word more or less shows. The ellipsis
// counts as three bytes and has to fit under the cap together with the text it ends.
TEST(AnswerCap, CutsTheLongestTextsToOneLength) {
    struct Case {
        const char* what;
        std::string answer;
        std::size_t cap;
        std::string expected;
    };
    const std::string long_text = words(40);  // 199 bytes
    // In the second case the JSON around the subject takes 53 bytes; five words and the ellipsis
    // take 24 + 3, which makes 80, the cap exactly. Two texts share one length limit but end at
    // their own words: 24 bytes of "word" beside 26 of "ab". In the placeholder case "see
    // [password] and [phone…" would make 38 bytes and fit in 40, but the bracket would stay open,
    // so the cut goes back before it. The 199-byte url stays whole, while the 499-byte asOf is cut
    // before the rows are touched.
    const Case cases[] = {
        {"within the cap: as it is", R"({"subject":")" + long_text + R"(","screen":"x"})", 1000,
         R"({"subject":")" + long_text + R"(","screen":"x"})"},
        {"the longest cut, the short one kept",
         R"({"rows":[{"subject":")" + long_text + R"(","status":"New"}],"screen":"x"})", 80,
         R"({"rows":[{"subject":"word word word word word…","status":"New"}],"screen":"x"})"},
        {"texts at any depth under a text key; other keys never",
         R"({"project":{"id":1,"name":")" + long_text + R"("},"url":")" + long_text + R"("})", 260,
         R"({"project":{"id":1,"name":"word word word word…"},"url":")" + long_text + R"("})"},
        {"two long texts to the same length",
         R"({"a":[{"text":")" + long_text + R"("},{"note":")" + words(20, "ab") + R"("}]})", 90,
         R"({"a":[{"text":"word word word word word…"},{"note":"ab ab ab ab ab ab ab ab ab…"}]})"},
        {"no open placeholder at the end", R"({"why":"see [password] and [phone 12] and more words here"})", 40,
         R"({"why":"see [password] and…"})"},
        {"a character never cut in two", R"({"title":"żżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżż"})", 40,
         R"({"title":"…"})"},
        {"a value under any key too long to be an id or a date", R"({"rows":[1,2],"asOf":")" + words(100) + R"(","url":"u"})", 120,
         R"({"rows":[1,2],"asOf":"word word word word word word word word word word word word word word word word…","url":"u"})"},
    };
    for (const Case& c : cases) {
        const std::string out = capped(c.answer, c.cap);
        EXPECT_EQ(out, c.expected) << c.what;
        // Checks the real length as well, so an expected string that was itself written longer
        // than its cap fails here instead of passing as a match.
        EXPECT_LE(out.size(), c.cap) << c.what;
    }
}

// Follows the order of the steps: numbers cannot be shortened, so lists go first, largest first.
// Texts are cut after that if the answer is still too long, and moderately long values under other
// keys come last.
TEST(AnswerCap, LeavesOutWholeListsLargestFirstWhenNoLengthFits) {
    std::string ids;
    // Forty four-digit numbers with commas between them make 199 bytes, far more than the seven of
    // the small list, so "big" is the first to go.
    for (int i = 0; i < 40; ++i) ids += (i ? "," : "") + std::to_string(1000 + i);
    const std::string answer = R"({"small":[1,2,3],"big":[)" + ids + R"(],"count":3,"screen":"x","fetchedAt":"t"})";
    // Without "big" the answer is 74 bytes, within 90, so "small" survives. The name of the list
    // goes into leftOut, which stands just before screen and fetchedAt.
    EXPECT_EQ(capped(answer, 90), R"({"small":[1,2,3],"count":3,"leftOut":["big"],"screen":"x","fetchedAt":"t"})");
    // Those 74 bytes are over 55, so "small" goes too, and leftOut names the lists in the order
    // they went. The count, the stamps and leftOut itself stay whatever they take, here 66 bytes.
    EXPECT_EQ(capped(answer, 55), R"({"count":3,"leftOut":["big","small"],"screen":"x","fetchedAt":"t"})");
    // Texts are cut after the lists went, when they still make it too long.
    const std::string texts = R"({"rows":[)" + ids + R"(],"query":")" + words(20) + R"(","screen":"x"})";
    // Four words make 66 bytes in all; a fifth would add five and reach 71, one over the cap.
    EXPECT_EQ(capped(texts, 70), R"({"query":"word word word word…","leftOut":["rows"],"screen":"x"})");
    // Short values under keys that are no texts are cut last, once the lists are gone.
    const std::string values = R"({"rows":[)" + ids + R"(],"from":")" + words(30, "2026") + R"(","screen":"x"})";
    // Five groups and the ellipsis bring this answer to exactly 70 bytes. The 149-byte value under
    // "from" did not count as a text while "rows" was still there, unlike the 499-byte asOf in the
    // table above.
    EXPECT_EQ(capped(values, 70), R"({"from":"2026 2026 2026 2026 2026…","leftOut":["rows"],"screen":"x"})");
}

// What every capped answer keeps: compact text within the cap, valid UTF-8.
void expect_within(const json::Value& answer, const std::string& what) {
    const std::string text = json::dump(answer);
    EXPECT_LE(text.size(), mcp::screen::kAnswerCap) << what;
    EXPECT_EQ(utf8::lossy(text), text) << what;
}

// A screen's adversarial fixture: its files set up, the view, and what its answer must show.
struct Adversary {
    std::string what;
    std::function<void(Screens&)> setup;
    // The request as JSON text, passed to the handler as it stands.
    std::string view;
    // Runs after expect_within, so it looks only at what the screen must still show. It returns
    // void because the ASSERT macros need that; a failed one ends this check alone, and the loop
    // goes on to the next fixture.
    std::function<void(const json::Value&)> check;
};

// Repeats an 18-byte piece until it is long enough, then trims to the exact size: 5000 bytes take
// 278 pieces, 5004 bytes, less four. It is plain ASCII, so the trim cannot split a character. A
// text later cut at a word therefore ends in lorem, ipsum or dolor, which several checks below
// rely on.
std::string sentence(std::size_t bytes) {
    std::string out;
    while (out.size() < bytes) out += "lorem ipsum dolor ";
    out.resize(bytes);
    return out;
}

// team.json of Anna (7) and Piotr (8) with names of 100 KB, on project 1.
void huge_names(Screens& screens) {
    screens.team(fmt::format(R"({{"projects":[1],"people":[{{"id":7,"name":"{}","login":"anowak"}},{{"id":8,"name":"{}","login":"pzielinski"}}]}})",
                             sentence(100 << 10), sentence(100 << 10)));
}

// `count` tickets of each teammate with 5 KB subjects, quiet since 2026-02-17 (stuck), and as many
// on which each changed the status on Tuesday (moved).
void board_and_moved(Screens& screens, std::uint64_t count) {
    // For a count of 31 this makes 124 tickets, four in each round: a quiet one and a moved one
    // for each teammate.
    std::vector<support::TicketText> tickets;
    for (std::uint64_t at = 0; at < count; ++at) {
        for (const std::uint64_t person : {screen_fixture::kAnna, screen_fixture::kPiotr}) {
            // The parity of the person keeps the ids apart: Anna (7) gets 1001, 1003 and so on,
            // Piotr (8) gets 1000, 1002 and so on. The quiet ids stay below the moved ones, which
            // start at 2000, as long as count is at most 500.
            auto quiet = ticket(1000 + 2 * at + person % 2, sentence(5 << 10), person);
            quiet.created_on = "2026-02-17T09:00:00Z";
            auto moved = ticket(2000 + 2 * at + person % 2, sentence(5 << 10), person);
            // The field holds the text of a JSON array, hence the brackets around the single
            // journal. Ten times the ticket id gives each ticket a journal id of its own.
            moved.journals = "[" + support::journal_text(moved.id * 10, person, "2026-03-03T10:00:00Z", support::status_change(2, 1)) + "]";
            tickets.push_back(quiet);
            tickets.push_back(moved);
        }
    }
    screens.tickets(tickets);
}

// The rows of a list and its More count add up to `total`.
void adds_up(const json::Value& answer, std::string_view list, std::string_view more, std::uint64_t total) {
    // Ends only this helper when the list is missing, before it is dereferenced below. The More
    // count has to be in the answer too, since it is read without such a check.
    ASSERT_NE(answer.find(list), nullptr) << list;
    // How many rows fit depends on their size, so the checks fix only the sum. A row that found no
    // room must still be counted.
    EXPECT_EQ(answer.find(list)->as_array().size() + answer.find(more)->as_u64(), total) << list;
}

// Built once, on the first call, and handed out by reference. The setups and checks capture
// nothing, so each works only on the Screens or the answer it is given.
const std::vector<Adversary>& adversaries() {
    // One place per kind, in index order: a screen adds its fixtures below its own line.
    static const std::vector<Adversary> kAdversaries = {
        // stuck
        {"stuck: 62 rows of 5 KB subjects, names of 100 KB",
         [](Screens& screens) {
             screens.level("full");
             huge_names(screens);
             board_and_moved(screens, 31);
         },
         R"({"kind":"stuck"})",
         [](const json::Value& answer) {
             // 31 quiet tickets for each of two teammates; the tickets moved on Tuesday are not
             // among them.
             EXPECT_EQ(answer.find("total")->as_u64(), 62u);
             adds_up(answer, "rows", "more", 62);
         }},

        // moved
        {"moved: 31 tickets a teammate of 5 KB subjects, names of 100 KB",
         [](Screens& screens) {
             screens.level("full");
             huge_names(screens);
             board_and_moved(screens, 31);
         },
         R"({"kind":"moved","range":"thisWeek"})",
         [](const json::Value& answer) {
             EXPECT_EQ(answer.find("count")->as_u64(), 62u);
             ASSERT_NE(answer.find("people"), nullptr);
             for (const json::Value& row : answer.find("people")->as_array()) {
                 // A closing ellipsis shows that the 100 KB name was shortened while its row
                 // stayed.
                 EXPECT_TRUE(row.find("person")->as_string().ends_with("…"));
             }
         }},

        // standup
        {"standup: 31 moved and 31 stuck of 5 KB subjects, a name of 100 KB",
         [](Screens& screens) {
             screens.level("full");
             huge_names(screens);
             board_and_moved(screens, 31);
         },
         R"({"kind":"standup","personId":7})",
         [](const json::Value& answer) {
             ASSERT_NE(answer.find("person"), nullptr);
             EXPECT_TRUE(answer.find("person")->find("person")->as_string().ends_with("…"));
             // The view asks for person 7, so only Anna's 31 tickets count in each list, not the
             // 62 of the whole board.
             adds_up(answer, "tickets", "ticketsMore", 31);
             adds_up(answer, "stuck", "stuckMore", 31);
         }},

        // history
        {"history: 5 KB subjects in every list, an 8 KB sprint name, a selected week of 3 000 closed ids",
         [](Screens& screens) {
             history_fixture::Texts texts;
             texts.subject = [](std::uint64_t) { return sentence(5 << 10); };
             // The sprint's own name stands in front of the filler so that the check can see that
             // the cut keeps the beginning.
             texts.current = "Sprint 23.02.2026 - 06.03.2026 " + sentence(8 << 10);
             history_fixture::team(screens);
             history_fixture::tickets(screens, texts);
             std::vector<std::string> rows;
             // All 3000 closes fall in the week of Monday 2026-02-02. Counted from 0 at Monday
             // 2026-01-12, that is the week 3 the view selects. The five-digit ids alone, with
             // their commas, come to 17 999 bytes.
             for (std::uint64_t id = 10000; id < 13000; ++id) rows.push_back(history_fixture::closed(id, 1, "2026-02-02", "2026-02-04"));
             history_fixture::history(screens, rows);
         },
         R"({"kind":"history","week":3})",
         [](const json::Value& answer) {
             // Ids are numbers and cannot be shortened, so the whole weeks list goes, while the
             // sprint and the older tickets stay with their texts cut.
             EXPECT_EQ(answer.find("weeks"), nullptr);
             ASSERT_NE(answer.find("leftOut"), nullptr);
             EXPECT_EQ(json::dump(*answer.find("leftOut")), R"(["weeks"])");
             ASSERT_NE(answer.find("sprint"), nullptr);
             const std::string& name = answer.find("sprint")->find("name")->as_string();
             EXPECT_TRUE(name.starts_with("Sprint 23.02.2026 - 06.03.2026 lorem") && name.ends_with("…")) << name;
             for (const json::Value& row : answer.find("older")->as_array()) {
                 EXPECT_TRUE(row.find("subject")->as_string().ends_with("…"));
             }
         }},

        // roadmap
        {"roadmap: 5 000 columns",
         [](Screens& screens) {
             std::string columns;
             // Each label is at most 11 bytes, so cutting texts gains nothing here and the list
             // itself has to go.
             for (int i = 0; i < 5000; ++i) columns += fmt::format(R"({}{{"key":"c{}","label":"Column {}","later":false}})", i ? "," : "", i, i);
             screens.write(screens.data() / "roadmap.json", R"({"columns":[)" + columns + R"(],"rows":[{"id":"r1","team":"Core"}]})");
         },
         R"({"kind":"roadmap"})",
         [](const json::Value& answer) {
             EXPECT_EQ(answer.find("columns"), nullptr);
             ASSERT_NE(answer.find("leftOut"), nullptr);
             EXPECT_EQ(json::dump(*answer.find("leftOut")), R"(["columns"])");
             // The file has no teams of its own; the one team comes from row r1. It shows that a
             // small list outlives the large one.
             EXPECT_EQ(answer.find("teams")->as_array().size(), 1u);
         }},
        {"roadmap: 100 teams with 10 KB names",
         [](Screens& screens) {
             std::string teams;
             // The number in front keeps the names distinct, so the answer has 100 separate teams.
             for (int i = 0; i < 100; ++i) teams += fmt::format(R"({}"{} {}")", i ? "," : "", i, sentence(10 << 10));
             screens.write(screens.data() / "roadmap.json", R"({"teams":[)" + teams + "]}");
         },
         R"({"kind":"roadmap"})",
         [](const json::Value& answer) {
             EXPECT_EQ(answer.find("leftOut"), nullptr);
             const json::Array& teams = answer.find("teams")->as_array();
             ASSERT_EQ(teams.size(), 100u);
             for (const json::Value& team : teams) {
                 const std::string& name = team.find("name")->as_string();
                 // The space before the last word proves that the cut fell after a whole word, not
                 // inside one. Which of the three words it is depends on the length the cap
                 // arrives at.
                 EXPECT_TRUE(name.ends_with(" ipsum…") || name.ends_with(" lorem…") || name.ends_with(" dolor…")) << name;
             }
         }},

        // notes
        {"notes: 40 notes of 400 Polish letters and one of 1 MB, at full",
         [](Screens& screens) {
             screens.level("full");
             std::string free = "{";
             for (int i = 0; i < 40; ++i) {
                 std::string text;
                 for (int letter = 0; letter < 400; ++letter) text += "ż";
                 free += fmt::format(R"({}"k{:02}":{{"text":"{}","createdAt":"c","updatedAt":"2026-03-02"}})", i ? "," : "", i, text);
             }
             // Last in the file, but updated a day after the other forty; the check below counts
             // on this note coming first.
             free += R"(,"big":{"text":")" + sentence(1 << 20) + R"(","createdAt":"c","updatedAt":"2026-03-03"}})";
             screens.write(screens.data() / "free-notes.json", free);
         },
         R"({"kind":"notes","who":"free"})",
         [](const json::Value& answer) {
             // The largest row comes first and takes no room: nothing after it is shown.
             ASSERT_NE(answer.find("notes"), nullptr);
             EXPECT_EQ(answer.find("notes")->as_array().size(), 0u);
             EXPECT_EQ(answer.find("notesMore")->as_u64(), 41u);
         }},
        {"notes: 40 notes of 400 Polish letters",
         [](Screens& screens) {
             screens.level("full");
             std::string free = "{";
             for (int i = 0; i < 40; ++i) {
                 std::string text;
                 // 400 letters of two bytes each make 800 bytes a note, with no space in them at
                 // which a text could be cut.
                 for (int letter = 0; letter < 400; ++letter) text += "ż";
                 free += fmt::format(R"({}"k{:02}":{{"text":"{}","createdAt":"c","updatedAt":"2026-03-02"}})", i ? "," : "", i, text);
             }
             screens.write(screens.data() / "free-notes.json", free + "}");
         },
         R"({"kind":"notes","who":"free","query":"ż"})",
         [](const json::Value& answer) {
             ASSERT_NE(answer.find("notes"), nullptr);
             const std::size_t shown = answer.find("notes")->as_array().size();
             EXPECT_GT(shown, 0u);
             // The number shown is left open, but shown and uncounted rows must make up all 40,
             // since the query matches every note.
             EXPECT_EQ(answer.find("notesMore")->as_u64(), 40u - shown);
         }},

        // stash
        {"stash: a budget full of reminders and a 1 MB query",
         [](Screens& screens) {
             std::string list;
             for (int id = 1; id <= 40; ++id) {
                 list += fmt::format(R"({}{{"issueId":{},"at":"2026-03-05T08:00:00Z","setAt":"2026-03-01T09:00:00Z","setIn":"ticket",)"
                                     R"("subject":"{}","project":"Web"}})",
                                     id > 1 ? "," : "", id, sentence(1200));
             }
             screens.write(screens.shared() / "reminders.json", R"({"version":1,"reminders":[)" + list + "]}");
             screens.write(screens.data() / "stash.json",
                           R"([{"issueId":99,"addedAt":"a","subject":"s","project":"p","status":"New","assignee":null,"unavailable":false}])");
         },
         std::string(R"({"kind":"stash","query":")") + [] {
             std::string query;
             // 2^19 letters of two bytes each make a query of 1 MB. The lambda is called on the
             // spot, while the table is being built.
             for (int i = 0; i < (1 << 19); ++i) query += "ż";
             return query;
         }() + R"("})",
         [](const json::Value& answer) {
             // The query is echoed at 1 000 characters, all the rows that fit beside it.
             ASSERT_NE(answer.find("query"), nullptr);
             // 1 000 characters of two bytes each; the limit on the echo counts characters, this
             // check bytes.
             EXPECT_LE(answer.find("query")->as_string().size(), 2000u);
             EXPECT_GT(answer.find("remindersMore")->as_u64(), 0u);
         }},

        // time
        {"time: 40 entries with 2 KB subjects, project names and comments",
         [](Screens& screens) {
             std::string entries;
             for (int id = 1; id <= 40; ++id) {
                 // An entry carries no subject, only issueId 201; the 2 KB subject stands once in
                 // the sheet's tickets under that id.
                 entries += fmt::format(R"({}{{"id":{},"issueId":201,"projectName":"{}","activityId":9,"activityName":"Dev","hours":1,)"
                                        R"("spentOn":"2026-03-02","comments":"{}"}})",
                                        id > 1 ? "," : "", id, sentence(2 << 10), sentence(2 << 10));
             }
             screens.write(screens.data() / "timesheets.json",
                           R"([{"savedAt":"2026-03-03T18:00:00+01:00","sheet":{"monday":"2026-03-02","days":[],"recent":[],)"
                           R"("defaultActivityId":9,"tickets":{"201":{"subject":")" + sentence(2 << 10) + R"(","project":"Web"}},"entries":[)" +
                               entries + "]}}]");
         },
         R"({"kind":"time","monday":"2026-03-02"})",
         [](const json::Value& answer) {
             EXPECT_EQ(answer.find("leftOut"), nullptr);
             const std::size_t kept = answer.find("entries")->as_array().size();
             EXPECT_GT(kept, 0u);
             EXPECT_EQ(kept + answer.find("entriesMore")->as_u64(), 40u);
         }},

        {"time: a saved week whose savedAt is 600 KB",
         [](Screens& screens) {
             screens.write(screens.data() / "timesheets.json",
                           R"([{"savedAt":")" + sentence(600 << 10) + R"(","sheet":{"monday":"2026-03-02","days":[],"recent":[],)"
                           R"("defaultActivityId":9,"tickets":{},"entries":[{"id":1,"projectName":"Web","activityId":9,)"
                           R"("activityName":"Dev","hours":1,"spentOn":"2026-03-02","comments":""}]}}])");
         },
         R"({"kind":"time","monday":"2026-03-02"})",
         [](const json::Value& answer) {
             // The stamp is cut; the entries stay.
             EXPECT_EQ(answer.find("leftOut"), nullptr);
             ASSERT_NE(answer.find("entries"), nullptr);
             EXPECT_EQ(answer.find("entries")->as_array().size(), 1u);
             // The saved stamp comes back as asOf. No text is expected under that key, but at this
             // length it is cut all the same, as in the asOf case of the small table.
             EXPECT_LT(answer.find("asOf")->as_string().size(), 16384u);
         }},

        // plan
        {"plan: a 1 MB subject on the left-off ticket",
         [](Screens& screens) {
             std::vector<plan_fixture::Ticket> tickets = plan_fixture::tickets();
             // Index 2 must be ticket 203, the one the check expects as leftOff; reordering the
             // tickets of the plan fixture breaks this.
             tickets[2].subject = sentence(1 << 20);
             plan_fixture::set_up(screens, tickets);
         },
         R"({"kind":"plan"})",
         [](const json::Value& answer) {
             ASSERT_NE(answer.find("leftOff"), nullptr);
             EXPECT_EQ(answer.find("leftOff")->find("id")->as_u64(), 203u);
             const std::string& text = answer.find("leftOff")->find("subject")->as_string();
             EXPECT_TRUE(text.ends_with(" ipsum…") || text.ends_with(" lorem…") || text.ends_with(" dolor…")) << text.size();
             EXPECT_EQ(answer.find("leftOut"), nullptr);
             // The ticket is an entry too: its row never fits the budget, so the entries stop before it.
             EXPECT_EQ(json::dump(*answer.find("entriesMore")), "4");
         }},

        // search
        {"search: 20 tickets with 1 MB subjects, 100 KB assignee and status names",
         [](Screens& screens) {
             screens.level("full");
             std::vector<support::TicketText> tickets;
             for (std::uint64_t id = 1; id <= 20; ++id) {
                 // Assignees 31 to 50, a different one for each ticket and none of them a
                 // teammate.
                 auto big = ticket(id, sentence(1 << 20), 30 + id);
                 big.assignee_name = sentence(100 << 10);
                 big.status_name = sentence(100 << 10);
                 tickets.push_back(big);
             }
             screens.tickets(tickets);
         },
         R"({"kind":"search","ids":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20]})",
         [](const json::Value& answer) {
             ASSERT_NE(answer.find("tickets"), nullptr);
             EXPECT_EQ(answer.find("leftOut"), nullptr);
             const json::Array& rows = answer.find("tickets")->as_array();
             // Shortening three texts in every row is enough, so all the tickets asked for stay
             // although they started at over 1 MB each.
             ASSERT_EQ(rows.size(), 20u);
             for (const json::Value& row : rows) {
                 for (const char* key : {"subject", "assignee", "status"}) {
                     const std::string& text = row.find(key)->as_string();
                     EXPECT_TRUE(text.ends_with(" ipsum…") || text.ends_with(" lorem…") || text.ends_with(" dolor…")) << key << ": " << text;
                 }
             }
         }},
        {"search within the cap: unchanged",
         [](Screens& screens) { screens.tickets({ticket(1, "Short subject")}); },
         R"({"kind":"search","query":"q","ids":[1]})",
         [](const json::Value& answer) {
             // Compares the whole text, so a change of key order or an added leftOut would show
             // too.
             EXPECT_EQ(json::dump(answer),
                       R"({"query":"q","tickets":[{"id":1,"subject":"Short subject","project":"Web","status":"In progress",)"
                       R"("assignee":"Person-1"}],"notCached":[],"screen":"search","fetchedAt":"2026-03-04T08:00:00Z"})");
         }},

        // proposals
        {"proposals: 60 pending proposals with 5 KB reasons",
         [](Screens& screens) {
             std::string list;
             for (int id = 1; id <= 60; ++id) {
                 list += fmt::format(R"({}{{"id":{},"createdAt":"2026-03-03T08:00:00Z","source":"agent","issueId":203,"subject":"Export",)"
                                     R"("why":"{}","kind":"comment","text":"Ping","masked":{{}}}})",
                                     id > 1 ? "," : "", id, sentence(5000));
             }
             screens.write(screens.shared() / "proposals.json", R"({"next":61,"list":[)" + list + "]}");
         },
         R"({"kind":"proposals","viewing":3})",
         [](const json::Value& answer) {
             ASSERT_NE(answer.find("proposals"), nullptr);
             EXPECT_EQ(answer.find("proposals")->as_array().size() + answer.find("proposalsMore")->as_u64(), 60u);
             // Here the stamp opens the answer and the screen closes it, unlike search, where both
             // stand at the end. Capping must leave the keys where the screen put them.
             EXPECT_EQ(answer.as_object().front().key, "fetchedAt");
             EXPECT_EQ(answer.as_object().back().key, "screen");
         }},

        // team
        {"team: 3 000 uncached projects",
         [](Screens& screens) {
             std::string projects;
             // Ids 100001 to 103000, six digits each, come to 20 999 bytes with their commas.
             for (int id = 1; id <= 3000; ++id) projects += (id > 1 ? "," : "") + std::to_string(100000 + id);
             screens.team(R"({"projects":[)" + projects + "]}");
         },
         R"({"kind":"team","section":"start"})",
         [](const json::Value& answer) {
             EXPECT_EQ(answer.find("projects"), nullptr);
             ASSERT_NE(answer.find("leftOut"), nullptr);
             EXPECT_EQ(json::dump(*answer.find("leftOut")), R"(["projects"])");
             // Third from the end, so leftOut stands before the two closing keys here as well.
             EXPECT_EQ(answer.as_object()[answer.as_object().size() - 3].key, "leftOut");
         }},
    };
    return kAdversaries;
}

TEST(AnswerCap, HoldsEveryScreenWithinTheCap) {
    for (const Adversary& adversary : adversaries()) {
        // A fresh Screens for each fixture, so that no file of one setup reaches the next.
        Screens screens;
        adversary.setup(screens);
        const json::Value answer = screens.answer(adversary.view);
        // An answer that is no object would break every check below, so this ends the whole test
        // and the later fixtures do not run. The message asks for the view again, only on failure,
        // and shows its first 300 bytes, since the text may be huge.
        ASSERT_TRUE(answer.is_object()) << adversary.what << ": " << screens.view(adversary.view).substr(0, 300);
        expect_within(answer, adversary.what);
        adversary.check(answer);
    }
}

}  // namespace
