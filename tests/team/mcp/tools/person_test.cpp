// person through the request handler on a fixed clock (Wednesday 19 November 2025, 10:00 in
// Warsaw): someone off the team who wrote and commented on tickets, a teammate with a load, Stuck
// rows, moves and an absence, the user's noted marks, the masked levels and the files that may or
// may not fail the call.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "helpers/file_text.h"
#include "helpers/local_clock.h"
#include "scratch_dir.h"
#include "team/mcp/harness.h"
#include "team/mcp/kept_cache.h"

namespace team_mcp_tools_person_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Checks what the person tool answers about one person by writing the server's files, calling it
// through a harness and comparing text or parsed JSON. Ticket, journal and status_change build the
// pieces that Person::cache assembles into cache.json. OffTeam and Teammate derive from Person and
// add their own people and tickets, which tests then alter by writing over single files. The
// helpers call, calls and value start a new harness each time, so files must be written before
// them. Dates in the fixtures are chosen around the day in now() and have to move with it.
constexpr std::string_view kToday = "2025-11-19";
constexpr std::string_view kYesterday = "2025-11-18";
constexpr std::string_view kTomorrow = "2025-11-20";

// One ticket of cache.json with the members a test names.
struct Ticket {
    // The author comes before the assignee: Ticket(330, kEwa, kAnna) is written by Ewa and held by
    // Anna. Without a third argument the ticket is unassigned.
    Ticket(std::uint64_t ticket, std::uint64_t by, std::optional<std::uint64_t> to = std::nullopt)
        : id(ticket), author(by), assignee(to) {}
    // The setters assign and return the same object, so they can be chained on a temporary. The
    // reference is valid only within that expression; the callers copy the ticket into a list at
    // once.
    Ticket& in(std::uint64_t value) { return status = value, *this; }
    Ticket& changed(std::string value) { return updated = std::move(value), *this; }
    Ticket& with(std::string value) { return journals = std::move(value), *this; }
    // Replaces extra and does not append to it. The trailing comma is needed because json puts
    // extra directly before the subject.
    Ticket& due(std::string_view day) { return extra = fmt::format(R"("due_date":"{}",)", day), *this; }

    std::uint64_t id = 0;
    std::uint64_t author = 0;
    std::optional<std::uint64_t> assignee;
    std::uint64_t status = 1;
    std::string updated = "2025-10-01T08:00:00Z";
    std::string journals;  // the entries, joined, without brackets
    std::string extra;     // further members, each followed by a comma

    // An unassigned ticket leaves out the assigned_to key altogether. People are named "x" here,
    // so a real name in an answer must come from elsewhere. A status other than 1, 2 or 5 throws
    // from at().
    std::string json() const {
        static const std::map<std::uint64_t, std::string> kStatuses = {{1, "New"}, {2, "In progress"}, {5, "Closed"}};
        return fmt::format(
            R"("{0}":{{"id":{0},"project":{{"id":1,"name":"Web"}},"tracker":{{"id":1,"name":"Task"}},)"
            R"("status":{{"id":{1},"name":"{2}"}},"priority":{{"id":2,"name":"Normal"}},"author":{{"id":{3},"name":"x"}},{4}{5})"
            R"("subject":"Ticket {0}","created_on":"2025-10-01T08:00:00Z","updated_on":"{6}","journals":[{7}]}})",
            id, status, kStatuses.at(status), author, assignee ? fmt::format(R"("assigned_to":{{"id":{},"name":"x"}},)", *assignee) : "",
            extra, updated, journals);
    }
};

// The note is dumped as a JSON string, so quotes and markup in it are escaped; an empty note drops
// the key. The details must already be a JSON array.
std::string journal(std::uint64_t id, std::uint64_t user, std::string_view at, std::string_view notes = "",
                    std::string_view details = "[]") {
    return fmt::format(R"({{"id":{},"user":{{"id":{},"name":"x"}},{}"created_on":"{}","details":{}}})", id, user,
                       notes.empty() ? std::string() : fmt::format(R"("notes":{},)", json::dump(json::Value(notes))), at, details);
}

