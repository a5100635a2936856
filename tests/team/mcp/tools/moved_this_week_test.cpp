// moved_this_week through the request handler on a fixed clock (Wednesday 11 June 2025, 10:00 in
// Warsaw), on a team of two: Anna started 301 with a note, and handed 302 to Piotr.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"
#include "team/mcp/process.h"

namespace team_mcp_tools_moved_this_week_test {

// Sends JSON-RPC requests to the moved_this_week tool and compares the answers with expected text.
// Fixture writes the files the server reads into two temporary directories and pins the clock; its
// call method reduces a reply to one string, be it a value, a tool error or a protocol error.
// Tests vary the setup by writing over agents.json or team.json before calling the same server.
// Expected texts are joined from kHead, kAnna and kPiotr, so a change to the fixture's tickets or
// dates must be carried into them.
void write(const std::filesystem::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

// Gives one member of the issues object, key included and without a trailing comma, so the caller
// joins tickets itself. The journals text goes between the brackets as it is. The assignee's name
// is just "x": the names in the expected answers have to come from the lookups or the team.
std::string ticket(std::uint64_t id, std::uint64_t status, std::string_view status_name, std::uint64_t assignee,
                   std::string_view created, std::string_view journals) {
    return fmt::format(
        R"("{0}": {{"id": {0}, "project": {{"id": 1, "name": "Web"}}, "tracker": {{"id": 1, "name": "Task"}},)"
        R"( "status": {{"id": {1}, "name": "{2}"}}, "priority": {{"id": 2, "name": "Normal"}},)"
        R"( "author": {{"id": 7, "name": "Anna Nowak"}}, "assigned_to": {{"id": {3}, "name": "x"}}, "subject": "Ticket {0}",)"
        R"( "created_on": "{4}", "updated_on": "{4}", "journals": [{5}]}})",
        id, status, status_name, assignee, created, journals);
}

// Members are built in this order and destroyed in reverse, so the zone and both directories exist
// before the server and outlive it.
struct Fixture {
    testing_clock::Zone zone{testing_clock::kWarsaw};
    testing_files::TempDir data;
    testing_files::TempDir shared;
    mcp::Process server;

    Fixture() {
        server.data_dir = data.path();
        server.shared_dir = shared.path();
        server.clock = [] { return testing_clock::local("2025-06-11T10:00:00").instant; };
        write(shared / "instance.json", R"({"url": "https://tickets.example.com", "kind": "redmine"})");
        write(data / "team.json", R"({"people": [{"id": 7, "name": "Anna Nowak", "login": "anowak"},)"
                                  R"( {"id": 8, "name": "Piotr Zielinski", "login": "pzielinski"}]})");
        level("full");
        // This one entry holds both a status change and a note, so kAnna expects two events from
        // it, "status" and "comments", but a single activity row with the note's tags removed.
        const std::string started =
            R"({"id": 3010, "user": {"id": 7, "name": "Anna Nowak"}, "notes": "<p>Started work</p>",)"
            R"( "created_on": "2025-06-10T09:00:00+02:00", "details": [{"property": "attr", "name": "status_id", "old_value": "1", "new_value": "2"}]})";
        // The old value 7 is the only trace that Anna held 302 before Piotr, since the ticket
        // itself names 8. The case for the week of 2 June depends on it.
        const std::string handed =
            R"({"id": 3020, "user": {"id": 7, "name": "Anna Nowak"}, "created_on": "2025-06-10T10:00:00+02:00",)"
            R"( "details": [{"property": "attr", "name": "assigned_to_id", "old_value": "7", "new_value": "8"}]})";
        // The status names in the lookups turn the journal's bare "1" and "2" into "New" and "In
        // progress" in the answers.
        write(data / "cache.json",
              fmt::format(R"({{"baseUrl": "https://tickets.example.com", "fetchedAt": "2025-06-11T08:00:00Z", "openStatusIds": [1, 2],)"
                          R"( "lookups": {{"statuses": {{"1": "New", "2": "In progress"}}, "users": {{"7": "Anna Nowak", "8": "Piotr Zielinski"}}}},)"
                          R"( "issues": {{{}, {}}}}})",
                          ticket(301, 2, "In progress", 7, "2025-05-20T10:00:00Z", started),
                          ticket(302, 1, "New", 8, "2025-06-02T10:00:00Z", handed)));
    }

    // Replaces the whole file. PrivacyLevels does this between two calls and expects the running
    // server to follow the new level.
    void level(std::string_view name) { write(data / "agents.json", fmt::format(R"({{"level": "{}"}})", name)); }

    // The structured content, the tool error's text, or the JSON-RPC error's message.
    std::string call(std::string_view arguments) {
        // The arguments are pasted in as raw JSON, which lets a case send a wrong type or a
        // misspelt variant unchanged.
        const auto line = server.reply(fmt::format(
            R"({{"jsonrpc":"2.0","id":1,"method":"tools/call","params":{{"name":"moved_this_week","arguments":{}}}}})", arguments));
        const auto answer = json::parse(line.value_or(""));
        if (!answer) return "unreadable";
        if (const json::Value* error = answer->find("error")) return json::dump(*error->find("code")) + " " + error->find("message")->as_string();
        // A JSON-RPC reply carries either an error or a result, so the result is read without a
        // check once the error is ruled out.
        const json::Value& result = *answer->find("result");
        if (const json::Value* content = result.find("structuredContent")) return json::dump(*content);
        return result.find("content")->as_array()[0].find("text")->as_string();
    }
};

const std::string kAnna =
    R"({"personId":7,"person":"Anna Nowak","counts":{"moved":1},"tickets":[{"id":301,"subject":"Ticket 301",)"
    R"("url":"https://tickets.example.com/issues/301","status":"In progress","lastAt":"2025-06-10T09:00:00+02:00","events":[)"
    R"({"kind":"status","from":"New","to":"In progress","by":"Anna Nowak","finished":false,"steps":[)"
    R"({"from":"New","to":"In progress","by":"Anna Nowak","at":"2025-06-10T09:00:00+02:00"}]},)"
    R"({"kind":"comments","count":1,"at":["2025-06-10T09:00:00+02:00"]}],"stay":{"days":1,"over":0,"norm":null},)"
    R"("activity":[{"at":"2025-06-10T09:00:00+02:00","by":"Anna Nowak","byId":7,"kind":"status","text":"Started work"}]}]})";
// 302 is listed under Piotr, who received it, while "by" stays Anna. The entry has no note, so its
// activity row has no text key. The hand-off does not restart the stay: 7 days are the weekdays
// after 2 June, four that week and three up to Wednesday 11 June.
const std::string kPiotr =
    R"({"personId":8,"person":"Piotr Zielinski","counts":{"moved":1},"tickets":[{"id":302,"subject":"Ticket 302",)"
    R"("url":"https://tickets.example.com/issues/302","status":"New","lastAt":"2025-06-10T10:00:00+02:00","events":[)"
    R"({"kind":"handoff","from":"Anna Nowak","to":"Piotr Zielinski","by":"Anna Nowak","at":"2025-06-10T10:00:00+02:00"}],)"
    R"("stay":{"days":7,"over":2,"norm":null},)"
    R"("activity":[{"at":"2025-06-10T10:00:00+02:00","by":"Anna Nowak","byId":7,"kind":"assign"}]}]})";
// Monday 9 June 00:00 in Warsaw, at UTC+2, is 22:00Z on 8 June; the end is the next Monday's
// midnight. The text stops after a comma so that a case can go on with its count.
const std::string kHead = R"({"fetchedAt":"2025-06-11T08:00:00Z","from":"2025-06-08T22:00:00Z","to":"2025-06-15T22:00:00Z",)";

TEST(MovedThisWeek, Answers) {
    Fixture f;
    struct Case {
        const char* arguments;
        std::string expected;
    };
    // The limit cuts only the people list: with limit 1, count stays 2 and more becomes 1. The
    // oldest readable day is last week's Monday, 2 June, so thisWeek with step 1 starts exactly on
    // it and is answered, while lastWeek with step 1 would start on 26 May and is refused. Step
    // 4294967295 is the largest u32 and must be refused too, not wrap round to a recent day. A
    // negative step is a protocol error, a negative personId a tool error.
    const Case cases[] = {
        {"{}", kHead + R"("count":2,"counts":{"moved":2},"people":[)" + kAnna + "," + kPiotr + R"(],"more":0})"},
        {R"({"limit":1})", kHead + R"("count":2,"counts":{"moved":2},"people":[)" + kAnna + R"(],"more":1})"},
        {R"({"limit":0})", kHead + R"("count":2,"counts":{"moved":2},"people":[],"more":2})"},
        {R"({"personId":8,"limit":null})", kHead + R"("count":1,"counts":{"moved":1},"people":[)" + kPiotr + R"(],"more":0})"},
        {R"({"personId":99})", kHead + R"("count":0,"counts":{},"people":[],"more":0})"},
        {R"({"range":{"today":null}})",
         R"({"fetchedAt":"2025-06-11T08:00:00Z","from":"2025-06-10T22:00:00Z","to":"2025-06-11T22:00:00Z","count":0,"counts":{},"people":[],"more":0})"},
        {R"({"range":"yesterday"})",
         R"({"fetchedAt":"2025-06-11T08:00:00Z","from":"2025-06-09T22:00:00Z","to":"2025-06-10T22:00:00Z","count":2,)"
         R"("counts":{"moved":2},"people":[)" + kAnna + "," + kPiotr + R"(],"more":0})"},
        {R"({"range":"sprint","step":3})", "No sprint is set in Velmora, so there is no sprint to read; use another range."},
        {R"({"range":"previousSprint"})", "No sprint is set in Velmora, so there is no sprint to read; use another range."},
        {R"({"range":"lastWeek","step":1})",
         "This period starts before 2025-06-02, the oldest day Velmora keeps on this computer; it can be read only on the "
         "Moved screen in Velmora."},
        {R"({"range":"today","step":4294967295})",
         "This period starts before 2025-06-02, the oldest day Velmora keeps on this computer; it can be read only on the "
         "Moved screen in Velmora."},
        // Last week 302 was created, by Anna, who held it then.
        {R"({"range":"thisWeek","step":1})",
         R"({"fetchedAt":"2025-06-11T08:00:00Z","from":"2025-06-01T22:00:00Z","to":"2025-06-08T22:00:00Z","count":1,"counts":{"moved":1},)"
         R"("people":[{"personId":7,"person":"Anna Nowak","counts":{"moved":1},"tickets":[{"id":302,"subject":"Ticket 302",)"
         R"("url":"https://tickets.example.com/issues/302","status":"New","lastAt":"2025-06-02T10:00:00Z",)"
         R"("events":[{"kind":"created","by":"Anna Nowak","at":"2025-06-02T10:00:00Z"}],"stay":{"days":7,"over":2,"norm":null},)"
         R"("activity":[{"at":"2025-06-02T10:00:00Z","by":"Anna Nowak","byId":7,"kind":"other"}]}]}],"more":0})"},
        {R"({"range":"ThisWeek"})", R"(-32602 Invalid params: unknown variant `ThisWeek`, expected one of `today`, `yesterday`, `thisWeek`, `lastWeek`, `twoWeeks`, `sinceLastWorkday`, `sprint`, `previousSprint`)"},
        {R"({"step":-1})", "-32602 Invalid params: invalid value: integer `-1`, expected u32"},
        {R"({"personId":-1})", "Person #-1 is not known to Velmora."},
    };
    for (const Case& c : cases) EXPECT_EQ(f.call(c.arguments), c.expected) << c.arguments;
}

TEST(MovedThisWeek, PrivacyLevels) {
    Fixture f;
    f.level("noPeople");
    const std::string masked = f.call("{}");
    EXPECT_EQ(masked.find("Anna"), std::string::npos) << masked;
    EXPECT_EQ(masked.find("Piotr"), std::string::npos) << masked;
    // Finding the note shows that tickets came through; the two checks for missing names would
    // also pass on an error text.
    EXPECT_NE(masked.find(R"("text":"Started work")"), std::string::npos) << masked;
    f.level("metadata");
    const std::string hidden = f.call("{}");
    // Looks for the key itself, so a text left in place but blank would fail as well.
    EXPECT_EQ(hidden.find(R"("text")"), std::string::npos) << hidden;
    EXPECT_EQ(hidden.find("Anna"), std::string::npos) << hidden;
    EXPECT_NE(hidden.find(R"("subject":"Ticket 301")"), std::string::npos) << hidden;
}

TEST(MovedThisWeek, TeamSprint) {
    Fixture f;
    // Two-week sprints counted from 5 May start on 19 May, 2 June and 16 June, so 11 June falls in
    // the one from 2 June.
    write(f.data / "team.json", R"({"sprint": {"start": "2025-05-05", "weeks": 2}, "people": [{"id": 7, "name": "Anna Nowak", "login": "anowak"}]})");
    // A refusal is plain text and not JSON, so it comes back as "no answer" and the comparison
    // fails without reading a missing member.
    const auto bounds = [&](std::string_view arguments) {
        const auto answer = json::parse(f.call(arguments));
        if (!answer || !answer->find("from")) return std::string("no answer");
        return answer->find("from")->as_string() + ".." + answer->find("to")->as_string();
    };
    EXPECT_EQ(bounds(R"({"range":"sprint"})"), "2025-06-01T22:00:00Z..2025-06-15T22:00:00Z");
    EXPECT_EQ(bounds(R"({"range":"previousSprint"})"), "2025-05-18T22:00:00Z..2025-06-01T22:00:00Z");
    // The previous sprint's first day is older than last week's Monday: it is the oldest readable.
    EXPECT_EQ(bounds(R"({"range":"lastWeek","step":1})"), "2025-05-25T22:00:00Z..2025-06-01T22:00:00Z");
    // Two sprints back from 2 June is 5 May, which lies before the limit of 19 May.
    EXPECT_EQ(f.call(R"({"range":"sprint","step":2})"),
              "This period starts before 2025-05-19, the oldest day Velmora keeps on this computer; it can be read only on "
              "the Moved screen in Velmora.");
}

}  // namespace
