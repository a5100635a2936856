// The end of the proposal road: the store's failures as the agent reads them, from real files, and
// the sent texts in the order given.
#include "team/mcp/propose/store.h"
#include "team/mcp/propose/texts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/json/writer.h"
#include "core/model/cache.h"
#include "core/shared_file.h"
#include "helpers/temp_dir.h"
#include "team/mcp/call.h"
#include "team/mcp/process.h"

namespace team_mcp_propose_store_test {

namespace fs = std::filesystem;

// The smallest proposal these tests need. Only the issue number varies, because that decides
// whether the store sees a new entry.
proposals::NewProposal comment(std::uint64_t issue) {
    return {.source = "agent", .issue_id = issue, .subject = "S", .why = "w", .action = {proposals::Action::Comment{"t"}}};
}

// Reduces an attempt to "added" or the wording the agent would get, so each failure can be
// compared as text.
std::string added_text(const fs::path& shared, std::uint64_t issue) {
    auto added = proposals::add(shared, comment(issue));
    return added ? "added" : mcp::store_error(added.error()).text;
}

// Each block has its own directory, so a file broken in one cannot affect the next.
TEST(StoreError, FilesThatCannotBeReadOrWrittenAreNamedTheLimitIsWordedByTheStore) {
    {
        const testing_files::TempDir shared;
        std::ofstream(shared / "proposals.json") << "{";
        const std::string text = added_text(shared.path(), 1);
        EXPECT_TRUE(text.starts_with("The proposals file can't be read: ")) << text;
        // Listing meets the same broken file as adding and has to give the agent the same words.
        auto listed = proposals::list(shared.path());
        ASSERT_FALSE(listed);
        EXPECT_EQ(mcp::store_error(listed.error()).text, text);
    }
    {
        const testing_files::TempDir shared;
        // A directory in the place of the lock file makes opening it for writing fail, and the
        // system's own error text follows the prefix. The check below shows that no proposals file
        // is created without the lock.
        fs::create_directory(shared / "proposals.lock");
        EXPECT_EQ(added_text(shared.path(), 1), "The proposals file can't be written: Is a directory");
        EXPECT_FALSE(fs::exists(shared / "proposals.json"));
    }
    {
        const testing_files::TempDir shared;
        // The directory sync is a replaceable function shared by the whole process. The real one
        // is put back straight after the call and before the check, so the blocks and tests that
        // follow run with it.
        const auto saved = shared::detail::sync_directory;
        shared::detail::sync_directory = [](const fs::path&) -> core::Status<shared::IoError> {
            return core::fail(shared::IoError{shared::IoError::Kind::Other, "Input/output error"});
        };
        const std::string text = added_text(shared.path(), 1);
        shared::detail::sync_directory = saved;
        EXPECT_EQ(text, "The proposals file can't be written: Input/output error");
    }
    {
        const testing_files::TempDir shared;
        // Fills the store with one comment on each of the issues 1 to 50, stopping at the first
        // that is refused.
        for (std::uint64_t issue = 1; issue <= proposals::kLimit; ++issue) ASSERT_EQ(added_text(shared.path(), issue), "added");
        EXPECT_EQ(added_text(shared.path(), 99), "too many pending proposals (50); ask the user to review them in Velmora");
        // Issue 7 already has a comment waiting, so another one is accepted at the full limit,
        // where the new issue 99 was turned away.
        EXPECT_EQ(added_text(shared.path(), 7), "added");
    }
}

TEST(Sent, TrimmedTextsInOrderWithoutTheAbsentOrBlank) {
    // The missing comment and the text made only of a no-break space and a space are dropped with
    // their keys. The other two keep the order in which they were given.
    const json::Value texts = mcp::sent({{"why", " Because Person-2 asked \n"},
                                         {"comment", std::nullopt},
                                         {"text", "\u00a0 "},
                                         {"note", "x"}});
    EXPECT_EQ(json::dump(texts), R"({"why":"Because Person-2 asked","note":"x"})");
}

}  // namespace

namespace team_mcp_propose_store_test {

// The road's privacy at level noPeople: a Person-<n> token becomes the real name in what Velmora
// acts on while "masked" keeps the agent's token; a placeholder handed out earlier in the process is
// stored as its value and sealed in "masked"; what the guard cannot resolve stores nothing.
struct Road {
    testing_files::TempDir data;
    testing_files::TempDir shared;
    mcp::Process server;
    model::Issue ticket;

