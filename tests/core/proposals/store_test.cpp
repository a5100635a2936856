// Adding, replacing, withdrawing and listing through the real file: numbering, the slot rules,
// the limit, entries kept aside, and that a failed edit never changes the file's bytes.
#include "core/proposals/store.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <set>

#include "core/json/writer.h"
#include "core/proposals/shared_dir.h"
#include "core/shared_file.h"

// Runs the proposal store against a real file in a fresh directory, then checks the returned
// result together with the bytes or the reloaded contents. Small builders shape the proposals, and
// a fixed clock makes the stored times predictable. The slot tests need no file: they turn one
// proposal into a stored entry and ask same_slot about another. Several tests put directories
// where the store expects files, to make one chosen step fail. The last test starts helper
// processes, which receive this process's environment through the variable declared here.
extern char** environ;

namespace proposals {
namespace core_proposals_store_test {

using namespace std::chrono_literals;
using testing::SharedDir;

// The 700 ms are there to be cut: createdAt must read 09:15:02Z, where rounding would give
// 09:15:03Z.
const Clock kClock = [] { return std::chrono::sys_days{std::chrono::year{2025} / 3 / 4} + 9h + 15min + 2s + 700ms; };

// Two proposals made with the default ticket 7 can share a slot, so tests that need separate
// entries pass their own ticket.
NewProposal make(Action action, std::uint64_t issue = 7) {
    return NewProposal{.source = "agent", .issue_id = issue, .subject = "Login", .why = "Stalled", .action = std::move(action)};
}

Action comment(std::string text = "Any news?") { return {Action::Comment{std::move(text)}}; }

RoadmapChange added_row(std::string team) {
    RoadmapChange::Add add;
    add.team = std::move(team);
    add.title = "T";
    return {add};
}

// The roadmap id is left empty, so two of these can be told apart only by row name and team.
Action roadmap_add(std::string row, std::string team) { return {Action::Roadmap{"", std::move(row), added_row(std::move(team))}}; }

// Just the ticket and the action are carried over. Source, subject and reason keep their defaults,
// so the slot cases rest on those two alone.
Proposal stored(const NewProposal& proposal) {
    Proposal out;
    out.id = 1;
    out.issue_id = proposal.issue_id;
    out.action = proposal.action;
    return out;
}

// Loads the file directly instead of calling list(), because the tests also look at next, at the
// entries kept aside and at the unknown top-level members.
Proposals loaded(const SharedDir& dir) { return shared::load<Proposals>(dir.path(), kStem).value(); }

// Ids come in file order and leave out entries kept aside, which sit in unknown and not in list.
std::vector<std::uint64_t> ids(const SharedDir& dir) {
    std::vector<std::uint64_t> out;
    for (const Proposal& proposal : loaded(dir).list) out.push_back(proposal.id);
    return out;
}

// A header with a kind this build does not know.
std::string later_entry(std::uint64_t id) {
    // Every header field is present and well formed, because a faulty header would make the whole
    // file unreadable instead of having the entry kept aside. The doubled braces are fmt's way of
    // writing a single one.
    return fmt::format(R"({{"id":{},"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","kind":"later"}})", id);
}

TEST(Store, FirstAddCreatesTheFile) {
    SharedDir dir;
    // No proposals.json exists yet. A missing file counts as an empty store, so the first id is 1
    // and next becomes 2.
    const auto added = add(dir.path(), make(comment()), kClock);
    ASSERT_TRUE(added.ok()) << added.error().message;
    EXPECT_EQ(*added, (Added{1, false}));
    // Comparing raw bytes fixes the key order, the two-space indent and the lack of a final
    // newline. A fresh entry has no revisedAt key.
    EXPECT_EQ(dir.bytes(),
              "{\n  \"next\": 2,\n  \"list\": [\n    {\n      \"id\": 1,\n      \"createdAt\": \"2025-03-04T09:15:02Z\",\n"
              "      \"source\": \"agent\",\n      \"issueId\": 7,\n      \"subject\": \"Login\",\n      \"why\": \"Stalled\",\n"
              "      \"kind\": \"comment\",\n      \"text\": \"Any news?\"\n    }\n  ]\n}");
}

TEST(Store, NumbersFromNextAndNeverBelowAnIdInTheFile) {
    struct Case {
        const char* file;
        std::uint64_t id;
    };
    // The id is the larger of next and the highest id in the file plus one, and at least 1. With
    // next 2 and an entry 9 the result is 10, and 11 is saved as next. That entry's kind is
    // unknown, so entries kept aside count as well.
    const Case cases[] = {
        {R"({"list":[]})", 1},
        {R"({"next":0})", 1},
        {R"({"next":12})", 12},
        // Another writer left "next" behind: the new id still lies above every id in the file.
        {R"({"next":2,"list":[{"id":5,"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","kind":"quiet"}]})", 6},
        {R"({"next":2,"list":[{"id":9,"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","kind":"later"}]})", 10},
    };
    for (const Case& c : cases) {
        SharedDir dir;
        dir.write(c.file);
        // Ticket 99 matches no entry in these files, so the add appends and cannot turn into a
        // replacement.
        const auto added = add(dir.path(), make(comment(), 99), kClock);
        ASSERT_TRUE(added.ok()) << c.file << ": " << added.error().message;
        EXPECT_EQ(added->id, c.id) << c.file;
        EXPECT_EQ(loaded(dir).next, c.id + 1) << c.file;
    }
}

// No id is ever given twice: when the largest number is reached, the add is refused (the file is
// still rewritten in its saved form) rather than wrapping to 0.
TEST(Store, RefusesWhenNoIdIsLeft) {
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    // Both files lead to the largest number as the new id: the first through next, the second
    // through max - 1 plus one. Giving it out would leave next with no value above it, so that
    // number itself is refused.
    for (const std::string& file : {fmt::format(R"({{"next":{}}})", max),
                                   fmt::format(R"({{"list":[{}]}})", later_entry(max - 1))}) {
        SharedDir dir;
        dir.write(file);
        const auto added = add(dir.path(), make(comment()), kClock);
        ASSERT_FALSE(added.ok()) << file;
        EXPECT_EQ(added.error().kind, StoreError::Kind::NoIdLeft);
        // The expected text is built from the original input and not from the file, so an added
        // entry or a changed next would show up.
        EXPECT_EQ(dir.bytes(), json::to_file_text(json::read<Proposals>(file).value()));
    }
}

TEST(Store, SameSlotReplacesInPlaceUnderANewId) {
    SharedDir dir;
    ASSERT_TRUE(add(dir.path(), make(comment("first"), 7), kClock).ok());
    ASSERT_TRUE(add(dir.path(), make(comment("other ticket"), 8), kClock).ok());
    const auto added = add(dir.path(), make(comment("second"), 7), kClock);
    ASSERT_TRUE(added.ok());
    EXPECT_EQ(*added, (Added{3, true}));
    // Entry 1 keeps its place but becomes 3, while ticket 8 still holds 2. Ids in the file are
    // therefore not always ascending, and code must not rely on that order.
    EXPECT_EQ(ids(dir), (std::vector<std::uint64_t>{3, 2}));
    EXPECT_EQ(std::get<Action::Comment>(loaded(dir).list[0].action.value).text, "second");
    EXPECT_EQ(loaded(dir).next, 4u);
}

TEST(Store, SlotRules) {
    const auto log = [](int day) {
        return Action{Action::LogTime{2, LocalDate{2025, 3, static_cast<unsigned>(day)}, ""}};
    };
    const auto set = [](Field field) { return Action{Action::Set{field, json::Value(1), "x", std::nullopt, std::nullopt}}; };
    const auto issue = [](std::uint64_t project, std::string title) {
        return Action{Action::NewIssue{project, "Web", std::move(title), "", std::nullopt, std::nullopt, false}};
    };
    const auto row = [](std::string id, RoadmapChange change) { return Action{Action::Roadmap{std::move(id), "Row", std::move(change)}}; };
    struct Case {
        const char* name;
        NewProposal existing;
        NewProposal proposed;
        bool same;
    };
    // Comments, set fields and new issues need the same ticket; set also needs the same field, and
    // new issues the same project and title. Titles and row names are compared without outer
    // blanks, including the no-break space, and without case. For roadmap changes the row id
    // decides, even across tickets 7 and 8. Two adds go by row name and team instead, since their
    // ids are both empty; an add and a link with empty ids still match by id.
    const Case cases[] = {
        {"comment, same ticket", make(comment("a")), make(comment("b")), true},
        {"comment, other ticket", make(comment(), 7), make(comment(), 8), false},
        {"different kinds", make(comment()), make(Action{Action::Note{"a"}}), false},
        {"logTime on another day", make(log(3)), make(log(4)), true},
        {"set due / priority", make(set(Field::Due)), make(set(Field::Priority)), false},
        {"set due / due", make(set(Field::Due)), make(set(Field::Due)), true},
        {"set due, other ticket", make(set(Field::Due), 7), make(set(Field::Due), 8), false},
        {"newIssue, title by case and blanks", make(issue(4, "Fix Login")), make(issue(4, "\u00a0fix login \n")), true},
        {"newIssue, other project", make(issue(4, "Fix")), make(issue(5, "Fix")), false},
        {"newIssue, other ticket", make(issue(4, "Fix"), 0), make(issue(4, "Fix"), 1), false},
        {"roadmap add, same row, other team", make(roadmap_add("Row", "Core")), make(roadmap_add(" row", "Web")), false},
        {"roadmap add, same row, same team", make(roadmap_add("Row", "Core")), make(roadmap_add(" ROW ", "Core")), true},
        {"roadmap add, other row", make(roadmap_add("Row", "Core")), make(roadmap_add("Row 2", "Core")), false},
        {"roadmap, row id decides", make(row("r1", {RoadmapChange::Move{}}), 7),
         make(row("r1", {RoadmapChange::Edit{RowField::Pm, "Ann", ""}}), 8), true},
        {"roadmap, other row ids", make(row("r1", {RoadmapChange::Move{}})), make(row("r2", {RoadmapChange::Move{}})), false},
        {"roadmap, empty ids, not both adds", make(row("", added_row("Core"))),
         make(row("", {RoadmapChange::Link{}})), true},
    };
    for (const Case& c : cases) EXPECT_EQ(same_slot(stored(c.existing), c.proposed), c.same) << c.name;
}

// Lowercasing is the full mapping with its context: a capital sigma at the end of a word becomes a
// final sigma, and a dotted capital I becomes two characters.
TEST(Store, TitlesAreComparedWithTheFullLowercaseMapping) {
    const auto issue = [](std::string title) {
        return make(Action{Action::NewIssue{4, "Web", std::move(title), "", std::nullopt, std::nullopt, false}});
    };
    const Proposal greek = stored(issue("\u039F\u0394\u039F\u03A3"));                     // ΟΔΟΣ
    EXPECT_TRUE(same_slot(greek, issue("\u03BF\u03B4\u03BF\u03C2")));                       // οδος, final ς
    // The stored title lowercases to a form ending in final sigma, while this one is already
    // lowercase and keeps its medial sigma. Case folding would treat both sigmas as equal, so it
    // cannot stand in for lowercasing here.
    EXPECT_FALSE(same_slot(greek, issue("\u03BF\u03B4\u03BF\u03C3")));                      // medial σ at the end
    EXPECT_TRUE(same_slot(stored(issue("\u0130stanbul")), issue("i\u0307stanbul")));          // İ
}

TEST(Store, LimitCountsEntriesKeptAsideAndSparesReplacements) {
    SharedDir dir;
    std::string list;
    // Each entry gets its own ticket and so its own slot. The 49 known comments and the one entry
    // kept aside together reach the limit of 50.
    for (int i = 1; i <= 49; ++i) {
        list += fmt::format(R"({{"id":{},"createdAt":"c","source":"a","issueId":{},"subject":"s","why":"w","kind":"comment","text":"t"}},)", i, i);
    }
    list += later_entry(50);
    dir.write(fmt::format(R"({{"next":51,"list":[{}]}})", list));
    // Taken before the add, while the file still holds the compact text, so it shows what a
    // rewrite without any change must produce.
    const std::string saved = json::to_file_text(loaded(dir));

    const auto refused = add(dir.path(), make(comment(), 1000), kClock);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), (StoreError{StoreError::Kind::Full,
                                           "too many pending proposals (50); ask the user to review them in Velmora"}));
    EXPECT_EQ(dir.bytes(), saved);  // rewritten in its saved form, "next" unchanged

