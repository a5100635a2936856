// The high-water mark of the pseudonym numbers: read whatever became of it, raised only, kept by
// every write of pseudonyms.json, and a token it covers refused by a server that replaced its own
// executable mid-session and so forgot what it showed.
#include "team/mask/high_mark.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/model/cache.h"
#include "scratch_dir.h"
#include "server/child.h"
#include "team/mask/held_token.h"
#include "team/mask/mask.h"
#include "team/team.h"

namespace team_mask_high_mark_test {

// What every refusal of the mark's ends with: the README's way out.
constexpr std::string_view kWhatTheUserCanDo =
    ". Ask the user to delete pseudonyms.high: at once while pseudonyms.json is sound, otherwise only once no "
    "conversation with the agent holds Person-<n> tokens, for example after starting a new one.";

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(HighMark, ReadByItsLargestDigitRunAndRaisedOnly) {
    ScratchDir dir;
    EXPECT_EQ(*mask::read_high_mark(dir.path()), 0u);  // none yet
    EXPECT_EQ(*mask::keep_high_mark(dir.path(), 0, 6), 6u);
    EXPECT_EQ(read_text(dir / "pseudonyms.high"), "6\n");
    EXPECT_EQ(*mask::keep_high_mark(dir.path(), 6, 4), 6u);
    EXPECT_EQ(*mask::read_high_mark(dir.path()), 6u);
    write_text(dir / "pseudonyms.high", std::string("\0x12y7", 6));  // damaged: what it shows counts
    EXPECT_EQ(*mask::read_high_mark(dir.path()), 12u);
    fs::remove(dir / "pseudonyms.high");
    fs::create_directory(dir / "pseudonyms.high");
    EXPECT_FALSE(mask::read_high_mark(dir.path()));
}

// A mark that exists shows a number or cannot be read: read as no mark, it would let numbering
// start at 1 again. A digit run too long for 64 bits stands above every number, never for none.
TEST(HighMark, AMarkShowingNoNumberCannotBeReadAndOneTooLongIsTheLargest) {
    constexpr std::uint64_t kLast = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        std::string bytes;
        std::optional<std::uint64_t> mark;  // none: refused
    };
    const std::vector<Case> cases = {
        {"6\n", 6},
        {"0", 0},
        {"000000000000000000000000042", 42},  // long, but a number that fits
        {"18446744073709551615", kLast},
        {"99999999999999999999", kLast},
        {"18446744073709551616", kLast},
        {"7 123456789012345678901234567890 9", kLast},
        {std::string("\0garbage{12", 12), 12},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"\n", std::nullopt},
        {std::string("\0\0\0\0", 4), std::nullopt},  // zeros where a crash lost the bytes
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        write_text(dir / "pseudonyms.high", c.bytes);
        const auto read = mask::read_high_mark(dir.path());
        if (c.mark) {
            ASSERT_TRUE(read) << c.bytes << ": " << read.error().message;
            EXPECT_EQ(*read, *c.mark) << c.bytes;
        } else {
            ASSERT_FALSE(read) << c.bytes;
            EXPECT_EQ(read.error().message, "pseudonyms.high: shows no number" + std::string(kWhatTheUserCanDo)) << c.bytes;
        }
    }
}

// The mark is written through a temporary file named after it, so that one a killed writer left
// behind is recognised, and removed, by a later write of the mark.
TEST(HighMark, ItsTemporaryFileIsNamedAfterIt) {
    ScratchDir dir;
    static std::vector<std::string> written;
    static core::Status<shared::IoError> (*real)(int, std::string_view) = nullptr;
    written.clear();
    real = shared::detail::write_bytes;
    shared::detail::write_bytes = [](int descriptor, std::string_view bytes) {
        std::error_code error;
        written.push_back(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).filename().string());
        return real(descriptor, bytes);
    };
    const auto kept = mask::keep_high_mark(dir.path(), 0, 6);
    shared::detail::write_bytes = real;
    ASSERT_TRUE(kept) << kept.error().message;
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(written[0].starts_with(fmt::format("pseudonyms.high.{}-", ::getpid()))) << written[0];
    EXPECT_TRUE(written[0].ends_with(".tmp")) << written[0];
    EXPECT_EQ(read_text(dir / "pseudonyms.high"), "6\n");
}

