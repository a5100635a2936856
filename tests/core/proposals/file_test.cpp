// proposals.json as a whole: what makes it unreadable (and with which text), what is kept aside
// unread and written back exactly, and the saved form.
#include "core/proposals/file.h"

#include <gtest/gtest.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/shared_file.h"
#include "core/proposals/shared_dir.h"

namespace proposals {
namespace core_proposals_file_test {

constexpr const char* kComment =
    R"({"id":1,"createdAt":"c","source":"agent","issueId":7,"subject":"s","why":"w","kind":"comment","text":"Hi"})";
constexpr const char* kLater =
    R"({"id":2,"kind":"later","createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","b":[1,{"z":1,"a":2}],"a":null})";

core::Result<Proposals, json::ReadError> read(std::string_view text) { return json::read<Proposals>(text); }

std::string compact(const Proposals& proposals) { return json::dump(json::encode(proposals)); }

TEST(ProposalsFile, EmptyForms) {
    EXPECT_EQ(read("{}").value(), Proposals{});
    const auto seven = read(R"({"next": 7})");
    ASSERT_TRUE(seven.ok());
    EXPECT_EQ(seven->next, 7u);
    EXPECT_TRUE(seven->list.empty());
    EXPECT_EQ(read("[4]").value().next, 4u);
    EXPECT_EQ(compact(Proposals{}), R"({"next":0,"list":[]})");
}

TEST(ProposalsFile, UnreadableFilesAndTheirTexts) {
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"", "EOF while parsing a value at line 1 column 0"},
        {"{} x", "trailing characters at line 1 column 4"},
        {R"({"next": null})", "invalid type: null, expected u64 at line 1 column 13"},
        {R"({"next": -1})", "invalid value: integer `-1`, expected u64 at line 1 column 11"},
        {R"({"next": 1.5})", "invalid type: floating point `1.5`, expected u64 at line 1 column 12"},
        {"{\n  \"list\": null\n}", "invalid type: null, expected a sequence at line 2 column 14"},
        {R"("x")", "invalid type: string \"x\", expected struct Wire at line 1 column 3"},
        {"[1, [], 3]", "invalid length 3, expected fewer elements in array at line 1 column 10"},
        // An entry's fault is the entry's own text, without a place in the file.
        {R"({"list": [5]})", "invalid type: integer `5`, expected struct Proposal"},
        {R"({"list": ["x"]})", "invalid type: string \"x\", expected struct Proposal"},
        // Kept aside only when the first fault is an unknown name: the header comes first.
        {R"({"list": [{"id":2,"kind":"later","source":"a","issueId":1,"subject":"s","why":"w"}]})",
         "missing field `createdAt`"},
        {fmt::format(R"({{"list": [{}, {{"id":3}}]}})", kComment), "missing field `createdAt`"},
        {R"({"list":[{"id":1,"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","kind":"reminder","at":"2025-03-14T15:00"}]})",
         "premature end of input"},
    };
    for (const Case& c : cases) {
        const auto proposals = read(c.text);
        ASSERT_FALSE(proposals.ok()) << c.text;
        EXPECT_EQ(proposals.error().message, c.error) << c.text;
    }
    EXPECT_TRUE(read("").error().eof);
}

TEST(ProposalsFile, EntriesOfANewerBuildAreKeptExactlyAndWrittenAfterTheKnownOnes) {
    const auto proposals = read(fmt::format(R"({{"next":3,"list":[{},{}]}})", kLater, kComment));
    ASSERT_TRUE(proposals.ok()) << proposals.error().message;
    ASSERT_EQ(proposals->list.size(), 1u);
    ASSERT_EQ(proposals->unknown.size(), 1u);
    EXPECT_EQ(compact(*proposals), fmt::format(R"({{"next":3,"list":[{},{}]}})", kComment, kLater));

    // Unknown names anywhere inside a known kind mark a newer build too.
    for (const char* entry : {
             R"({"id":1,"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","kind":"set","field":"title"})",
             R"({"id":1,"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","kind":"roadmap","rowId":"","row":"r","change":{"kind":"split"}})",
             R"({"id":1,"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","kind":"roadmap","rowId":"r","row":"r","change":{"kind":"edit","field":"owner","value":"","was":""}})",
         }) {
        const auto kept = read(fmt::format(R"({{"list":[{}]}})", entry));
        ASSERT_TRUE(kept.ok()) << entry << ": " << kept.error().message;
        EXPECT_TRUE(kept->list.empty());
        ASSERT_EQ(kept->unknown.size(), 1u);
        EXPECT_EQ(json::dump(kept->unknown[0]), entry);
    }
}

