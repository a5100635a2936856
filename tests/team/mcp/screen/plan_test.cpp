// The My plan screen through the request handler, on the plan of plan_fixture.h.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <regex>
#include <thread>

#include "plan_fixture.h"
#include "team/mcp/screen/answer_cap.h"

namespace team_mcp_screen_plan_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using screen_fixture::Screens;

// Checks the My plan screen: the day's entries, the counts beside them, where the user left off,
// the week's review and the tickets in progress. Most tests start from the plan that PlanScreen
// sets up, replace one or more of its files and compare the answer with kAnswer or with single
// members. Tests that need another day build a harness with its own clock over the same two
// directories. The later ones cover files that do not read, the learned order, the size limit and
// files kept between calls.
constexpr std::string_view kView = R"({"kind":"plan"})";

// The part of the answer that newestFirst does not touch; it ends in a comma so that the tickets
// in progress can follow. Entries go by tier. Days are working days: 205 was created on Wednesday
// 25 February, seven calendar days before now, and counts 5. Only one reminder is counted, because
// at 10:00 the one set for 15:00 has not come. The promise on 203 was made yesterday for
// "tomorrow", so it falls on today.
const std::string kEntries =
    R"({"entries":[{"id":201,"subject":"Ticket 201","kind":"wait","tier":1,"days":2,"due":null,"reason":"Piotr Zielinski assigned it to you"},)"
    R"({"id":203,"subject":"Ticket 203","kind":"promised","tier":2,"days":0,"due":null,"reason":"Your comment: “tomorrow”"},)"
    R"({"id":204,"subject":"Ticket 204","kind":"reminder","tier":2,"days":0,"due":null,"reason":null},)"
    R"({"id":202,"subject":"Ticket 202","kind":"due","tier":3,"days":0,"due":"2026-03-06","reason":null},)"
    R"({"id":205,"subject":"Ticket 205","kind":"fill","tier":5,"days":5,"due":null,"reason":null}],)"
    R"("entriesMore":0,"rest":0,"waiting":1,"reminders":1,"leftOff":{"id":203,"subject":"Ticket 203"},"week":null,)";
// Without newestFirst the oldest come first. 206 was created on a Friday and has 3 working days by
// Wednesday, 207 was created yesterday and has 1.
const std::string kAnswer =
    "value " + kEntries +
    R"("assigned":[{"id":206,"subject":"Ticket 206","status":"New","days":3},{"id":207,"subject":"Ticket 207","status":"New","days":1}],)"
    R"("assignedMore":0,"newestFirst":false,"screen":"plan","fetchedAt":"2026-03-04T08:00:00Z"})";

// Each test gets a directory of its own with the plan already written. The level is full because
// the reasons in kAnswer carry a real name; a test that makes its own Screens and expects kAnswer
// has to set the level again.
class PlanScreen : public ::testing::Test {
protected:
    PlanScreen() {
        plan_fixture::set_up(screens);
        screens.level("full");
    }
    Screens screens;
};

TEST_F(PlanScreen, TheDayPlanItsCountsWhereTheUserLeftOffAndTheTicketsInProgress) {
    // Reading the plan must not write to it, so the files are compared again after both calls.
    const auto before = screens.files();
    EXPECT_EQ(screens.view(kView), kAnswer);
    EXPECT_EQ(screens.view(R"({"kind":"plan","newestFirst":true})"),
              "value " + kEntries +
                  R"("assigned":[{"id":207,"subject":"Ticket 207","status":"New","days":1},{"id":206,"subject":"Ticket 206","status":"New","days":3}],)"
                  R"("assignedMore":0,"newestFirst":true,"screen":"plan","fetchedAt":"2026-03-04T08:00:00Z"})");
    EXPECT_EQ(screens.files(), before);
}

