// my_tickets, search_tickets and my_notes through the executable, as a client meets them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "scratch_dir.h"
#include "server/child.h"
#include "support/tickets.h"
#include "team/mcp/kept_cache.h"

namespace team_mcp_tools_reads_tools_test {

// Runs the server executable on JSON files in a scratch directory and compares its answers, mostly
// as exact text. A test writes its files through Fixture before the call that should see them;
// Fixture sends the requests, content cuts an answer line down to what it says, and ids shortens a
// ticket list to its ids. Ticket data is made by patching JSON text. A pattern to be patched must
// occur in the text, because a failed find gives npos, on which std::string::replace throws; just
// the first occurrence changes. The tests share the constant kCache, so a test that needs a
// variant patches its own copy.
void replace(std::string& text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
}

// Patches the defaults of support::ticket_json, so the three patterns below must match that
// helper's output exactly. `extra` is a run of JSON members that ends with a comma when it isn't
// empty. `status` changes the id alone; the status name stays as it was.
std::string ticket(std::uint64_t id, std::string_view subject, std::string_view extra,
                   std::string_view updated = "2024-02-06T09:00:00Z", std::uint64_t status = 1) {
    std::string text = support::ticket_json(id, std::string(extra));
    replace(text, "\"subject\":\"Ticket " + std::to_string(id) + "\"", "\"subject\":\"" + std::string(subject) + "\"");
    replace(text, "\"updated_on\":\"2024-02-06T09:00:00Z\"", "\"updated_on\":\"" + std::string(updated) + "\"");
    replace(text, "\"status\":{\"id\":1,", "\"status\":{\"id\":" + std::to_string(status) + ",");
    return text;
}

// The arguments are raw JSON text that goes into the request line unescaped, so they must be valid
// JSON without a line break.
struct Request {
    std::string tool;
    std::string arguments = "{}";
};

// The structured content, the tool error's text, or the JSON-RPC error's message of an answer line.
std::string content(const std::string& line) {
    // A line that isn't JSON, such as the empty string that stands for no answer, comes back
    // unchanged and so shows up in the failed comparison.
    auto answer = json::parse(line);
    if (!answer) return line;
    if (const json::Value* error = answer->find("error")) return error->find("message")->as_string();
    const json::Value* result = answer->find("result");
    // Structured content is parsed and written out again, so expected texts follow the form
    // json::dump gives them. A tool error has no structured content and falls through to its first
    // text item.
    if (const json::Value* content = result->find("structuredContent")) return json::dump(*content);
    return result->find("content")->as_array()[0].find("text")->as_string();
}

// The ids of an answer's "tickets", as "[1,2]".
std::string ids(const std::string& answer) {
    auto value = json::parse(answer);
    // An answer without "tickets" is returned whole, so a failed comparison shows the error
    // message instead of an empty list.
    if (!value || value->find("tickets") == nullptr) return answer;
    std::string text = "[";
    // The rows keep the order of the answer, which lets the search tests check the ranking as well
    // as the matches.
    for (const json::Value& row : value->find("tickets")->as_array()) {
        // The text holds just "[" before the first id, so a size above 1 means that a comma is
        // needed.
        text += (text.size() > 1 ? "," : "") + std::to_string(row.find("id")->as_u64());
    }
    return text + "]";
}

// The server gets two directories, data and shared. The url written here equals the baseUrl of
// kCache, so a test that writes kCache is connected from the start.
struct Fixture {
    ScratchDir dir;
    Fixture() { write_text(dir / "shared" / "instance.json", R"({"url":"https://pm.example"})"); }
    void data(std::string_view name, std::string_view text) const { write_text(dir / "data" / name, text); }
    void shared(std::string_view name, std::string_view text) const { write_text(dir / "shared" / name, text); }

    // The answer lines to the requests, made one after another by one process.
    std::vector<std::string> lines(const std::vector<Request>& requests) const {
        // Each call of lines starts a new process, so nothing a server keeps in memory passes from
        // one call to the next.
        Child::Options options;
        options.arguments = {"--data", (dir / "data").string(), "--shared", (dir / "shared").string()};
        Child child(VX_MCP_EXE, options);
        std::vector<std::string> answers;
        for (const Request& request : requests) {
            // Every request has the id 1. That works because its answer is read before the next
            // request is written, and it lets two answers to the same request be equal byte for
            // byte.
            child.write(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":")" + request.tool +
                        R"(","arguments":)" + request.arguments + "}}\n");
            answers.push_back(child.read_line().value_or(""));
        }
        return answers;
    }

