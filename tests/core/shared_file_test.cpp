// The shared-file protocol on real files and real processes: names, the three strictnesses of
// reading, the locked changes with their failure paths, and many writers at once losing nothing.
#include "core/shared_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "helpers/entries.h"
#include "helpers/temp_dir.h"

// Exercises the shared-file functions on real directories and compares file names, bytes, modes
// and error kinds afterwards. Most tests plant a starting state in a fresh TempDir, make one call
// through shared:: and then look at what is left on disk. Some swap a function in shared::detail
// or a process limit to force a failure, and must put it back before the first assertion that can
// leave the test. The process tests spawn a helper program that waits at a Gate, so the test
// decides when its edits begin. Tests that compare shared::WRITES rely on no other thread drawing
// names meanwhile.
extern char** environ;

namespace core_shared_file_test {

using shared::IoError;
using testing_files::TempDir;
using testing_records::Entries;
namespace fs = std::filesystem;

// Plants content directly, without a lock or a temporary file, and replaces what was there. The
// stream is a temporary, so the file is closed before the function returns. The mode follows the
// creation mask, unlike that of a file written through shared::.
void write_bytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Directory iteration has no fixed order, so the names are sorted to be compared with a literal
// list. Subdirectories, locks and leftovers are listed too, which lets one comparison show that
// nothing extra was created.
std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Goes by the .tmp suffix alone, so it finds leftovers of any stem and any process.
std::vector<std::string> temporary_files(const fs::path& dir) {
    std::vector<std::string> found;
    for (const std::string& name : names_in(dir)) {
        if (name.ends_with(".tmp")) found.push_back(name);
    }
    return found;
}

// Builds the expected name by hand for this process: stem proposals, process 812 and counter 5
// give proposals.json.812-5.tmp.
std::string temporary_name(std::string_view stem, std::uint64_t counter) {
    return fmt::format("{}.json.{}-{}.tmp", stem, ::getpid(), counter);
}

// A helper writer process whose standard input is the read end of a pipe: it starts its edits
// when the pipe's write end is closed.
struct Writer {
    // Stays -1 when the process could not be started. Tests check for a positive id before
    // waiting, because waitpid with -1 would reap whichever child ends first.
    pid_t pid = -1;
};

// Starts the helper on the data file of the given stem. It adds count numbers beginning with
// first, so 3000 and 50 give 3000 to 3049.
Writer spawn_writer(const fs::path& dir, const std::string& stem, std::uint64_t first, std::uint64_t count,
                    int stdin_descriptor) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made on standard input does not inherit close-on-exec, so it survives into the
    // helper while the pipe's original descriptors close there.
    posix_spawn_file_actions_adddup2(&actions, stdin_descriptor, STDIN_FILENO);
    // The argument array stores pointers into these strings, so they must live until posix_spawn
    // has returned.
    const std::string first_text = std::to_string(first);
    const std::string count_text = std::to_string(count);
    // The list has to end in a null pointer. The casts are needed because posix_spawn takes
    // pointers to non-const characters.
    std::vector<char*> argv = {const_cast<char*>(VX_HELPER_SHARED_EDIT), const_cast<char*>(dir.c_str()),
                               const_cast<char*>(stem.c_str()), const_cast<char*>(first_text.c_str()),
                               const_cast<char*>(count_text.c_str()), nullptr};
    Writer writer;
    // posix_spawn returns an error number rather than -1, and the id is unspecified after a
    // failure, hence the reset.
    if (posix_spawn(&writer.pid, VX_HELPER_SHARED_EDIT, &actions, nullptr, argv.data(), environ) != 0) writer.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return writer;
}