    // Ticket 7 already has a comment, so the count stays at 50 and the add goes through. It takes
    // id 51 from next, which the refused add left alone.
    const auto replaced = add(dir.path(), make(comment(), 7), kClock);
    ASSERT_TRUE(replaced.ok());
    EXPECT_EQ(*replaced, (Added{51, true}));
    EXPECT_EQ(loaded(dir).list.size(), 49u);
}

TEST(Store, RemoveTakesOnlyKnownProposals) {
    SharedDir dir;
    dir.write(fmt::format(R"({{"next":5,"list":[{},{{"id":3,"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","kind":"quiet"}}]}})",
                          later_entry(4)));
    // Id 4 is in the file, but its kind is unknown. The removal reports success with an empty
    // value, just as for an id that is not there, and from_newer_build is what tells the two
    // apart.
    const auto none = remove(dir.path(), 4);
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->has_value());
    EXPECT_EQ(dir.bytes(), json::to_file_text(loaded(dir)));  // rewritten: known entries first
    EXPECT_TRUE(dir.bytes().find("\"id\": 3") < dir.bytes().find("\"id\": 4"));
    EXPECT_TRUE(from_newer_build(dir.path(), 4).value());
    EXPECT_FALSE(from_newer_build(dir.path(), 3).value());

    const auto removed = remove(dir.path(), 3);
    ASSERT_TRUE(removed.ok());
    ASSERT_TRUE(removed->has_value());
    EXPECT_EQ((*removed)->id, 3u);
    EXPECT_TRUE(list(dir.path()).value().empty());
    // list() is now empty although the file still holds entry 4, so an empty list does not mean an
    // empty file.
    EXPECT_EQ(loaded(dir).unknown.size(), 1u);
}

