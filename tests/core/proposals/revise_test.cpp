// Revising in place: the refusals, and how "why", "revisedAt", "previous" and "masked" follow a
// sequence of revisions; all through the real file.
#include "core/proposals/revise.h"

#include <gtest/gtest.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/proposals/shared_dir.h"
#include "core/shared_file.h"

namespace proposals {
namespace core_proposals_revise_test {

using namespace std::chrono_literals;
using testing::SharedDir;

// Drives revise() against a real proposals file in a SharedDir, then checks the returned value and
// what the file holds. A test writes the file and passes a Reviser, which receives the stored
// proposal and returns a Revision or a failure. Three outcomes are possible: the revised Proposal,
// a Refusal inside a successful result, or a StoreError. A refusal still rewrites the file,
// whereas an unreadable file keeps its bytes. The fixed clock makes "revisedAt" predictable.
const Clock kClock = [] { return std::chrono::sys_days{std::chrono::year{2025} / 3 / 4} + 9h + 20min + 41s + 7ms; };

// "masked" holds stored forms for "why" and "comment" but none for "hours"; the tests use this to
// tell a change that "masked" must record from one it must not.
constexpr const char* kLogTime =
    R"({"id":4,"createdAt":"2025-03-04T09:15:02Z","source":"agent","issueId":7,"subject":"Login","why":"Worked on it",)"
    R"("kind":"logTime","hours":2,"spentOn":"2025-03-03","comment":"Fixed login","masked":{"why":"m-why","comment":"m-comment"}})";

// "next" is the id to be given next, so the default 6 means that 1 to 5 have been given, whether
// or not they are still listed.
void write_file(const SharedDir& dir, std::string_view entries, std::uint64_t next = 6) {
    dir.write(fmt::format(R"({{"next":{},"list":[{}]}})", next, entries));
}

// A change function that sets what it is given on the stored logTime, with the texts in stored form.
Reviser log_time(std::optional<double> hours, std::optional<std::string> comment, std::string why = "Revised",
                 json::Value texts = json::Value::object()) {
    // Captures by copy, because the returned function runs after log_time() has returned. A
    // nullopt keeps the stored value, which lets a test change one member at a time.
    return [=](const Proposal& stored) -> core::Result<Revision> {
        Action::LogTime log = std::get<Action::LogTime>(stored.action.value);
        if (hours) log.hours = *hours;
        if (comment) log.comment = *comment;
        // The third member names texts to take out of "masked", none here; the fourth holds the
        // stored forms to merge in.
        return Revision{why, Action{log}, {}, texts};
    };
}

// If the result holds a Refusal, std::get throws, so the test stops instead of going on without a
// proposal.
Proposal revised(const core::Result<Revised, StoreError>& result) {
    EXPECT_TRUE(result.ok()) << result.error().message;
    EXPECT_TRUE(std::holds_alternative<Proposal>(*result));
    return std::get<Proposal>(*result);
}

// Reads from disk, so a comparison with it shows what was saved and not just what was returned.
// Entries kept aside do not count towards the one expected.
Proposal only_stored(const SharedDir& dir) {
    const Proposals proposals = shared::load<Proposals>(dir.path(), kStem).value();
    EXPECT_EQ(proposals.list.size(), 1u);
    return proposals.list.at(0);
}

TEST(Revise, RefusalsSayWhetherTheIdWasEverGiven) {
    SharedDir dir;
    write_file(dir, fmt::format(R"({},{{"id":3,"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","kind":"later"}})", kLogTime));
    struct Case {
        std::uint64_t id;
        Refusal::Kind kind;
    };
    // With "next" at 6, ids 0, 6 and 99 were never given. 5 and 1 were given but are gone, and 3
    // is in the file yet kept aside for its unknown kind, so it cannot be revised either.
    const Case cases[] = {{0, Refusal::Kind::Unknown}, {6, Refusal::Kind::Unknown}, {99, Refusal::Kind::Unknown},
                          {5, Refusal::Kind::NotPending}, {3, Refusal::Kind::NotPending}, {1, Refusal::Kind::NotPending}};
    for (const Case& c : cases) {
        bool called = false;
        const auto result = revise(dir.path(), c.id, [&](const Proposal&) -> core::Result<Revision> {
            called = true;
            return core::fail("unreachable");
        }, kClock);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(std::get<Refusal>(*result), (Refusal{c.kind, ""})) << c.id;
        EXPECT_FALSE(called);
    }
    // Each refusal still rewrote the file in its saved form.
    EXPECT_EQ(dir.bytes(), json::to_file_text(shared::load<Proposals>(dir.path(), kStem).value()));
    // The entry kept aside comes through a revision as it was.
    revised(revise(dir.path(), 4, log_time(3, std::nullopt), kClock));
    const Proposals after = shared::load<Proposals>(dir.path(), kStem).value();
    ASSERT_EQ(after.unknown.size(), 1u);
    EXPECT_EQ(json::dump(after.unknown[0]), R"({"id":3,"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","kind":"later"})");
}

TEST(Revise, ARefusedChangeLeavesTheProposalAndRewritesTheFile) {
    SharedDir dir;
    write_file(dir, kLogTime);
    const Proposal before = only_stored(dir);
    const auto result = revise(dir.path(), 4, [](const Proposal&) -> core::Result<Revision> {
        return core::fail("Proposal 4 is logTime; it has no assignee.");
    }, kClock);
    ASSERT_TRUE(result.ok());
    // The change function's own message reaches the caller word for word, as a refusal and not as
    // a store error.
    EXPECT_EQ(std::get<Refusal>(*result), (Refusal{Refusal::Kind::Refused, "Proposal 4 is logTime; it has no assignee."}));
    EXPECT_EQ(only_stored(dir), before);
    EXPECT_EQ(dir.bytes(), json::to_file_text(shared::load<Proposals>(dir.path(), kStem).value()));
}

TEST(Revise, KeepsHeaderAndPlaceAndRecordsWhatChanged) {
    SharedDir dir;
    write_file(dir, fmt::format(R"({{"id":1,"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","kind":"quiet"}},{})", kLogTime));
    const Proposal after = revised(revise(dir.path(), 4, log_time(3, std::nullopt, "Revised", json::object({{"comment", "m-new"}})), kClock));
    EXPECT_EQ(after.id, 4u);
    EXPECT_EQ(after.created_at, "2025-03-04T09:15:02Z");
    EXPECT_EQ(after.why, "Revised");
    // The clock's 7 ms are padded to three digits, .007.
    EXPECT_EQ(after.revised_at, "2025-03-04T09:20:41.007Z");
    // 2.0 although the file said 2: the earlier value comes from the decoded action, whose hours
    // are a double.
    EXPECT_EQ(json::dump(*after.previous), R"({"hours":2.0})");
    // "hours" is not a masked text, so "masked" gets no "previous"; the revision's texts are merged.
    EXPECT_EQ(json::dump(after.masked), R"({"why":"m-why","comment":"m-new"})");
    const Proposals file = shared::load<Proposals>(dir.path(), kStem).value();
    ASSERT_EQ(file.list.size(), 2u);
    EXPECT_EQ(file.list[1], after);
}

TEST(Revise, PreviousDescribesOnlyTheLatestRevisionThatChangedTheAction) {
    SharedDir dir;
    write_file(dir, kLogTime);
    // 2 → 3 hours.
    revised(revise(dir.path(), 4, log_time(3, std::nullopt), kClock));
    // Then only the comment: "previous" holds the earlier comment and no longer the hours, and
    // "masked" keeps the comment's earlier stored form.
    Proposal after = revised(revise(dir.path(), 4, log_time(std::nullopt, "Second", "Revised", json::object({{"comment", "m-second"}})), kClock));
    EXPECT_EQ(json::dump(*after.previous), R"({"comment":"Fixed login"})");
    EXPECT_EQ(json::dump(after.masked), R"({"why":"m-why","comment":"m-second","previous":{"comment":"m-comment"}})");

    // A why-only revision (and one setting a value equal to the stored one): "previous" and the
    // "previous" of "masked" stay; the texts are still merged.
    after = revised(revise(dir.path(), 4, log_time(3, "Second", "Why again", json::object({{"why", "m-why2"}})), kClock));
    EXPECT_EQ(after.why, "Why again");
    EXPECT_EQ(json::dump(*after.previous), R"({"comment":"Fixed login"})");
    EXPECT_EQ(json::dump(after.masked), R"({"why":"m-why2","comment":"m-second","previous":{"comment":"m-comment"}})");

    // Changing only a value that "masked" does not hold drops the "previous" of "masked"; the
    // last member moves into its place.
    after = revised(revise(dir.path(), 4, log_time(1.5, std::nullopt), kClock));
    // The earlier value is the 3.0 set by the first revision; the comment leaves "previous"
    // because this revision did not change it.
    EXPECT_EQ(json::dump(*after.previous), R"({"hours":3.0})");
    EXPECT_EQ(json::dump(after.masked), R"({"why":"m-why2","comment":"m-second"})");
    EXPECT_EQ(only_stored(dir), after);
}

TEST(Revise, MaskedPreviousLeavesByMovingTheLastMemberIntoItsPlace) {
    SharedDir dir;
    write_file(dir, R"({"id":4,"createdAt":"c","source":"a","issueId":7,"subject":"s","why":"w","kind":"comment","text":"old",)"
                    R"("masked":{"previous":{"text":"older"},"text":"m-old","why":"m-why","extra":1}})");
    const Reviser change = [](const Proposal&) -> core::Result<Revision> {
        return Revision{"w", Action{Action::Comment{"new"}}, {}, json::object({{"text", "m-new"}, {"note", "m-note"}})};
    };
    const Proposal after = revised(revise(dir.path(), 4, change, kClock));
    EXPECT_EQ(json::dump(*after.previous), R"({"text":"old"})");
    // Step by step: taking out the old "previous" moves "extra" to the front, the new "previous"
    // with m-old is appended, then the texts are merged, so "text" changes in place and "note"
    // lands last. The old form must be picked up before the merge overwrites it.
    EXPECT_EQ(json::dump(after.masked),
              R"({"extra":1,"text":"m-new","why":"m-why","previous":{"text":"m-old"},"note":"m-note"})");
}

TEST(Revise, AClearedTextLeavesMaskedAndItsEarlierWordingStaysUnderPrevious) {
    SharedDir dir;
    write_file(dir, R"({"id":4,"createdAt":"c","source":"a","issueId":7,"subject":"s","why":"w","kind":"handOff",)"
                    R"("assigneeId":6,"assignee":"Piotr","statusId":null,"status":null,"note":"Please look",)"
                    R"("masked":{"note":"m-note","why":"m-why"}})");
    const Reviser change = [](const Proposal& stored) -> core::Result<Revision> {
        Action::HandOff hand_off = std::get<Action::HandOff>(stored.action.value);
        hand_off.note.reset();
        // Clearing a text takes two parts: the action loses its note, and the revision names
        // "note" as a text to drop from "masked".
        return Revision{"w", Action{hand_off}, {"note"}, json::object({{"why", "m-why2"}})};
    };
    // In "masked" the new "previous" is appended before "note" is taken out: note, why, previous
    // becomes previous, why. The other order would give why, previous.
    const Proposal after = revised(revise(dir.path(), 4, change, kClock));
    EXPECT_EQ(json::dump(*after.previous), R"({"note":"Please look"})");
    // Taken out as "previous" is: the last member moves into its place.
    EXPECT_EQ(json::dump(after.masked), R"({"previous":{"note":"m-note"},"why":"m-why2"})");
}

TEST(Revise, NumbersOfAnotherKindDifferAndObjectsInAnyOrderAreEqual) {
    SharedDir dir;
    write_file(dir, R"({"id":4,"createdAt":"c","source":"a","issueId":7,"subject":"s","why":"w","kind":"set","field":"sprint",)"
                    R"("value":{"a":1,"b":2},"label":"S1","current":1,"currentLabel":"S0"})");
    const Reviser change = [](const Proposal& stored) -> core::Result<Revision> {
        Action::Set set = std::get<Action::Set>(stored.action.value);
        // The same members in another order, so no change is recorded for "value"; 1.0 against the
        // stored integer 1 does count as one, because the number kinds differ.
        set.value = json::object({{"b", 2}, {"a", 1}});
        set.current = json::Value(1.0);
        return Revision{"w", Action{set}, {}};
    };
    const Proposal after = revised(revise(dir.path(), 4, change, kClock));
    EXPECT_EQ(json::dump(*after.previous), R"({"current":1})");
}

TEST(Revise, TheKindNeverChanges) {
    SharedDir dir;
    write_file(dir, kLogTime);
    // The change itself succeeds, so the refusal comes from revise() and not from this function.
    const Reviser change = [](const Proposal&) -> core::Result<Revision> { return Revision{"w", Action{Action::Quiet{}}, {}}; };
    const auto result = revise(dir.path(), 4, change, kClock);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(std::get<Refusal>(*result).kind, Refusal::Kind::Refused);
    EXPECT_EQ(only_stored(dir).action.kind(), Action::Kind::LogTime);
}

TEST(Revise, AnUnreadableFileIsAnErrorAndTheChangeNeverRuns) {
    SharedDir dir;
    dir.write("{\"list\": [1]}");
    bool called = false;
    const auto result = revise(dir.path(), 1, [&](const Proposal&) -> core::Result<Revision> {
        called = true;
        return core::fail("no");
    }, kClock);
    ASSERT_FALSE(result.ok());
    // The message leaves out the value found, here 1, whereas json::read quotes it for the same
    // kind of fault.
    EXPECT_EQ(result.error(), (StoreError{StoreError::Kind::Unreadable, "invalid type: integer, expected struct Proposal"}));
    EXPECT_FALSE(called);
    EXPECT_EQ(dir.bytes(), "{\"list\": [1]}");
}

}  // namespace
}  // namespace proposals
