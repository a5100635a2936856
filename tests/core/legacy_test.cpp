// The previous version's directories brought over on real temporary directories: the first copy,
// the fill of an unmarked directory, the refresh of the shared one (a file changed by both
// versions included), the clean-up of abandoned copies and the retried rename.
#include "core/legacy.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <regex>
#include <thread>
#include <string>
#include <vector>

#include "core/shared_file.h"
#include "scratch_dir.h"

namespace core_legacy_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The tests lay out a previous and a current directory side by side in a scratch root, run the
// migration and compare names, contents and modification times afterwards. Files count as changed
// by their times relative to the .migrated mark, so the tests set times explicitly, after the
// writes. Warnings are collected in lines through a callback that captures this, so a fixture must
// stay where it was built and is not to be copied. Two tests call settle_with directly to reach
// the outcomes of a rename that cannot succeed.
struct Fixture {
    ScratchDir root;
    // Both paths are built from root, which must therefore stay declared before them. Neither
    // directory exists until a test or the migration creates it.
    fs::path previous = root / "vx-old";
    fs::path current = root / "vx-new";
    std::vector<std::string> lines;
    legacy::Warn warn = [this](std::string_view line) { lines.emplace_back(line); };

    core::Result<legacy::Kept> migrate(legacy::Refresh refresh) {
        return legacy::migrate(previous, current, refresh, warn);
    }
    // Lists one level only, temporary copies included. Directory iteration has no fixed order, so
    // the names are sorted to be comparable with a literal list.
    std::vector<std::string> top_level() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root.path())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Goes through subdirectories and gives paths relative to the directory, such as
    // "sub/deep.json". Symbolic links are listed but not followed.
    std::vector<std::string> names_in(const fs::path& directory) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(directory)) {
            names.push_back(fs::relative(entry.path(), directory).string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

void set_time(const fs::path& path, fs::file_time_type time) { fs::last_write_time(path, time); }

TEST(Legacy, NoPreviousDirectoryDoesNothing) {
    Fixture fixture;
    // An hour is well past the age at which RemovesOnlyItsOwnAbandonedCopies sees such a directory
    // removed, so its survival below is not down to being too young.
    fs::create_directories(fixture.root / "vx-new.1-1.tmp");
    set_time(fixture.root / "vx-new.1-1.tmp", fs::file_time_type::clock::now() - 3600s);
    const auto kept = fixture.migrate(legacy::Refresh::Yes);
    ASSERT_TRUE(kept) << kept.error().message;
    EXPECT_TRUE(kept->empty());
    EXPECT_FALSE(fs::exists(fixture.current));
    EXPECT_TRUE(fs::exists(fixture.root / "vx-new.1-1.tmp"));  // the clean-up did not run either
}

TEST(Legacy, FirstCopyTakesEverythingButLocksAndMarksIt) {
    // A missing current directory and an empty one must end in the same state.
    for (const bool exists_empty : {false, true}) {
        Fixture fixture;
        write_text(fixture.previous / "proposals.json", "{\"next\":1}");
        write_text(fixture.previous / "proposals.lock", "");
        write_text(fixture.previous / "sub" / "deep.json", "[]");
        write_text(fixture.previous / "sub" / "x.lock", "");
        // The link points at a real file beside it, yet the expected listing has no link.json:
        // neither the link nor a copy of its target is brought over.
        fs::create_symlink("proposals.json", fixture.previous / "link.json");
        if (exists_empty) fs::create_directories(fixture.current);

        const auto kept = fixture.migrate(legacy::Refresh::No);
        ASSERT_TRUE(kept) << kept.error().message;
        EXPECT_TRUE(kept->empty());
        EXPECT_EQ(fixture.names_in(fixture.current),
                  (std::vector<std::string>{".migrated", "proposals.json", "sub", "sub/deep.json"}));
        EXPECT_EQ(read_text(fixture.current / "proposals.json"), "{\"next\":1}");
        // The fraction is absent or has exactly 3, 6 or 9 digits, and the offset is always written
        // as +00:00, not as Z.
        EXPECT_TRUE(std::regex_match(read_text(fixture.current / ".migrated"),
                                     std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{3}|\.\d{6}|\.\d{9})?\+00:00)")));
        // No temporary copy is left beside it.
        EXPECT_EQ(fixture.top_level(), (std::vector<std::string>{"vx-new", "vx-old"}));
        EXPECT_TRUE(fixture.lines.empty());
    }
}

TEST(Legacy, UnmarkedDirectoryGetsOnlyWhatItLacks) {
    Fixture fixture;
    write_text(fixture.previous / "a.json", "old a");
    write_text(fixture.previous / "b.json", "old b");
    write_text(fixture.previous / "sub" / "c.json", "old c");
    write_text(fixture.current / "a.json", "mine");
    set_time(fixture.current / "a.json", fs::file_time_type::clock::now() - 86400s);  // older, still kept
    fs::create_symlink(fixture.root / "nowhere", fixture.current / "b.json");       // a dangling link stays too

    const auto kept = fixture.migrate(legacy::Refresh::Yes);
    ASSERT_TRUE(kept) << kept.error().message;
    EXPECT_TRUE(kept->empty());
    EXPECT_EQ(read_text(fixture.current / "a.json"), "mine");
    EXPECT_TRUE(fs::is_symlink(fixture.current / "b.json"));
    // Copying b.json through the dangling link would have created its target, so the target must
    // still be missing.
    EXPECT_FALSE(fs::exists(fixture.root / "nowhere"));
    EXPECT_EQ(read_text(fixture.current / "sub" / "c.json"), "old c");
    // With the mark in place, the next start treats the directory as marked and no longer as one
    // to fill.
    EXPECT_TRUE(fs::exists(fixture.current / ".migrated"));
}

// A marked pair of directories: the mark an hour ago, everything older than it.
struct Marked : Fixture {
    // An hour back leaves room for changes up to two minutes after the mark that still lie in the
    // past.
    fs::file_time_type mark = fs::file_time_type::clock::now() - 3600s;

    // Writes every file first, gives the four common ones a time before the mark, then moves
    // single files past it. The order matters, because a later write would reset a time to now.
    Marked() {
        write_text(previous / "same.json", "previous same");
        write_text(previous / "theirs.json", "previous theirs");
        write_text(previous / "both.json", "previous both");
        write_text(previous / "at-mark.json", "previous at mark");
        write_text(previous / "only.lock", "");
        write_text(previous / "sub" / "new.json", "previous new");
        write_text(current / "same.json", "current same");
        write_text(current / "theirs.json", "current theirs");
        write_text(current / "both.json", "current both");
        write_text(current / "at-mark.json", "current at mark");
        // The text names a date long before every file time, while the file's own time is set to
        // mark below. Were the text used as the mark, same.json would count as changed on both
        // sides.
        write_text(current / ".migrated", "2020-01-01T00:00:00+00:00");
        for (const char* name : {"same.json", "theirs.json", "both.json", "at-mark.json"}) {
            set_time(previous / name, mark - 60s);
            set_time(current / name, mark - 60s);
        }
        set_time(previous / "theirs.json", mark + 60s);
        // Changed on both sides: the previous copy 60 seconds after the mark, the current one 120
        // seconds after it.
        set_time(previous / "both.json", mark + 60s);
        set_time(current / "both.json", mark + 120s);
        set_time(previous / "at-mark.json", mark);
        // Later than the mark and missing from current, so only its being a lock file can keep it
        // from being copied.
        set_time(previous / "only.lock", mark + 60s);
        set_time(previous / "sub" / "new.json", mark + 30s);
        set_time(current / ".migrated", mark);
    }
};

TEST(Legacy, MarkedDataDirectoryIsLeftAlone) {
    Marked fixture;
    const auto kept = fixture.migrate(legacy::Refresh::No);
    ASSERT_TRUE(kept) << kept.error().message;
    EXPECT_TRUE(kept->empty());
    EXPECT_EQ(read_text(fixture.current / "theirs.json"), "current theirs");
    EXPECT_FALSE(fs::exists(fixture.current / "sub"));
    // The mark must not move either. A newer mark would hide the changes made to the previous
    // directory since the old one.
    EXPECT_EQ(fs::last_write_time(fixture.current / ".migrated"), fixture.mark);
}

TEST(Legacy, MarkedSharedDirectoryTakesLaterChangesAndKeepsOurs) {
    Marked fixture;
    // The two clock readings bracket the call, so the new mark can be shown to come from this run.
    const auto before = fs::file_time_type::clock::now();
    const auto kept = fixture.migrate(legacy::Refresh::Yes);
    const auto after = fs::file_time_type::clock::now();
    ASSERT_TRUE(kept) << kept.error().message;

    // The result names the files left alone because both sides had changed, as paths in the
    // current directory. same.json and at-mark.json differ too but are not listed.
    EXPECT_EQ(*kept, legacy::Kept{fixture.current / "both.json"});
    EXPECT_EQ(read_text(fixture.current / "both.json"), "current both");
    EXPECT_EQ(read_text(fixture.current / "theirs.json"), "previous theirs");
    // The copy carries the time of the previous file, not the time of copying.
    EXPECT_EQ(fs::last_write_time(fixture.current / "theirs.json"), fixture.mark + 60s);
    EXPECT_EQ(read_text(fixture.current / "same.json"), "current same");
    EXPECT_EQ(read_text(fixture.current / "at-mark.json"), "current at mark");  // not strictly later
    EXPECT_EQ(read_text(fixture.current / "sub" / "new.json"), "previous new");
    EXPECT_FALSE(fs::exists(fixture.current / "only.lock"));
    EXPECT_TRUE(fs::exists(fixture.current / "theirs.lock"));  // placed under the file's lock

    const auto marked = fs::last_write_time(fixture.current / ".migrated");
    EXPECT_GE(marked, before);
    EXPECT_LE(marked, after);
    for (const auto& entry : fs::directory_iterator(fixture.current)) EXPECT_NE(entry.path().extension(), ".tmp");

    // The next start sees the new mark: nothing is copied or kept again.
    const auto again = fixture.migrate(legacy::Refresh::Yes);
    // The changes at 60 and 120 seconds past the old mark lie about an hour before the new one, so
    // both.json no longer counts as changed.
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->empty());
}

TEST(Legacy, RefreshWaitsForAWriterOfTheSameFile) {
    Marked fixture;
    // The lock name is the file name without its extension, matching the theirs.lock seen in the
    // test above.
    auto writer = shared::locked(fixture.current, "theirs");
    ASSERT_TRUE(writer);
    // Filled by the thread and read only after join, which makes the value visible here without
    // further locking.
    std::optional<core::Result<legacy::Kept>> result;
    std::thread start([&] { result.emplace(fixture.migrate(legacy::Refresh::Yes)); });
    std::this_thread::sleep_for(200ms);
    // This check must stay non-fatal: returning from the test here would destroy a thread not yet
    // joined, which terminates the program.
    EXPECT_EQ(read_text(fixture.current / "theirs.json"), "current theirs");  // not while the lock is held
    { auto released = std::move(*writer); }
    // Ending the block above destroyed the moved lock and so released it. Joining any earlier
    // would wait for a thread that is itself waiting for that lock.
    start.join();
    ASSERT_TRUE(result && *result);
    EXPECT_EQ(read_text(fixture.current / "theirs.json"), "previous theirs");
}

TEST(Legacy, RemovesOnlyItsOwnAbandonedCopies) {
    Fixture fixture;
    fs::create_directories(fixture.previous);
    fs::create_directories(fixture.current);
    write_text(fixture.current / "keep.json", "{}");
    const auto now = fs::file_time_type::clock::now();
    struct Case {
        std::string name;
        fs::file_time_type time;
        bool removed;
    };
    // A name must be that of the current directory, then a dot, digits, a hyphen, digits and .tmp.
    // The age limit lies between 590 and 605 seconds, and a time in the future does not count as
    // old.
    const std::vector<Case> cases = {
        {"vx-new.12-3.tmp", now - 605s, true},
        {"vx-new.12-4.tmp", now - 590s, false},
        {"vx-new.12-5.tmp", now + 3600s, false},
        {"vx-new.backup.tmp", now - 3600s, false},
        {"vx-new.12-.tmp", now - 3600s, false},
        {"vx-new.tmp", now - 3600s, false},
        {"vx-newer.1-2.tmp", now - 3600s, false},
        {"other.1-2.tmp", now - 3600s, false},
    };
    for (const Case& c : cases) {
        write_text(fixture.root / c.name / "inside.json", "x");
        // Set after the file inside is written, because adding an entry updates the directory's
        // own time.
        set_time(fixture.root / c.name, c.time);
    }
    write_text(fixture.root / "vx-new.7-8.tmp.file", "x");
    // A matching name is enough: an old regular file is removed just like a directory.
    write_text(fixture.root / "vx-new.7-9.tmp", "a stale file copy");
    set_time(fixture.root / "vx-new.7-9.tmp", now - 700s);

    ASSERT_TRUE(fixture.migrate(legacy::Refresh::No));
    for (const Case& c : cases) EXPECT_EQ(!fs::exists(fixture.root / c.name), c.removed) << c.name;
    EXPECT_FALSE(fs::exists(fixture.root / "vx-new.7-9.tmp"));
    EXPECT_TRUE(fs::exists(fixture.root / "vx-new.7-8.tmp.file"));
    EXPECT_TRUE(fixture.lines.empty());
}

TEST(Legacy, UnlistableParentIsReportedAndTheFailureReturned) {
    Fixture fixture;
    fs::create_directories(fixture.previous);
    write_text(fixture.root / "plain-file", "x");
    // The parent is a regular file, so listing it fails with "Not a directory" whichever user runs
    // the test. The function is called directly because the fixture's helper is tied to its own
    // current path.
    const auto kept = legacy::migrate(fixture.previous, fixture.root / "plain-file" / "vx-new", legacy::Refresh::No,
                                      fixture.warn);
    ASSERT_FALSE(kept);
    EXPECT_EQ(kept.error().message, "Not a directory");
    // The failed clean-up is only a warning and does not stop the migration, which then fails by
    // itself with the same system message. Exactly one line is expected.
    EXPECT_EQ(fixture.lines, std::vector<std::string>{"cleaning up stale copies of vx-new failed: Not a directory"});
}

TEST(Legacy, SettleLeavesAnotherProcesssFinishedCopy) {
    Fixture fixture;
    write_text(fixture.root / "mine.tmp" / "a.json", "mine");
    // A directory cannot be renamed over one that is not empty, so this file makes the rename fail
    // as if another process had finished first.
    write_text(fixture.current / "a.json", "theirs");
    bool fell_back = false;
    const auto settled = legacy::settle_with(fixture.root / "mine.tmp", fixture.current,
                                             [&]() -> core::Status<> { return fell_back = true, core::Ok{}; },
                                             fixture.warn, 1ms);
    // Losing to the other copy counts as success: ours is deleted, theirs stays as it is and the
    // fallback is not called.
    ASSERT_TRUE(settled) << settled.error().message;
    EXPECT_FALSE(fell_back);
    EXPECT_FALSE(fs::exists(fixture.root / "mine.tmp"));
    EXPECT_EQ(read_text(fixture.current / "a.json"), "theirs");
}

TEST(Legacy, SettleCopiesWhenEveryRenameFails) {
    // A rename across file systems always fails; /dev/shm is a file system of its own here.
    if (!fs::is_directory("/dev/shm")) GTEST_SKIP() << "no /dev/shm";
    ScratchDir elsewhere;
    std::string pattern = "/dev/shm/vx-test-XXXXXX";
    // mkdtemp replaces the X characters in the string itself, so the path may be taken from
    // pattern only after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path temporary = pattern;
    write_text(temporary / "a.json", "copied");
    write_text(temporary / "sub" / "b.json", "deep");
    const fs::path current = elsewhere / "vx-new";
    if (fs::status(temporary).type() == fs::file_type::directory) {
        struct stat one {}, two {};
        ::stat(temporary.c_str(), &one);
        ::stat(elsewhere.path().c_str(), &two);
        // With equal device numbers the rename would succeed and the fallback would never run. The
        // directory is removed first because GTEST_SKIP returns from the test.
        if (one.st_dev == two.st_dev) {
            fs::remove_all(temporary);
            GTEST_SKIP() << "/dev/shm is on the same file system";
        }
    }
    std::vector<std::string> lines;
    int fallbacks = 0;
    const auto settled = legacy::settle_with(
        temporary, current,
        [&] {
            // Counting shows that the fallback runs once in all, after the renames have been given
            // up, and not once per failed rename.
            ++fallbacks;
            return legacy::fill(temporary, current);
        },
        [&](std::string_view line) { lines.emplace_back(line); }, 1ms);
    ASSERT_TRUE(settled) << settled.error().message;
    EXPECT_EQ(fallbacks, 1);
    // The repeated failures give a single warning, which names the temporary directory and the
    // system's cross-device message.
    EXPECT_EQ(lines, std::vector<std::string>{"moving " + temporary.string() +
                                              " failed, copying it instead: Invalid cross-device link"});
    EXPECT_EQ(read_text(current / "a.json"), "copied");
    EXPECT_EQ(read_text(current / "sub" / "b.json"), "deep");
    // After a successful copy the source is removed, so the fallback ends in the same state as a
    // rename.
    EXPECT_FALSE(fs::exists(temporary));
}

TEST(Legacy, MarkerTimeIsRfc3339InUtc) {
    using std::chrono::system_clock;
    struct Case {
        system_clock::duration since_epoch;
        std::string expected;
    };
    // The fraction takes the shortest of 0, 3, 6 or 9 digits that loses nothing: 500 ms gives
    // .500, 120 us needs six digits and gives .000120, and 7 ns needs all nine. Trailing zeros
    // within a group stay. The 7 ns value is cast because nanoseconds do not convert implicitly to
    // a coarser clock duration.
    const std::vector<Case> cases = {
        {0s, "1970-01-01T00:00:00+00:00"},
        {1700000000s + 500ms, "2023-11-14T22:13:20.500+00:00"},
        {1700000000s + 120us, "2023-11-14T22:13:20.000120+00:00"},
        {1700000000s + std::chrono::duration_cast<system_clock::duration>(7ns), "2023-11-14T22:13:20.000000007+00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(legacy::rfc3339_utc(system_clock::time_point(c.since_epoch)), c.expected);
}

}  // namespace
