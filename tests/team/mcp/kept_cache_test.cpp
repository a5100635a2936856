// The loaded cache kept between calls, seen through the server's own loop in a real process with a
// stand-in tool that answers from its call's snapshot: kept while cache.json is unchanged, and read
// again after every change that could make an answer differ. Reads are counted by the opens of
// cache.json that the system reports.
#ifdef __linux__

#include "team/mcp/kept_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/json/reader.h"
#include "helpers/file_opens.h"
#include "scratch_dir.h"
#include "server/child.h"
#include "support/tickets.h"

namespace team_mcp_kept_cache_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A cache of one ticket whose stay in its first status ran Monday 2024-02-05 to Monday 2024-02-12:
// five working days without holidays. The two fetch times have the same length, so a rewrite in
// place keeps the size.
std::string cache_text(std::string_view fetched_at) {
    const std::string journals =
        R"("journals":[{"id":1,"user":{"id":5,"name":"Anna Kowalska"},"created_on":"2024-02-12T09:00:00Z",)"
        R"("details":[{"property":"attr","name":"status_id","old_value":"1","new_value":"2"}]}],)";
    return R"({"baseUrl":"https://pm.example","fetchedAt":")" + std::string(fetched_at) + R"(","issues":{"7":)" +
           support::ticket_json(7, journals) + "}}";
}
constexpr std::string_view kFirst = "2024-03-01T08:00:00Z";
constexpr std::string_view kSecond = "2024-03-02T08:00:00Z";

