// pseudonyms.json: its strict form, the numbering edit while a Mask is built, the merge of
// Mask::done, and several real processes numbering people in one data directory at once.
#include "team/mask/pseudonyms.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/cache.h"
#include "core/shared_file.h"
#include "helpers/file_text.h"
#include "scratch_dir.h"
#include "team/mask/mask.h"
#include "team/team.h"

// Passed to posix_spawn below, so each helper process gets the environment this test runs with.
extern char** environ;

namespace team_mask_pseudonyms_test {

using mask::Id;
using mask::Level;
using mask::Mask;
using mask::Pseudonyms;
using Numbers = std::map<Id, std::uint64_t>;

// The largest 64-bit value. As a "next" it means that nothing is left to hand out, so the highest
// number a person can get is kLast - 1.
constexpr std::uint64_t kLast = 18446744073709551615u;

// Binary mode keeps the bytes exact, since several tests compare the whole file. A file that
// cannot be opened reads as an empty string.
std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A data directory whose cache lists the given users and whose team is empty.
struct Data {
    ScratchDir dir;
    model::Cache cache;
    team::TeamSettings team;

    // Writes cache.json by hand and loads it through model::Cache::load. The ids keep the given
    // order and the names count positions: {7, 3} gives "7": "Person Number0" and "3": "Person
    // Number1". No users gives an empty object.
    explicit Data(const std::vector<Id>& users) {
        std::string text = R"({"lookups": {"users": {)";
        for (std::size_t i = 0; i < users.size(); ++i) {
            text += (i > 0 ? ", \"" : "\"") + std::to_string(users[i]) + "\": \"Person Number" + std::to_string(i) + "\"";
        }
        text += "}}}";
        testing_files::write_text(dir / "cache.json", text);
        cache = model::Cache::load(dir / "cache.json");
    }
    std::filesystem::path file() const { return dir / "pseudonyms.json"; }
    void write(std::string_view text) const { testing_files::write_text(file(), text); }
    // Builds a new Mask from what the directory holds at that moment, so a test calls write()
    // first to set the starting file. The default level numbers people; Level::Full leaves the
    // file alone.
    core::Result<Mask> make(Level level = Level::NoPeople) const { return Mask::make(level, dir.path(), team, cache); }
};

TEST(Pseudonyms, FileFormIsStrict) {
    struct Row {
        std::string text;
        bool valid;
    };
    // Missing keys and unknown keys are accepted. Refused are a repeated key, an id not in plain
    // decimal form ("abc", "010", "-1"), a number past 64 bits, 1.0 in place of an integer, a
    // negative "next", text after the object and a top level that is no object.
    const std::vector<Row> rows = {
        {R"({"next": 5, "ids": {"10": 3}})", true},
        {R"({"other": [1], "ids": {}})", true},
        {"{}", true},
        {R"({"ids": {"10": 3, "10": 4}})", false},
        {R"({"ids": {"abc": 1}})", false},
        {R"({"ids": {"010": 1}})", false},
        {R"({"ids": {"-1": 1}})", false},
        {R"({"ids": {"10": 18446744073709551616}})", false},
        {R"({"ids": {"10": 1.0}})", false},
        {R"({"next": -1})", false},
        {R"({"next": 1, "next": 2})", false},
        {R"({"next": 1} x)", false},
        {R"([1, {}])", false},
    };
    for (const Row& row : rows) EXPECT_EQ(json::read<Pseudonyms>(row.text).ok(), row.valid) << row.text;
}

// The users are listed as 7, 3, yet 3 gets number 1 and 7 gets 2: new numbers go out by ascending
// id, not in cache order. "next" is then 3, the first number still free.
TEST(Pseudonyms, WrittenNextFirstIdsAscendingWithoutFinalLineFeed) {
    const Data data({7, 3});
    ASSERT_TRUE(data.make());
    EXPECT_EQ(read_text(data.file()), "{\n  \"next\": 3,\n  \"ids\": {\n    \"3\": 1,\n    \"7\": 2\n  }\n}");

    // An edit that changes nothing still creates the file when there is none, with "next" at 0.
    const Data empty({});
    ASSERT_TRUE(shared::edit_or_reset<Pseudonyms>(empty.dir.path(), "pseudonyms", [](Pseudonyms&) {}));
    EXPECT_EQ(read_text(empty.file()), "{\n  \"next\": 0,\n  \"ids\": {}\n}");
}

// floor_of works on raw text, not on parsed JSON, so it also serves a file cut off in the middle.
// It takes ids for numbers too: 417 is an id here and beats 8. That only skips some numbers, while
// too low a floor could hand one out twice.
TEST(Pseudonyms, FloorIsTheLargestDigitRun) {
    EXPECT_EQ(mask::floor_of(R"({"next": 8, "ids": {"417": 7,)"), 417u);
    EXPECT_EQ(mask::floor_of(""), 0u);
    EXPECT_EQ(mask::floor_of("x18446744073709551615y"), kLast);
    EXPECT_EQ(mask::floor_of("12 18446744073709551616"), 12u);  // too long for 64 bits: not counted
}

TEST(Pseudonyms, NumberingStartsAtOneAndAboveADamagedFile) {
    {
        // A "next" of 0 still gives 1 as the first number; 0 is not handed out.
        const Data data({5});
        data.write(R"({"next": 0, "ids": {}})");
        EXPECT_EQ(data.make()->numbering.ids, (Numbers{{5, 1}}));
    }
    {
        const Data data({5, 6});
        // The JSON breaks off after "7,". Its largest digit run is 417, so the two users get 418
        // and 419 and "next" becomes 420. The damaged bytes are kept under the .bad name.
        const std::string damaged = R"({"next": 8, "ids": {"417": 7,)";
        data.write(damaged);
        const auto made = data.make();
        EXPECT_EQ(made->numbering.ids, (Numbers{{5, 418}, {6, 419}}));
        EXPECT_EQ(made->numbering.next, 420u);
        EXPECT_EQ(read_text(data.dir / "pseudonyms.json.bad"), damaged);
    }
    {
        const Data data({5});
        // Well-formed JSON that breaks the strict form counts as damaged too. The largest digit
        // run is the 3 of "next", so numbering goes on at 4.
        data.write(R"({"next": 3, "ids": {"abc": 2}})");
        EXPECT_EQ(data.make()->numbering.ids, (Numbers{{5, 4}}));
        EXPECT_TRUE(std::filesystem::exists(data.dir / "pseudonyms.json.bad"));
    }
    {
        // A file numbering everybody already is read and left alone.
        const Data data({5});
        data.write(R"({"next": 9, "ids": {"5": 4}, "extra": true})");
        EXPECT_EQ(data.make()->numbering.ids, (Numbers{{5, 4}}));
        // The text is still on one line and still holds "extra"; a rewrite would have brought the
        // indented layout.
        EXPECT_EQ(read_text(data.file()), R"({"next": 9, "ids": {"5": 4}, "extra": true})");
    }
}

// A file whose "next" does not stand above its numbers (missing, or left behind) never has a
// number handed out again: not by the numbering edit, not during the call.
TEST(Pseudonyms, NextBelowTheNumbersGivesNoNumberTwice) {
    {
        const Data data({5, 6});
        // With "next" missing, the highest number in use, 2, sets the start: user 6 gets 3. Id 9
        // is not in the cache but keeps its entry, so its number stays taken. Id 7 is first met
        // during the call and gets 4.
        data.write(R"({"ids": {"5": 1, "9": 2}})");
        const auto made = data.make();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->numbering.ids, (Numbers{{5, 1}, {6, 3}, {9, 2}}));
        EXPECT_EQ(made->number(7), 4u);
    }
    {
        const Data data({5});
        // User 5 already has a number, so building the Mask has nothing to add. The stale "next"
        // of 1 must still not lead to 1, 2 or 3: the call hands out 4 and 5, and done() saves them
        // with "next" at 6.
        data.write(R"({"next": 1, "ids": {"5": 3}})");
        const auto made = data.make();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->number(6), 4u);
        EXPECT_EQ(made->number(7), 5u);
        ASSERT_TRUE(made->done(json::Value(1)));
        EXPECT_EQ(*json::read<Pseudonyms>(read_text(data.file())), (Pseudonyms{6, {{5, 3}, {6, 4}, {7, 5}}}));
    }
}