// 3 and 7 tie at 5 days and 9 has 2. Newest first gives 9, 3, 7 with the lower id first in the
// tie; oldest first is that list turned round, so the tie turns too and gives 7, 3, 9. 8 has the
// status of the closed tickets and 10 is assigned to someone else, so neither is listed.
TEST_F(PlanScreen, TicketsInProgressByDaysTiesByIdTurnedRoundForTheOldestFirst) {
    // Five picks leave the fill no slot; the picked tickets are entries, not in progress.
    std::vector<plan_fixture::Ticket> tickets = {{.id = 9, .created_on = "2026-03-02T09:00:00+01:00"},
                                                 {.id = 3, .created_on = "2026-02-25T09:00:00+01:00"},
                                                 {.id = 7, .created_on = "2026-02-25T09:00:00+01:00"},
                                                 {.id = 8, .status = 5},
                                                 {.id = 10, .assignee = 8}};
    std::string picks;
    for (std::uint64_t id = 11; id <= 15; ++id) {
        tickets.push_back({.id = id});
        // A pick counts for the day it names, so these carry today's date.
        picks += fmt::format(R"({}{{"issueId":{},"on":"2026-03-04"}})", picks.empty() ? "" : ",", id);
    }
    plan_fixture::cache(screens, tickets);
    screens.write(screens.shared() / "briefing.json", R"({"version":1,"picks":[)" + picks + "]}");
    const auto assigned = [&](std::string_view view) {
        std::vector<std::string> out;
        const json::Value answer = screens.answer(view);
        // An answer without the list comes back as its own text, so the failed comparison prints
        // the refusal and no null pointer is followed.
        if (answer.find("assigned") == nullptr) return std::vector<std::string>{json::dump(answer)};
        for (const json::Value& row : answer.find("assigned")->as_array()) {
            out.push_back(fmt::format("{}:{}", row.find("id")->as_u64(), row.find("days")->as_u64()));
        }
        return out;
    };
    EXPECT_EQ(assigned(R"({"kind":"plan","newestFirst":true})"), (std::vector<std::string>{"9:2", "3:5", "7:5"}));
    EXPECT_EQ(assigned(R"({"kind":"plan","newestFirst":false})"), (std::vector<std::string>{"7:5", "3:5", "9:2"}));
}

TEST_F(PlanScreen, PeopleMaskedInTheReasons) {
    screens.level("noPeople");
    const json::Value answer = screens.answer(kView);
    const std::string& reason = answer.find("entries")->as_array()[0].find("reason")->as_string();
    // The match covers the whole reason, so no part of the real name can stand before or after the
    // pseudonym. Which number the person gets is left open.
    EXPECT_TRUE(std::regex_match(reason, std::regex("Person-[0-9]+ assigned it to you"))) << reason;
}

TEST_F(PlanScreen, WithoutTheUserOnlyAReminderThatHasCome) {
    // Only the cache is written again; both reminders stay. With no known user nothing can be
    // assigned to, waiting on or promised by them, but a reminder needs only its time, and 204's
    // has passed.
    plan_fixture::cache(screens, plan_fixture::tickets(), false);
    EXPECT_EQ(screens.view(kView),
              R"(value {"entries":[{"id":204,"subject":"Ticket 204","kind":"reminder","tier":2,"days":0,"due":null,"reason":null}],)"
              R"("entriesMore":0,"rest":0,"waiting":0,"reminders":1,"leftOff":null,"week":null,"assigned":[],"assignedMore":0,)"
              R"("newestFirst":false,"screen":"plan","fetchedAt":"2026-03-04T08:00:00Z"})");
}