// The ids are written as strings, the form in which a journal's details carry old and new values.
std::string status_change(std::uint64_t from, std::uint64_t to) {
    return fmt::format(R"([{{"property":"attr","name":"status_id","old_value":"{}","new_value":"{}"}}])", from, to);
}

class Person : public ::testing::Test {
protected:
    Person() {
        fs::create_directories(data());
        fs::create_directories(shared());
        write(shared() / "instance.json", R"({"url":"https://tickets.example.com","kind":"redmine"})");
        level("full");
    }

    fs::path data() const { return dir_ / "data"; }
    fs::path shared() const { return dir_ / "shared"; }
    static void write(const fs::path& path, std::string_view text) { testing_files::write_text(path, text); }
    void level(std::string_view name) { write(data() / "agents.json", fmt::format(R"({{"level":"{}"}})", name)); }

    // me is a whole JSON object, while users holds members without their braces. extra lands
    // inside lookups right after users, so it must start with a comma, as in
    // ,"members":{"1":[7,8,30]}.
    void cache(const std::vector<Ticket>& tickets, std::string_view me, std::string_view users, std::string_view extra = "") {
        std::string issues;
        for (const Ticket& ticket : tickets) issues += (issues.empty() ? "" : ",") + ticket.json();
        write(data() / "cache.json",
              fmt::format(R"({{"baseUrl":"https://tickets.example.com","fetchedAt":"2025-11-19T08:00:00Z",)"
                          R"("openStatusIds":[1,2],"me":{},"lookups":{{"users":{{{}}}{}}},"issues":{{{}}}}})",
                          me, users, extra, issues));
    }

    // The outcome of each call, in one process.
    std::vector<std::string> calls(const std::vector<std::string>& arguments) {
        // All the arguments go through this one harness, in order, so the outcomes can be read by
        // index.
        testing_harness::Harness harness(data(), shared(), now());
        std::vector<std::string> out;
        for (const std::string& one : arguments) out.push_back(harness.call("person", one));
        return out;
    }
    std::string call(const std::string& arguments) { return calls({arguments}).front(); }

    // The value of one call.
    json::Value value(const std::string& arguments) {
        // ASSERT macros cannot be used in a function that returns a value, so a refusal is
        // recorded with EXPECT and a null value is returned. That is why tests assert is_object()
        // before reading members. The 6 is the length of the prefix "value ".
        const std::string answer = call(arguments);
        EXPECT_TRUE(answer.starts_with("value ")) << answer;
        if (!answer.starts_with("value ")) return json::Value();
        return *json::parse(answer.substr(6));
    }

    // Warsaw is at UTC+1 in November, so this is 09:00Z, one hour after the fetchedAt that cache
    // writes.
    static std::chrono::system_clock::time_point now() { return testing_clock::local("2025-11-19T10:00:00").instant; }

    testing_clock::Zone zone_{testing_clock::kWarsaw};
    ScratchDir dir_;
};

// ---- someone off the team ----------------------------------------------------------------------

constexpr std::uint64_t kAnn = 5;
// Id 7 is Bob in this group and Anna in the Teammate group; the two fixtures write separate
// caches.
constexpr std::uint64_t kBob = 7;

class OffTeam : public Person {
protected:
    // No team.json is written, which leaves Bob off the team. 104 is his own open ticket and makes
    // up his load; 101, 103 and 105 he wrote but does not hold. Entry 11 has a blank note and must
    // not show up as a comment.
    OffTeam() {
        const std::string note = "<p>Looks good &gt;</p><blockquote><p>old text</p></blockquote><p>@ann please check</p>";
        cache({Ticket(101, kBob, kAnn)
                   .changed("2024-05-02T10:00:00Z")
                   .with(journal(11, kBob, "2024-05-01T10:00:00Z", "<p> </p>") + "," + journal(12, kBob, "2024-05-02T10:00:00Z", note)),
               Ticket(103, kBob, kAnn).in(5).changed("2024-05-05T10:00:00Z"),
               Ticket(104, kBob, kBob).changed("2024-05-01T10:00:00Z"),
               Ticket(105, kBob).changed("2024-05-04T10:00:00Z")},
              R"({"id":5,"login":"ann","name":"Ann Nowak"})", R"("5":"Ann Nowak","7":"Bob Smith")");
    }

