// The habit log kept between calls, asked of the server's own keeping in this process: served
// kept while habits.json is the file it was read from and settled, read again after every change
// that could make an answer differ, dropped when the process idles. Reads are counted by the
// opens of habits.json that the system reports.
#ifdef __linux__

#include "team/mcp/kept_habits.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "helpers/file_opens.h"
#include "helpers/file_text.h"
#include "helpers/temp_dir.h"
#include "team/mcp/process.h"

namespace team_mcp_kept_habits_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Two logs of the same length, of different tickets.
std::string log_text(char ticket) {
    return std::string(R"({"version":1,"entries":[["picked",)") + ticket + R"(,"2026-03-04T09:00:00Z"]]})";
}

void set_times(const fs::path& path, const struct stat& earlier) {
    const timespec times[2] = {earlier.st_atim, earlier.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct stat status_of(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

class KeptHabits : public ::testing::Test {
protected:
    fs::path file() const { return dir_ / "habits.json"; }
    void write(char ticket) { testing_files::write_text(file(), log_text(ticket)); }
    void settle() { std::this_thread::sleep_for(mcp::KeptCache::kSettled + 200ms); }

    // The ticket of the one entry of the log served, and the log itself.
    std::shared_ptr<const habits::Log> serve() {
        auto log = server_.habits.serve(dir_.path());
        EXPECT_TRUE(log) << (log ? "" : log.error().message);
        return log ? *log : nullptr;
    }
    static std::uint64_t ticket(const std::shared_ptr<const habits::Log>& log) {
        return log && log->entries().size() == 1 ? log->entries()[0].issue_id : 0;
    }
    int reads() { return opens_.take(); }

    testing_files::TempDir dir_;
    mcp::Process server_;
    testing_files::FileOpens opens_{dir_.path(), "habits.json"};
};

TEST_F(KeptHabits, ServedKeptWhileUnchangedThenReadAfterAReplacementByRename) {
    ASSERT_TRUE(opens_.ok());
    write('1');
    settle();
    const auto first = serve();
    EXPECT_EQ(ticket(first), 1u);
    EXPECT_EQ(reads(), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(serve(), first);  // the very value read, shared
        EXPECT_EQ(reads(), 0);
    }

    // Another file of the same size and times takes its name.
    const struct stat before = status_of(file());
    const fs::path next = file().string() + ".tmp";
    testing_files::write_text(next, log_text('2'));
    set_times(next, before);
    fs::rename(next, file());
    EXPECT_EQ(ticket(serve()), 2u);
    EXPECT_EQ(reads(), 1);
}

TEST_F(KeptHabits, AnInPlaceRewriteWithItsSizeAndTimesRestoredIsSeen) {
    write('1');
    settle();
    EXPECT_EQ(ticket(serve()), 1u);
    EXPECT_EQ(ticket(serve()), 1u);
    EXPECT_EQ(reads(), 1);

    const struct stat before = status_of(file());
    const std::string text = log_text('2');
    const int descriptor = ::open(file().c_str(), O_WRONLY);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::pwrite(descriptor, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
    ::close(descriptor);
    set_times(file(), before);
    const struct stat after = status_of(file());
    ASSERT_EQ(after.st_ino, before.st_ino);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    EXPECT_EQ(ticket(serve()), 2u);
    EXPECT_EQ(reads(), 1);
}

TEST_F(KeptHabits, ALogChangedJustNowServesItsOwnCallOnly) {
    write('1');
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ticket(serve()), 1u);
        EXPECT_EQ(reads(), 1);
        EXPECT_FALSE(server_.habits.holds());
    }
}

TEST_F(KeptHabits, DroppedWhenTheProcessIdles) {
    write('1');
    settle();
    (void)serve();
    EXPECT_TRUE(server_.habits.holds());
    server_.idle();
    EXPECT_FALSE(server_.habits.holds());
    EXPECT_EQ(reads(), 1);
    EXPECT_EQ(ticket(serve()), 1u);
    EXPECT_EQ(reads(), 1);
}

TEST_F(KeptHabits, ALogThatDoesNotReadIsNeverKept) {
    // Missing: the empty log, read again at each call.
    const auto missing = server_.habits.serve(dir_.path());
    ASSERT_TRUE(missing);
    EXPECT_TRUE((*missing)->entries().empty());
    EXPECT_FALSE(server_.habits.holds());

    testing_files::write_text(file(), R"({"entries":[]})");
    settle();
    for (int i = 0; i < 2; ++i) {
        const auto refused = server_.habits.serve(dir_.path());
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().message, "missing field `version` at line 1 column 14");
        EXPECT_FALSE(server_.habits.holds());
    }

    fs::remove(file());
    fs::create_directory(file());
    const auto directory = server_.habits.serve(dir_.path());
    ASSERT_FALSE(directory);
    EXPECT_EQ(directory.error().message, "Is a directory");
}

}  // namespace

#endif