    Road() {
        server.data_dir = data.path();
        server.shared_dir = shared.path();
        std::ofstream(data / "agents.json") << R"({"level":"noPeople"})";
        // Resolving a token takes two files: this one links Person-7 to user 5, and the cache's
        // "lookups" gives user 5 a name. Person-99 is in neither.
        std::ofstream(data / "pseudonyms.json") << R"({"next":8,"ids":{"5":7}})";
        std::ofstream(shared / "instance.json") << R"({"url":"https://tickets.example.com"})";
        std::ofstream(data / "cache.json") << R"({"baseUrl":"https://tickets.example.com","fetchedAt":"2025-06-11T08:00:00Z",)"
                                              R"("lookups":{"users":{"5":"Anna Nowak"}}})";
        // The ticket goes straight to the store through About, so the cache needs no entry for it.
        ticket.id = 101;
        ticket.subject = "Login fix";
    }

    // why and text through the guard, then stored as a comment; the outcome and the stored entry.
    std::string comment(std::string_view why, std::string_view text) {
        mcp::Call call(server);
        auto mask = call.mask();
        if (!mask) return "mask: " + mask.error().text;
        // Both texts are resolved before anything is stored. A refusal in either one returns from
        // here, and the proposals file is never touched.
        auto real_why = mcp::unmasked_required(mask->get(), "why", why, 2000);
        if (!real_why) return real_why.error().text;
        auto real_text = mcp::unmasked_required(mask->get(), "text", text, 2000);
        if (!real_text) return real_text.error().text;
        // The resolved texts go into the proposal, while sent() gets the agent's own wording for
        // "masked".
        auto answer = mcp::store(call, mcp::About{ticket.id, std::string(ticket.subject)}, *real_why,
                                 mcp::sent({{"why", why}, {"text", text}}),
                                 proposals::Action{proposals::Action::Comment{*real_text}});
        if (!answer) return answer.error().text;
        auto listed = proposals::list(shared.path());
        json::Value entry = json::encode(listed->back());
        // The fixture sets no clock, so the creation time differs from run to run and has to go
        // before comparing.
        entry.erase("createdAt");
        return json::dump(*answer) + " " + json::dump(entry);
    }
};

TEST(Propose, TokensBecomeNamesAndPlaceholdersValuesWhileMaskedKeepsTheAgentsWording) {
    Road road;
    // The client's name becomes the stored entry's "source".
    road.server.client = "claude-code";
    // Holding the number yields the placeholder, as if an earlier answer in this process had
    // handed it out.
    const std::string phone = road.server.held.hold(secrets::Kind::Phone, "600 700 800");
    json::Value masked = json::Value::object();
    masked.push("why", "Ask Person-7");
    // The sealed form puts the kind and the value between separator characters. The literal is
    // split because a hex escape takes in every hex digit after it, so the 6 of the number would
    // otherwise join it.
    masked.push("text", "Call \x1f" "phone\x1f" "600 700 800\x1f please");
    EXPECT_EQ(road.comment(" Ask Person-7 ", "Call " + phone + " please"),
              R"({"fetchedAt":"2025-06-11T08:00:00Z","id":1,"replaced":false,"message":"Waiting for the user in Velmora."} )"
              R"({"id":1,"source":"claude-code","issueId":101,"subject":"Login fix","why":"Ask Anna Nowak",)"
              R"("kind":"comment","text":"Call 600 700 800 please","masked":)" + json::dump(masked) + "}");
}

TEST(Propose, WhatTheGuardCannotResolveIsRefusedAndNothingStored) {
    Road road;
    // The first call fails on "why"; the second has a valid "why" and fails on its text, so both
    // guards are covered.
    EXPECT_EQ(road.comment("Ask Person-99", "t"), "Person-99 is not known to Velmora.");
    EXPECT_EQ(road.comment("w", "Call [phone 3]"), "[phone 3] is not known to Velmora.");
    EXPECT_FALSE(std::filesystem::exists(road.shared / "proposals.json"));
}

}  // namespace