// Waits for the helper and reaps it. A helper ended by a signal gives -1, so it cannot be mistaken
// for a clean exit with 0.
int wait_exit_code(const Writer& writer) {
    int status = 0;
    if (::waitpid(writer.pid, &status, 0) != writer.pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Holds back any number of helpers that read from the same pipe. Nothing is written to it: closing
// the only write end gives all of them end of file at once.
struct Gate {
    int read_end = -1;
    int write_end = -1;
    Gate() {
        int ends[2];
        // Without close-on-exec each helper would inherit the write end, and end of file would not
        // arrive while any of them kept it open.
        if (::pipe2(ends, O_CLOEXEC) == 0) read_end = ends[0], write_end = ends[1];
    }
    // The exchange leaves -1 behind, so a second call, such as the one from the destructor, closes
    // nothing.
    void open_all() {
        if (write_end >= 0) ::close(std::exchange(write_end, -1));
    }
    // Opens the gate first, so a test that leaves early through an ASSERT does not strand its
    // helpers waiting for input.
    ~Gate() {
        open_all();
        if (read_end >= 0) ::close(read_end);
    }
};

Entries numbers(std::initializer_list<std::uint64_t> items) { return Entries{items}; }

// ---- names -------------------------------------------------------------------------------------

TEST(SharedFile, TemporaryNamesCarryProcessIdAndAFreshCounterValue) {
    const TempDir dir;
    // Read before the first name is drawn: a name carries the counter's value from before its own
    // increment.
    const std::uint64_t before = shared::WRITES.load();
    EXPECT_EQ(shared::tmp(dir.path(), "plan_learn.team"), dir / temporary_name("plan_learn.team", before));
    EXPECT_EQ(shared::tmp(dir.path(), "plan_learn.team"), dir / temporary_name("plan_learn.team", before + 1));
    // A file that is not a stem's data file is named in full.
    EXPECT_EQ(shared::temporary_for(dir / "pseudonyms.high"),
              dir / fmt::format("pseudonyms.high.{}-{}.tmp", ::getpid(), before + 2));
    // Three names were drawn, two by tmp and one by temporary_for, so both share one counter.
    EXPECT_EQ(shared::WRITES.load(), before + 3);
    EXPECT_TRUE(names_in(dir.path()).empty()) << "drawing a name creates nothing";
}

TEST(SharedFile, LockFilesAreNamedAfterTheStem) {
    const TempDir dir;
    {
        auto lock = shared::locked(dir.path(), "proposals");
        ASSERT_TRUE(lock.ok()) << lock.error().message;
        EXPECT_EQ(lock->path(), dir / "proposals.lock");
    }
    {
        // Only the last extension is cut from a data file's name.
        auto lock = shared::lock_file(dir / "plan_learn.team.json");
        ASSERT_TRUE(lock.ok()) << lock.error().message;
        EXPECT_EQ(lock->path(), dir / "plan_learn.team.lock");
    }
    {
        // The byte FF is not valid UTF-8. The lock's name carries the replacement character
        // instead, whose UTF-8 form is EF BF BD.
        auto lock = shared::lock_file(dir / "odd\xFF.json");
        ASSERT_TRUE(lock.ok()) << lock.error().message;
        EXPECT_EQ(lock->path(), dir / "odd\xEF\xBF\xBD.lock");
    }
    // The locks were released at the end of their blocks, yet their files remain, and taking them
    // created no data file.
    EXPECT_EQ(names_in(dir.path()),
              (std::vector<std::string>{"odd\xEF\xBF\xBD.lock", "plan_learn.team.lock", "proposals.lock"}));
    EXPECT_EQ(fs::file_size(dir / "proposals.lock"), 0u) << "a lock file is never written to";
}

// ---- reading -----------------------------------------------------------------------------------

struct RejectedCase {
    const char* what;
    std::string bytes;
    IoError::Kind kind;
    // Looked for as a part of the reported message, so a row may give just the position.
    std::string message;
};

TEST(SharedFile, ThreeStrictnessesOnRejectedContent) {
    // Input that ends too soon is told apart from input that is wrong. The cut-short row is 13
    // characters long, hence column 13, and the stray x is the 15th character of its line. The
    // wrong-type row leaves the column open and fixes only the line.
    const std::vector<RejectedCase> cases = {
        {"empty file", "", IoError::Kind::UnexpectedEof, "EOF while parsing a value at line 1 column 0"},
        {"cut short", "{\"items\": [1,", IoError::Kind::UnexpectedEof, "line 1 column 13"},
        {"not JSON", "items: 1", IoError::Kind::InvalidData, "expected value at line 1 column 1"},
        {"trailing characters", "{\"items\": []} x", IoError::Kind::InvalidData, "trailing characters at line 1 column 15"},
        {"wrong type", "{\n  \"items\": \"one\"\n}", IoError::Kind::InvalidData, "line 2 column"},
        {"missing required key", "{}", IoError::Kind::InvalidData, "missing field `items`"},
    };
    for (const RejectedCase& c : cases) {
        const TempDir dir;
        const fs::path file = dir / "reminders.json";
        write_bytes(file, c.bytes);

        // The strict read passes the parser's verdict on, kind and position included.
        auto strict = shared::load<Entries>(dir.path(), "reminders");
        ASSERT_FALSE(strict.ok()) << c.what;
        EXPECT_EQ(strict.error().kind, c.kind) << c.what << ": " << strict.error().message;
        EXPECT_NE(strict.error().message.find(c.message), std::string::npos) << c.what << ": " << strict.error().message;

        // The lenient read hides the same damage behind a default value and gives no sign of it.
        auto lenient = shared::load_or_default<Entries>(dir.path(), "reminders");
        ASSERT_TRUE(lenient.ok()) << c.what;
        EXPECT_EQ(*lenient, Entries{}) << c.what;
        EXPECT_EQ(read_bytes(file), c.bytes) << "reading leaves the file alone: " << c.what;

        // This read also yields the default but reports the damage. SetAside is a note for the
        // later write: the bytes are still in place two lines further down.
        auto reset = shared::read_or_reset<Entries>(file);
        ASSERT_TRUE(reset.ok()) << c.what;
        EXPECT_EQ(reset->value, Entries{}) << c.what;
        EXPECT_EQ(reset->damaged, shared::Damaged::SetAside) << c.what;
        EXPECT_EQ(read_bytes(file), c.bytes) << "only the write sets the file aside: " << c.what;
    }
}

TEST(SharedFile, MissingFileOrDirectoryReadsAsTheDefaultAndCreatesNothing) {
    const TempDir dir;
    const fs::path absent = dir / "absent";
    // Even the strict read takes a missing file for the default value, so a first run needs no
    // setup.
    auto strict = shared::load<Entries>(absent, "signals");
    ASSERT_TRUE(strict.ok()) << strict.error().message;
    EXPECT_EQ(*strict, Entries{});
    auto lenient = shared::load_or_default<Entries>(absent, "signals");
    ASSERT_TRUE(lenient.ok());
    auto reset = shared::read_or_reset<Entries>(absent / "signals.json");
    ASSERT_TRUE(reset.ok());
    // None of the three reads may create the directory, since only a change has a reason to.
    EXPECT_FALSE(fs::exists(absent));
    // A file where a directory should be is "not a directory": missing as well.
    write_bytes(dir / "plain", "x");
    EXPECT_TRUE(shared::load<Entries>(dir / "plain", "signals").ok());
}

TEST(SharedFile, ReadFailuresOtherThanMissingAreErrorsForEveryStrictness) {
    const TempDir dir;
    // A directory under the data file's name exists but cannot be read as a file, which separates
    // a failed read from both missing and damaged content.
    fs::create_directory(dir / "signals.json");
    auto strict = shared::load<Entries>(dir.path(), "signals");
    ASSERT_FALSE(strict.ok());
    EXPECT_EQ(strict.error().kind, IoError::Kind::Other);
    EXPECT_FALSE(shared::load_or_default<Entries>(dir.path(), "signals").ok());
    // Falling back to the default here would let a later write replace data that merely could not
    // be read.
    EXPECT_FALSE(shared::read_or_reset<Entries>(dir / "signals.json").ok());
    EXPECT_TRUE(fs::is_directory(dir / "signals.json")) << "nothing is set aside for a read failure";
}

TEST(SharedFile, ReadsAValidFile) {
    const TempDir dir;
    write_bytes(dir / "signals.json", "{\"items\": [4, 2]}\n");
    auto strict = shared::load<Entries>(dir.path(), "signals");
    ASSERT_TRUE(strict.ok()) << strict.error().message;
    // The order 4, 2 must survive, so reading does not sort the entries.
    EXPECT_EQ(*strict, numbers({4, 2}));
    auto reset = shared::read_or_reset<Entries>(dir / "signals.json");
    ASSERT_TRUE(reset.ok());
    EXPECT_EQ(reset->value, numbers({4, 2}));
    EXPECT_EQ(reset->damaged, shared::Damaged::No);
    EXPECT_FALSE(fs::exists(dir / "signals.json.bad"));
}

TEST(SharedFile, SettingAsideReplacesAnOlderSetAsideFile) {
    const TempDir dir;
    write_bytes(dir / "fetch-requests.json.bad", "older");
    write_bytes(dir / "fetch-requests.json", "newer");
    // The change does nothing; the damage alone is enough to cause the write and the setting
    // aside.
    auto reset = shared::edit_or_reset<Entries>(dir.path(), "fetch-requests", [](Entries&) {});
    ASSERT_TRUE(reset.ok());
    // Only one set-aside file is kept per data file, so the older one is lost at this point.
    EXPECT_EQ(read_bytes(dir / "fetch-requests.json.bad"), "newer");
    EXPECT_EQ(names_in(dir.path()),
              (std::vector<std::string>{"fetch-requests.json", "fetch-requests.json.bad", "fetch-requests.lock"}));
}

// ---- changes -----------------------------------------------------------------------------------

TEST(SharedFile, EditInAMissingDirectoryCreatesDirectoryLockAndDataFile) {
    const TempDir dir;
    // Two missing levels, so creating just the last directory would not be enough.
    const fs::path shared_dir = dir / "a" / "b";
    const std::uint64_t counter = shared::WRITES.load();
    auto edited = shared::edit<Entries>(shared_dir, "proposals", [](Entries& entries) { entries.items.push_back(5); });
    ASSERT_TRUE(edited.ok()) << edited.error().message;
    EXPECT_EQ(*edited, numbers({5}));
    // One successful edit draws exactly one temporary name.
    EXPECT_EQ(shared::WRITES.load(), counter + 1);
    EXPECT_EQ(names_in(shared_dir), (std::vector<std::string>{"proposals.json", "proposals.lock"}));
    // The format is indented by two spaces and has no newline at the end.
    EXPECT_EQ(read_bytes(shared_dir / "proposals.json"), "{\n  \"items\": [\n    5\n  ]\n}");

    // A new data file is private whatever the creation mask: it may hold what the agent never sees.
    struct stat info {};
    ASSERT_EQ(::stat((shared_dir / "proposals.json").c_str(), &info), 0);
    // The mask keeps the nine permission bits; 0600 is read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SharedFile, EditRewritesTheFileEvenWhenNothingChanged) {
    const TempDir dir;
    write_bytes(dir / "proposals.json", "{\"items\":[1]}");
    const std::uint64_t counter = shared::WRITES.load();
    auto edited = shared::edit<Entries>(dir.path(), "proposals", [](Entries&) {});
    ASSERT_TRUE(edited.ok());
    EXPECT_EQ(shared::WRITES.load(), counter + 1);
    // The planted file was compact, so the indented form proves that it was written anew although
    // its value is the same.
    EXPECT_EQ(read_bytes(dir / "proposals.json"), "{\n  \"items\": [\n    1\n  ]\n}");
    EXPECT_TRUE(temporary_files(dir.path()).empty());
}

TEST(SharedFile, EditOfARejectedFileFailsWithoutRunningTheChange) {
    const TempDir dir;
    // The comma before the closing bracket makes this invalid JSON, although both numbers could
    // still be read.
    const std::string bytes = "{\"items\": [1, 2,]}";
    write_bytes(dir / "proposals.json", bytes);
    bool ran = false;
    auto edited = shared::edit<Entries>(dir.path(), "proposals", [&](Entries&) { ran = true; });
    ASSERT_FALSE(edited.ok());
    EXPECT_EQ(edited.error().kind, IoError::Kind::InvalidData);
    EXPECT_NE(edited.error().message.find("line 1 column"), std::string::npos) << edited.error().message;
    // The file is parsed before the change is called, so a change with side effects does not run
    // on content that was rejected.
    EXPECT_FALSE(ran);
    EXPECT_EQ(read_bytes(dir / "proposals.json"), bytes);
    // The lock is taken before the read, so its file exists even after a failed edit. There is no
    // .bad file, because edit does not reset.
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"proposals.json", "proposals.lock"}));
}