TEST_F(PlanScreen, SkipsPicksAndTheHabitLog) {
    // The skip runs past today, so 202 drops out of the entries. The pick of 206 is for today and
    // goes to the top as tier 0, while the pick of 207 was for yesterday and no longer makes it a
    // picked entry.
    screens.write(screens.shared() / "briefing.json",
                  R"({"version":1,"skips":[{"issueId":202,"until":"2026-03-05"}],)"
                  R"("picks":[{"issueId":206,"on":"2026-03-04"},{"issueId":207,"on":"2026-03-03"}]})");
    // The log also holds a word that is used nowhere else here and a bare 7. The answer has to
    // come out all the same.
    screens.write(screens.shared() / "habits.json",
                  R"({"version":1,"entries":[["picked",206,"2026-03-04T09:00:00+01:00"],["opened",207,"2026-03-03T11:00:00+01:00"],)"
                  R"(["cheered",207,"2026-03-03T12:00:00+01:00"],7]})");
    const json::Value answer = screens.answer(kView);
    std::vector<std::string> entries;
    for (const json::Value& row : answer.find("entries")->as_array()) {
        entries.push_back(fmt::format("{} {}/{}/{}", row.find("id")->as_u64(), row.find("kind")->as_string(), row.find("tier")->as_u64(),
                                      row.find("days")->as_u64()));
    }
    // Each text reads id, kind, tier and days. Four entries are settled before the fill, which
    // leaves it one of the five places, and here 207 takes it where 205 does in the plain plan.
    EXPECT_EQ(entries, (std::vector<std::string>{"206 picked/0/3", "201 wait/1/2", "203 promised/2/0", "204 reminder/2/0", "207 fill/5/1"}));
    // The comment on 203 would still give a left off, but the user has already picked a ticket
    // this morning.
    EXPECT_TRUE(answer.find("leftOff")->is_null());
    // A skip keeps a ticket out of the entries, not out of the tickets in progress.
    EXPECT_EQ(json::dump(*answer.find("assigned")),
              R"([{"id":202,"subject":"Ticket 202","status":"New","days":7},{"id":205,"subject":"Ticket 205","status":"New","days":5}])");
}

// These files decide what the plan says, so a broken one refuses the whole answer and is not
// skipped. When two are broken, the message shows which was looked at first: reminders.json comes
// before briefing.json, and briefing.json before accepted.json.
TEST_F(PlanScreen, TheFirstFileThatDoesNotReadDecides) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;  // shared directory: name, text
        std::string expected;                                    // the answer's start
    };
    const std::string plan_error = "tool error: The plan can't be read here (";
    // The reminder has an id but no time, so its message names `at`. That tells it apart from the
    // missing version in briefing.json.
    const std::string broken_reminders = R"({"version":1,"reminders":[{"issueId":1}]})";
    const std::vector<Case> cases = {
        {"a skip until a day that is not", {{"briefing.json", R"({"version":1,"skips":[{"issueId":202,"until":"2026-02-30"}]})"}}, plan_error},
        {"briefing.json without a version", {{"briefing.json", R"({"skips":[]})"}}, plan_error},
        {"briefing.json's picks broken", {{"briefing.json", R"({"version":1,"picks":[{"issueId":"x","on":"2026-03-04"}]})"}}, plan_error},
        {"reminders.json broken beside it",
         {{"briefing.json", R"({"skips":[]})"}, {"reminders.json", broken_reminders}},
         plan_error + "missing field `at`"},
        {"accepted.json an array", {{"accepted.json", "[]"}}, "tool error: The accepted file can't be read: "},
        {"accepted.json an array, briefing.json broken", {{"accepted.json", "[]"}, {"briefing.json", "{"}}, plan_error},
    };
    for (const Case& c : cases) {
        // New directories for every case, so that a file broken by one case can't decide the next.
        Screens fresh;
        plan_fixture::set_up(fresh);
        for (const auto& [name, text] : c.files) fresh.write(fresh.shared() / name, text);
        const std::string answer = fresh.view(kView);
        EXPECT_TRUE(answer.starts_with(c.expected)) << c.what << ": " << answer;
        // The message for accepted.json is worded differently and does not send the user to the My
        // plan screen.
        if (c.expected.starts_with(plan_error)) {
            EXPECT_TRUE(answer.ends_with("); it can be read on the My plan screen in Velmora.")) << c.what << ": " << answer;
        }
    }
}