    // The rows run from the newest change to the oldest: 103 on 5 May, 105 on 4 May, 101 on 2 May.
    // Only 101 has comments, and they are a parameter because the metadata level strips their
    // text.
    static std::string involved(std::string_view comments) {
        const auto row = [](int id, std::string_view status, std::string_view comments) {
            return fmt::format(R"({{"id":{0},"subject":"Ticket {0}","url":"https://tickets.example.com/issues/{0}","status":"{1}",)"
                               R"("authored":true,"comments":{2}}})",
                               id, status, comments);
        };
        return row(103, "Closed", "[]") + "," + row(105, "New", "[]") + "," + row(101, "New", comments);
    }
};

TEST_F(OffTeam, TheirTicketsAndWhatTheyWroteOrCommentedOn) {
    // The usual load and the free places are null because there is no loads.json, and daysInStatus
    // is null because no entry set the status.
    const std::string head =
        R"(value {"fetchedAt":"2025-11-19T08:00:00Z","personId":7,"person":"Bob Smith","onTeam":false,)"
        R"("load":{"open":1,"usual":null,"free":null},)"
        R"("tickets":[{"id":104,"subject":"Ticket 104","url":"https://tickets.example.com/issues/104","status":"New",)"
        R"("daysInStatus":null,"waiting":null,"dueDate":null}],"ticketsMore":0,"stuck":[],"stuckMore":0,"moved":[],"movedMore":0,)";
    // The excerpt is cut from the note as the ticket shows it: the quote marker before the quoted
    // block is gone there.
    EXPECT_EQ(call(R"({"personId":7})"),
              head + R"("involved":[)" +
                  involved(R"([{"at":"2024-05-02T10:00:00Z","text":"Looks good old text @ann please check"}])") +
                  R"(],"involvedMore":0})");
    // Someone who wrote nothing still has the two keys.
    EXPECT_TRUE(call(R"({"personId":5})").ends_with(R"("involved":[],"involvedMore":0})")) << call(R"({"personId":5})");

    level("metadata");
    // Gives id 7 the label Person-3, which is then used both to ask for Bob and in place of his
    // name in the answer.
    write(data() / "pseudonyms.json", R"({"next":10,"ids":{"7":3}})");
    std::string masked = head;
    // 33 is the length of the text searched for and has to change together with it.
    masked.replace(masked.find(R"("personId":7,"person":"Bob Smith")"), 33, R"("personId":"Person-3","person":"Person-3")");
    EXPECT_EQ(call(R"({"personId":"Person-3"})"), masked + R"("involved":[)" + involved(R"([{"at":"2024-05-02T10:00:00Z"}])") +
                                                      R"(],"involvedMore":0})");
}

TEST_F(OffTeam, RefusedPeopleAndArguments) {
    // An unknown person, whether 77 or -1, is refused by the tool, while an extra or missing field
    // is already refused as invalid parameters.
    const std::vector<std::string> outcomes =
        calls({R"({"personId":77})", R"({"personId":7,"extra":1})", "{}", R"({"personId":-1})"});
    EXPECT_EQ(outcomes[0],
              "tool error: Person #77 is not known to Velmora. Pick a teammate or someone seen on the team's tickets.");
    EXPECT_EQ(outcomes[1], "rpc -32602: Invalid params: unknown field `extra`, expected `personId`");
    EXPECT_EQ(outcomes[2], "rpc -32602: Invalid params: missing field `personId`");
    EXPECT_EQ(outcomes[3], "tool error: Person #-1 is not known to Velmora.");
}

// ---- a teammate ----------------------------------------------------------------------------------

constexpr std::uint64_t kAnna = 7;
constexpr std::uint64_t kPiotr = 8;
// Ewa is listed as a member of project 1 in the cache but is not in team.json.
constexpr std::uint64_t kEwa = 30;

// Anna, the user, holds six open tickets: one overdue, one due today, one she moved this week, one
// Piotr commented on, two plain; Piotr's ticket 320 waits on her, and a hand-off of it to her is
// pending. Piotr holds 44 more. Loads say Anna usually holds 4.
class Teammate : public Person {
protected:
    Teammate() {
        write(data() / "team.json", R"({"projects":[1],"people":[{"id":7,"name":"Anna Nowak","login":"anowak"},)"
                                    R"({"id":8,"name":"Piotr Zielinski","login":"pzielinski"}]})");
        // These are the five weekdays before today, with the weekend of 15 and 16 November left
        // out. All of them say 4, so the usual load is 4.
        write(data() / "loads.json", R"({"version":1,"days":{"2025-11-12":{"7":4},"2025-11-13":{"7":4},"2025-11-14":{"7":4},)"
                                     R"("2025-11-17":{"7":4},"2025-11-18":{"7":4}}})");
        write(data() / "absence.json", fmt::format(R"({{"version":1,"people":{{"7":["{}"],"30":["{}"]}}}})", kTomorrow, kToday));
        write(shared() / "proposals.json",
              R"({"next":2,"list":[{"id":1,"createdAt":"2025-11-19T08:00:00Z","source":"agent","issueId":320,"subject":"T",)"
              R"("why":"w","kind":"handOff","assigneeId":7,"assignee":"x","statusId":null,"status":null,"note":null}]})");
        write_cache();
    }