TEST(SharedFile, EditOrResetStartsARejectedFileAfresh) {
    const TempDir dir;
    write_bytes(dir / "pseudonyms.json", "garbage");
    auto edited = shared::edit_or_reset<Entries>(dir.path(), "pseudonyms", [](Entries& entries) { entries.items.push_back(9); });
    ASSERT_TRUE(edited.ok()) << edited.error().message;
    // The change received the default value, so 9 is the only entry.
    EXPECT_EQ(*edited, numbers({9}));
    EXPECT_EQ(read_bytes(dir / "pseudonyms.json.bad"), "garbage");
    EXPECT_EQ(*shared::load<Entries>(dir.path(), "pseudonyms"), numbers({9}));
}

TEST(SharedFile, UpdateThatChangesNothingWritesNothing) {
    const TempDir dir;
    const fs::path file = dir / "fetch-requests.json";
    write_bytes(file, "{\"items\":[3]}");
    // Taken before the call, together with the counter, to show from two sides that no write
    // happened. The counter is the sharper test, since two writes close together can share a
    // timestamp.
    const auto modified = fs::last_write_time(file);
    const std::uint64_t counter = shared::WRITES.load();
    auto updated = shared::update_or_reset<Entries>(dir.path(), "fetch-requests", [](Entries& entries) {
        return entries.items.size();
    });
    ASSERT_TRUE(updated.ok()) << updated.error().message;
    // The change's own result comes back even though nothing was written.
    EXPECT_EQ(*updated, 1u);
    EXPECT_EQ(shared::WRITES.load(), counter) << "no temporary name drawn";
    EXPECT_EQ(fs::last_write_time(file), modified);
    EXPECT_EQ(read_bytes(file), "{\"items\":[3]}");
}

