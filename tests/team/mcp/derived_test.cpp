// What calls derive from the kept cache is served to later calls only while no answer can differ
// from a fresh process's: one server keeps its cache and derived values through a row of input
// changes (the cache, the team, the side files the board, the loads and the screens read, the
// clock and the time zone), and after each change every answering tool's and screen's answer is
// compared, byte for byte, at each privacy level, with the answer of a server that starts afresh. A warm call builds no Mask tables
// and no search index.
#include "team/mcp/derived.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "helpers/local_clock.h"
#include "scratch_dir.h"
#include "support/tickets.h"
#include "team/mask/tables.h"
#include "team/mcp/kept_cache.h"
#include "team/mcp/process.h"

namespace team_mcp_derived_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A ticket of the cache: `extra` members first, then the subject, assignee and change time.
std::string ticket(std::uint64_t id, std::string_view subject, std::string extra, std::string_view updated,
                   std::uint64_t status = 1) {
    std::string text = support::ticket_json(id, std::move(extra));
    const auto put = [&](const std::string& from, const std::string& to) { text.replace(text.find(from), from.size(), to); };
    put("\"subject\":\"Ticket " + std::to_string(id) + "\"", "\"subject\":\"" + std::string(subject) + "\"");
    put("\"updated_on\":\"2024-02-06T09:00:00Z\"", "\"updated_on\":\"" + std::string(updated) + "\"");
    put("\"status\":{\"id\":1,", "\"status\":{\"id\":" + std::to_string(status) + ",");
    return text;
}

constexpr std::string_view kMe = R"("assigned_to":{"id":3,"name":"Agnieszka Nowak"},)";
constexpr std::string_view kPiotr = R"("assigned_to":{"id":9,"name":"Piotr Nowak"},)";

// A status change of Piotr's, as a journal entry.
std::string status_move(std::uint64_t id, std::string_view at, int from, int to) {
    return fmt::format(R"({{"id":{},"user":{{"id":9,"name":"Piotr Nowak"}},"notes":"","created_on":"{}",)"
                       R"("details":[{{"property":"attr","name":"status_id","old_value":"{}","new_value":"{}"}}]}})",
                       id, at, from, to);
}

// Piotr's tickets that went from status 1 to 2, most of them on to 3 (enough stays in 2 for a
// usual one), some of them in the week of the clock; the others are still in 2, since days around
// it, one since this week.
std::string moved_tickets() {
    std::string out;
    for (std::uint64_t id = 20; id < 34; ++id) {
        const bool on = id < 30;
        const std::string into = id == 33 ? "2024-06-03T21:30:00Z" : fmt::format("2024-05-{:02}T09:00:00Z", id - 10);
        std::string journals = R"("journals":[)" + status_move(id * 10, into, 1, 2);
        if (on) {
            const std::string out_at = id >= 27 ? fmt::format("2024-06-0{}T22:30:00Z", id - 24) : fmt::format("2024-05-{:02}T09:00:00Z", id - 3);
            journals += "," + status_move(id * 10 + 1, out_at, 2, 3);
        }
        out += fmt::format(",\"{}\":", id) + ticket(id, fmt::format("Przeniesione {}", id), std::string(kPiotr) + journals + "],",
                                                   "2024-06-01T09:00:00Z", on ? 3 : 2);
    }
    return out;
}