TEST(Store, FromNewerBuildMatchesOnlyPlainIds) {
    SharedDir dir;
    dir.write(R"({"list":[)"
              R"({"id":"4","createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","kind":"later"},)"
              R"({"id":5.0,"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","kind":"later"}]})");
    // Those entries have faulty headers, so the file is unreadable; kept entries need sound headers.
    EXPECT_FALSE(from_newer_build(dir.path(), 4).ok());
    dir.write(fmt::format(R"({{"list":[{}]}})", later_entry(6)));
    EXPECT_TRUE(from_newer_build(dir.path(), 6).value());
    // An id that is nowhere in the file gives false and not an error.
    EXPECT_FALSE(from_newer_build(dir.path(), 7).value());
    EXPECT_TRUE(list(dir.path()).value().empty());
}

TEST(Store, AnUnreadableFileFailsEveryOperationAndKeepsItsBytes) {
    SharedDir dir;
    // This is valid JSON, but its single entry lacks createdAt. One faulty header fails the whole
    // file; the entry is neither skipped nor kept aside.
    const std::string corrupt = R"({"next":3,"list":[{"id":1,"kind":"comment"}]})";
    dir.write(corrupt);
    const StoreError expected{StoreError::Kind::Unreadable, "missing field `createdAt`"};
    EXPECT_EQ(add(dir.path(), make(comment()), kClock).error(), expected);
    EXPECT_EQ(remove(dir.path(), 1).error(), expected);
    EXPECT_EQ(list(dir.path()).error(), expected);
    EXPECT_EQ(from_newer_build(dir.path(), 1).error(), expected);
    // Unlike a refusal for a full store or for want of ids, which rewrites the file in its saved
    // form, an unreadable file is left byte for byte.
    EXPECT_EQ(dir.bytes(), corrupt);

    dir.write("{\"next\": 3,");
    const auto cut = add(dir.path(), make(comment()), kClock);
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.error().kind, StoreError::Kind::Unreadable);
    // The text is 11 characters long and ends at the comma, so the column points at its last
    // character.
    EXPECT_EQ(cut.error().message, "EOF while parsing a value at line 1 column 11");
    EXPECT_EQ(dir.bytes(), "{\"next\": 3,");
}

