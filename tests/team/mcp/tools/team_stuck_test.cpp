// team_stuck through the request handler, on a team of two with a quiet ticket, an overdue one
// and one nobody owns, on a fixed Wednesday (2025-06-11) on the Warsaw clock.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/reminders.h"
#include "core/workdays.h"
#include "helpers/file_text.h"
#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"
#include "support/cache_text.h"
#include "team/mcp/harness.h"

namespace team_mcp_tools_team_stuck_test {

using std::chrono::days;
using std::chrono::sys_days;
using support::TicketText;
using Date = std::chrono::year_month_day;

// The ids 7 and 8 are repeated as literals in team.json, in the cache's users and in the expected
// rows, and the cache names 7 as "me". Change them everywhere at once.
constexpr std::uint64_t kAnna = 7;
constexpr std::uint64_t kPiotr = 8;

// The day from which `count` working days lead up to and include `day`.
Date working_days_before(Date day, int count) {
    // Walks back from `day`, counting it too if it is a workday, and returns the calendar day
    // before the last one counted. From Wednesday the 11th a count of 3 takes Wednesday, Tuesday
    // and Monday and returns Sunday the 8th, so the result need not be a workday. The count must
    // be at least 1, since a 0 is decremented past zero and does not stop the loop.
    for (;; day = Date{sys_days{day} - days{1}}) {
        if (reminders::is_workday(day) && --count == 0) return Date{sys_days{day} - days{1}};
    }
}

// The constructor writes the instance, the team and the level, but no cache: a test calls
// write_cache itself, or leaves it out to stand for a program that has not synced. Other files
// must be written before the call that is meant to see them.
class TeamStuck : public ::testing::Test {
protected:
    TeamStuck() : zone_(testing_clock::kWarsaw) {
        now_ = testing_clock::local("2025-06-11T10:00:00").instant;  // a Wednesday
        // The cast is explicit because a system clock that ticks in nanoseconds does not convert
        // to microseconds by itself.
        today_ = workdays::local_date(std::chrono::time_point_cast<std::chrono::microseconds>(now_));
        quiet_since_ = working_days_before(today_, 7);
        // The search starts at yesterday, so the due date built from it lies before today whatever
        // weekday today is. From Wednesday the 11th it stops at Monday the 9th.
        monday_ = Date{sys_days{today_} - days{1}};
        while (std::chrono::weekday{sys_days{monday_}} != std::chrono::Monday) monday_ = Date{sys_days{monday_} - days{1}};
        created_ = working_days_before(today_, 3);
        testing_files::write_text(shared_ / "instance.json", R"({"url":"https://pm.example","kind":"redmine"})");
        testing_files::write_text(
            data_ / "team.json",
            R"({"projects":[1],"people":[{"id":7,"name":"Anna Nowak","login":"anowak"},)"
            R"({"id":8,"name":"Piotr Zielinski","login":"pzielinski"}]})");
        level("full");
    }

    void level(std::string_view name) { testing_files::write_text(data_ / "agents.json", fmt::format(R"({{"level":"{}"}})", name)); }

    // The three tickets, and `extra` more (each written with a leading comma).
    std::vector<TicketText> tickets() const {
        // In June Warsaw is two hours ahead of UTC, so 10:00Z is noon there. That is far enough
        // from midnight for the UTC date and the local date to agree.
        const std::string local_noon = "T10:00:00Z";
        auto quiet = support::last_written(201, 1, kAnna, dates::format(quiet_since_));
        quiet.subject = "Quiet ticket";
        quiet.author = 30;
        quiet.author_name = "Ewa Lis";
        // SideFiles names entry 2010 in accepted.json as this ticket's newest one, so the id has
        // to stay the same in both places.
        quiet.journals = "[" + support::journal_text(2010, kAnna, dates::format(quiet_since_) + local_noon, "[]", "Anna Nowak") + "]";
        // SideFiles rebuilds this text for not-delayed.json, where even another spelling of the
        // same instant does not match. Change the format in both places.
        quiet.updated_on = dates::format(quiet_since_) + local_noon;
        auto overdue = support::last_written(202, 1, kPiotr, dates::format(today_));
        overdue.subject = "Overdue ticket";
        overdue.author = 30;
        overdue.author_name = "Ewa Lis";
        overdue.due = dates::format(monday_);
        overdue.created_on = dates::format(Date{sys_days{monday_} - days{14}}) + local_noon;
        // One second past midnight at +01:00 is 23:00:01Z of the day before, but 01:00:01 today in
        // Warsaw. Piotr's entry therefore counts as today's only if the date is taken on the local
        // clock.
        overdue.journals = "[" + support::journal_text(2020, kPiotr, dates::format(today_) + "T00:00:01+01:00", "[]", "Piotr Zielinski") + "]";
        auto unowned = TicketText(203);
        unowned.subject = "Nobody's ticket";
        unowned.project_name = "Web";
        unowned.author = kPiotr;
        // Three working days back, which is where the "days":3 of the unowned row comes from.
        unowned.created_on = dates::format(created_) + local_noon;
        return {quiet, overdue, unowned};
    }

    void write_cache(const std::vector<TicketText>& list) {
        std::string issues;
        // The issues form an object keyed by ticket id. A comma goes before each one but the
        // first, which is recognised by the text still being empty.
        for (const TicketText& ticket : list) issues += fmt::format(R"({}"{}":{})", issues.empty() ? "" : ",", ticket.id, ticket.json());
        testing_files::write_text(
            data_ / "cache.json",
            fmt::format(R"({{"fetchedAt":"2025-06-05T08:00:00Z","baseUrl":"https://pm.example","openStatusIds":[1],)"
                        R"("me":{{"id":7,"login":"anowak","name":"Anna Nowak"}},)"
                        R"("lookups":{{"users":{{"7":"Anna Nowak","8":"Piotr Zielinski"}}}},"issues":{{{}}}}})",
                        issues));
    }

    // The answer to one call: the structured result, the tool error's text, or the JSON-RPC error.
    // The answer to one call: the structured result, the tool error's text, or the JSON-RPC error.
    // Each call a process of its own.
    std::string call(std::string_view arguments) {
        // A fresh harness on the same two directories reads whatever the test has written since
        // the last call, while now_ keeps the day counts fixed.
        testing_harness::Harness harness(data_.path(), shared_.path(), now_);
        const json::Value answer = harness.answer("team_stuck", arguments);
        if (!answer.is_object()) return "no answer";
        // Checked before the result is looked up: an answer with an error has no result to
        // dereference.
        if (const json::Value* error = answer.find("error")) return json::dump(*error);
        const json::Value& result = *answer.find("result");
        // A tool that fails still answers with a result. It is marked by isError, and its message
        // is the first content item's text.
        if (const json::Value* failed = result.find("isError"); failed && failed->as_bool()) {
            return result.find("content")->as_array()[0].find("text")->as_string();
        }
        return json::dump(*result.find("structuredContent"));
    }

    // Declared first, so the zone is set before the constructor body works out local dates, and is
    // given up only after the temporary directories are gone.
    testing_clock::Zone zone_;
    testing_files::TempDir data_;
    testing_files::TempDir shared_;
    std::chrono::system_clock::time_point now_;
    Date today_;
    Date quiet_since_;
    Date monday_;
    Date created_;
};

TEST_F(TeamStuck, RowsWithReasonsNudgesAndFacts) {
    write_cache(tickets());
    // Taken from the same calendar helper instead of being written as a number; it fills both the
    // row's days and the fact's days below.
    const std::uint32_t overdue_days = workdays::workdays_between(monday_, today_);
    const std::string url = "https://pm.example/issues/";
    // The rows come as quiet, overdue, unowned, while byReason lists its keys alphabetically. The
    // nudges are Polish ("waiting for you for 7 working days", "past due since Monday") although
    // the reasons are English. A ticket without an owner has no person to nudge, so those fields
    // are null.
    const std::string expected = fmt::format(
        R"({{"fetchedAt":"2025-06-05T08:00:00Z","rows":[)"
        R"({{"person":"Anna Nowak","personId":7,"ticket":{{"id":201,"subject":"Quiet ticket","url":"{0}201"}},"kind":"quiet",)"
        R"("reason":"No update","days":7,"stuck":true,"due":null,)"
        R"("nudge":"@anowak #201 Quiet ticket czeka na Ciebie od 7 dni roboczych: {0}201",)"
        R"("because":[{{"fact":{{"kind":"quiet","issue":201,"days":7}},"then":[]}}]}},)"
        R"({{"person":"Piotr Zielinski","personId":8,"ticket":{{"id":202,"subject":"Overdue ticket","url":"{0}202"}},)"
        R"("kind":"overdue","reason":"overdue since Monday","days":{1},"stuck":true,"due":"overdue since Monday",)"
        R"("nudge":"@pzielinski #202 Overdue ticket, po terminie od poniedziałku, {0}202",)"
        R"("because":[{{"fact":{{"kind":"overdue","issue":202,"due":"{2}","days":{1}}},"then":[]}}]}},)"
        R"({{"person":null,"personId":null,"ticket":{{"id":203,"subject":"Nobody's ticket","url":"{0}203"}},"kind":"unowned",)"
        R"("reason":"Web, created by Piotr Zielinski","days":3,"stuck":false,"due":null,"nudge":null,"because":[]}}],)"
        R"("more":0,"total":3,"byReason":{{"overdue":1,"quiet":1,"unowned":1}}}})",
        url, overdue_days, dates::format(monday_));
    // The whole text is compared, so key order and number format count as well as the values.
    EXPECT_EQ(call("{}"), expected);
}

TEST_F(TeamStuck, Filters) {
    write_cache(tickets());
    // Shortens an answer to its ticket ids and counts, such as "201 more 2 total 3" and the
    // byReason object. Text that is not JSON, or has no rows, comes back unchanged, so a case can
    // expect a tool error's message.
    const auto ids = [](const std::string& answer) {
        std::string out;
        const auto value = json::parse(answer);
        if (!value || !value->find("rows")) return answer;
        for (const json::Value& row : value->find("rows")->as_array()) {
            out += std::to_string(row.find("ticket")->find("id")->as_u64()) + " ";
        }
        return out + fmt::format("more {} total {} {}", value->find("more")->as_u64(), value->find("total")->as_u64(),
                                 json::dump(*value->find("byReason")));
    };
    struct Case {
        const char* arguments;
        std::string expected;
    };
    // A kind or a person narrows total and byReason, but a limit only cuts the rows: with limit 1,
    // one of three is shown and more is 2. Null counts as not given. An unknown person such as 99
    // or 0 gives an empty list, while -1 is refused by the tool itself.
    const Case cases[] = {
        {R"({"kind":"overdue"})", R"(202 more 0 total 1 {"overdue":1})"},
        {R"({"limit":1})", R"(201 more 2 total 3 {"overdue":1,"quiet":1,"unowned":1})"},
        {R"({"limit":0})", R"(more 3 total 3 {"overdue":1,"quiet":1,"unowned":1})"},
        {R"({"personId":8})", R"(202 more 0 total 1 {"overdue":1})"},
        {R"({"personId":7,"kind":"unowned"})", R"(more 0 total 0 {})"},
        {R"({"personId":null,"kind":null,"limit":null})", R"(201 202 203 more 0 total 3 {"overdue":1,"quiet":1,"unowned":1})"},
        {R"({"kind":"Quiet"})", "kind must be one of: overdue, dueSoon, quiet, blocked, waiting, unowned."},
        {R"({"personId":99})", R"(more 0 total 0 {})"},
        {R"({"personId":0})", R"(more 0 total 0 {})"},
        {R"({"personId":-1})", "Person #-1 is not known to Velmora."},
        {R"({"limit":-1})", ""},
        {R"({"sort":"days"})", ""},
    };
    for (const Case& c : cases) {
        const std::string answer = call(c.arguments);
        // An empty expectation stands for a JSON-RPC invalid-params error. Only the code is
        // checked, not its wording.
        if (c.expected.empty()) {
            EXPECT_NE(answer.find(R"("code":-32602)"), std::string::npos) << c.arguments << ": " << answer;
        } else {
            EXPECT_EQ(ids(answer), c.expected) << c.arguments;
        }
    }
}

TEST_F(TeamStuck, AMissingSyncBeatsABadKind) {
    // No cache was written. The same argument gets the message about kinds in Filters, so this
    // answer shows which check comes first.
    EXPECT_EQ(call(R"({"kind":"Quiet"})"), "Velmora has not synced yet. Open Velmora once and try again.");
}

TEST_F(TeamStuck, SideFiles) {
    write_cache(tickets());
    // Anna away today and tomorrow.
    const Date tomorrow = reminders::next_workday(today_);
    // Absence is keyed by person id and lists single days. Today drops out of Anna's count, giving
    // 6 instead of 7, and with it go the stuck mark and the nudge; tomorrow only moves
    // absentUntil.
    testing_files::write_text(data_ / "absence.json", fmt::format(R"({{"version":1,"people":{{"7":["{}","{}"]}}}})",
                                                                  dates::format(today_), dates::format(tomorrow)));
    auto answer = json::parse(call(R"({"personId":7})"));
    ASSERT_TRUE(answer);
    auto row = answer->find("rows")->as_array().at(0);
    EXPECT_EQ(json::dump(row),
              fmt::format(R"({{"person":"Anna Nowak","personId":7,"ticket":{{"id":201,"subject":"Quiet ticket",)"
                          R"("url":"https://pm.example/issues/201"}},"kind":"quiet","reason":"No update","days":{},"stuck":false,)"
                          R"("due":null,"nudge":null,"absentUntil":"{}","because":[{{"fact":{{"kind":"quiet","issue":201,"days":{}}},"then":[]}}]}})",
                          reminders::is_workday(today_) ? 6 : 7, dates::format(tomorrow), reminders::is_workday(today_) ? 6 : 7));
    std::filesystem::remove(data_ / "absence.json");

    // The user noted her quiet ticket's newest entry: set aside and counted.
    testing_files::write_text(shared_ / "accepted.json", R"({"version":1,"accepted":[{"issueId":201,"journalId":2010}]})");
    answer = json::parse(call("{}"));
    ASSERT_TRUE(answer);
    // A noted ticket leaves total and byReason and appears only under "noted", so 2 and 1 still
    // add up to the three tickets.
    EXPECT_EQ(answer->find("total")->as_u64(), 2u);
    ASSERT_TRUE(answer->find("noted"));
    EXPECT_EQ(answer->find("noted")->as_u64(), 1u);
    EXPECT_EQ(json::dump(*answer->find("byReason")), R"({"overdue":1,"unowned":1})");
    // Unlike the absence, standing and not-delayed files, an unreadable accepted file fails the
    // whole call. It is removed afterwards so that the next steps can get an answer.
    testing_files::write_text(shared_ / "accepted.json", "{broken");
    EXPECT_EQ(call("{}").rfind("The accepted file can't be read: ", 0), 0u);
    std::filesystem::remove(shared_ / "accepted.json");

    // Standing by the user's word; not delayed with the exact updated_on, and not otherwise.
    testing_files::write_text(shared_ / "standing.json", R"({"standing":{"202":true}})");
    const std::string quiet_updated = dates::format(quiet_since_) + "T10:00:00Z";
    testing_files::write_text(data_ / "not-delayed.json", fmt::format(R"({{"201":"{}"}})", quiet_updated));
    answer = json::parse(call("{}"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(json::dump(*answer->find("byReason")), R"({"unowned":1})");
    // 11:00+01:00 is the same instant as 10:00Z, yet the quiet ticket is back: the match is on the
    // text. The standing file is still there and keeps 202 out.
    testing_files::write_text(data_ / "not-delayed.json", fmt::format(R"({{"201":"{}T11:00:00+01:00"}})", dates::format(quiet_since_)));
    answer = json::parse(call("{}"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(json::dump(*answer->find("byReason")), R"({"quiet":1,"unowned":1})");

    // Side files that do not read count as empty.
    for (const char* name : {"absence.json", "not-delayed.json"}) testing_files::write_text(data_ / name, "[");
    testing_files::write_text(shared_ / "standing.json", "[");
    answer = json::parse(call("{}"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->find("total")->as_u64(), 3u);
}

TEST_F(TeamStuck, NoNameOrLoginWhenPeopleAreMasked) {
    auto list = tickets();
    // Author 31 is in neither team.json nor the cache's users, so the name is known only from the
    // ticket itself.
    auto stranger = TicketText(204);
    stranger.author = 31;
    stranger.author_name = "Zofia Kwiatkowska";
    list.push_back(stranger);
    write_cache(list);
    level("noPeople");
    const std::string answer = call("{}");
    // Without this check an error or an empty list would pass the search for names below.
    ASSERT_NE(answer.find(R"("total":4)"), std::string::npos) << answer;
    for (const char* word : {"Anna", "Nowak", "anowak", "Piotr", "Zielinski", "pzielinski", "Ewa Lis", "Zofia", "Kwiatkowska"}) {
        EXPECT_EQ(answer.find(word), std::string::npos) << word << " in " << answer;
    }
    // Anna is the cache's "me", so she appears as "the user" and not under a made-up name.
    EXPECT_NE(answer.find(R"("person":"the user","personId":"Person-0")"), std::string::npos) << answer;
    EXPECT_TRUE(std::filesystem::exists(data_ / "pseudonyms.json"));
}

}  // namespace