// The user's tickets (one a teammate mentions the user on, one naming a teammate), a teammate's
// quiet and overdue ones, a closed one, a teammate's moved ones and a subtask list; `subject`
// varies the last open ticket.
std::string cache_text(std::string_view subject) {
    const std::string mention =
        R"("journals":[{"id":71,"user":{"id":5,"name":"Anna Kowalska"},"notes":"@anowak czy faktury są gotowe?",)"
        R"("created_on":"2024-05-03T09:00:00Z","details":[]}],)";
    const std::string issues =
        "\"10\":" + ticket(10, "Eksport faktur do CSV", std::string(kMe) + mention, "2024-05-03T09:00:00Z") +
        ",\"11\":" + ticket(11, "Hotfix dla Piotr Nowak", std::string(kMe), "2024-05-02T09:00:00Z") +
        ",\"12\":" + ticket(12, "Faktura korygująca", std::string(kPiotr) + R"("due_date":"2024-04-01",)", "2024-03-01T09:00:00Z") +
        ",\"13\":" + ticket(13, "Closed faktury", std::string(kMe), "2024-05-09T09:00:00Z", 5) +
        ",\"14\":" + ticket(14, subject, R"("assigned_to":{"id":6,"name":"Jan Kowalski"},)", "2024-02-01T09:00:00Z") +
        moved_tickets();
    const std::string subtasks = R"("subtasks":{"10":{"issues":[)" +
                                 ticket(15, "Faktury: szablon", std::string(kPiotr), "2024-05-01T09:00:00Z") +
                                 R"(],"fetchedAt":"2024-06-01T10:00:00Z","lastUsed":"2024-06-01T10:00:00Z"}})";
    return R"({"baseUrl":"https://pm.example","fetchedAt":"2024-06-01T10:00:00Z","openStatusIds":[1],)"
           R"("me":{"id":3,"login":"anowak","name":"Agnieszka Nowak"},"myHours":{"10":2.5},)"
           R"("lookups":{"users":{"3":"Agnieszka Nowak","5":"Anna Kowalska","6":"Jan Kowalski","9":"Piotr Nowak"}},)"
           R"("issues":{)" +
           issues + "}," + subtasks + "}";
}

// The answering tools, each with arguments that reach its answer.
const std::vector<std::pair<std::string, std::string>> kTools = {
    {"my_tickets", "{}"},
    {"search_tickets", R"({"query":"faktury"})"},
    {"search_tickets", R"({"query":"nowak"})"},
    {"ticket", R"({"id":10})"},
    {"subtasks", R"({"id":10})"},
    {"my_notes", "{}"},
    {"my_day", "{}"},
    {"team_stuck", "{}"},
    {"team_stuck", R"({"kind":"overdue","limit":1})"},
    {"person", R"({"personId":"Person-0"})"},
    {"team_load", "{}"},
    {"team_history", "{}"},
    {"proposals", "{}"},
    {"on_screen", R"({"view":{"kind":"stuck"}})"},
    {"on_screen", R"({"view":{"kind":"standup","personId":{9}}})"},
    {"on_screen", R"({"view":{"kind":"standup","personId":{3}}})"},
    {"on_screen", R"({"view":{"kind":"history"}})"},
    {"on_screen", R"({"view":{"kind":"plan"}})"},
    {"moved_this_week", "{}"},
    {"on_screen", R"({"view":{"kind":"moved","range":"thisWeek"}})"},
    {"on_screen", R"({"view":{"kind":"moved","range":"today","step":1}})"},
};

std::string request(const std::string& tool, const std::string& arguments) {
    return R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":")" + tool + R"(","arguments":)" +
           arguments + "}}";
}