// Each write of pseudonyms.json keeps the mark at its largest number, and a file written before
// the mark existed is marked when first read; a mark that cannot be kept fails the call before
// anything is shown.
TEST(HighMark, KeptByEveryWriteAndByTheFirstRead) {
    ScratchDir dir;
    write_text(dir / "cache.json", R"({"lookups": {"users": {"5": "Ann Lee", "6": "Bo Kim"}}})");
    const model::Cache cache = model::Cache::load(dir / "cache.json");
    const team::TeamSettings team;
    write_text(dir / "pseudonyms.json", R"({"next": 9, "ids": {"5": 4, "6": 8}})");
    ASSERT_TRUE(mask::Mask::make(mask::Level::NoPeople, dir.path(), team, cache));
    EXPECT_EQ(*mask::read_high_mark(dir.path()), 8u);

    fs::remove(dir / "pseudonyms.json");
    auto made = mask::Mask::make(mask::Level::NoPeople, dir.path(), team, cache);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->numbering.ids, (std::map<mask::Id, std::uint64_t>{{5, 9}, {6, 10}}));
    EXPECT_EQ(*mask::read_high_mark(dir.path()), 10u);
    EXPECT_EQ(made->number(7), 11u);
    ASSERT_TRUE(made->done(json::Value()));
    EXPECT_EQ(*mask::read_high_mark(dir.path()), 11u);

    // Level full writes nothing, the mark neither.
    fs::remove(dir / "pseudonyms.json");
    ASSERT_TRUE(mask::Mask::make(mask::Level::Full, dir.path(), team, cache));
    EXPECT_FALSE(fs::exists(dir / "pseudonyms.json"));

    fs::remove(dir / "pseudonyms.high");
    fs::create_directory(dir / "pseudonyms.high");
    const auto unmarked = mask::Mask::make(mask::Level::NoPeople, dir.path(), team, cache);
    ASSERT_FALSE(unmarked);
    EXPECT_EQ(unmarked.error().message,
              "Velmora could not save its pseudonyms: pseudonyms.high: Is a directory" + std::string(kWhatTheUserCanDo));
    EXPECT_FALSE(fs::exists(dir / "pseudonyms.json"));
}

// Above a mark at the largest value no number is left: the numbers pseudonyms.json gives still
// stand, every new one is refused with the mark named, and none is written.
TEST(HighMark, AMarkAtTheLargestValueLeavesNoNewNumber) {
    ScratchDir dir;
    write_text(dir / "cache.json", R"({"lookups": {"users": {"5": "Ann Lee", "6": "Bo Kim"}}})");
    const model::Cache cache = model::Cache::load(dir / "cache.json");
    const team::TeamSettings team;
    const std::string file = R"({"next": 9, "ids": {"5": 4, "6": 8}})";
    write_text(dir / "pseudonyms.json", file);
    write_text(dir / "pseudonyms.high", "99999999999999999999");
    const std::string refusal =
        "Velmora could not save its pseudonyms: pseudonyms.high: no pseudonym number is left" + std::string(kWhatTheUserCanDo);

    auto made = mask::Mask::make(mask::Level::NoPeople, dir.path(), team, cache);
    ASSERT_TRUE(made) << made.error().message;
    EXPECT_EQ(made->numbering.ids, (std::map<mask::Id, std::uint64_t>{{5, 4}, {6, 8}}));
    (void)made->number(7);
    const auto done = made->done(json::Value());
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error().message, refusal);
    EXPECT_EQ(*json::read<mask::Pseudonyms>(read_text(dir / "pseudonyms.json")), (mask::Pseudonyms{9, {{5, 4}, {6, 8}}}));

    fs::remove(dir / "pseudonyms.json");
    const auto renumbered = mask::Mask::make(mask::Level::NoPeople, dir.path(), team, cache);
    ASSERT_FALSE(renumbered);
    EXPECT_EQ(renumbered.error().message, refusal);
    EXPECT_FALSE(fs::exists(dir / "pseudonyms.json"));
    EXPECT_EQ(read_text(dir / "pseudonyms.high"), "99999999999999999999");
}

