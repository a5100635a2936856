// Screen descriptions read and written: every kind's defaults, the order problems are reported
// in, the strict forms of ids, dates and names, the two forms of Who, and the positional form.
#include "team/ask/view.h"

#include <gtest/gtest.h>

#include <string>

#include "core/json/reader.h"
#include "core/json/writer.h"

namespace team_ask_view_test {

// "view <the description as written>" or "error <the reader's message>".
std::string read_back(std::string_view text) {
    // Parsing and reading fail separately here: text that is no JSON at all stops at "unparsed".
    // No row expects that word, so a slip in a row's JSON shows up as a mismatch and can't pass
    // for one of the reader's own messages.
    const auto value = json::parse(text);
    if (!value) return "unparsed";
    const auto view = ask::read(*value);
    // The whole message is compared, so the wording, the backquotes and the order of the names in
    // an "expected one of" list are all pinned down by the table.
    if (!view) return "error " + view.error().message;
    // What comes back is the view written out again, not the text given. Defaults therefore become
    // visible: {"kind":"stuck"} returns with "projects":[] and "cell":null added.
    return "view " + json::dump(ask::write(*view));
}

// One table covers both outcomes. A key the reader doesn't know is skipped, at the top ("zzz") and
// inside a cell ("other"). An array gives the kind first and then the fields in declaration order,
// nested cells included, so [5,null,1] is personId 5, no projects, age 1. Some trailing fields may
// be left off: ["search","q"] gets empty ids, while ["stuck"] is refused.
TEST(ScreenDescription, ReadsAndWritesEveryField) {
    struct Case {
        std::string_view given;
        std::string_view expected;
    };
    // Some rows pin down an order or a limit. The kind is settled before the other fields, so
    // "Plan" is reported even though a null "projects" stands ahead of it. A bad "step" is
    // reported before the missing "range". For step, 4294967295 is the largest u32 and is read,
    // one more is refused, and "1" as a string is a wrong type. 2026-02-30 has the right shape but
    // is no day, so it fails; 2026-03-03 is a Tuesday and still reads as "monday", so the weekday
    // is not checked.
    const Case cases[] = {
        // Each kind with nothing but its required fields: defaults, nulls written.
        {R"({"kind":"stuck"})", R"(view {"kind":"stuck","projects":[],"cell":null})"},
        {R"({"kind":"moved","range":"thisWeek"})", R"(view {"kind":"moved","range":"thisWeek","step":0,"projects":[],"report":false})"},
        {R"({"kind":"standup"})", R"(view {"kind":"standup","projects":[],"personId":null})"},
        {R"({"kind":"history"})", R"(view {"kind":"history","projects":[],"week":null,"only":null,"past":false})"},
        {R"({"kind":"roadmap"})", R"(view {"kind":"roadmap","only":[]})"},
        {R"({"kind":"notes","who":"free"})", R"(view {"kind":"notes","who":"free","query":""})"},
        {R"({"kind":"stash"})", R"(view {"kind":"stash","query":""})"},
        {R"({"kind":"time","monday":"2026-03-03"})", R"(view {"kind":"time","monday":"2026-03-03","day":null})"},
        {R"({"kind":"plan"})", R"(view {"kind":"plan","newestFirst":false})"},
        {R"({"kind":"search"})", R"(view {"kind":"search","query":"","ids":[]})"},
        {R"({"kind":"proposals"})", R"(view {"kind":"proposals","viewing":null})"},
        {R"({"kind":"team","section":"look"})", R"(view {"kind":"team","section":"look"})"},
        // Fields given: read as typed values and written back in declaration order.
        {R"({"report":true,"range":"sprint","kind":"moved"})",
         R"(view {"kind":"moved","range":"sprint","step":0,"projects":[],"report":true})"},
        {R"({"kind":"moved","range":"thisWeek","step":4294967295})",
         R"(view {"kind":"moved","range":"thisWeek","step":4294967295,"projects":[],"report":false})"},
        {R"({"query":"x","kind":"search","ids":[7,3],"zzz":1})", R"(view {"kind":"search","query":"x","ids":[7,3]})"},
        {R"({"kind":"stuck","cell":{"personId":5,"age":2,"other":1}})",
         R"(view {"kind":"stuck","projects":[],"cell":{"personId":5,"projects":null,"age":2}})"},
        {R"({"kind":"stuck","cell":null})", R"(view {"kind":"stuck","projects":[],"cell":null})"},
        {R"({"kind":"standup","personId":12})", R"(view {"kind":"standup","projects":[],"personId":12})"},
        {R"({"kind":"notes","who":5})", R"(view {"kind":"notes","who":5,"query":""})"},
        {R"({"kind":"notes","who":{"other":null}})", R"(view {"kind":"notes","who":"other","query":""})"},
        {R"({"kind":"team","section":{"look":null}})", R"(view {"kind":"team","section":"look"})"},
        {R"({"kind":"time","monday":"2026-03-03","day":"2026-03-05"})",
         R"(view {"kind":"time","monday":"2026-03-03","day":"2026-03-05"})"},
        {R"({"kind":"history","projects":[1,2],"week":7,"only":2,"past":true})",
         R"(view {"kind":"history","projects":[1,2],"week":7,"only":2,"past":true})"},
        // The positional form.
        {R"(["plan",true])", R"(view {"kind":"plan","newestFirst":true})"},
        {R"(["search","q"])", R"(view {"kind":"search","query":"q","ids":[]})"},
        {R"(["stuck",[],[5,null,1]])", R"(view {"kind":"stuck","projects":[],"cell":{"personId":5,"projects":null,"age":1}})"},
        // Not a description.
        {R"("{\"kind\":\"plan\"}")", R"(error invalid type: string "{\"kind\":\"plan\"}", expected internally tagged enum View)"},
        {R"(8)", "error invalid type: integer `8`, expected internally tagged enum View"},
        {R"({})", "error missing field `kind`"},
        {R"([])", "error missing field `kind`"},
        {R"({"kind":8})", "error invalid type: integer `8`, expected variant identifier"},
        {R"({"kind":"Plan"})",
         "error unknown variant `Plan`, expected one of `stuck`, `moved`, `standup`, `history`, `roadmap`, `notes`, "
         "`stash`, `time`, `plan`, `search`, `proposals`, `team`"},
        {R"({"kind":" plan"})",
         "error unknown variant ` plan`, expected one of `stuck`, `moved`, `standup`, `history`, `roadmap`, `notes`, "
         "`stash`, `time`, `plan`, `search`, `proposals`, `team`"},
        // Problems in the order they stand; missing fields only after every present one read.
        {R"({"kind":"moved"})", "error missing field `range`"},
        {R"({"kind":"team"})", "error missing field `section`"},
        {R"({"kind":"notes"})", "error missing field `who`"},
        {R"({"kind":"time","day":"2026-03-05"})", "error missing field `monday`"},
        {R"({"kind":"moved","step":"1"})", R"(error invalid type: string "1", expected u32)"},
        {R"({"projects":null,"kind":"Plan"})",
         "error unknown variant `Plan`, expected one of `stuck`, `moved`, `standup`, `history`, `roadmap`, `notes`, "
         "`stash`, `time`, `plan`, `search`, `proposals`, `team`"},
        {R"({"kind":"stuck","projects":null})", "error invalid type: null, expected a sequence"},
        {R"({"kind":"moved","range":"thisWeek","step":-1})", "error invalid value: integer `-1`, expected u32"},
        {R"({"kind":"moved","range":"thisWeek","step":4294967296})", "error invalid value: integer `4294967296`, expected u32"},
        {R"({"kind":"standup","personId":12.0})", "error invalid type: floating point `12.0`, expected u64"},
        {R"({"kind":"notes","who":"the user"})", "error data did not match any variant of untagged enum Who"},
        {R"({"kind":"notes","who":-1})", "error data did not match any variant of untagged enum Who"},
        {R"({"kind":"team","section":"Look"})",
         "error unknown variant `Look`, expected one of `start`, `time`, `people`, `work`, `agents`, `look`, `account`"},
        {R"({"kind":"time","monday":"2026-02-30"})", R"(error invalid value: string "2026-02-30", expected a date (YYYY-MM-DD))"},
        {R"({"kind":"plan","newestFirst":1})", "error invalid type: integer `1`, expected a boolean"},
        {R"(["stuck"])", "error invalid length 1, expected struct Stuck with 2 elements"},
        {R"(["plan",true,1])", "error invalid length 2, expected fewer elements in array"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run lists every row that differs. The
    // given text is printed because several rows share the same expected message and could not be
    // told apart by it.
    for (const Case& c : cases) EXPECT_EQ(read_back(c.given), c.expected) << c.given;
}

// Calls the two name functions directly on typed values, without any JSON. The names must be the
// same words the reader accepts, as they are what "kind" and "section" hold in the table above.
TEST(ScreenDescription, KindAndSectionNames) {
    // The view holds a Team with a section other than the one in the table's rows, and the answer
    // is still "team": the name depends on which kind the view holds, not on its fields.
    EXPECT_EQ(ask::kind_name(ask::View{ask::Team{ask::Section::Account}}), "team");
    EXPECT_EQ(ask::kind_name(ask::View{ask::Stuck{}}), "stuck");
    // Section names are lower case, although the enumerators are capitalised. The reader is just
    // as strict the other way and refuses "Look".
    EXPECT_EQ(ask::section_name(ask::Section::Start), "start");
}

}  // namespace