    // The change dates fix the order of Anna's list, newest first: 203, 330, 205, 204, then 201
    // and 202, which share the default date. more_on_330 is added straight after entry 3301, so it
    // must begin with a comma.
    std::vector<Ticket> tickets(std::string_view more_on_330 = "") const {
        std::vector<Ticket> out = {
            Ticket(201, kAnna, kAnna).due(kYesterday),
            Ticket(202, kAnna, kAnna).due(kToday),
            Ticket(203, kAnna, kAnna).in(2).changed("2025-11-18T09:00:00Z").with(journal(2031, kAnna, "2025-11-18T09:00:00Z", "", status_change(1, 2))),
            Ticket(204, kAnna, kAnna).changed("2025-10-02T08:00:00Z"),
            Ticket(205, kAnna, kAnna).changed("2025-10-03T08:00:00Z"),
            Ticket(330, kEwa, kAnna)
                .changed("2025-11-17T09:00:00Z")
                .with(journal(3301, kPiotr, "2025-11-17T09:00:00Z", "<p>Can you look?</p>") + std::string(more_on_330)),
            Ticket(320, kAnna, kPiotr).changed("2025-11-17T10:00:00Z").with(journal(3201, kPiotr, "2025-11-17T10:00:00Z", "<p>Done, please verify</p>")),
        };
        for (std::uint64_t id = 401; id <= 444; ++id) out.push_back(Ticket(id, kPiotr, kPiotr));
        return out;
    }

    // Writes the whole cache again, so a test can add an entry to 330 halfway through and leave
    // the other files as they are.
    void write_cache(std::string_view more_on_330 = "") {
        cache(tickets(more_on_330), R"({"id":7,"login":"anowak","name":"Anna Nowak"})",
              R"("7":"Anna Nowak","8":"Piotr Zielinski","30":"Ewa Lis","40":"Build Bot")",
              R"(,"members":{"1":[7,8,30]},"issue_people":[7,8,30])");
    }