// A number another process gave out since the call read the file is taken, even where the file
// was deleted meanwhile: the merge refuses a fresh number at or below the mark.
TEST(HighMark, AFreshNumberAtOrBelowTheMarkIsAConflict) {
    mask::Pseudonyms content{};
    EXPECT_EQ(mask::merge(content, {{5, 7}}, 7), mask::Merge::Conflict);
    EXPECT_EQ(content, mask::Pseudonyms{});
    EXPECT_EQ(mask::merge(content, {{5, 8}}, 7), mask::Merge::Done);
    mask::Pseudonyms held{8, {{5, 7}}};
    EXPECT_EQ(mask::merge(held, {{5, 7}}, 7), mask::Merge::Done);  // already its own
    // Nothing is above a mark at the largest value: not a conflict a run again could settle.
    mask::Pseudonyms none{};
    EXPECT_EQ(mask::merge(none, {{5, 8}}, std::numeric_limits<std::uint64_t>::max()), mask::Merge::UsedUp);
    EXPECT_EQ(none, mask::Pseudonyms{});
}

// ---- the executable replaced mid-session ------------------------------------------------------

// One server per damage kind, all started from one copy of the executable that is then replaced.
struct Server {
    const testing_held_token::Damage* damage = nullptr;
    testing_held_token::Directories dirs;
    std::unique_ptr<Child> child;
    int calls = 0;

    // One tools/call written; its answer read by `answer`, so that several servers work at once.
    void send(std::string_view tool, std::string_view arguments) {
        child->write(fmt::format(R"({{"jsonrpc":"2.0","id":{},"method":"tools/call","params":{{"name":"{}","arguments":{}}}}})",
                                 ++calls, tool, arguments) +
                     "\n");
    }
    // "value" or "tool error: <text>".
    std::string answer() {
        const auto line = child->read_line(30);
        if (!line) return "no answer";
        const auto parsed = json::parse(*line);
        const json::Value* result = parsed ? parsed->find("result") : nullptr;
        if (result == nullptr) return "no result: " + *line;
        const json::Value* failed = result->find("isError");
        if (failed && failed->as_bool()) return "tool error: " + result->find("content")->as_array().at(0).find("text")->as_string();
        return "value";
    }
    std::string call(std::string_view tool, std::string_view arguments) {
        send(tool, arguments);
        return answer();
    }
};

// Whether the process now runs the executable's current file, not the one replaced under it.
bool runs_current_file(pid_t pid) {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
    return !error && !exe.string().ends_with(" (deleted)");
}