    // What each answer says (content), the requests made by one process.
    std::vector<std::string> calls(const std::vector<Request>& requests) const {
        std::vector<std::string> answers = lines(requests);
        for (std::string& answer : answers) answer = content(answer);
        return answers;
    }

    // Uses a fresh process for its one request, so a test can rewrite files between two calls
    // without meeting a cache kept from the first.
    std::string call(std::string_view tool, std::string_view arguments = "{}") const {
        return calls({{std::string(tool), std::string(arguments)}})[0];
    }
};

// Status 1 is the one open status, so ticket 13 with status 5 is closed. Tickets 10 and 11 are
// assigned to the user, id 3; ticket 12 has no assignee here and concerns the user through
// "@anowak" in journal entry 7. Hours are given for ticket 11 alone.
const std::string kCache =
    R"({"baseUrl":"https://pm.example","fetchedAt":"2024-06-01T10:00:00Z","openStatusIds":[1],"me":{"id":3,"login":"anowak","name":"Agnieszka Nowak"},)"
    R"("myHours":{"11":2.5},"issues":{"10":)" +
    ticket(10, "Żółw w ogrodzie", R"("assigned_to":{"id":3,"name":"Agnieszka Nowak"},)", "2024-05-01T17:00:00Z") + "," +
    "\"11\":" + ticket(11, "Eksport faktur do CSV", R"("assigned_to":{"id":3,"name":"Agnieszka Nowak"},)", "2024-05-02T09:00:00Z") + "," +
    "\"12\":" + ticket(12, "Hotfix for Piotr Nowak", R"("journals":[{"id":7,"user":{"id":5,"name":"Anna Kowalska"},"notes":"@anowak look","created_on":"2024-05-03T09:00:00Z","details":[]}],)") + "," +
    "\"13\":" + ticket(13, "Closed FIX", "", "2024-05-09T09:00:00Z", 5) + "}}";