// Each failure is sorted by the step that failed, whatever the other steps would have done.
TEST(Store, AFileThatCannotBeReadIsNotAWriteFailure) {
    SharedDir dir;
    // A directory under the file's name exists but cannot be read as a file, so it must not be
    // taken for the missing file that counts as an empty store.
    std::filesystem::create_directory(dir.file());
    const auto added = add(dir.path(), make(comment()), kClock);
    ASSERT_FALSE(added.ok());
    EXPECT_EQ(added.error().kind, StoreError::Kind::Unreadable);
    EXPECT_EQ(list(dir.path()).error().kind, StoreError::Kind::Unreadable);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file()));
}

TEST(Store, ALockThatCannotBeTakenIsAWriteFailure) {
    SharedDir dir;
    dir.write(R"({"next":3})");
    // With a directory in its place the lock file cannot be opened. The proposals file itself is
    // readable, yet the add stops before touching it, and the compact bytes below stay
    // unformatted.
    std::filesystem::create_directory(dir.path() / "proposals.lock");
    const auto added = add(dir.path(), make(comment()), kClock);
    ASSERT_FALSE(added.ok());
    EXPECT_EQ(added.error().kind, StoreError::Kind::Unwritable);
    EXPECT_EQ(dir.bytes(), R"({"next":3})");
}