TEST(HighMark, AHeldTokenAfterASelfUpdateIsRefusedUnlessTheFileStillGivesIt) {
    if (!fs::exists("/proc/self/exe")) GTEST_SKIP() << "needs /proc";
    ScratchDir bin;
    const fs::path executable = bin / "vx-mcp";
    fs::copy_file(VX_MCP_EXE, executable);
    std::vector<std::unique_ptr<Server>> servers;
    for (const testing_held_token::Damage& kind : testing_held_token::damages()) {
        auto server = std::make_unique<Server>();
        server->damage = &kind;
        Child::Options options;
        options.arguments = {"--data", server->dirs.data().string(), "--shared", server->dirs.shared().string()};
        options.environment = {{"HOME", (server->dirs.dir / "home").string()},
                               {"XDG_DATA_HOME", std::nullopt},
                               {"VX_MCP_CLIENT", std::nullopt},
                               {"VX_MCP_PENDING", std::nullopt}};
        server->child = std::make_unique<Child>(executable, options);
        server->send("ticket", R"({"id":201})");
        servers.push_back(std::move(server));
    }
    for (const auto& server : servers) {
        const testing_held_token::Damage& kind = *server->damage;
        EXPECT_EQ(server->answer(), "value") << kind.name;
        EXPECT_EQ(server->dirs.marek(), "Person-3") << kind.name;
        testing_held_token::damage(server->dirs, kind);
        server->dirs.newcomer_first();
    }

    // An update: a new copy renamed over the old one, settled (its times set back, and the
    // status-change time, which nothing sets back, left to age) before the next request.
    const fs::path fresh = executable.string() + ".new";
    fs::copy_file(VX_MCP_EXE, fresh);
    fs::last_write_time(fresh, fs::last_write_time(executable) - 5s);
    fs::rename(fresh, executable);
    std::this_thread::sleep_for(2200ms);

    // Each server replaces itself on its next request, all at once.
    const std::string held = testing_held_token::uses("Person-3").front().second;
    for (const auto& server : servers) {
        if (server->damage->kind == testing_held_token::Damage::Kind::Directory) server->send("ticket", R"({"id":201})");
        else server->send("propose_comment", held);
    }
    for (const auto& server : servers) {
        const testing_held_token::Damage& kind = *server->damage;
        std::string answer = server->answer();
        if (kind.kind == testing_held_token::Damage::Kind::Directory) {
            EXPECT_TRUE(answer.starts_with("tool error: Velmora could not save its pseudonyms: ")) << answer;
            fs::remove(server->dirs.pseudonyms());
            answer = server->call("propose_comment", held);
        }
        EXPECT_TRUE(runs_current_file(server->child->pid())) << kind.name;
        if (kind.kept) {
            EXPECT_EQ(answer, "value") << kind.name;
            EXPECT_NE(server->dirs.stored().find("Marek Wolny, did you send the key already?"), std::string::npos) << kind.name;
        } else {
            EXPECT_EQ(answer, "tool error: Person-3 is no longer known; read the ticket again.") << kind.name;
            EXPECT_FALSE(fs::exists(server->dirs.shared() / "proposals.json")) << kind.name;
        }
        // Read again, Marek's token is one the new image resolves.
        EXPECT_EQ(server->call("ticket", R"({"id":201})"), "value") << kind.name;
        EXPECT_EQ(server->call("propose_comment", testing_held_token::uses(server->dirs.marek()).front().second), "value")
            << kind.name << ": " << server->dirs.marek();
        EXPECT_NE(server->dirs.stored().find("Marek Wolny, did you send the key already?"), std::string::npos) << kind.name;
        EXPECT_EQ(server->dirs.stored().find("Kowalska"), std::string::npos) << kind.name;
        EXPECT_EQ(server->dirs.stored().find("Piotr"), std::string::npos) << kind.name;
    }
}