TEST(SharedFile, UpdateThatChangesTheValueWritesItAndReturnsTheChangesResult) {
    const TempDir dir;
    // No data file exists yet: the change works on the default value and its result differs from
    // it, which causes the write.
    auto updated = shared::update_or_reset<Entries>(dir.path(), "fetch-requests", [](Entries& entries) {
        entries.items.push_back(11);
        return std::string("queued");
    });
    ASSERT_TRUE(updated.ok()) << updated.error().message;
    EXPECT_EQ(*updated, "queued");
    EXPECT_EQ(*shared::load<Entries>(dir.path(), "fetch-requests"), numbers({11}));

    // A change without a return value is accepted as well. Clearing the list gives the default,
    // but it differs from the stored 11 and must therefore be written.
    auto nothing = shared::update_or_reset<Entries>(dir.path(), "fetch-requests", [](Entries& entries) {
        entries.items.clear();
    });
    ASSERT_TRUE(nothing.ok());
    EXPECT_EQ(*shared::load<Entries>(dir.path(), "fetch-requests"), Entries{});
}

// A damaged file is set aside only together with the write of its replacement, even when the
// change leaves the default.
TEST(SharedFile, UpdateOfARejectedFileThatLeavesTheDefaultWritesTheDefaultAndSetsItAside) {
    const TempDir dir;
    write_bytes(dir / "fetch-requests.json.bad", "older");
    write_bytes(dir / "fetch-requests.json", "{\"items\": nope}");
    // The value equals the default before and after, so comparing values alone would skip the
    // write; the damage has to force it.
    auto updated = shared::update_or_reset<Entries>(dir.path(), "fetch-requests", [](Entries&) { return 0; });
    ASSERT_TRUE(updated.ok()) << updated.error().message;
    EXPECT_EQ(read_bytes(dir / "fetch-requests.json.bad"), "{\"items\": nope}");
    EXPECT_EQ(*shared::load<Entries>(dir.path(), "fetch-requests"), Entries{});
    EXPECT_EQ(names_in(dir.path()),
              (std::vector<std::string>{"fetch-requests.json", "fetch-requests.json.bad", "fetch-requests.lock"}));
}

// A full disk while a damaged file is reset: the damaged file stays in its place (what it holds
// still counts), nothing is set aside and no temporary file is left; once the write succeeds, the
// damaged file is set aside and the new one is in place. Each way of resetting keeps that order.
TEST(SharedFile, ADamagedFileIsSetAsideOnlyWithASuccessfulWrite) {
    // Stands in for the function that writes the bytes and fails without writing any.
    const auto full_disk = [](int, std::string_view) -> core::Status<IoError> {
        return core::fail(IoError{IoError::Kind::Other, "No space left on device"});
    };
    using Reset = std::function<bool(const fs::path&)>;
    // Each entry appends 7 through a different function and reports only success or failure, so
    // one loop can check all three.
    const std::vector<std::pair<std::string, Reset>> resets = {
        {"edit_or_reset",
         [](const fs::path& dir) {
             return shared::edit_or_reset<Entries>(dir, "queue", [](Entries& e) { e.items.push_back(7); }).ok();
         }},
        {"edit_unless_refused",
         [](const fs::path& dir) {
             return shared::edit_unless_refused<Entries>(dir, "queue", [](Entries& e) {
                        e.items.push_back(7);
                        // Returning true lets the write go ahead; the refusing variant at the end
                        // of this test returns false.
                        return true;
                    }).ok();
         }},
        {"update_or_reset",
         [](const fs::path& dir) {
             return shared::update_or_reset<Entries>(dir, "queue", [](Entries& e) { e.items.push_back(7); }).ok();
         }},
    };
    for (const auto& [name, reset] : resets) {
        const TempDir dir;
        write_bytes(dir / "queue.json", "{\"items\": [41,");
        // The replaced function belongs to the whole process. It is put back before any check,
        // because an ASSERT leaving the loop early would otherwise make later tests fail as well.
        const auto saved = shared::detail::write_bytes;
        shared::detail::write_bytes = full_disk;
        const bool failed_write = reset(dir.path());
        shared::detail::write_bytes = saved;
        EXPECT_FALSE(failed_write) << name;
        EXPECT_EQ(read_bytes(dir / "queue.json"), "{\"items\": [41,") << name;
        // Neither a .bad file nor a temporary one may show up after the failed write.
        EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"queue.json", "queue.lock"})) << name;

        // The same call again, now with the real write function: the failed attempt must leave
        // nothing that blocks a retry.
        ASSERT_TRUE(reset(dir.path())) << name;
        EXPECT_EQ(read_bytes(dir / "queue.json.bad"), "{\"items\": [41,") << name;
        // A single 7 shows that the entry from the failed attempt was not kept and that the 41 was
        // not salvaged.
        EXPECT_EQ(*shared::load<Entries>(dir.path(), "queue"), numbers({7})) << name;
    }
    // A change that refuses writes nothing and leaves the damaged file where it was.
    const TempDir dir;
    write_bytes(dir / "queue.json", "damaged");
    auto refused = shared::edit_unless_refused<Entries>(dir.path(), "queue", [](Entries&) { return false; });
    // A refusal by the change counts as success, not as an error.
    ASSERT_TRUE(refused.ok());
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"queue.json", "queue.lock"}));
}