// The change already chose an id when the write fails: no id is reported and the file stays.
TEST(Store, AFailedWriteAfterTheChangeReportsNoId) {
    SharedDir dir;
    dir.write(R"({"next":3})");
    const std::uint64_t next_name = shared::WRITES.load();
    // Temporary names are built from the process id and a running counter. The next hundred are
    // taken by directories, and the "x" inside keeps each from being empty, so neither a plain
    // remove nor a rename can clear the way.
    for (std::uint64_t n = next_name; n < next_name + 100; ++n) {
        std::filesystem::create_directories(dir.path() / fmt::format("proposals.json.{}-{}.tmp", ::getpid(), n) / "x");
    }
    const auto added = add(dir.path(), make(comment()), kClock);
    ASSERT_FALSE(added.ok());
    EXPECT_EQ(added.error().kind, StoreError::Kind::Unwritable);
    EXPECT_EQ(dir.bytes(), R"({"next":3})");
}

// A newer build's entries and top-level members come through every change exactly as they were,
// and a change that changes nothing still rewrites the file under a new temporary name.
TEST(Store, WhatANewerBuildWroteSurvivesEveryChange) {
    SharedDir dir;
    // The nested keys stand as "b" before "a", and the entry's own "a" comes last, so sorting the
    // keys on the way through would fail the comparison.
    const std::string later =
        R"({"id":3,"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","kind":"later","z":[1.5,{"b":null,"a":-2}],"a":"x"})";
    // Here "schema" comes before the list and "next" after it. The saved form puts next and list
    // first and then the other members in the order they were read.
    dir.write(fmt::format(R"({{"schema":{{"v":2,"u":[true]}},"list":[{}],"next":4,"extra":"e"}})", later));
    const auto kept_aside = [&] {
        const Proposals now = loaded(dir);
        EXPECT_EQ(now.unknown.size(), 1u);
        EXPECT_EQ(json::dump(now.unknown.at(0)), later);
        EXPECT_EQ(json::dump(now.others), R"({"schema":{"v":2,"u":[true]},"extra":"e"})");
    };
    const auto added = add(dir.path(), make(comment()), kClock);
    ASSERT_TRUE(added.ok());
    EXPECT_EQ(*added, (Added{4, false}));
    kept_aside();
    const std::uint64_t names_before = shared::WRITES.load();
    ASSERT_TRUE(remove(dir.path(), 99).ok());
    // Id 99 does not exist, yet the counter moves by exactly one: the removal wrote the file once.
    EXPECT_EQ(shared::WRITES.load(), names_before + 1);
    kept_aside();
    const auto withdrawn = remove(dir.path(), 4);
    ASSERT_TRUE(withdrawn.ok());
    EXPECT_TRUE(withdrawn->has_value());
    kept_aside();
    EXPECT_EQ(dir.bytes(), json::to_file_text(loaded(dir)));
    // Entry 4 is gone but next stays at 5, so a withdrawn id is not handed out again.
    EXPECT_TRUE(dir.bytes().starts_with("{\n  \"next\": 5,\n  \"list\": [\n    {\n      \"id\": 3,"));
    EXPECT_TRUE(dir.bytes().ends_with("\n  ],\n  \"schema\": {\n    \"v\": 2,\n    \"u\": [\n      true\n    ]\n  },\n  \"extra\": \"e\"\n}"));
}