TEST_F(PlanScreen, FilesThatDoNotReadBehindTheRestCountAsMissing) {
    // The names start at the directory above data(). The three learned stores name 207 as today's
    // order, which would move it into the fill if they were read. The unchanged answer with 205
    // there proves that a wrongly spelled mode, a key given twice and a version written as text
    // each make the store count as missing.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"shared/habits.json", R"({"version":1,"entries":[)"},
        {"shared/habits.json", R"({"entries":[]})"},
        // A mark without a journal notes nothing.
        {"shared/accepted.json", R"({"version":1,"accepted":[{"issueId":201,"journalId":0}]})"},
        {"shared/plan_learn.team.json", R"({"version":1,"days":[{"on":"2026-03-04","mode":"Model","order":[207]}]})"},
        {"shared/plan_learn.team.json", R"({"version":1,"weights":{"a":1,"a":2},"days":[{"on":"2026-03-04","mode":"model","order":[207]}]})"},
        {"shared/plan_learn.team.json", R"({"version":"1","days":[{"on":"2026-03-04","mode":"model","order":[207]}]})"},
    };
    for (const auto& [name, text] : files) {
        Screens fresh;
        plan_fixture::set_up(fresh);
        fresh.level("full");
        fresh.write(fresh.data().parent_path() / name, text);
        // The whole answer is compared, so a file that is half used shows up wherever it has an
        // effect.
        EXPECT_EQ(fresh.view(kView), kAnswer) << name << " " << text;
    }
    // So does a team without teammates, and the screen says why it has none.
    Screens fresh;
    plan_fixture::set_up(fresh);
    fresh.level("full");
    fresh.write(fresh.data() / "team.json", R"({"people":"none"})");
    std::string noted = kAnswer;
    // The note goes in just before the screen member, because screen and fetchedAt must stay last.
    // The rest of the answer is unchanged, down to the name in the reason of 201, which therefore
    // does not depend on the list in team.json.
    noted.insert(noted.find(R"(,"screen":"plan")"), R"(,"note":"team.json can't be read in full: \"people\" is not a list, so there are no teammates.")");
    EXPECT_EQ(fresh.view(kView), noted);
}

TEST_F(PlanScreen, TheLearnedStoresRecordOfTodayStands) {
    // The rules alone would fill with 205. The record made for today puts 207 first, and as there
    // is one place for the fill, 205 goes back to the tickets in progress.
    screens.write(screens.shared() / "plan_learn.team.json",
                  R"({"version":1,"days":[{"on":"2026-03-04","mode":"model","order":[207,205]}]})");
    const json::Value answer = screens.answer(kView);
    const json::Array& entries = answer.find("entries")->as_array();
    // The fill is read by its position, so a shorter list has to stop the test here.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(json::dump(entries[4]), R"({"id":207,"subject":"Ticket 207","kind":"fill","tier":5,"days":1,"due":null,"reason":null})");
    EXPECT_EQ(json::dump(*answer.find("assigned")),
              R"([{"id":205,"subject":"Ticket 205","status":"New","days":5},{"id":206,"subject":"Ticket 206","status":"New","days":3}])");
}