class KeptDerived : public ::testing::Test {
protected:
    KeptDerived() : zone_(testing_clock::kWarsaw) {
        data("cache.json", cache_text("Ticket fourteen"));
        data("team.json", R"({"people":[{"id":9,"name":"Piotr Nowak","login":"pnowak"},{"id":3,"name":"Agnieszka Nowak","login":"anowak"}]})");
        data("lang.json", R"({"lang":"pl"})");
        data("notes.json", R"({"10":{"text":"<p>Zapytać Piotr Nowak</p>","updatedAt":"2024-05-01T10:00:00Z"}})");
        shared("instance.json", R"({"url":"https://pm.example"})");
        shared("calendar.json", R"({"holidays":"pl","days":[],"workingTime":{"hours":8.0,"from":"09:00"}})");
        shared("logins.json", R"({"5":"akowalska"})");
        data("history.json", history_text(9));
        data("absence.json", R"({"version":1,"people":{"3":["2024-06-03"]}})");
        settle();
        point(kept_);
    }

    void data(std::string_view name, std::string_view text) { write_text(dir_ / "data" / name, text); }
    // history.json of both teammates: one ticket of `person`'s closed in May.
    static std::string history_text(std::uint64_t person) {
        return fmt::format(R"({{"version":1,"fetched_on":"2024-06-01","people":[3,9],"closed":[)"
                           R"({{"id":90,"assignee":{},"project":1,"created":"2024-05-02","closed":"2024-05-20","estimate":4}}]}})",
                           person);
    }
    void shared(std::string_view name, std::string_view text) { write_text(dir_ / "shared" / name, text); }
    // Waits until a cache.json just written may be kept.
    static void settle() { std::this_thread::sleep_for(mcp::KeptCache::kSettled + 200ms); }
    // Velmora's rewrite of cache.json: a new file renamed over the old one, then settled.
    void rewrite_cache(std::string_view subject) {
        write_text(dir_ / "data" / "cache.json.tmp", cache_text(subject));
        fs::rename(dir_ / "data" / "cache.json.tmp", dir_ / "data" / "cache.json");
        settle();
    }
    // A day off on the Monday of the clock's week and shorter days.
    void other_calendar() {
        shared("calendar.json", R"({"holidays":"pl","days":[{"date":"2024-06-03","kind":"off"}],"workingTime":{"hours":6.0,"from":"08:00"}})");
    }

    void point(mcp::Process& server) {
        server.data_dir = dir_ / "data";
        server.shared_dir = dir_ / "shared";
        server.fetch_wait = 0ms;
        server.clock = [this] { return now_; };
    }

    // The arguments with a person written "{<user id>}" named as the agent names them at the level:
    // the id itself at full, else the pseudonym the data directory gives it; none while it has none.
    std::optional<std::string> person_named(const std::string& arguments, std::string_view level) const {
        const std::size_t open = arguments.find("{9}") != std::string::npos ? arguments.find("{9}") : arguments.find("{3}");
        if (open == std::string::npos) return arguments;
        const std::string id = arguments.substr(open + 1, 1);
        std::string named = id;
        if (level != "full") {
            const auto numbers = json::parse(read_text(dir_ / "data" / "pseudonyms.json"));
            const json::Value* ids = numbers ? numbers->find("ids") : nullptr;
            const json::Value* number = ids != nullptr ? ids->find(id) : nullptr;
            if (number == nullptr) return std::nullopt;
            named = "\"Person-" + std::to_string(number->as_u64()) + "\"";
        }
        return arguments.substr(0, open) + named + arguments.substr(open + 3);
    }

    // Every tool's answer at every level: from the kept server, then from a fresh one, equal.
    void same_as_fresh(std::string_view after) {
        for (const std::string_view level : {"noPeople", "metadata", "full"}) {
            data("agents.json", fmt::format(R"({{"level":"{}"}})", level));
            for (const auto& [tool, listed] : kTools) {
                const std::optional<std::string> arguments = person_named(listed, level);
                if (!arguments) continue;
                const std::string line = request(tool, *arguments);
                const std::optional<std::string> kept = kept_.reply(line);
                mcp::Process fresh;
                point(fresh);
                const std::optional<std::string> afresh = fresh.reply(line);
                // A fresh process that read the cache ahead of its first call, as the loop starts one.
                mcp::Process ahead;
                point(ahead);
                ahead.kept.read_ahead(ahead.data_dir, ahead.shared_dir);
                const std::optional<std::string> read_ahead = ahead.reply(line);
                ASSERT_TRUE(kept && afresh && read_ahead);
                EXPECT_EQ(*kept, *afresh) << tool << " " << *arguments << " at " << level << " after " << after;
                EXPECT_EQ(*read_ahead, *afresh) << tool << " " << *arguments << " at " << level << " read ahead, after " << after;
                EXPECT_EQ(kept->find(R"("isError":true)"), std::string::npos) << *kept;
            }
        }
        data("agents.json", R"({"level":"noPeople"})");
    }

    testing_clock::Zone zone_;
    std::optional<testing_clock::Zone> zone_moved_;
    ScratchDir dir_;
    std::chrono::system_clock::time_point now_ = std::chrono::sys_days{std::chrono::June / 4 / 2024} + 20h;
    mcp::Process kept_;
};

TEST_F(KeptDerived, AnswersAsAFreshProcessAfterEachChange) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"nothing", [] {}},
        {"team.json edited",
         [&] {
             data("team.json", R"({"people":[{"id":6,"name":"Jan Kowalski","login":"jkowalski"},)"
                               R"({"id":9,"name":"Piotr Nowak","login":"pnowak","roles":[{"projectId":1,"statusId":1}]},)"
                               R"({"id":3,"name":"Agnieszka Nowak","login":"anowak"}]})");
         }},
        {"people.json and logins.json edited",
         [&] {
             shared("people.json", R"([{"id":6,"login":"jkow","name":"Jan Kowalski"}])");
             shared("logins.json", R"({"5":"anna.k","9":"piotr"})");
         }},
        {"lang.json switched", [&] { data("lang.json", R"({"lang":"en"})"); }},
        {"the calendar changed", [&] { other_calendar(); }},
        {"cache.json renamed over", [&] { rewrite_cache("Faktury dla Jan Kowalski"); }},
        {"pseudonyms.json edited by another process",
         [&] {
             const std::string numbers = read_text(dir_ / "data" / "pseudonyms.json");
             data("pseudonyms.json", R"({"next":40,"ids":{"5":31,"6":32,"9":33}})");
             ASSERT_FALSE(numbers.empty());
         }},
        {"accepted.json changed", [&] { shared("accepted.json", R"({"version":1,"accepted":[{"issueId":10,"journalId":71}]})"); }},
        {"history.json renamed over",
         [&] {
             write_text(dir_ / "data" / "history.json.tmp", history_text(3));
             fs::rename(dir_ / "data" / "history.json.tmp", dir_ / "data" / "history.json");
             settle();
         }},
        {"loads.json written",
         [&] {
             data("loads.json", R"({"version":1,"days":{"2024-06-03":{"3":4}}})");
             settle();
         }},
        {"loads.json edited just now", [&] { data("loads.json", R"({"version":1,"days":{"2024-06-03":{"3":5,"9":2}}})"); }},
        {"absences, standing and not-delayed marks changed",
         [&] {
             data("absence.json", R"({"version":1,"people":{"9":["2024-06-04","2024-06-05"]}})");
             data("not-delayed.json", R"({"14":"2024-02-01T09:00:00Z"})");
             shared("standing.json", R"({"standing":{"11":true}})");
         }},
        {"the clock moved past midnight", [&] { now_ += 5h; }},
        {"the time zone changed", [&] { zone_moved_.emplace("EST5EDT,M3.2.0,M11.1.0"); }},
    };
    for (const Change& change : changes) {
        change.make();
        same_as_fresh(change.what);
        EXPECT_TRUE(kept_.kept.holds()) << change.what;
    }
}