// Sets the file's modification time one minute back, as an old cache has it.
void age(const fs::path& path) {
    timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Gives the file the access and modification times of an earlier status.
void set_times(const fs::path& path, const struct stat& earlier) {
    const timespec times[2] = {earlier.st_atim, earlier.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct stat status_of(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

// A stand-in server on scratch directories, connected to the server its cache records.
class Session {
public:
    explicit Session(std::chrono::milliseconds idle = 60s) {
        write_text(dir_ / "shared" / "instance.json", R"({"url":"https://pm.example"})");
        write_text(cache(), cache_text(kFirst));
        age(cache());
        options_.arguments = {(dir_ / "data").string(), (dir_ / "shared").string(), std::to_string(idle.count())};
    }

    fs::path cache() const { return dir_ / "data" / "cache.json"; }
    fs::path shared() const { return dir_ / "shared"; }

    void start() {
        child_.emplace(VX_HELPER_STANDIN, options_);
        opens_.emplace(dir_ / "data", "cache.json");
        ASSERT_TRUE(opens_->ok());
    }
    // Starts the server once the cache file is old enough for its read to be kept.
    void start_settled() {
        std::this_thread::sleep_for(mcp::KeptCache::kSettled + 200ms);
        start();
    }

    // One tools/call: the stand-in's answer.
    json::Value call() {
        child_->write(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"any"}})" "\n");
        const auto line = child_->read_line();
        EXPECT_TRUE(line);
        auto answer = json::parse(line.value_or("{}"));
        EXPECT_TRUE(answer) << *line;
        const json::Value* result = answer->find("result");
        const json::Value* content = result != nullptr ? result->find("structuredContent") : nullptr;
        EXPECT_NE(content, nullptr) << *line;
        return content != nullptr ? *content : json::Value();
    }
    // The reads of cache.json since the last look.
    int reads() { return opens_->take(); }

    static std::string fetched_at(const json::Value& answer) { return answer.find("fetchedAt")->as_string(); }
    static bool kept(const json::Value& answer) { return answer.find("kept")->as_bool(); }

private:
    ScratchDir dir_;
    Child::Options options_;
    std::optional<Child> child_;
    std::optional<testing_files::FileOpens> opens_;
};

TEST(KeptCache, ServedWhileUnchangedThenReadAgainAfterAReplacementByRename) {
    Session session;
    session.start_settled();
    const json::Value first = session.call();
    EXPECT_EQ(Session::fetched_at(first), kFirst);
    EXPECT_FALSE(Session::kept(first));
    EXPECT_EQ(session.reads(), 1);
    for (int i = 0; i < 3; ++i) {
        const json::Value again = session.call();
        EXPECT_EQ(Session::fetched_at(again), kFirst);
        EXPECT_TRUE(Session::kept(again));
        EXPECT_EQ(session.reads(), 0);
    }

    // Another file of the same size and time takes its name.
    const struct stat before = status_of(session.cache());
    const fs::path next = session.cache().string() + ".tmp";
    write_text(next, cache_text(kSecond));
    set_times(next, before);
    fs::rename(next, session.cache());
    EXPECT_EQ(Session::fetched_at(session.call()), kSecond);
    EXPECT_EQ(session.reads(), 1);
}

TEST(KeptCache, AnInPlaceRewriteWithItsSizeAndTimeRestoredIsSeen) {
    Session session;
    session.start_settled();
    EXPECT_EQ(Session::fetched_at(session.call()), kFirst);
    EXPECT_EQ(Session::fetched_at(session.call()), kFirst);
    EXPECT_EQ(session.reads(), 1);

    const struct stat before = status_of(session.cache());
    const std::string text = cache_text(kSecond);
    const int file = ::open(session.cache().c_str(), O_WRONLY);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::pwrite(file, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
    ::close(file);
    set_times(session.cache(), before);
    const struct stat after = status_of(session.cache());
    ASSERT_EQ(after.st_ino, before.st_ino);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    EXPECT_EQ(Session::fetched_at(session.call()), kSecond);
    EXPECT_EQ(session.reads(), 1);
}

TEST(KeptCache, AChangedCalendarGivesAFreshLoadsNorms) {
    Session session;
    session.start_settled();
    EXPECT_EQ(session.call().find("stayDays")->as_u64(), 5u);
    EXPECT_EQ(session.call().find("stayDays")->as_u64(), 5u);
    EXPECT_EQ(session.reads(), 1);

    write_text(session.shared() / "calendar.json", R"({"holidays":"days","days":["2024-02-07"]})");
    EXPECT_EQ(session.call().find("stayDays")->as_u64(), 4u);
    EXPECT_EQ(session.reads(), 1);
    // The same calendar read again at the next call is the same calendar.
    EXPECT_EQ(session.call().find("stayDays")->as_u64(), 4u);
    EXPECT_EQ(session.reads(), 0);
}

TEST(KeptCache, DroppedAfterTheIdleTimeThenReadAgain) {
    Session session(300ms);
    session.start_settled();
    (void)session.call();
    EXPECT_TRUE(Session::kept(session.call()));
    EXPECT_EQ(session.reads(), 1);
    std::this_thread::sleep_for(900ms);
    const json::Value after = session.call();
    EXPECT_FALSE(Session::kept(after));
    EXPECT_EQ(Session::fetched_at(after), kFirst);
    EXPECT_EQ(session.reads(), 1);
}

TEST(KeptCache, AFileChangedJustNowServesItsOwnCallOnly) {
    Session session;
    write_text(session.cache(), cache_text(kFirst));  // modified and changed now
    session.start();
    for (int i = 0; i < 3; ++i) {
        const json::Value answer = session.call();
        EXPECT_FALSE(Session::kept(answer));
        EXPECT_EQ(session.reads(), 1);
    }
}

// The read of a file dated ahead never settles, however far ahead (past 2262 too, which 64 bits of
// nanoseconds do not hold).
TEST(KeptCache, AFileDatedAheadIsNeverKept) {
    const std::time_t ahead[] = {::time(nullptr) + 3600, std::time_t{10'413'792'000}};  // an hour on; 2300-01-01
    for (const std::time_t modified : ahead) {
        Session session;
        const timespec times[2] = {{0, UTIME_OMIT}, {modified, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, session.cache().c_str(), times, 0), 0);
        if (status_of(session.cache()).st_mtim.tv_sec != modified) GTEST_SKIP() << "the file system keeps no such time";
        session.start_settled();
        for (int i = 0; i < 3; ++i) {
            const json::Value answer = session.call();
            EXPECT_EQ(Session::fetched_at(answer), kFirst);
            EXPECT_FALSE(Session::kept(answer)) << modified;
            EXPECT_EQ(session.reads(), 1) << modified;
        }
    }
}

}  // namespace

#endif  // __linux__