// Tuesday 3 March (an even day: the mode decides the order, nothing is explored). The store has
// enough labelled examples, a model that favours new tickets over the rules' 205, and Monday's
// checked comparison: the rules' ten tickets all acted on, the model's ten shown and none acted
// on, so the rules win it, as long as the model's tickets count as shown.
TEST_F(PlanScreen, TheComparisonCountsATicketShownOnTheDayWhateverElseTheStoreHoldsOfIt) {
    // The three ways in which Monday's examples can speak of the model's tickets: shown, shown but
    // with an unshown example of the same ticket and day before it, and unshown only.
    enum class Model { Shown, ShownAfterAnUnshownExample, Unshown };
    // Writes the cache and the store for one of the three, asks for the plan on Tuesday and
    // returns the ids of the fill entries in order. Both files are written whole on each call, so
    // the runs do not build on one another.
    const auto fill = [&](Model model) {
        std::string examples, hours;
        const auto example = [&](std::uint64_t id, std::string_view on, std::string_view x, bool unshown, std::string_view outcome) {
            examples += fmt::format(R"({}{{"on":"{}","issueId":{},"x":{},"unshown":{}{}}})", examples.empty() ? "" : ",", on, id, x,
                                    unshown ? "true" : "false", outcome.empty() ? "" : fmt::format(R"(,"outcome":{})", outcome));
        };
        // Twenty labelled examples that teach the model its taste: the ten new tickets were acted
        // on, the ten older ones were not.
        for (std::uint64_t id = 600; id < 620; ++id) {
            example(id, "2026-02-27", id < 610 ? R"({"age:0-2":1})" : R"({"age:3-7":1})", false,
                    id < 610 ? R"({"acted":true,"weight":3})" : R"({"acted":false,"weight":3})");
        }
        std::string model_ids, rules_ids;
        for (std::uint64_t id = 1; id <= 10; ++id) {
            model_ids += fmt::format("{}{}", id > 1 ? "," : "", id);
            // The unshown example stands first on purpose. A lookup that stops at the first
            // example of a ticket would take it for never shown, although the next one says that
            // it was.
            if (model == Model::ShownAfterAnUnshownExample) example(id, "2026-03-02", R"({"project:1":1})", true, R"({"acted":false,"weight":1})");
            example(id, "2026-03-02", R"({"project:1":1})", model == Model::Unshown, "");
        }
        for (std::uint64_t id = 500; id < 510; ++id) {
            rules_ids += fmt::format("{}{}", id > 500 ? "," : "", id);
            example(id, "2026-03-02", R"({"project:1":1})", false, "");
            // An hour logged on Monday is what makes the rules' tickets count as acted on; the
            // model's ids 1 to 10 get none.
            hours += fmt::format(R"({}"{}":{{"2026-03-02":1}})", hours.empty() ? "" : ",", id);
        }
        plan_fixture::cache(screens, plan_fixture::tickets(), true, R"("myDays":{)" + hours + "}");
        screens.write(screens.shared() / "plan_learn.team.json",
                      fmt::format(R"({{"version":1,"examples":[{}],"days":[{{"on":"2026-03-02","mode":"model","model":[{}],"rules":[{}],"checked":true}}]}})",
                                  examples, model_ids, rules_ids));
        const testing_clock::Zone zone(testing_clock::kWarsaw);
        // The harness has its own clock, since the fixture's now is Wednesday and this plan is for
        // Tuesday.
        testing_harness::Harness harness(screens.data(), screens.shared(),
                                         std::chrono::system_clock::time_point(testing_clock::local("2026-03-03T10:00:00").instant));
        const json::Value answer = harness.answer("on_screen", fmt::format(R"({{"view":{}}})", kView));
        const json::Value* value = answer.find("result") ? answer.find("result")->find("structuredContent") : nullptr;
        // A refusal is returned as text, so it appears in the failed comparison.
        if (value == nullptr) return json::dump(answer);
        std::string filled;
        for (const json::Value& entry : value->find("entries")->as_array()) {
            if (entry.find("kind")->as_string() == "fill") filled += json::dump(*entry.find("id")) + " ";
        }
        return filled;
    };
    const std::string by_rules = fill(Model::Shown);
    const std::string by_model = fill(Model::Unshown);
    // If both runs filled alike, the last comparison would hold whatever the code did with the
    // extra example.
    EXPECT_NE(by_rules, by_model) << "the mode shows in the fill";
    EXPECT_EQ(fill(Model::ShownAfterAnUnshownExample), by_rules);
}

// Friday 6 March: 210 and 211 closed this week, 206 picked on Monday and Wednesday, acted on Tuesday.
TEST_F(PlanScreen, TheWeekReviewOnFridayFromTwoInTheAfternoon) {
    // 210 and 211 were estimated at 4 and 6 hours and took 6 and 9. That is 15 hours against 10,
    // so over is 50 percent.
    std::vector<plan_fixture::Ticket> tickets = plan_fixture::tickets();
    tickets.push_back({.id = 210, .status = 5, .closed_on = "2026-03-03T12:00:00Z", .estimate = 4});
    tickets.push_back({.id = 211, .status = 5, .closed_on = "2026-03-05T12:00:00Z", .estimate = 6});
    plan_fixture::cache(screens, tickets, true, R"("myHours":{"210":6,"211":9})");
    screens.write(screens.shared() / "habits.json",
                  R"({"version":1,"entries":[["picked",206,"2026-03-02T09:00:00+01:00"],["acted",206,"2026-03-03T09:00:00+01:00"],)"
                  R"(["picked",206,"2026-03-04T09:00:00+01:00"]]})");
    // Asks for the plan at a given Warsaw time and returns only the week member, or the whole
    // reply when there is no answer to take it from.
    const auto week = [&](const std::string& local) {
        const testing_clock::Zone zone(testing_clock::kWarsaw);
        testing_harness::Harness harness(screens.data(), screens.shared(), std::chrono::system_clock::time_point(testing_clock::local(local).instant));
        const json::Value answer = harness.answer("on_screen", fmt::format(R"({{"view":{}}})", kView));
        const json::Value* result = answer.find("result");
        const json::Value* value = result ? result->find("structuredContent") : nullptr;
        return value ? json::dump(*value->find("week")) : json::dump(answer);
    };
    EXPECT_EQ(week("2026-03-06T14:00:00"), R"({"planned":1,"moved":1,"over":50})");
    // One second before two o'clock there is no review yet, and the Thursday below shows that the
    // hour alone is not enough.
    EXPECT_EQ(week("2026-03-06T13:59:59"), "null");
    EXPECT_EQ(week("2026-03-05T15:00:00"), "null");
    // With 211 gone, 210 alone is still 50 percent over its estimate, 6 hours against 4. The null
    // therefore comes from having a single ticket to judge by, not from the figures.
    tickets.pop_back();
    plan_fixture::cache(screens, tickets, true, R"("myHours":{"210":6})");
    EXPECT_EQ(week("2026-03-06T14:00:00"), R"({"planned":1,"moved":1,"over":null})");
}