// The files build up step by step, and each call expects the message for the first thing still
// lacking.
TEST(ReadTools, ConnectionAndSyncComeFirst) {
    Fixture f;
    std::filesystem::remove(f.dir / "shared" / "instance.json");
    EXPECT_EQ(f.call("my_tickets"), "Velmora is not connected to an Easy8 server. Open Velmora and connect it.");
    f.shared("instance.json", R"({"url":"https://pm.example","kind":"redmine"})");
    f.data("lang.json", R"({"lang":"pl"})");
    // This baseUrl ends with a slash that the url in instance.json lacks, and the expected answer
    // is that there is no connection, in the language of lang.json and for the server kind just
    // written.
    f.data("cache.json", R"({"baseUrl":"https://pm.example/","fetchedAt":"x"})");
    EXPECT_EQ(f.call("my_notes"), "Velmora nie ma połączenia z serwerem Redmine. Otwórz Velmora i połącz się z serwerem.");
    // With the slash gone the connection holds, and the absent fetchedAt is what my_tickets
    // reports next.
    f.data("cache.json", R"({"baseUrl":"https://pm.example"})");
    EXPECT_EQ(f.call("my_tickets"), "Velmora has not synced yet. Open Velmora once and try again.");
    // The cache still has no fetchedAt, so this and the next line also show that bad arguments are
    // reported ahead of the missing sync.
    EXPECT_EQ(f.call("search_tickets", R"({"query":"   "})"), "query needs at least one word");
    EXPECT_EQ(f.call("my_tickets", R"({"all":true})"), "Invalid params: unknown field `all`, there are no fields");
}

TEST(ReadTools, MyTickets) {
    Fixture f;
    f.data("cache.json", kCache);
    f.data("agents.json", R"({"level":"full"})");
    // The note of ticket 10 is only spaces and counts as no note, so its hasNote is false while
    // that of ticket 11 is true.
    f.data("notes.json", R"({"10":{"text":"   ","updatedAt":"t"},"11":{"text":"check","updatedAt":"t"}})");
    const std::string answer = f.call("my_tickets");
    // Ticket 11 was updated on 2 May and ticket 10 on 1 May, so 11 must come first.
    EXPECT_EQ(answer.find(R"("id":11)") < answer.find(R"("id":10)"), true) << answer;
    EXPECT_NE(answer.find(R"("myHours":2.5,)"), std::string::npos);
    // Ticket 10 is absent from myHours in the cache and gets 0.0, not null.
    EXPECT_NE(answer.find(R"("myHours":0.0,)"), std::string::npos);
    EXPECT_NE(answer.find(R"("waitingOnYou":true,"hasNote":true})"), std::string::npos);
    EXPECT_NE(answer.find(R"("waitingOnYou":true,"hasNote":false})"), std::string::npos);
    EXPECT_NE(answer.find(R"("waitingOnYou":[10,11,12]})"), std::string::npos) << answer;
    // Entry 7 is the newest of ticket 12, so the mark takes 12 off the waiting list; 10 and 11
    // have no mark and stay.
    f.shared("accepted.json", R"({"version":1,"accepted":[{"issueId":12,"journalId":7}]})");
    EXPECT_NE(f.call("my_tickets").find(R"("waitingOnYou":[10,11]})"), std::string::npos);
    // Without "version" the file is refused, and the tool answers with an error rather than with a
    // list that ignores the marks. Only the start of the message is compared, so the reason after
    // it may change.
    f.shared("accepted.json", R"({"accepted":[]})");
    EXPECT_EQ(f.call("my_tickets").rfind("The accepted file can't be read: ", 0), 0u);
}

// Compares the whole answer, so a change in member order, in the number format or in how null is
// written fails here.
TEST(ReadTools, MyTicketsRowsInKeyOrderNewestTextFirst) {
    Fixture f;
    const std::string me = R"("assigned_to":{"id":3,"name":"Agnieszka Nowak"},)";
    f.data("cache.json",
           R"({"baseUrl":"https://pm.example","fetchedAt":"2024-06-01T10:00:00Z","openStatusIds":[1],)"
           R"("me":{"id":3,"login":"anowak","name":"Agnieszka Nowak"},"myHours":{"21":1.5},"issues":{)"
           // Compared as text, "…00.5Z" sorts below "…00Z"; equal texts keep ascending ids.
           R"("19":)" + ticket(19, "Druk etykiet", me, "2024-05-02T09:00:00.5Z") +
           R"(,"20":)" + ticket(20, "Kopia zapasowa", me + R"("due_date":"2024-07-01","estimated_hours":4.5,)", "2024-05-02T09:00:00Z") +
           R"(,"21":)" + ticket(21, "Nowy serwer", me, "2024-05-02T09:00:00Z") +
           R"(,"22":)" + ticket(22, "Zamknięte", me, "2024-05-09T09:00:00Z", 5) + "}}");
    // `due` and `estimate` are put in as raw JSON, so a caller passes either null or a complete
    // value, with its quotes for a date.
    const auto row = [](std::string_view id, std::string_view subject, std::string_view due, std::string_view estimate,
                        std::string_view hours, std::string_view updated) {
        return fmt::format(R"({{"id":{0},"subject":"{1}","url":"https://pm.example/issues/{0}","project":"Portal",)"
                           R"("projectId":1,"status":"New","priority":"Normal","dueDate":{2},"estimatedHours":{3},)"
                           R"("myHours":{4},"updatedOn":"{5}","waitingOnYou":true,"hasNote":false}})",
                           id, subject, due, estimate, hours, updated);
    };
    // "." sorts below "Z", so ticket 19 comes last although its time is half a second later; 20
    // and 21 tie and stay in id order. Ticket 22 is the newest but closed, so it is missing. The
    // waiting list goes by id instead: 19, 20, 21.
    EXPECT_EQ(f.call("my_tickets"),
              R"({"fetchedAt":"2024-06-01T10:00:00Z","tickets":[)" +
                  row("20", "Kopia zapasowa", R"("2024-07-01")", "4.5", "0.0", "2024-05-02T09:00:00Z") + "," +
                  row("21", "Nowy serwer", "null", "null", "1.5", "2024-05-02T09:00:00Z") + "," +
                  row("19", "Druk etykiet", "null", "null", "0.0", "2024-05-02T09:00:00.5Z") +
                  R"(],"waitingOnYou":[19,20,21]})");

    // Without "me" nothing is the user's and nothing waits for the user.
    std::string anonymous = kCache;
    // Tickets 10 and 11 keep their assignee and ticket 12 its mention, so the empty lists below
    // come from the missing "me" alone.
    replace(anonymous, R"("me":{"id":3,"login":"anowak","name":"Agnieszka Nowak"},)", "");
    f.data("cache.json", anonymous);
    EXPECT_EQ(f.call("my_tickets"), R"({"fetchedAt":"2024-06-01T10:00:00Z","tickets":[],"waitingOnYou":[]})");
}

// Ticket 12 waits for the user (a mention) until marked as noted at its newest journal entry; a
// newer entry makes it wait again.
TEST(ReadTools, MyTicketsNotedMarks) {
    const std::string newer =
        R"({"id":8,"user":{"id":5,"name":"Anna Kowalska"},"notes":"@anowak any news?","created_on":"2024-05-04T09:00:00Z","details":[]})";
    std::string two_entries = kCache;
    // The pattern ends with the bracket that closes the journals array, so entry 8 lands behind
    // entry 7 in the same array.
    replace(two_entries, R"("details":[]}],)", R"("details":[]},)" + newer + "],");
    struct Case {
        std::string label;
        // A pointer avoids a copy of the cache per case; both strings outlive the table.
        const std::string* cache;
        std::string mark;  // the journal id of the accepted entry for ticket 12
        std::string waiting;
    };
    // Tickets 10 and 11 are never marked and wait in every case, so only the presence of 12 tells
    // the cases apart.
    const Case cases[] = {
        {"a mark at the newest entry", &kCache, "7", "[10,11]"},
        {"a mark at entry 0 marks nothing", &kCache, "0", "[10,11,12]"},
        {"a mark before a newer entry", &two_entries, "7", "[10,11,12]"},
        {"a mark at the newer entry", &two_entries, "8", "[10,11]"},
    };
    for (const Case& c : cases) {
        // A new fixture per case keeps the accepted.json of one case away from the next.
        Fixture f;
        f.data("cache.json", *c.cache);
        f.shared("accepted.json", R"({"version":1,"accepted":[{"issueId":12,"journalId":)" + c.mark + "}]}");
        const std::string answer = f.call("my_tickets");
        EXPECT_NE(answer.find(R"("waitingOnYou":)" + c.waiting + "}"), std::string::npos) << c.label << ": " << answer;
    }
}

TEST(ReadTools, SearchTickets) {
    Fixture f;
    f.data("cache.json", kCache);
    // Puts the person named in the subject of ticket 12 on the team list, which is what makes the
    // name appear as Person-1.
    f.data("team.json", R"({"people":[{"id":9,"name":"Piotr Nowak","login":"pnowak"}]})");
    struct Case {
        std::string query;
        std::string ids;
    };
    // Accents and case don't matter, "faktury" finds the inflected "faktur", and "FIX" matches
    // inside "Hotfix" while the closed ticket 13 stays out. The search sees the text with
    // pseudonyms: the real first name finds nothing, Person-1 finds ticket 12.
    const Case cases[] = {
        {"zolw", "[10]"},  {"Zolw", "[10]"},   {"faktury", "[11]"}, {"FIX", "[12]"},
        {"Piotr", "[]"},   {"Person-1", "[12]"}, {"csv faktur", "[11]"},
    };
    // One process answers them all: each process loads the Polish dictionary once.
    std::vector<Request> requests;
    for (const Case& c : cases) requests.push_back({"search_tickets", R"({"query":")" + c.query + "\"}"});
    const std::vector<std::string> answers = f.calls(requests);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ids(answers[i]), cases[i].ids) << cases[i].query << ": " << answers[i];
}

TEST(ReadTools, SearchTicketsProjectFilterAndTheTwentyNewest) {
    Fixture f;
    // 25 open reports in project 1, a minute apart; two newer open ones and a closed one in project 2.
    std::string issues;
    // Ids 100 to 124 get the minutes 00 to 24, so a higher id is also newer and the expected order
    // can be counted down from 124.
    for (int i = 0; i < 25; ++i) {
        const std::string id = std::to_string(100 + i);
        issues += "\"" + id + "\":" + ticket(100 + i, "Raport " + id, "", fmt::format("2024-05-01T09:{:02}:00Z", i)) + ",";
    }
    // The day is id - 199, so 200, 201 and 202 fall on 1, 2 and 3 June, after all the May reports.
    // Ticket 202 would rank first if its status 5 were open.
    for (const auto& [id, status] : {std::pair{200, 1}, {201, 1}, {202, 5}}) {
        std::string text = ticket(id, "Raport kwartalny", "", fmt::format("2024-06-0{}T00:00:00Z", id - 199), status);
        replace(text, R"("project":{"id":1,"name":"Portal"})", R"("project":{"id":2,"name":"Intranet"})");
        // The reports of project 1 each end with a comma, so 202 as the last member must go
        // without one.
        issues += fmt::format("\"{}\":{}{}", id, text, id == 202 ? "" : ",");
    }
    f.data("cache.json", R"({"baseUrl":"https://pm.example","fetchedAt":"2024-06-01T10:00:00Z","openStatusIds":[1],"issues":{)" +
                             issues + "}}");
    // Counts down from `from`: newest(124, 18) gives 124 to 107.
    const auto newest = [](int from, int count) {
        std::string text;
        for (int id = from; id > from - count; --id) text += (text.empty() ? "" : ",") + std::to_string(id);
        return text;
    };
    struct Case {
        std::string arguments;
        std::string ids;
    };
    // An answer holds at most 20 tickets: 201 and 200 leave room for 18 of project 1, whereas the
    // filter on project 1 gives 124 to 105. A null projectId means no filter, and an unknown
    // project gives an empty list, not an error. The last case shows that every word must match,
    // since project 1 has "raport" but no "kwartalny".
    const Case cases[] = {
        {R"({"query":"raport"})", "[201,200," + newest(124, 18) + "]"},
        {R"({"query":"raport","projectId":null})", "[201,200," + newest(124, 18) + "]"},
        {R"({"query":"raport","projectId":1})", "[" + newest(124, 20) + "]"},
        {R"({"query":"raport","projectId":2})", "[201,200]"},
        {R"({"query":"raport","projectId":3})", "[]"},
        {R"({"query":"kwartalny raport","projectId":1})", "[]"},
    };
    std::vector<Request> requests;
    for (const Case& c : cases) requests.push_back({"search_tickets", c.arguments});
    const std::vector<std::string> answers = f.calls(requests);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ids(answers[i]), cases[i].ids) << cases[i].arguments;
}