// A cache read ahead serves the first call only where that call's own read could have been kept:
// after cache.json is renamed over, or under another calendar, the call reads the file anew; other
// logins are put into a copy, as for a kept read.
TEST_F(KeptDerived, AReadAheadServesOnlyWhatTheFirstCallWouldRead) {
    struct Case {
        const char* what;
        std::function<void()> between;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}},
        {"cache.json renamed over", [&] { rewrite_cache("Faktury dla Jan Kowalski"); }},
        {"the calendar changed", [&] { other_calendar(); }},
        {"logins.json edited", [&] { shared("logins.json", R"({"5":"anna.k","9":"piotr"})"); }},
    };
    const std::vector<std::string> lines = {request("search_tickets", R"({"query":"faktury"})"), request("moved_this_week", "{}"),
                                            request("on_screen", R"({"view":{"kind":"moved","range":"thisWeek"}})")};
    for (const Case& change : cases) {
        mcp::Process ahead;
        point(ahead);
        ahead.kept.read_ahead(ahead.data_dir, ahead.shared_dir);
        std::this_thread::sleep_for(100ms);  // the read is usually over by now; either way it may not serve a changed file
        change.between();
        for (const std::string& line : lines) {
            mcp::Process fresh;
            point(fresh);
            const std::optional<std::string> read_ahead = ahead.reply(line);
            const std::optional<std::string> afresh = fresh.reply(line);
            ASSERT_TRUE(read_ahead && afresh);
            EXPECT_EQ(*read_ahead, *afresh) << line << " after " << change.what;
        }
        EXPECT_TRUE(ahead.kept.holds()) << change.what;
    }
}