// Every subject is 3999 bytes, so not all rows fit under the cap. The entries are served first:
// three fit, the other two are counted in entriesMore, and nothing remains for 206 and 207, which
// are counted in assignedMore.
TEST_F(PlanScreen, LongSubjectsShareTheBudgetEntriesFirst) {
    std::string subject;
    while (subject.size() < 3999) subject += "Fix the login page ";
    subject.resize(3999);
    // Makes sure the subject does not end in a blank, so its length stays the same if the end is
    // trimmed.
    subject.back() = 'x';
    std::vector<plan_fixture::Ticket> tickets = plan_fixture::tickets();
    for (plan_fixture::Ticket& ticket : tickets) ticket.subject = subject;
    plan_fixture::set_up(screens, tickets);
    const auto sizes = [](const json::Value& answer) {
        std::vector<std::string> out;
        for (const json::Value& row : answer.find("entries")->as_array()) {
            out.push_back(fmt::format("{} {}", row.find("id")->as_u64(), json::dump(row).size()));
        }
        return out;
    };
    // What must hold however the rows are cut: the counts describe the whole plan and not just the
    // rows shown, and the answer stays within the cap.
    const auto expect_rest = [](const json::Value& answer) {
        EXPECT_EQ(json::dump(*answer.find("entriesMore")), "2");
        EXPECT_EQ(json::dump(*answer.find("assigned")), "[]");
        EXPECT_EQ(json::dump(*answer.find("assignedMore")), "2");
        EXPECT_EQ(json::dump(*answer.find("rest")), "0");
        EXPECT_EQ(json::dump(*answer.find("waiting")), "1");
        EXPECT_EQ(json::dump(*answer.find("reminders")), "1");
        EXPECT_TRUE(answer.find("week")->is_null());
        EXPECT_LE(json::dump(answer).size(), mcp::screen::kAnswerCap);
    };

    // Opened something today: no left off, and the rows stand as the budget measured them.
    screens.write(screens.shared() / "habits.json", R"({"version":1,"entries":[["opened",999,"2026-03-04T08:00:00+01:00"]]})");
    const json::Value without = screens.answer(kView);
    // The rows differ only by kind and reason. The wait on 201 has a short kind and a long reason,
    // 203 comes to 2 bytes less, and 204 with a null reason to 28 less.
    EXPECT_EQ(sizes(without), (std::vector<std::string>{"201 4111", "203 4109", "204 4083"}));
    EXPECT_TRUE(without.find("leftOff")->is_null());
    expect_rest(without);

    // With the left-off subject beside them the answer is over the cap: every long text is cut to
    // one length, so the rows shrink alike.
    fs::remove(screens.shared() / "habits.json");
    const json::Value with = screens.answer(kView);
    const std::vector<std::string> cut = sizes(with);
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_EQ(with.find("leftOff")->find("id")->as_u64(), 203u);
    EXPECT_TRUE(with.find("leftOff")->find("subject")->as_string().ends_with("…"));
    // Skips the three digits of the id and the blank, so "201 4111" gives 4111.
    const auto size_of = [](const std::string& row) { return std::stoul(row.substr(4)); };
    // The same differences as in the uncut rows, 4111 less 4109 and 4111 less 4083. They can only
    // survive if each subject was cut to the same length.
    EXPECT_EQ(size_of(cut[0]) - size_of(cut[1]), 2u);
    EXPECT_EQ(size_of(cut[0]) - size_of(cut[2]), 28u);
    expect_rest(with);
}