TEST(ReadTools, MyNotes) {
    Fixture f;
    // There is no fetchedAt here; unlike my_tickets, my_notes still answers and gives it as null.
    f.data("cache.json", R"({"baseUrl":"https://pm.example"})");
    f.data("free-notes.json", R"({"b":{"text":"two","createdAt":"c","updatedAt":"2024-01-02"},)"
                              R"("a":{"text":"one","createdAt":"c","updatedAt":"2024-01-02"},)"
                              R"("c":{"text":"new","createdAt":"c","updatedAt":"2024-01-03"}})");
    // The newest note comes first. The other two share a date and go by key, so "a" precedes "b"
    // although the file lists "b" first.
    EXPECT_EQ(f.call("my_notes"), R"({"fetchedAt":null,"notes":[{"text":"new","updatedAt":"2024-01-03"},)"
                                  R"({"text":"one","updatedAt":"2024-01-02"},{"text":"two","updatedAt":"2024-01-02"}]})");
    f.data("agents.json", R"({"level":"metadata"})");
    // At this level the notes are withheld with a "hidden" member, so a client can tell this from
    // having no notes, as in the last check below.
    EXPECT_EQ(f.call("my_notes"), R"({"fetchedAt":null,"notes":[],"hidden":"Hidden by the user's privacy setting."})");
    // One note without "createdAt" leaves the whole file unread.
    f.data("agents.json", R"({"level":"full"})");
    f.data("free-notes.json", R"({"a":{"text":"one","createdAt":"c","updatedAt":"2024-01-02"},"b":{"text":"two","updatedAt":"2024-01-03"}})");
    EXPECT_EQ(f.call("my_notes"), R"({"fetchedAt":null,"notes":[]})");
}

// A second call served from the cache the process kept, and a call of a fresh process, answer
// byte for byte as the first did, pseudonyms and secret placeholders included.
TEST(ReadTools, KeptCacheAndFreshProcessAnswerAlike) {
    Fixture f;
    f.data("cache.json", kCache);
    f.data("team.json", R"({"people":[{"id":9,"name":"Piotr Nowak","login":"pnowak"}]})");
    f.data("notes.json", R"({"11":{"text":"check","updatedAt":"t"}})");
    f.data("free-notes.json", R"({"a":{"text":"Oddzwonić do Piotr Nowak: +48 601 234 567","createdAt":"c","updatedAt":"u"}})");
    // Only a file that has settled is kept between calls.
    std::this_thread::sleep_for(mcp::KeptCache::kSettled + std::chrono::milliseconds(200));
    const std::vector<Request> tools = {{"my_tickets"}, {"search_tickets", R"({"query":"hotfix"})"}, {"my_notes"}};
    std::vector<Request> twice = tools;
    // The same three calls follow a second time in one process, so answer i + 3 repeats answer i.
    twice.insert(twice.end(), tools.begin(), tools.end());
    // Takes the raw lines, not calls, because content would write the JSON out anew and could hide
    // a difference in the bytes.
    const std::vector<std::string> kept = f.lines(twice);
    for (std::size_t i = 0; i < tools.size(); ++i) {
        // Makes sure the first answer is a real result; otherwise two equal errors would pass as a
        // match.
        EXPECT_NE(kept[i].find(R"("structuredContent")"), std::string::npos) << kept[i];
        EXPECT_EQ(kept[i + tools.size()], kept[i]) << tools[i].tool << " from the kept cache";
        EXPECT_EQ(f.lines({tools[i]})[0], kept[i]) << tools[i].tool << " in a fresh process";
    }
    // Index 1 is the search, whose hit is ticket 12 with the teammate's name in its subject; index
    // 2 is my_notes, whose text holds a phone number containing 601.
    EXPECT_NE(kept[1].find("Person-1"), std::string::npos) << kept[1];
    EXPECT_EQ(kept[2].find("601"), std::string::npos) << kept[2];
}

}  // namespace