    // The Stuck row of a ticket, or null.
    static const json::Value* stuck_row(const json::Value& answer, std::uint64_t ticket) {
        for (const json::Value& row : answer.find("stuck")->as_array()) {
            if (row.find("ticket")->find("id")->as_u64() == ticket) return &row;
        }
        return nullptr;
    }
    // Lists the keys in document order, each followed by a space, so a comparison covers both
    // which keys exist and where they stand. Expected strings need the space at the end.
    static std::string keys(const json::Value& object) {
        std::string out;
        for (const auto& member : object.as_object()) out += member.key + " ";
        return out;
    }
};

TEST_F(Teammate, LoadStuckRowsMovesAndAbsence) {
    const json::Value anna = value(R"({"personId":7})");
    ASSERT_TRUE(anna.is_object());
    EXPECT_EQ(keys(anna),
              "fetchedAt personId person onTeam load tickets ticketsMore stuck stuckMore moved movedMore absent ");
    // Free is the usual 4 less the 6 open tickets and less the 1 pending hand-off of 320, which
    // gives -3.
    EXPECT_EQ(json::dump(*anna.find("load")), R"({"open":6,"usual":4,"free":-3})");
    EXPECT_EQ(json::dump(*anna.find("absent")), fmt::format(R"({{"from":"{0}","until":"{0}"}})", kTomorrow));

    // Piotr holds 320, yet it appears among Anna's Stuck rows because it waits on her; own is
    // false to tell the two apart.
    const json::Value* waits = stuck_row(anna, 320);
    ASSERT_NE(waits, nullptr);
    EXPECT_FALSE(waits->find("own")->as_bool());
    EXPECT_EQ(waits->find("kind")->as_string(), "waiting");
    const json::Value* late = stuck_row(anna, 201);
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->find("own")->as_bool());
    EXPECT_TRUE(late->find("overdue")->as_bool());
    const json::Value* today = stuck_row(anna, 202);
    ASSERT_NE(today, nullptr);
    // A ticket due today is not late yet, and the key is then left out rather than set to false.
    EXPECT_EQ(today->find("overdue"), nullptr);
    EXPECT_EQ(today->find("because"), nullptr);

    // Each open ticket with its stay in the status (null when no entry set it) and what it waits on.
    std::string rows;
    for (const json::Value& row : anna.find("tickets")->as_array()) {
        rows += fmt::format("{} {} {} {}\n", row.find("id")->as_u64(), json::dump(*row.find("daysInStatus")),
                            json::dump(*row.find("waiting")), json::dump(*row.find("dueDate")));
    }
    // The expected waiting text is taken from the Stuck row, so the two lists must agree while the
    // wording stays free to change. A ticket without a row must show null.
    const auto reason = [&](std::uint64_t ticket) {
        const json::Value* row = stuck_row(anna, ticket);
        return row ? json::dump(*row->find("reason")) : "null";
    };
    // 203 moved to its status on 18 November, one day ago. The others have no entry that sets a
    // status, hence null.
    EXPECT_EQ(rows, fmt::format("203 1 null null\n330 null {} null\n205 null {} null\n204 null {} null\n201 null {} \"{}\"\n202 null {} \"{}\"\n",
                                reason(330), reason(205), reason(204), reason(201), kYesterday, reason(202), kToday));

    // Her status change on 203 and Piotr's comment on her 330, both this week.
    std::string moved;
    for (const json::Value& row : anna.find("moved")->as_array()) moved += std::to_string(row.find("id")->as_u64()) + " ";
    // Piotr's comment on 320 also falls in this week, but he holds that ticket, so it is not among
    // Anna's moves.
    EXPECT_EQ(moved, "203 330 ");
    EXPECT_EQ(anna.find("movedMore")->as_u64(), 0u);
}

// 4294967295 is the largest u32. Less 6 open tickets and 1 pending hand-off it leaves 4294967288,
// too large for a signed 32-bit number. With a usual load of 0, Piotr's 45 tickets must give -45,
// where unsigned 32-bit arithmetic would wrap to 4294967251. The hand-off that would take 320 from
// him does not count in his favour.
TEST_F(Teammate, FreeIsASignedDifferenceThatNeverWraps) {
    std::string days;
    for (const std::string_view day : {"2025-11-12", "2025-11-13", "2025-11-14", "2025-11-17", "2025-11-18"}) {
        days += fmt::format(R"({}"{}":{{"7":4294967295,"8":0}})", days.empty() ? "" : ",", day);
    }
    write(data() / "loads.json", R"({"version":1,"days":{)" + days + "}}");
    EXPECT_EQ(json::dump(*value(R"({"personId":7})").find("load")), R"({"open":6,"usual":4294967295,"free":4294967288})");
    EXPECT_EQ(json::dump(*value(R"({"personId":8})").find("load")), R"({"open":45,"usual":0,"free":-45})");
}