// Files kept between calls (the cache, the habit log, the learned store) answer as a fresh read
// would: a habit log replaced by another of the same size and times, in place or by rename, is
// seen, and a call trains its own copy of the store.
TEST_F(PlanScreen, KeptFilesAnswerAsAFreshProcess) {
    // Opened yesterday after the user's comment on 203: where the user left off.
    const std::string opened_206 = R"({"version":1,"entries":[["opened",206,"2026-03-03T17:00:00+01:00"]]})";
    const std::string opened_207 = R"({"version":1,"entries":[["opened",207,"2026-03-03T17:00:00+01:00"]]})";
    const fs::path habits = screens.shared() / "habits.json";
    // Waits until a file just written is older than mcp::kSettled. The checks that a file is held
    // come after such a wait.
    const auto settle = [] { std::this_thread::sleep_for(mcp::kSettled + 200ms); };
    const auto times_of = [&](const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        return status;
    };
    // Puts access and modification time back to earlier values. The change time can't be set this
    // way and still moves on, so the file is not left without a trace of the write.
    const auto set_times = [&](const fs::path& path, const struct stat& earlier) {
        const timespec times[2] = {earlier.st_atim, earlier.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    screens.write(habits, opened_206);
    // A store that trains on every call: labelled examples of the days before.
    std::string examples;
    for (int i = 0; i < 30; ++i) {
        examples += fmt::format(R"({}{{"on":"2026-03-0{}","issueId":{},"x":{{"p":{},"q":{}}},"rank":{},"outcome":{{"acted":{},"weight":1}}}})",
                                i ? "," : "", 2 + i % 2, 205 + i % 3, i % 5, (i % 3) * 0.5, i % 3, i % 4 == 0 ? "true" : "false");
    }
    screens.write(screens.shared() / "plan_learn.team.json", R"({"version":1,"examples":[)" + examples + "]}");
    settle();

    const testing_clock::Zone zone(testing_clock::kWarsaw);
    // One harness serves all the calls below, so what it keeps from one call is there for the
    // next. screens.view() gives the answer to compare with.
    testing_harness::Harness harness(screens.data(), screens.shared(), screen_fixture::kNow);
    const auto call = [&] { return harness.call("on_screen", fmt::format(R"({{"view":{}}})", kView)); };
    const std::string answer_206 = call();
    EXPECT_NE(answer_206.find(R"("leftOff":{"id":206,)"), std::string::npos) << answer_206;
    // Without these checks the test would also pass if nothing were ever kept.
    EXPECT_TRUE(harness.process().habits.holds());
    EXPECT_TRUE(harness.process().kept.holds());
    EXPECT_TRUE(harness.process().learned.holds());
    // The second call trains the kept store afresh: nothing the first learned is carried over.
    EXPECT_EQ(call(), answer_206);
    EXPECT_EQ(screens.view(kView), answer_206);

    // The times are taken before the write and put back after it, so the new log looks as old as
    // the one it replaces.
    const struct stat first = times_of(habits);
    screens.write(habits, opened_207);
    set_times(habits, first);
    // No wait comes before this call: the change has to be seen at once.
    const std::string answer_207 = call();
    EXPECT_NE(answer_207.find(R"("leftOff":{"id":207,)"), std::string::npos) << answer_207;
    EXPECT_EQ(answer_207, screens.view(kView));

    // The log for 207 must be held again before the rename, or the next call would read the file
    // anyway and prove nothing.
    settle();
    EXPECT_EQ(call(), answer_207);
    EXPECT_TRUE(harness.process().habits.holds());
    const struct stat second = times_of(habits);
    // In the same directory, so that the rename swaps the file in one step. Its times are set
    // beforehand, as a rename leaves the modification time as it is.
    const fs::path beside = screens.shared() / "habits.new";
    screens.write(beside, opened_206);
    set_times(beside, second);
    fs::rename(beside, habits);
    // Back to the first answer in full, with nothing left over from the log for 207.
    EXPECT_EQ(call(), answer_206);
}

}  // namespace