// What a damaged mark does to a process that never saw the numbers: the mark shows no number
// (empty, no digit) or one too long for 64 bits, pseudonyms.json is deleted or damaged, and a
// newcomer is first on the team. Whether the process was restarted or replaced its own
// executable, every tool that reads Marek's old token is refused with the file named, nothing is
// written, and numbering comes back only once the user deletes the mark.
TEST(HighMark, ADamagedMarkRefusesNumberingAcrossARestartAndASelfUpdate) {
    if (!fs::exists("/proc/self/exe")) GTEST_SKIP() << "needs /proc";
    struct MarkDamage {
        std::string name;
        std::string bytes;
        std::string refusal;
    };
    const std::string unsaved = "tool error: Velmora could not save its pseudonyms: ";
    const std::vector<MarkDamage> marks = {
        {"empty", "", unsaved + "pseudonyms.high: shows no number" + std::string(kWhatTheUserCanDo)},
        {"no digit", "abc", unsaved + "pseudonyms.high: shows no number" + std::string(kWhatTheUserCanDo)},
        {"too long for 64 bits", "99999999999999999999",
         unsaved + "pseudonyms.high: no pseudonym number is left" + std::string(kWhatTheUserCanDo)},
    };
    const std::vector<testing_held_token::Damage> files = {
        {"deleted", testing_held_token::Damage::Kind::Deleted, "", false},
        {"damaged", testing_held_token::Damage::Kind::Bytes, std::string("\0garbage{", 9), false},
    };
    enum class Then { Restart, SelfUpdate };

    struct Row {
        std::string name;
        const MarkDamage* mark = nullptr;
        const testing_held_token::Damage* file = nullptr;
        Then then = Then::Restart;
        Server server;
    };
    ScratchDir bin;
    const fs::path executable = bin / "vx-mcp";
    fs::copy_file(VX_MCP_EXE, executable);
    const auto start = [&](Row& row) {
        Child::Options options;
        options.arguments = {"--data", row.server.dirs.data().string(), "--shared", row.server.dirs.shared().string()};
        options.environment = {{"HOME", (row.server.dirs.dir / "home").string()},
                               {"XDG_DATA_HOME", std::nullopt},
                               {"VX_MCP_CLIENT", std::nullopt},
                               {"VX_MCP_PENDING", std::nullopt}};
        row.server.child = std::make_unique<Child>(executable, options);
    };
    std::vector<std::unique_ptr<Row>> rows;
    for (const MarkDamage& mark : marks) {
        for (const testing_held_token::Damage& file : files) {
            for (const Then then : {Then::Restart, Then::SelfUpdate}) {
                auto row = std::make_unique<Row>();
                row->name = fmt::format("mark {}, pseudonyms.json {}, {}", mark.name, file.name,
                                        then == Then::Restart ? "restart" : "self-update");
                row->mark = &mark;
                row->file = &file;
                row->then = then;
                rows.push_back(std::move(row));
            }
        }
    }
    // A process to be restarted runs and ends before any other starts: a child started meanwhile
    // would inherit the write end of its input, which then never ends.
    for (const auto& row : rows) {
        if (row->then != Then::Restart) continue;
        start(*row);
        EXPECT_EQ(row->server.call("ticket", R"({"id":201})"), "value") << row->name;
        row->server.child->close_input();
        EXPECT_EQ(row->server.child->wait(), 0) << row->name;
    }
    for (const auto& row : rows) {
        if (row->then != Then::SelfUpdate) continue;
        start(*row);
        row->server.send("ticket", R"({"id":201})");
    }
    for (const auto& row : rows) {
        if (row->then == Then::SelfUpdate) {
            EXPECT_EQ(row->server.answer(), "value") << row->name;
        }
        ASSERT_EQ(row->server.dirs.marek(), "Person-3") << row->name;
        testing_held_token::damage(row->server.dirs, *row->file);
        write_text(row->server.dirs.data() / "pseudonyms.high", row->mark->bytes);
        row->server.dirs.newcomer_first();
    }

    // The update, as in the test above; the restarted processes start from the new file.
    const fs::path fresh = executable.string() + ".new";
    fs::copy_file(VX_MCP_EXE, fresh);
    fs::last_write_time(fresh, fs::last_write_time(executable) - 5s);
    fs::rename(fresh, executable);
    std::this_thread::sleep_for(2200ms);
    for (const auto& row : rows) {
        if (row->then == Then::Restart) start(*row);
    }

    const auto probes = testing_held_token::uses("Person-3");
    for (const auto& row : rows) {
        for (const auto& [tool, arguments] : probes) row->server.send(tool, arguments);
    }
    for (const auto& row : rows) {
        const testing_held_token::Directories& dirs = row->server.dirs;
        for (const auto& [tool, arguments] : probes) {
            EXPECT_EQ(row->server.answer(), row->mark->refusal) << row->name << ": " << tool << " " << arguments;
        }
        EXPECT_TRUE(runs_current_file(row->server.child->pid())) << row->name;
        EXPECT_FALSE(fs::exists(dirs.shared() / "proposals.json")) << row->name;
        EXPECT_EQ(read_text(dirs.data() / "pseudonyms.high"), row->mark->bytes) << row->name;
        if (row->file->kind == testing_held_token::Damage::Kind::Deleted) {
            EXPECT_FALSE(fs::exists(dirs.pseudonyms())) << row->name;
        } else {
            EXPECT_EQ(read_text(dirs.pseudonyms()), row->file->text) << row->name;
        }

        // Deleted by the user, the mark no longer holds numbering back.
        fs::remove(dirs.data() / "pseudonyms.high");
        EXPECT_EQ(row->server.call("ticket", R"({"id":201})"), "value") << row->name;
        const auto mark = mask::read_high_mark(dirs.data());
        EXPECT_TRUE(mark && *mark > 0) << row->name;
    }
}

}  // namespace team_mask_high_mark_test