// Rewriting never widens a data file's permissions, and a new data file is private.
TEST(SharedFile, RewrittenFileKeepsItsModeAndANewFileIsPrivate) {
    const TempDir dir;
    const auto mode_of = [](const fs::path& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        // Four octal digits are compared, so the set-id and sticky bits would show up as well.
        return info.st_mode & 07777;
    };
    const auto append = [&](std::string_view stem) {
        return shared::edit<Entries>(dir.path(), stem, [](Entries& e) { e.items.push_back(1); }).ok();
    };
    ASSERT_TRUE(append("proposals"));
    EXPECT_EQ(mode_of(dir / "proposals.json"), 0600u);
    // At 0444 the data file cannot be opened for writing by an ordinary user, yet the edit must
    // work: the content goes to a new file that is renamed over it, and that needs write
    // permission on the directory only.
    for (const mode_t mode : {0600u, 0640u, 0604u, 0444u}) {
        ASSERT_EQ(::chmod((dir / "proposals.json").c_str(), mode), 0);
        ASSERT_TRUE(append("proposals")) << std::oct << mode;
        EXPECT_EQ(mode_of(dir / "proposals.json"), mode) << std::oct << mode;
    }
    write_bytes(dir / "pseudonyms.json", "damaged");
    // The planted file got its mode from the creation mask, so it is set explicitly to give a
    // known start.
    ASSERT_EQ(::chmod((dir / "pseudonyms.json").c_str(), 0600), 0);
    ASSERT_TRUE(shared::edit_or_reset<Entries>(dir.path(), "pseudonyms", [](Entries&) {}).ok());
    EXPECT_EQ(mode_of(dir / "pseudonyms.json"), 0600u);
}

// A pipe, a device or a link where a lock file should be is refused at once with no side effect:
// opening a pipe for writing would wait for a reader for ever, and a link would have the lock
// file created wherever it points.
TEST(SharedFile, ALockFileThatIsNotARegularFileIsRefusedWithoutWaitingOrCreating) {
    const TempDir dir;
    const TempDir elsewhere;
    // Each stem gets one obstacle: a pipe, a link to a name that does not exist, a link to a
    // device and, for fetch-requests, a link in place of the data file while its lock is free to
    // be created.
    ASSERT_EQ(::mkfifo((dir / "proposals.lock").c_str(), 0600), 0);
    fs::create_symlink(elsewhere / "target.lock", dir / "pseudonyms.lock");
    fs::create_symlink(elsewhere / "target.json", dir / "fetch-requests.json");
    fs::create_symlink("/dev/null", dir / "signals.lock");

    // In a child process, so that a lock that blocks for ever fails the test instead of hanging it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child reports through its exit status, since test failures recorded in its copy of
        // the memory would not reach the parent. It leaves with _exit, which runs no destructors
        // or exit handlers there.
        int refused = 0;
        for (const std::string_view stem : {"proposals", "pseudonyms", "signals"}) {
            auto lock = shared::locked(dir.path(), stem);
            // The message is compared as well, so a lock that fails for some other reason is not
            // counted.
            if (!lock.ok() && lock.error().message == shared::kNotRegular) ++refused;
        }
        // The lock can be taken here; it is the data file itself, being a link, that must be
        // refused.
        auto edited = shared::update_or_reset<Entries>(dir.path(), "fetch-requests", [](Entries& e) { e.items.push_back(1); });
        if (!edited.ok() && edited.error().message == shared::kNotRegular) ++refused;
        ::_exit(refused);
    }
    int status = 0;
    // Polls for up to 200 * 50 ms = 10 seconds. When the child ends, this call reaps it and fills
    // in the status.
    for (int waited = 0; waited < 200 && ::waitpid(child, &status, WNOHANG) == 0; ++waited) ::usleep(50'000);
    // Returns 0 only while the child still runs. If the loop has already reaped it, the call gives
    // -1 and leaves the status as it was.
    if (::waitpid(child, &status, WNOHANG) == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "taking a lock waited on a pipe";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 4) << "each of the four refused as not a regular file";
    EXPECT_TRUE(fs::is_empty(elsewhere.path())) << "nothing created where a link points";
    EXPECT_TRUE(fs::is_fifo(dir / "proposals.lock"));
    // The refusal also leaves the obstacles themselves in place.
    EXPECT_TRUE(fs::is_symlink(dir / "fetch-requests.json"));
}

TEST(SharedFile, FailedRenameLeavesNoTemporaryFile) {
    const TempDir dir;
    // A regular file cannot be renamed over a directory, so the write succeeds and the last step
    // fails.
    fs::create_directories(dir / "proposals.json" / "inside");
    // The test draws the name itself, so that it knows which file has to be gone afterwards.
    const fs::path temporary = shared::tmp(dir.path(), "proposals");
    auto replaced = shared::replace(temporary, dir / "proposals.json", "{}");
    ASSERT_FALSE(replaced.ok());
    EXPECT_EQ(replaced.error().kind, IoError::Kind::Other);
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_TRUE(temporary_files(dir.path()).empty());
    EXPECT_TRUE(fs::is_directory(dir / "proposals.json" / "inside"));
}