TEST_F(KeptDerived, AWarmCallBuildsNoTablesAndNoIndex) {
    const std::string mine = request("my_tickets", "{}");
    const std::string search = request("search_tickets", R"({"query":"faktury"})");
    ASSERT_TRUE(kept_.reply(mine) && kept_.reply(search));
    ASSERT_TRUE(kept_.kept.holds());
    const std::uint64_t tables = mask::tables_built();
    const std::uint64_t indexes = mcp::Derived::search_builds();
    for (int round = 0; round < 3; ++round) {
        EXPECT_NE(kept_.reply(mine)->find("\"tickets\""), std::string::npos);
        EXPECT_NE(kept_.reply(search)->find("\"tickets\""), std::string::npos);
    }
    EXPECT_EQ(mask::tables_built(), tables);
    EXPECT_EQ(mcp::Derived::search_builds(), indexes);

    // Another level masks the subjects otherwise: a new index over the same tables.
    data("agents.json", R"({"level":"full"})");
    ASSERT_TRUE(kept_.reply(search));
    EXPECT_EQ(mask::tables_built(), tables);
    EXPECT_EQ(mcp::Derived::search_builds(), indexes + 1);

    // The idle drop takes everything derived with the cache.
    kept_.idle();
    ASSERT_TRUE(kept_.reply(mine));
    EXPECT_EQ(mask::tables_built(), tables + 1);
}

// A rewritten cache.json with the same people keeps the tables (their sources compared); one with
// a new person gets new ones. Either way the answers are a fresh server's.
TEST_F(KeptDerived, TablesOutliveARewriteThatKeepsThePeople) {
    const std::string mine = request("my_tickets", "{}");
    ASSERT_TRUE(kept_.reply(mine));
    const std::uint64_t tables = mask::tables_built();
    rewrite_cache("Ticket fourteen, edited");
    same_as_fresh("a rewrite with the same people");
    const std::uint64_t fresh_servers = mask::tables_built() - tables;  // each fresh server builds its own
    rewrite_cache("Ticket fourteen, edited");
    const std::uint64_t before = mask::tables_built();
    ASSERT_TRUE(kept_.reply(mine));
    EXPECT_EQ(mask::tables_built(), before);

    // A person not seen before: "Zenon Gość" in the lookups.
    std::string text = cache_text("Ticket fourteen");
    text.replace(text.find(R"("9":"Piotr Nowak")"), 17, R"("9":"Piotr Nowak","12":"Zenon Gość")");
    write_text(dir_ / "data" / "cache.json.tmp", text);
    fs::rename(dir_ / "data" / "cache.json.tmp", dir_ / "data" / "cache.json");
    settle();
    ASSERT_TRUE(kept_.reply(mine));
    EXPECT_EQ(mask::tables_built(), before + 1);
    same_as_fresh("a rewrite with a new person");
    EXPECT_GT(fresh_servers, 0u);
}

}  // namespace