TEST(Pseudonyms, AFileThatCannotBeReadFailsTheCall) {
    const Data data({5});
    // A directory in the file's place makes reading fail, even for a privileged user, whom file
    // permissions would not stop. Unlike damaged content, this gives no numbers to start above, so
    // the call fails and nothing is reset.
    std::filesystem::create_directory(data.file());
    const auto made = data.make();
    ASSERT_FALSE(made);
    EXPECT_EQ(made.error().message, "Velmora could not save its pseudonyms: pseudonyms.json: Is a directory");
    EXPECT_TRUE(data.make(Level::Full));  // level full never touches the file
}

TEST(Pseudonyms, TheCounterNeverWraps) {
    {
        const Data data({5});
        // User 5 still needs a number and "next" is already at the top, so building the Mask fails
        // and no id is added.
        const std::string full = R"({"next": 18446744073709551615, "ids": {}})";
        data.write(full);
        const auto made = data.make();
        ASSERT_FALSE(made);
        EXPECT_EQ(made.error().message, "Velmora could not save its pseudonyms: pseudonyms.json: no pseudonym number is left");
        EXPECT_EQ(json::read<Pseudonyms>(read_text(data.file()))->ids, Numbers{});
    }
    {
        const Data data({5});
        // User 5 is numbered, so the Mask can be built with exactly one number left. Id 6 takes
        // it.
        data.write(R"({"next": 18446744073709551614, "ids": {"5": 1}})");
        const auto made = data.make();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->number(6), kLast - 1);
        // number() has no way to report an error, so it returns kLast and leaves 7 out of fresh.
        // done() then reports the failure.
        EXPECT_EQ(made->number(7), kLast);  // none handed out: the call ends with the error
        EXPECT_FALSE(made->fresh.contains(7));
        const auto done = made->done(json::Value(1));
        ASSERT_FALSE(done);
        EXPECT_EQ(done.error().message, "Velmora could not save its pseudonyms: pseudonyms.json: no pseudonym number is left");
        // All or nothing: the valid number given to 6 is not saved either.
        EXPECT_EQ(json::read<Pseudonyms>(read_text(data.file()))->ids, (Numbers{{5, 1}}));
    }
    {
        // Numbers that leave none free: the refusal names the file that holds them.
        const Data data({5, 6});
        // User 5 holds the top number, so nothing lies above it for user 6. The "next" of 3 does
        // not count, and gaps such as 1 are not filled.
        const std::string full = R"({"next":3,"ids":{"5":18446744073709551615,"8":2}})";
        data.write(full);
        const auto made = data.make();
        ASSERT_FALSE(made);
        EXPECT_EQ(made.error().message, "Velmora could not save its pseudonyms: pseudonyms.json: no pseudonym number is left");
        EXPECT_EQ(read_text(data.file()), full);
    }
    // Saving kLast as somebody's number would need a "next" above it, which 64 bits cannot hold.
    // merge() refuses and leaves the content as it was.
    Pseudonyms content{kLast, {}};
    EXPECT_EQ(mask::merge(content, {{3, kLast}}), mask::Merge::UsedUp);
    EXPECT_EQ(content, (Pseudonyms{kLast, {}}));
}