TEST(Store, ListGivesKnownProposalsInFileOrder) {
    SharedDir dir;
    // Listing a directory without a file succeeds with nothing in it.
    EXPECT_TRUE(list(dir.path()).value().empty());
    ASSERT_TRUE(add(dir.path(), make(comment(), 1), kClock).ok());
    ASSERT_TRUE(add(dir.path(), make(Action{Action::Quiet{}}, 2), kClock).ok());
    const auto pending = list(dir.path());
    ASSERT_TRUE(pending.ok());
    ASSERT_EQ(pending->size(), 2u);
    EXPECT_EQ((*pending)[0].issue_id, 1u);
    EXPECT_EQ((*pending)[1].action.kind(), Action::Kind::Quiet);
    EXPECT_FALSE((*pending)[1].revised_at.has_value());
}

// Twenty processes adding at once through the real file and lock: none is lost, no id repeats.
TEST(Store, ConcurrentProcessesLoseNothingAndNeverRepeatAnId) {
    SharedDir dir;
    constexpr int kProcesses = 20;
    // Twenty times two gives 40 entries, which stays below the limit of 50, so no add is refused
    // for a full store.
    constexpr int kEach = 2;
    std::vector<std::pair<pid_t, FILE*>> children;
    for (int i = 0; i < kProcesses; ++i) {
        std::array<int, 2> pipe_ends{};
        ASSERT_EQ(::pipe(pipe_ends.data()), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's write end, and the read end is closed in
        // the child because the parent alone reads from it.
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
        const std::string dir_arg = dir.path().string();
        // Child 0 is given 1 and child 19 is given 39, each with a count of 2, so the ranges cover
        // 1 to 40 without overlap.
        const std::string first_arg = std::to_string(i * kEach + 1);
        const std::string count_arg = std::to_string(kEach);
        // The array holds pointers into the strings above, so they must live until the spawn call
        // returns. The null at the end marks the end of the arguments.
        std::array<char*, 5> argv{const_cast<char*>(VX_HELPER_PROPOSE), const_cast<char*>(dir_arg.c_str()),
                                  const_cast<char*>(first_arg.c_str()), const_cast<char*>(count_arg.c_str()), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, VX_HELPER_PROPOSE, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe_ends[1]);
        // The parent has closed its own write end by now. If it stayed open, reading would not
        // reach the end of the output after the child exits.
        children.emplace_back(pid, ::fdopen(pipe_ends[0], "r"));
    }
    // A multiset keeps repeated ids, which a set would hide.
    std::multiset<std::uint64_t> reported;
    // Reading begins after the last child has started, so the children can overlap. Each pipe is
    // drained before its child is waited for, since a child blocked on a full pipe would not exit.
    for (auto& [pid, out] : children) {
        unsigned long long id = 0;
        while (std::fscanf(out, "%llu", &id) == 1) reported.insert(id);
        std::fclose(out);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::set<std::uint64_t> expected;
    for (std::uint64_t id = 1; id <= kProcesses * kEach; ++id) expected.insert(id);
    EXPECT_EQ(std::set<std::uint64_t>(reported.begin(), reported.end()), expected);
    // The set comparison finds missing or foreign ids, and the size finds repeated ones; both are
    // needed.
    EXPECT_EQ(reported.size(), expected.size());
    const Proposals final = loaded(dir);
    EXPECT_EQ(final.next, kProcesses * kEach + 1u);
    const auto stored = ids(dir);
    // The same pair of checks is run on the file, because an entry could be reported by its
    // process and still be overwritten by another.
    EXPECT_EQ(std::set<std::uint64_t>(stored.begin(), stored.end()), expected);
    EXPECT_EQ(stored.size(), expected.size());
}

}  // namespace
}  // namespace proposals