// The rename is acknowledged only once the directory holding the new name is synced: a failing
// directory sync is the write's failure, and a passing one is asked for the data file's directory.
TEST(SharedFile, WriteSyncsTheDirectoryOfTheRenameAndReportsItsFailure) {
    const TempDir dir;
    // Both are static so that the lambda can use them without a capture, as a plain function
    // would.
    static std::vector<fs::path> asked;
    static bool fail = false;
    // Static data outlives the test, so a repeated run in the same process would otherwise start
    // with old entries.
    asked.clear();
    const auto saved = shared::detail::sync_directory;
    shared::detail::sync_directory = [](const fs::path& directory) -> core::Status<IoError> {
        asked.push_back(directory);
        if (fail) return core::fail(IoError{IoError::Kind::Other, "Input/output error"});
        return core::Ok{};
    };
    auto written = shared::edit<Entries>(dir.path(), "proposals", [](Entries& entries) { entries.items.push_back(1); });
    fail = true;
    auto failed = shared::edit<Entries>(dir.path(), "proposals", [](Entries& entries) { entries.items.push_back(2); });
    fail = false;
    // Restored before the first ASSERT, so a failure here does not carry over into other tests.
    shared::detail::sync_directory = saved;

    EXPECT_TRUE(written.ok());
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().message, "Input/output error");
    // One sync for each edit, the failed one included, and both for the directory that holds the
    // data file.
    EXPECT_EQ(asked, (std::vector<fs::path>{dir.path(), dir.path()}));
    EXPECT_TRUE(temporary_files(dir.path()).empty());
}

TEST(SharedFile, DirectorySyncOpensTheDirectoryItself) {
    const TempDir dir;
    // Calls the real function directly, not through the replaceable one used in the test above.
    EXPECT_TRUE(shared::sync_directory_now(dir.path()).ok());
    write_bytes(dir / "file.json", "{}");
    // A regular file can be synced too, so success here would mean that the path was not checked
    // to be a directory.
    EXPECT_FALSE(shared::sync_directory_now(dir / "file.json").ok());
    auto missing = shared::sync_directory_now(dir / "missing");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, IoError::Kind::NotFound);
}