// A small file system of its own, so that a write can meet a full disk; none when this process
// may not mount one (then the test is skipped).
class SmallDisk {
public:
    SmallDisk() {
        std::filesystem::create_directory(dir_ / "data");
        // Mounting needs privileges, so a failure is only recorded and the test asks mounted()
        // before it goes on.
        mounted_ = ::mount("tmpfs", (dir_ / "data").c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk() {
        // Runs before dir_ is destroyed, so the mount is gone by the time the scratch directory
        // goes. MNT_DETACH unmounts even if something in there is still open.
        if (mounted_) ::umount2((dir_ / "data").c_str(), MNT_DETACH);
    }
    // A copy would unmount the same directory a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    std::filesystem::path data() const { return dir_ / "data"; }
    // Takes every byte left, into one file.
    void fill() const {
        const int descriptor = ::open((data() / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        // Whole blocks first, then single bytes for whatever is smaller than a block. Both loops
        // end at the first failed write, which is also what happens if the open failed.
        while (::write(descriptor, block.data(), block.size()) > 0) {}
        while (::write(descriptor, block.data(), 1) > 0) {}
        ::close(descriptor);
    }
    void free() const { std::filesystem::remove(data() / "filler"); }

private:
    ScratchDir dir_;
    bool mounted_ = false;
};

// A damaged file on a full disk keeps its place, so its numbers stay out of use once space is
// freed: a Person-<n> the agent saw before never names someone else.
TEST(Pseudonyms, ADamagedFileOnAFullDiskKeepsItsNumbersOutOfUse) {
    const SmallDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    testing_files::write_text(disk.data() / "cache.json", R"({"lookups": {"users": {"5": "Ann Lee"}}})");
    const model::Cache cache = model::Cache::load(disk.data() / "cache.json");
    const team::TeamSettings team;
    const std::string damaged = R"({"next": 8, "ids": {"417": 7,)";
    testing_files::write_text(disk.data() / "pseudonyms.json", damaged);
    // The cache and the damaged file have to be written before this, as nothing fits afterwards.
    disk.fill();

    const auto full = Mask::make(Level::NoPeople, disk.data(), team, cache);
    ASSERT_FALSE(full);
    // The error names pseudonyms.high, not pseudonyms.json: that write fails while the damaged
    // file still has its name, which the next two checks confirm.
    EXPECT_EQ(full.error().message, "Velmora could not save its pseudonyms: pseudonyms.high: No space left on device");
    EXPECT_EQ(read_text(disk.data() / "pseudonyms.json"), damaged);
    EXPECT_FALSE(std::filesystem::exists(disk.data() / "pseudonyms.json.bad"));

    disk.free();
    const auto made = Mask::make(Level::NoPeople, disk.data(), team, cache);
    ASSERT_TRUE(made) << made.error().message;
    // The second attempt finds the damaged file where it was, reads 417 out of it and goes on at
    // 418.
    EXPECT_EQ(made->numbering.ids, (Numbers{{5, 418}}));
    EXPECT_EQ(read_text(disk.data() / "pseudonyms.json.bad"), damaged);
}

// The numbers of a file set aside earlier count as well: a data directory where an earlier
// version lost pseudonyms.json after setting it aside still never reuses them.
TEST(Pseudonyms, NumberingStartsAboveTheSetAsideFileToo) {
    const Data data({5});
    // There is no pseudonyms.json here at all; the set-aside file alone lifts the start to 418.
    testing_files::write_text(data.dir / "pseudonyms.json.bad", R"({"next": 8, "ids": {"417": 7,)");
    EXPECT_EQ(data.make()->numbering.ids, (Numbers{{5, 418}}));
    const Data more({5, 6});
    // The higher of the two files wins: 90 in the set-aside file against a "next" of 3. User 5
    // keeps 2 and user 6 gets 91.
    testing_files::write_text(more.dir / "pseudonyms.json.bad", R"({"ids": {"4": 90}})");
    more.write(R"({"next": 3, "ids": {"5": 2}})");
    EXPECT_EQ(more.make()->numbering.ids, (Numbers{{5, 2}, {6, 91}}));
}

// "No pseudonym number is left" leaves a damaged file where it was, whose numbers then still count.
TEST(Pseudonyms, ADamagedFileAtTheTopOfTheRangeStaysInPlace) {
    const Data data({5});
    // The closing braces are missing, and the largest digit run is kLast - 1. The number after it
    // is kLast, which is not given out, so the call fails before the file is set aside.
    const std::string damaged = R"({"next": 1, "ids": {"3": 18446744073709551614)";
    data.write(damaged);
    const auto made = data.make();
    ASSERT_FALSE(made);
    EXPECT_EQ(made.error().message, "Velmora could not save its pseudonyms: pseudonyms.json: no pseudonym number is left");
    EXPECT_EQ(read_text(data.file()), damaged);
    EXPECT_FALSE(std::filesystem::exists(data.dir / "pseudonyms.json.bad"));
}

TEST(Pseudonyms, MergeTakesFreshNumbersOnlyWithoutConflict) {
    struct Row {
        Pseudonyms file;
        Numbers fresh;
        mask::Merge outcome;
        Pseudonyms after;
    };
    const Pseudonyms file{5, {{10, 3}, {11, 4}}};
    // A pair the file already holds is no conflict. One bad pair refuses the whole set: 13 wants
    // 3, which belongs to 10, so 12 is not added either. "next" only rises: number 9 lifts 3 to 10
    // but leaves 20 alone.
    const std::vector<Row> rows = {
        {file, {{12, 5}}, mask::Merge::Done, {6, {{10, 3}, {11, 4}, {12, 5}}}},
        {file, {{12, 4}}, mask::Merge::Conflict, file},  // 4 belongs to 11
        {file, {{11, 4}}, mask::Merge::Done, file},
        {file, {{11, 7}}, mask::Merge::Conflict, file},  // 11 already has 3
        {file, {{12, 5}, {13, 3}}, mask::Merge::Conflict, file},
        {Pseudonyms{3, Numbers{}}, {{20, 9}}, mask::Merge::Done, {10, {{20, 9}}}},
        {Pseudonyms{20, Numbers{}}, {{20, 9}}, mask::Merge::Done, {20, {{20, 9}}}},
    };
    for (const Row& row : rows) {
        // merge() edits its argument in place, so each row works on a copy.
        Pseudonyms content = row.file;
        EXPECT_EQ(mask::merge(content, row.fresh), row.outcome);
        EXPECT_EQ(content, row.after);
    }
}

TEST(Pseudonyms, DoneMergesFreshNumbersIntoTheFile) {
    const Data data({10, 11});
    data.write(R"({"next": 5, "ids": {"10": 3, "11": 4}})");
    const auto made = data.make();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->number(12), 5u);
    EXPECT_EQ(*made->done(json::Value("result")), json::Value("result"));
    // Numbers once saved leave fresh, so the next done() merges only those handed out since.
    EXPECT_TRUE(made->fresh.empty());
    EXPECT_EQ(*json::read<Pseudonyms>(read_text(data.file())), (Pseudonyms{6, {{10, 3}, {11, 4}, {12, 5}}}));

    // Another process gave 6 to someone else meanwhile: the file is written back unchanged.
    EXPECT_EQ(made->number(13), 6u);
    // The file now gives 6 to id 14 while this Mask gave it to 13. Saving both would make one
    // pseudonym stand for two people.
    const std::string theirs = R"({"next": 7, "ids": {"10": 3, "11": 4, "12": 5, "14": 6}})";
    data.write(theirs);
    const auto conflict = made->done(json::Value("result"));
    ASSERT_FALSE(conflict);
    EXPECT_EQ(conflict.error().message, "Velmora's pseudonyms changed during this call; call the tool again.");
    EXPECT_EQ(*json::read<Pseudonyms>(read_text(data.file())), *json::read<Pseudonyms>(theirs));

    // A damaged file is set aside and the numbers merged into an empty one.
    EXPECT_EQ(made->number(15), 7u);
    data.write("{oops");
    EXPECT_TRUE(made->done(json::Value()));
    EXPECT_EQ(read_text(data.dir / "pseudonyms.json.bad"), "{oops");
    // Only 15 is saved. The refused pair of 13 and 6 is not carried over into this done().
    EXPECT_EQ(*json::read<Pseudonyms>(read_text(data.file())), (Pseudonyms{8, {{15, 7}}}));
}

TEST(Pseudonyms, DoneWithoutFreshNumbersNeitherReadsNorWrites) {
    const Data data({10});
    const auto made = data.make(Level::Full);
    ASSERT_TRUE(made);
    // Created after the Mask is built, so only done() can run into it. The missing lock file shows
    // that done() does not even take the lock.
    std::filesystem::create_directory(data.file());  // any read or write would fail
    EXPECT_EQ(*made->done(json::Value(2)), json::Value(2));
    EXPECT_FALSE(std::filesystem::exists(data.dir / "pseudonyms.lock"));
}

// ---- real processes ------------------------------------------------------------------------

struct Gate {
    // -1 marks an end that is not open, so it is not closed.
    int read_end = -1;
    int write_end = -1;
    Gate() {
        // Close-on-exec keeps the write end out of the helpers. A helper holding its own copy
        // would keep the pipe from ever reaching end of file.
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) == 0) read_end = ends[0], write_end = ends[1];
    }
    void open_all() {
        // Closing the only write end gives end of file to all readers at once. The exchange makes
        // a second call, as from the destructor, do nothing.
        if (write_end >= 0) ::close(std::exchange(write_end, -1));
    }
    ~Gate() {
        // When an ASSERT leaves the test early, helpers already started still get their end of
        // file.
        open_all();
        if (read_end >= 0) ::close(read_end);
    }
};

pid_t spawn_numbering(const Gate& gate, const std::filesystem::path& data, std::uint64_t first, std::uint64_t count,
                      const std::filesystem::path& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 does not carry close-on-exec, so the gate's read end survives as the
    // helper's standard input.
    posix_spawn_file_actions_adddup2(&actions, gate.read_end, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string first_text = std::to_string(first);
    const std::string count_text = std::to_string(count);
    // posix_spawn asks for char* but does not change the strings. They are named variables because
    // argv only points at them, and the list must end in a null pointer.
    std::vector<char*> argv = {const_cast<char*>(VX_HELPER_MASK_NUMBERING), const_cast<char*>(data.c_str()),
                               const_cast<char*>(first_text.c_str()), const_cast<char*>(count_text.c_str()), nullptr};
    pid_t pid = -1;
    // posix_spawn returns the error number itself. A failure becomes -1, which the caller's
    // ASSERT_GT catches.
    if (posix_spawn(&pid, VX_HELPER_MASK_NUMBERING, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int exit_code(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    // The exit status means something only after a normal exit. A process ended by a signal gives
    // -1, as does a failed wait, and the test accepts neither.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Pseudonyms, ProcessesNumberingOverlappingPeopleNeverShareANumber) {
    const Data data({1, 2, 3, 4, 5});
    constexpr int kProcesses = 6;
    Gate gate;
    std::vector<pid_t> pids;
    for (int k = 0; k < kProcesses; ++k) {
        // Each process numbers ten new people, five of them also numbered by the next process.
        pids.push_back(spawn_numbering(gate, data.dir.path(), 100 + 5 * k, 10, data.dir / ("out" + std::to_string(k))));
        ASSERT_GT(pids.back(), 0);
    }
    // Opened only after the last helper has started, so that their work overlaps as much as
    // possible.
    gate.open_all();
    int succeeded = 0;
    // Every helper must have ended before the file and the outputs are read, or they could still
    // change.
    for (const pid_t pid : pids) {
        const int code = exit_code(pid);
        EXPECT_TRUE(code == 0 || code == 3) << code;  // 3: the conflict outlasted the re-runs
        succeeded += code == 0 ? 1 : 0;
    }
    EXPECT_GE(succeeded, 1);

    const auto file = json::read<Pseudonyms>(read_text(data.file()));
    ASSERT_TRUE(file) << file.error().message;
    // The map turned round, from number to id: emplace fails when a number already has an owner.
    std::map<std::uint64_t, Id> owners;
    for (const auto& [id, number] : file->ids) {
        EXPECT_TRUE(owners.emplace(number, id).second) << "number " << number << " has two ids";
        EXPECT_GT(file->next, number);
    }
    for (Id id = 1; id <= 5; ++id) EXPECT_TRUE(file->ids.contains(id));
    for (int k = 0; k < kProcesses; ++k) {
        std::istringstream lines(read_text(data.dir / ("out" + std::to_string(k))));
        Id id = 0;
        std::uint64_t number = 0;
        // Each output holds pairs of id and number. Those of a process that ended with 3 are
        // checked too: whatever it printed must be in the file with the same number. An empty
        // output passes.
        while (lines >> id >> number) {
            ASSERT_TRUE(file->ids.contains(id)) << "shown but not saved: " << id;
            EXPECT_EQ(file->ids.at(id), number) << "id " << id << " was shown with another number";
        }
    }
}

}  // namespace
