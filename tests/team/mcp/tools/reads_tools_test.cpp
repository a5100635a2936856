// my_tickets, search_tickets and my_notes through the executable, as a client meets them.
#include <gtest/gtest.h>

#include <string>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "scratch_dir.h"
#include "server/child.h"
#include "support/tickets.h"

namespace {

void replace(std::string& text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
}

std::string ticket(std::uint64_t id, std::string_view subject, std::string_view extra,
                   std::string_view updated = "2024-02-06T09:00:00Z", std::uint64_t status = 1) {
    std::string text = support::ticket_json(id, std::string(extra));
    replace(text, "\"subject\":\"Ticket " + std::to_string(id) + "\"", "\"subject\":\"" + std::string(subject) + "\"");
    replace(text, "\"updated_on\":\"2024-02-06T09:00:00Z\"", "\"updated_on\":\"" + std::string(updated) + "\"");
    replace(text, "\"status\":{\"id\":1,", "\"status\":{\"id\":" + std::to_string(status) + ",");
    return text;
}

struct Fixture {
    ScratchDir dir;
    Fixture() { write_text(dir / "shared" / "instance.json", R"({"url":"https://pm.example"})"); }
    void data(std::string_view name, std::string_view text) const { write_text(dir / "data" / name, text); }
    void shared(std::string_view name, std::string_view text) const { write_text(dir / "shared" / name, text); }

    // The structured content, the tool error's text, or the JSON-RPC error's message.
    std::string call(std::string_view tool, std::string_view arguments = "{}") const {
        Child::Options options;
        options.arguments = {"--data", (dir / "data").string(), "--shared", (dir / "shared").string()};
        Child child(VX_MCP_EXE, options);
        child.write(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":")" + std::string(tool) +
                    R"(","arguments":)" + std::string(arguments) + "}}\n");
        const auto line = child.read_line();
        auto answer = json::parse(line.value_or(""));
        if (!answer) return line.value_or("");
        if (const json::Value* error = answer->find("error")) return error->find("message")->as_string();
        const json::Value* result = answer->find("result");
        if (const json::Value* content = result->find("structuredContent")) return json::dump(*content);
        return result->find("content")->as_array()[0].find("text")->as_string();
    }
};

const std::string kCache =
    R"({"baseUrl":"https://pm.example","fetchedAt":"2024-06-01T10:00:00Z","openStatusIds":[1],"me":{"id":3,"login":"anowak","name":"Agnieszka Nowak"},)"
    R"("myHours":{"11":2.5},"issues":{"10":)" +
    ticket(10, "Żółw w ogrodzie", R"("assigned_to":{"id":3,"name":"Agnieszka Nowak"},)", "2024-05-01T17:00:00Z") + "," +
    "\"11\":" + ticket(11, "Eksport faktur do CSV", R"("assigned_to":{"id":3,"name":"Agnieszka Nowak"},)", "2024-05-02T09:00:00Z") + "," +
    "\"12\":" + ticket(12, "Hotfix for Piotr Nowak", R"("journals":[{"id":7,"user":{"id":5,"name":"Anna Kowalska"},"notes":"@anowak look","created_on":"2024-05-03T09:00:00Z","details":[]}],)") + "," +
    "\"13\":" + ticket(13, "Closed FIX", "", "2024-05-09T09:00:00Z", 5) + "}}";

