// How often one call opens each file, counted by the kernel (inotify) rather than asked of the
// code: a call reads every file it needs once, outside the proposals file's lock, and inside that
// lock only the store's own edit touches proposals.json. Counted for the calls that sum the
// user's days: my_day, propose_log_time with next-free, and revise_proposal of a log time.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/proposals/store.h"
#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"
#include "team/mcp/process.h"

namespace team_mcp_reads_once_test {

namespace fs = std::filesystem;

void write(const fs::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

// The opens and closes in the watched directories, in the order they happened.
class FileEvents {
public:
    explicit FileEvents(const std::vector<fs::path>& dirs) {
        descriptor_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const fs::path& dir : dirs) ::inotify_add_watch(descriptor_, dir.c_str(), IN_OPEN | IN_CLOSE);
    }
    ~FileEvents() { ::close(descriptor_); }
    FileEvents(const FileEvents&) = delete;
    FileEvents& operator=(const FileEvents&) = delete;

    struct Event {
        std::string name;
        bool open = false;
    };

    std::vector<Event> take() {
        std::vector<Event> out;
        alignas(inotify_event) std::array<char, 65536> buffer{};
        for (;;) {
            const ssize_t got = ::read(descriptor_, buffer.data(), buffer.size());
            if (got <= 0) return out;
            for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
                inotify_event event{};
                std::memcpy(&event, buffer.data() + at, sizeof event);
                if (event.len > 0) out.push_back({std::string(buffer.data() + at + sizeof event), (event.mask & IN_OPEN) != 0});
                at += sizeof event + event.len;
            }
        }
    }

private:
    int descriptor_ = -1;
};

// Opens per file name, apart for those while a lock file (proposals.lock, pseudonyms.lock) was held:
// a locked edit reads its data file again by design.
struct Reads {
    std::map<std::string, int> outside;
    std::map<std::string, int> inside;
};

Reads count(const std::vector<FileEvents::Event>& events) {
    Reads reads;
    bool locked = false;
    for (const FileEvents::Event& event : events) {
        if (event.name.ends_with(".lock")) {
            locked = event.open;
            continue;
        }
        // The store writes a temporary file beside the data file and renames it into place.
        if (!event.open || event.name.ends_with(".tmp") || event.name.find(".json.") != std::string::npos) continue;
        ++(locked ? reads.inside : reads.outside)[event.name];
    }
    return reads;
}

std::string text(const std::map<std::string, int>& opens) {
    std::string out;
    for (const auto& [name, times] : opens) out += fmt::format("{}{}:{}", out.empty() ? "" : " ", name, times);
    return out;
}

struct Fixture {
    testing_clock::Zone zone{testing_clock::kWarsaw};
    testing_clock::WithCalendar calendar{testing_clock::no_holidays()};
    testing_files::TempDir data;
    testing_files::TempDir shared;
    mcp::Process process;

    Fixture() {
        process.data_dir = data.path();
        process.shared_dir = shared.path();
        process.clock = [] { return testing_clock::local("2025-06-11T10:00:00").instant; };
        write(shared / "instance.json", R"({"url": "https://tickets.example.com", "kind": "redmine"})");
        write(data / "agents.json", R"({"level": "noPeople", "logComment": true})");
        write(data / "cache.json",
              R"({"baseUrl": "https://tickets.example.com", "fetchedAt": "2025-06-11T08:00:00Z", "openStatusIds": [1],)"
              R"( "issues": {"7": {"id": 7, "project": {"id": 1, "name": "Web"}, "tracker": {"id": 1, "name": "Bug"},)"
              R"( "status": {"id": 1, "name": "New"}, "priority": {"id": 2, "name": "Normal"},)"
              R"( "author": {"id": 9, "name": "Ewa Kowal"}, "subject": "Login", "created_on": "2025-01-02T10:00:00Z",)"
              R"( "updated_on": "2025-01-03T10:00:00Z"}}})");
        // A pending log time on another ticket, so proposals.json is there to be read.
        proposals::NewProposal other{.source = "agent", .issue_id = 8, .subject = "Other", .why = "w",
                                     .action = {proposals::Action::LogTime{1, {2025, 6, 13}, ""}}};
        EXPECT_TRUE(proposals::add(shared.path(), other));
        // Today and tomorrow full, so next-free looks at several days.
        write(data / "my_week.json",
              R"({"monday": "2025-06-09", "updatedAt": "2025-06-11T08:00:00+02:00", "usualDay": 8,)"
              R"( "days": [{"day": "2025-06-11", "logged": 8.0}, {"day": "2025-06-12", "logged": 8.0}]})");
    }

    // The call's answer, and the opens it made.
    std::pair<std::string, Reads> run(std::string_view name, std::string_view arguments) {
        FileEvents events({data.path(), shared.path()});
        const mcp::ToolOutcome outcome = process.run(name, *json::parse(arguments));
        std::string answer = std::holds_alternative<json::Value>(outcome) ? json::dump(std::get<json::Value>(outcome))
                             : std::holds_alternative<mcp::ToolError>(outcome) ? std::get<mcp::ToolError>(outcome).text
                                                                               : std::get<mcp::RpcError>(outcome).message;
        return {std::move(answer), count(events.take())};
    }
};

void expect_once_outside(const Reads& reads, std::string_view call) {
    for (const auto& [name, times] : reads.outside) EXPECT_EQ(times, 1) << call << ": " << name;
    EXPECT_EQ(reads.outside.count("my_week.json"), 1u) << call;
    EXPECT_EQ(reads.outside.count("proposals.json"), 1u) << call;
    std::printf("[ reads    ] %s: outside the lock %s; inside %s\n", std::string(call).c_str(), text(reads.outside).c_str(),
                text(reads.inside).c_str());
}

TEST(ReadsOnce, EachCallOpensEachFileOnceAndNothingButTheStoresEditUnderTheLock) {
    Fixture f;
    const auto [day, day_reads] = f.run("my_day", "{}");
    EXPECT_NE(day.find(R"("day":"2025-06-11")"), std::string::npos) << day;
    expect_once_outside(day_reads, "my_day");
    EXPECT_EQ(day_reads.inside.count("proposals.json"), 0u) << text(day_reads.inside);

    const auto [logged, log_reads] =
        f.run("propose_log_time", R"({"issueId": 7, "hours": 2, "spentOn": "next-free", "why": "pairing"})");
    EXPECT_NE(logged.find(R"("myDay":{"day":"2025-06-13")"), std::string::npos) << logged;
    expect_once_outside(log_reads, "propose_log_time next-free");
    EXPECT_EQ(log_reads.inside.at("proposals.json"), 1);  // the store's own read-modify-write
    EXPECT_EQ(log_reads.inside.count("my_week.json"), 0u);

    const auto [revised, revise_reads] =
        f.run("revise_proposal", R"({"id": 2, "why": "more pairing", "hours": 6, "spentOn": "next-free"})");
    EXPECT_NE(revised.find(R"("myDay":{"day":"2025-06-13")"), std::string::npos) << revised;
    expect_once_outside(revise_reads, "revise_proposal next-free");
    EXPECT_EQ(revise_reads.inside.at("proposals.json"), 1);
    EXPECT_EQ(revise_reads.inside.count("my_week.json"), 0u);
}

}  // namespace