// Piotr holds 320 and the 44 tickets from 401 to 444. The list stops at 30 and ticketsMore gives
// the other 15, while the load still counts all 45.
TEST_F(Teammate, LongListsAreCutAfterCounting) {
    const json::Value piotr = value(R"({"personId":8})");
    ASSERT_TRUE(piotr.is_object());
    EXPECT_EQ(piotr.find("tickets")->as_array().size(), 30u);
    EXPECT_EQ(piotr.find("ticketsMore")->as_u64(), 15u);
    EXPECT_EQ(piotr.find("load")->find("open")->as_u64(), 45u);
    EXPECT_EQ(piotr.find("noted"), nullptr);
    EXPECT_EQ(piotr.find("involved"), nullptr);
    EXPECT_EQ(piotr.find("absent"), nullptr);
}

TEST_F(Teammate, TheUsersNotedRowsAreCountedUntilTheTicketChanges) {
    // The mark names entry 3301, the latest on 330, and so covers the ticket as it stands now.
    write(shared() / "accepted.json", R"({"version":1,"accepted":[{"issueId":330,"journalId":3301}]})");
    const json::Value noted = value(R"({"personId":7})");
    ASSERT_TRUE(noted.is_object());
    EXPECT_EQ(stuck_row(noted, 330), nullptr);
    EXPECT_EQ(noted.find("noted")->as_u64(), 1u);
    // The mark must also clear the reason on the ticket's own row, not just remove the Stuck row.
    for (const json::Value& row : noted.find("tickets")->as_array()) {
        if (row.find("id")->as_u64() == 330) {
            EXPECT_TRUE(row.find("waiting")->is_null());
        }
    }
    EXPECT_EQ(keys(noted), "fetchedAt personId person onTeam load tickets ticketsMore stuck stuckMore moved movedMore noted absent ");

    // Entry 3302 comes after the marked 3301, which ends the mark although accepted.json is
    // untouched and the ticket's update time stays the same. With nothing noted, the key
    // disappears.
    write_cache("," + journal(3302, kEwa, "2025-11-18T09:00:00Z", "<p>Any news?</p>"));
    const json::Value back = value(R"({"personId":7})");
    ASSERT_TRUE(back.is_object());
    EXPECT_NE(stuck_row(back, 330), nullptr);
    EXPECT_EQ(back.find("noted"), nullptr);
}

TEST_F(Teammate, ABotOffTheTeamIsSaidToBeOneBeforeTheirAbsence) {
    std::vector<Ticket> list = tickets();
    // 500 is unassigned and its one comment is by id 40, so it is the single ticket the bot is
    // involved in. The cache written next keeps 40 among the users but out of both member lists.
    list.push_back(Ticket(500, kAnna).with(journal(5001, 40, "2025-11-18T09:00:00Z", "<p>Build passed</p>")));
    cache(list, R"({"id":7,"login":"anowak","name":"Anna Nowak"})", R"("7":"Anna Nowak","8":"Piotr Zielinski","40":"Build Bot")",
          R"(,"members":{"1":[7,8]},"issue_people":[7,8])");
    write(data() / "absence.json", fmt::format(R"({{"version":1,"people":{{"40":["{}"]}}}})", kToday));
    const json::Value bot = value(R"({"personId":40})");
    ASSERT_TRUE(bot.is_object());
    EXPECT_EQ(keys(bot), "fetchedAt personId person onTeam load tickets ticketsMore stuck stuckMore moved movedMore bot absent "
                         "involved involvedMore ");
    EXPECT_EQ(bot.find("involved")->as_array().size(), 1u);
}