// A write cut short (here by the file-size limit) must neither reach the data file nor leave
// a partial temporary file behind.
TEST(SharedFile, FailedWriteLeavesTheDataFileAsItWas) {
    const TempDir dir;
    const std::string bytes = "{\"items\":[1]}";
    write_bytes(dir / "proposals.json", bytes);
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when the limit is exceeded; once ignored, the write
    // returns an error instead.
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Lowers only the soft limit, which may be raised again later. Even a single entry takes 26
    // bytes in the written format, so the write is cut off after 8.
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    auto edited = shared::edit<Entries>(dir.path(), "proposals", [](Entries& entries) { entries.items.push_back(2); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the handler apply to the whole process, the test's own output included, so
    // both are restored before anything is checked.
    std::signal(SIGXFSZ, previous_handler);

    ASSERT_FALSE(edited.ok());
    EXPECT_EQ(edited.error().kind, IoError::Kind::Other);
    EXPECT_EQ(read_bytes(dir / "proposals.json"), bytes);
    EXPECT_TRUE(temporary_files(dir.path()).empty());
}

TEST(SharedFile, APlantedLinkAtTheNextTemporaryNameIsNotFollowed) {
    const TempDir dir;
    write_bytes(dir / "victim", "precious");
    // The counter tells which names the edit will try, so the obstacles can be put exactly there.
    const std::uint64_t next = shared::WRITES.load();
    fs::create_symlink(dir / "victim", dir / temporary_name("proposals", next));
    write_bytes(dir / temporary_name("proposals", next + 1), "someone else's");

    // The first name is a link and the second an existing file. Creating the temporary file must
    // fail on both, not open them, and move on to the next number.
    auto edited = shared::edit<Entries>(dir.path(), "proposals", [](Entries& entries) { entries.items.push_back(1); });
    ASSERT_TRUE(edited.ok()) << edited.error().message;
    EXPECT_EQ(read_bytes(dir / "victim"), "precious");
    EXPECT_EQ(read_bytes(dir / temporary_name("proposals", next + 1)), "someone else's");
    EXPECT_TRUE(fs::is_symlink(dir / temporary_name("proposals", next))) << "what is not ours is left alone";
    EXPECT_EQ(*shared::load<Entries>(dir.path(), "proposals"), numbers({1}));
    // The edit drew three names: next and next + 1 were taken, next + 2 was free.
    EXPECT_EQ(shared::WRITES.load(), next + 3);
    // The third name is gone because the rename turned it into the data file.
    EXPECT_FALSE(fs::exists(dir / temporary_name("proposals", next + 2)));
}

// The id of a process that has ended: a child that exits at once, reaped.
pid_t ended_process() {
    // The parent must reap the child, because an ended process that is not yet reaped still
    // answers to its id.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A writer killed between its write and its rename leaves its temporary file behind; the next
// write of the same file removes it. Only that file's temporary names of processes known gone
// are removed: one of a process still running (this one), another file's, and any other name stay.
TEST(SharedFile, AWriteRemovesTheTemporaryFilesOfItsFileLeftByEndedProcesses) {
    const TempDir dir;
    const pid_t ended = ended_process();
    ASSERT_GT(ended, 0);
    // Signal 0 delivers nothing and only asks whether the process exists; -1 confirms that the id
    // has not been given to a new process.
    ASSERT_EQ(::kill(ended, 0), -1);
    struct Case {
        std::string name;
        bool removed;
    };
    // A name is removed only if it is exactly the data file's name, a dot, the id of an ended
    // process, a hyphen, a counter and .tmp. The rows that stay break one part each: a missing
    // counter, a missing hyphen, another file's name, something after .tmp, or an id that is zero,
    // negative or too large for a process id.
    const std::vector<Case> cases = {
        {fmt::format("proposals.json.{}-3.tmp", ended), true},
        {fmt::format("proposals.json.{}-0.tmp", ended), true},
        {fmt::format("proposals.json.{}-999999999.tmp", ::getpid()), false},  // still runs
        {fmt::format("proposals.json.bad.{}-3.tmp", ended), false},
        {fmt::format("proposals.jsonx.{}-3.tmp", ended), false},
        {fmt::format("fetch-requests.json.{}-3.tmp", ended), false},
        {fmt::format("proposals.json.{}-3.tmp.keep", ended), false},
        {fmt::format("proposals.json.{}-.tmp", ended), false},
        {fmt::format("proposals.json.{}3.tmp", ended), false},
        {"proposals.json.0-3.tmp", false},  // 0 would ask about the whole process group
        {"proposals.json.99999999999999999999-3.tmp", false},
        {"proposals.json.-5-3.tmp", false},
    };
    // All names lie in the directory together, so a single edit has to sort them out.
    for (const Case& c : cases) write_bytes(dir / c.name, "left");

    auto edited = shared::edit<Entries>(dir.path(), "proposals", [](Entries& entries) { entries.items.push_back(1); });
    ASSERT_TRUE(edited.ok()) << edited.error().message;
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_EQ(*shared::load<Entries>(dir.path(), "proposals"), numbers({1}));
}

TEST(SharedFile, RemoveDeletesTheDataFileAndKeepsTheLock) {
    const TempDir dir;
    // Succeeds on an empty directory but still takes the lock, which creates the lock file.
    ASSERT_TRUE(shared::remove(dir.path(), "fetch-requests").ok()) << "a missing file counts as removed";
    write_bytes(dir / "fetch-requests.json", "{}");
    ASSERT_TRUE(shared::remove(dir.path(), "fetch-requests").ok());
    // The lock file has to outlast the data file: deleting it would let one process hold the old
    // file while another locks a new one of the same name.
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"fetch-requests.lock"});
}

// ---- locks -------------------------------------------------------------------------------------

TEST(SharedFile, NestedChangeOfTheSameStemIsRefusedInsteadOfDeadlocking) {
    const TempDir dir;
    // Carries the nested call's error out of the change, so it can be examined after the outer
    // edit has finished.
    std::optional<IoError> inner;
    auto outer = shared::edit<Entries>(dir.path(), "proposals", [&](Entries& entries) {
        entries.items.push_back(1);
        // Opening the lock file a second time and waiting for it would block for ever, because the
        // holder is this very call further up the stack.
        auto nested = shared::edit<Entries>(dir.path(), "proposals", [](Entries& again) { again.items.push_back(2); });
        if (!nested.ok()) inner = nested.error();
        // A lock of another stem is a different file and is fine.
        EXPECT_TRUE(shared::edit<Entries>(dir.path(), "other", [](Entries&) {}).ok());
    });
    ASSERT_TRUE(outer.ok()) << outer.error().message;
    ASSERT_TRUE(inner.has_value());
    EXPECT_EQ(inner->kind, IoError::Kind::WouldDeadlock);
    EXPECT_EQ(inner->message, "proposals.json is already being changed by this process");
    // The outer edit still completes, and the 2 from the refused one does not appear.
    EXPECT_EQ(*shared::load<Entries>(dir.path(), "proposals"), numbers({1}));
}

TEST(SharedFile, HeldLockIsRefusedUnderEveryNameAndFreeAfterRelease) {
    const TempDir dir;
    {
        auto held = shared::locked(dir.path(), "habits");
        ASSERT_TRUE(held.ok());
        auto again = shared::locked(dir.path(), "habits");
        ASSERT_FALSE(again.ok());
        EXPECT_EQ(again.error().kind, IoError::Kind::WouldDeadlock);
        // The extra dot makes a different path to the same file, so holding a lock must be
        // recognised by more than the spelling of the path.
        auto by_file = shared::lock_file(dir / "." / "habits.json");
        ASSERT_FALSE(by_file.ok());
        EXPECT_EQ(by_file.error().kind, IoError::Kind::WouldDeadlock);
        // Removing takes the same lock as changing, so it is refused as well while the lock is
        // held.
        auto removed = shared::remove(dir.path(), "habits");
        ASSERT_FALSE(removed.ok());
        EXPECT_EQ(removed.error().kind, IoError::Kind::WouldDeadlock);

        // The lock now belongs to the new handle, which releases it at the end of the block; the
        // emptied one must not release it earlier.
        shared::Lock moved = std::move(*held);
        EXPECT_FALSE(shared::locked(dir.path(), "habits").ok()) << "moving the handle keeps the lock";
    }
    EXPECT_TRUE(shared::locked(dir.path(), "habits").ok());
}

// Another thread asking for a held lock waits for it; only the holder's own thread is refused.
TEST(SharedFile, AnotherThreadWaitsForAHeldLock) {
    const TempDir dir;
    // An optional lets the test release the lock at a chosen moment, with reset, instead of at the
    // end of a scope.
    std::optional<shared::Lock> held;
    {
        auto taken = shared::locked(dir.path(), "habits");
        ASSERT_TRUE(taken.ok());
        held.emplace(std::move(*taken));
    }
    std::atomic<bool> granted = false;
    // Needs no atomic: the waiter writes it before it ends, and the test reads it only after the
    // join.
    bool ok = false;
    std::thread waiter([&] {
        auto lock = shared::locked(dir.path(), "habits");
        ok = lock.ok();
        granted = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A waiter that has not started yet also reads as not granted, so a slow machine cannot make
    // this check fail wrongly.
    EXPECT_FALSE(granted.load());
    // Must come before the join: the waiter ends only once it gets the lock, so the other order
    // would hang.
    held.reset();
    waiter.join();
    EXPECT_TRUE(ok);
}

TEST(SharedFile, LockKeepsOutAnotherProcessUntilReleased) {
    const TempDir dir;
    std::optional<shared::Lock> held;
    {
        auto taken = shared::locked(dir.path(), "proposals");
        ASSERT_TRUE(taken.ok());
        held.emplace(std::move(*taken));
    }
    // Declared after the lock, so on an early exit the gate opens first and the lock is released
    // next.
    Gate gate;
    const Writer writer = spawn_writer(dir.path(), "proposals", 1, 1, gate.read_end);
    ASSERT_GT(writer.pid, 0);
    // The helper is let go while the lock is still held, so from here on only the lock keeps it
    // from writing.
    gate.open_all();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(dir / "proposals.json")) << "the other process wrote while the lock was held";
    held.reset();
    // Waiting for the exit makes sure that the helper's edit is complete before the file is read.
    EXPECT_EQ(wait_exit_code(writer), 0);
    EXPECT_EQ(*shared::load<Entries>(dir.path(), "proposals"), numbers({1}));
}

// A process started while a lock is held must not inherit it: the lock ends with the handle.
TEST(SharedFile, ChildProcessDoesNotInheritAHeldLock) {
    const TempDir dir;
    Gate gate;
    Writer child;
    {
        auto held = shared::locked(dir.path(), "proposals");
        ASSERT_TRUE(held.ok());
        // Zero edits on another stem: the helper does not touch the lock under test and merely
        // stays alive at the closed gate, where an inherited descriptor would keep the lock held.
        child = spawn_writer(dir.path(), "unrelated", 0, 0, gate.read_end);
        ASSERT_GT(child.pid, 0);
    }
    // The kernel lets posix_spawn return a moment before the new image has closed its
    // close-on-exec descriptors, so the probe allows a while; a leaked lock would stay for good.
    const int probe = ::open((dir / "proposals.lock").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(probe, 0);
    bool free = false;
    // Tries for up to 500 * 10 ms = 5 seconds.
    for (int attempt = 0; attempt < 500 && !free; ++attempt) {
        free = ::flock(probe, LOCK_EX | LOCK_NB) == 0;
        if (!free) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(free) << "the child process holds the lock";
    ::close(probe);
    // Only now may the helper end; had it ended earlier, its descriptors would have closed and
    // hidden a leak.
    gate.open_all();
    EXPECT_EQ(wait_exit_code(child), 0);
}

// ---- many writers ------------------------------------------------------------------------------

TEST(SharedFile, ConcurrentWritersLoseNothingAndReadersNeverSeeAHalfFile) {
    // 20 processes with 50 edits each must leave 1000 entries.
    constexpr std::uint64_t kProcesses = 20;
    constexpr std::uint64_t kEach = 50;
    const TempDir dir;
    Gate gate;
    std::vector<Writer> writers;
    for (std::uint64_t p = 0; p < kProcesses; ++p) {
        // The ranges do not overlap as long as kEach stays at 1000 or below: process 3 adds 3000
        // to 3049. A lost or doubled entry can thus be traced to its writer.
        writers.push_back(spawn_writer(dir.path(), "proposals", p * 1000, kEach, gate.read_end));
        ASSERT_GT(writers.back().pid, 0);
    }

    std::atomic<bool> done = false;
    // The count and the list of faults belong to the reader thread until it is joined, so they
    // need no lock.
    std::size_t reads = 0;
    std::vector<std::string> faults;
    std::thread reader([&] {
        std::size_t seen = 0;
        while (!done.load()) {
            // Reads without taking the lock. Until the first write the missing file gives the
            // default, which is no fault either.
            auto value = shared::load<Entries>(dir.path(), "proposals");
            ++reads;
            if (!value.ok()) {
                faults.push_back(value.error().message);
                continue;
            }
            // The writers only add entries, so a shorter list than before means that one of them
            // overwrote another's work.
            if (value->items.size() < seen) faults.push_back("an entry went missing");
            seen = value->items.size();
        }
    });

    // All helpers were started beforehand, so their edits begin together and compete for the lock.
    gate.open_all();
    // EXPECT, not ASSERT: leaving here would destroy a thread that has not been joined, which ends
    // the whole process.
    for (const Writer& writer : writers) EXPECT_EQ(wait_exit_code(writer), 0);
    done = true;
    reader.join();

    // The streamed part is evaluated only when the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.size() << " bad reads of " << reads << ", first: " << faults.front();
    auto final_value = shared::load<Entries>(dir.path(), "proposals");
    ASSERT_TRUE(final_value.ok());
    std::vector<std::uint64_t> items = final_value->items;
    // The order depends on which process got the lock when, so only the set of numbers can be
    // compared.
    std::sort(items.begin(), items.end());
    std::vector<std::uint64_t> expected;
    for (std::uint64_t p = 0; p < kProcesses; ++p) {
        for (std::uint64_t i = 0; i < kEach; ++i) expected.push_back(p * 1000 + i);
    }
    // Comparing the full lists catches duplicates as well as losses.
    EXPECT_EQ(items, expected);
    EXPECT_TRUE(temporary_files(dir.path()).empty());
}

}  // namespace