// Our choice: a newer Velmora's own top-level data survives this build's writes.
TEST(ProposalsFile, UnknownTopLevelMembersAreWrittenBackAfterTheList) {
    const auto proposals = read(R"({"schema":{"v":2},"list":[],"next":1,"flags":[true]})");
    ASSERT_TRUE(proposals.ok());
    EXPECT_EQ(compact(*proposals), R"({"next":1,"list":[],"schema":{"v":2},"flags":[true]})");
}

// A repeated member keeps its last value at the place where it first stood, in every object of
// the file: the top level, entries of known and of unknown kinds, and the objects inside them.
TEST(ProposalsFile, RepeatedMembersKeepTheLastValueAtTheFirstPlace) {
    const auto proposals = read(
        R"({"x":1,"next":1,"list":[)"
        R"({"id":1,"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"first","kind":"note","text":"a","why":"last","text":"b","masked":{"t":1,"u":2,"t":3}},)"
        R"({"id":2,"kind":"later","createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","a":1,"b":2,"a":{"p":1,"p":2}})"
        R"(],"next":9,"x":2})");
    ASSERT_TRUE(proposals.ok()) << proposals.error().message;
    EXPECT_EQ(compact(*proposals),
              R"({"next":9,"list":[)"
              R"({"id":1,"createdAt":"c","source":"a","issueId":1,"subject":"s","why":"last","kind":"note","text":"b","masked":{"t":3,"u":2}},)"
              R"({"id":2,"kind":"later","createdAt":"c","source":"a","issueId":1,"subject":"s","why":"w","a":{"p":2},"b":2})"
              R"(],"x":2})");
}

TEST(ProposalsFile, SavedPrettyWithTwoSpacesAndNoFinalNewline) {
    const auto proposals = read(fmt::format(R"({{"list":[{}],"next":2}})", kComment));
    ASSERT_TRUE(proposals.ok());
    EXPECT_EQ(json::to_file_text(*proposals),
              "{\n"
              "  \"next\": 2,\n"
              "  \"list\": [\n"
              "    {\n"
              "      \"id\": 1,\n"
              "      \"createdAt\": \"c\",\n"
              "      \"source\": \"agent\",\n"
              "      \"issueId\": 7,\n"
              "      \"subject\": \"s\",\n"
              "      \"why\": \"w\",\n"
              "      \"kind\": \"comment\",\n"
              "      \"text\": \"Hi\"\n"
              "    }\n"
              "  ]\n"
              "}");
}

TEST(ProposalsFile, ThroughTheLockedEdit) {
    testing::SharedDir dir;
    // No file: the empty store, and a first edit creates the file (and the directory).
    const auto nested = dir.path() / "a" / "b";
    EXPECT_EQ(shared::load<Proposals>(nested, "proposals").value(), Proposals{});
    ASSERT_TRUE(shared::edit<Proposals>(nested, "proposals", [](Proposals&) {}).ok());
    EXPECT_EQ(shared::load<Proposals>(nested, "proposals").value(), Proposals{});
    EXPECT_TRUE(std::filesystem::is_regular_file(nested / "proposals.json"));

    // An unreadable file fails the edit, the change never runs and the bytes stay.
    dir.write(R"({"next": "7"})");
    bool ran = false;
    const auto edited = shared::edit<Proposals>(dir.path(), "proposals", [&](Proposals&) { ran = true; });
    ASSERT_FALSE(edited.ok());
    EXPECT_EQ(edited.error().message, "invalid type: string, expected u64 at line 1 column 12");
    EXPECT_FALSE(ran);
    EXPECT_EQ(dir.bytes(), R"({"next": "7"})");
}

}  // namespace
}  // namespace proposals