TEST(ReadTools, ConnectionAndSyncComeFirst) {
    Fixture f;
    std::filesystem::remove(f.dir / "shared" / "instance.json");
    EXPECT_EQ(f.call("my_tickets"), "Velmora is not connected to an Easy8 server. Open Velmora and connect it.");
    f.shared("instance.json", R"({"url":"https://pm.example","kind":"redmine"})");
    f.data("lang.json", R"({"lang":"pl"})");
    f.data("cache.json", R"({"baseUrl":"https://pm.example/","fetchedAt":"x"})");
    EXPECT_EQ(f.call("my_notes"), "Velmora nie ma połączenia z serwerem Redmine. Otwórz Velmora i połącz się z serwerem.");
    f.data("cache.json", R"({"baseUrl":"https://pm.example"})");
    EXPECT_EQ(f.call("my_tickets"), "Velmora has not synced yet. Open Velmora once and try again.");
    EXPECT_EQ(f.call("search_tickets", R"({"query":"   "})"), "query needs at least one word");
    EXPECT_EQ(f.call("my_tickets", R"({"all":true})"), "Invalid params: unknown field `all`, there are no fields");
}

TEST(ReadTools, MyTickets) {
    Fixture f;
    f.data("cache.json", kCache);
    f.data("agents.json", R"({"level":"full"})");
    f.data("notes.json", R"({"10":{"text":"   ","updatedAt":"t"},"11":{"text":"check","updatedAt":"t"}})");
    const std::string answer = f.call("my_tickets");
    EXPECT_EQ(answer.find(R"("id":11)") < answer.find(R"("id":10)"), true) << answer;
    EXPECT_NE(answer.find(R"("myHours":2.5,)"), std::string::npos);
    EXPECT_NE(answer.find(R"("myHours":0.0,)"), std::string::npos);
    EXPECT_NE(answer.find(R"("waitingOnYou":true,"hasNote":true})"), std::string::npos);
    EXPECT_NE(answer.find(R"("waitingOnYou":true,"hasNote":false})"), std::string::npos);
    EXPECT_NE(answer.find(R"("waitingOnYou":[10,11,12]})"), std::string::npos) << answer;
    f.shared("accepted.json", R"({"version":1,"accepted":[{"issueId":12,"journalId":7}]})");
    EXPECT_NE(f.call("my_tickets").find(R"("waitingOnYou":[10,11]})"), std::string::npos);
    f.shared("accepted.json", R"({"accepted":[]})");
    EXPECT_EQ(f.call("my_tickets").rfind("The accepted file can't be read: ", 0), 0u);
}

TEST(ReadTools, SearchTickets) {
    Fixture f;
    f.data("cache.json", kCache);
    f.data("team.json", R"({"people":[{"id":9,"name":"Piotr Nowak","login":"pnowak"}]})");
    struct Case {
        std::string query;
        std::string ids;
    };
    const Case cases[] = {
        {"zolw", "[10]"},  {"Zolw", "[10]"},   {"faktury", "[11]"}, {"FIX", "[12]"},
        {"Piotr", "[]"},   {"Person-1", "[12]"}, {"csv faktur", "[11]"},
    };
    for (const Case& c : cases) {
        const std::string answer = f.call("search_tickets", R"({"query":")" + c.query + "\"}");
        auto value = json::parse(answer);
        ASSERT_TRUE(value) << answer;
        std::string ids = "[";
        for (const json::Value& row : value->find("tickets")->as_array()) {
            ids += (ids.size() > 1 ? "," : "") + std::to_string(row.find("id")->as_u64());
        }
        EXPECT_EQ(ids + "]", c.ids) << c.query << ": " << answer;
    }
}

TEST(ReadTools, MyNotes) {
    Fixture f;
    f.data("cache.json", R"({"baseUrl":"https://pm.example"})");
    f.data("free-notes.json", R"({"b":{"text":"two","createdAt":"c","updatedAt":"2024-01-02"},)"
                              R"("a":{"text":"one","createdAt":"c","updatedAt":"2024-01-02"},)"
                              R"("c":{"text":"new","createdAt":"c","updatedAt":"2024-01-03"}})");
    EXPECT_EQ(f.call("my_notes"), R"({"fetchedAt":null,"notes":[{"text":"new","updatedAt":"2024-01-03"},)"
                                  R"({"text":"one","updatedAt":"2024-01-02"},{"text":"two","updatedAt":"2024-01-02"}]})");
    f.data("agents.json", R"({"level":"metadata"})");
    EXPECT_EQ(f.call("my_notes"), R"({"fetchedAt":null,"notes":[],"hidden":"Hidden by the user's privacy setting."})");
}

}  // namespace