TEST_F(Teammate, MaskedPeople) {
    level("noPeople");
    write(data() / "pseudonyms.json", R"({"next":10,"ids":{"8":3,"30":4,"40":5}})");
    // Covers a known label, an unknown label, a raw id, which is refused once people are masked,
    // and Person-0. That last label stands for the user and needs no entry in pseudonyms.json.
    const std::vector<std::string> outcomes = calls({R"({"personId":"Person-3"})", R"({"personId":"Person-99"})",
                                                     R"({"personId":8})", R"({"personId":"Person-0"})"});
    EXPECT_TRUE(outcomes[0].starts_with(R"(value {"fetchedAt":"2025-11-19T08:00:00Z","personId":"Person-3","person":"Person-3",)"))
        << outcomes[0];
    // Surnames and logins are searched for as well as first names, both in a teammate's answer and
    // in the user's own.
    for (const std::string_view name : {"Anna", "Nowak", "anowak", "Piotr", "Zielinski", "pzielinski", "Ewa"}) {
        EXPECT_EQ(outcomes[0].find(name), std::string::npos) << name;
        EXPECT_EQ(outcomes[3].find(name), std::string::npos) << name;
    }
    EXPECT_EQ(outcomes[1], "tool error: Person-99 is not known to Velmora.");
    EXPECT_TRUE(outcomes[2].starts_with("tool error: ")) << outcomes[2];
    EXPECT_TRUE(outcomes[3].starts_with(R"(value {"fetchedAt":"2025-11-19T08:00:00Z","personId":"Person-0","person":"the user",)"))
        << outcomes[3];
}

TEST_F(Teammate, FilesThatFailTheCallAndFilesThatDoNot) {
    const auto broken = [&](const fs::path& path) { write(path, "{broken"); };
    // These six files stay broken for the rest of the test, so the later errors are caused by the
    // two files broken after them.
    for (const fs::path& path : {data() / "absence.json", data() / "not-delayed.json", shared() / "standing.json",
                                 data() / "loads.json", data() / "history.json", data() / "team.json"}) {
        broken(path);
    }
    EXPECT_TRUE(call(R"({"personId":7})").starts_with("value ")) << call(R"({"personId":7})");

    broken(shared() / "proposals.json");
    EXPECT_TRUE(call(R"({"personId":7})").starts_with("tool error: The proposals file can't be read: ")) << call(R"({"personId":7})");
    // The proposals file is still broken at this point, yet the error names the accepted file, so
    // that one is reported first. Breaking them in the opposite order would hide the proposals
    // message.
    broken(shared() / "accepted.json");
    EXPECT_TRUE(call(R"({"personId":7})").starts_with("tool error: The accepted file can't be read: ")) << call(R"({"personId":7})");
}

TEST_F(Teammate, AKeptCacheAnswersAsAFreshProcess) {
    // Puts more than kSettled between the fixture's writes and the first read, ahead of the
    // holds() check below. agents.json is rewritten after the wait, once per level.
    std::this_thread::sleep_for(mcp::KeptCache::kSettled + 200ms);
    for (const std::string_view level_name : {"full", "noPeople", "metadata"}) {
        level(level_name);
        testing_harness::Harness kept(data(), shared(), now());
        // The same question is asked twice on purpose: the second call can be answered from what
        // the first one left in the process. Each answer is compared with that of a new process
        // reading the same files.
        for (const std::string arguments : {R"({"personId":"Person-0"})", R"({"personId":"Person-0"})"}) {
            const std::string warm = kept.call("person", arguments);
            testing_harness::Harness fresh(data(), shared(), now());
            EXPECT_EQ(warm, fresh.call("person", arguments)) << level_name;
        }
        // Without this check the comparisons would also pass if the process had kept nothing and
        // read the files again each time.
        EXPECT_TRUE(kept.process().kept.holds()) << level_name;
    }
}

}  // namespace
