// The accepted map read from a real accepted.json: what it holds, and every way the file is
// refused as a whole with the text the tool call ends with.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "helpers/file_text.h"
#include "helpers/temp_dir.h"
#include "team/mcp/call.h"
#include "team/mcp/process.h"

namespace team_mcp_accepted_test {

// Each case writes its text, or nothing, into a fresh shared directory, points a new mcp::Process
// at it and asks a mcp::Call for the accepted marks. The answer is either the whole map or an
// error whose text starts with the prefix below. No state passes between cases, since directory,
// process and call are built anew in each.
constexpr std::string_view kRefused = "The accepted file can't be read: ";

// A missing file and an empty one are different inputs: without a file the map is empty, while the
// text "" is refused. Hence text is optional rather than a plain string.
struct Case {
    const char* label;
    std::optional<std::string> text;  // none: no file
    std::optional<accepted::Map> map;  // none: refused
    std::string message = {};          // the refusal's text after kRefused, when checked
};

TEST(Accepted, ReadsTheMarksOrRefusesTheWholeFile) {
    // The checked positions fall on the closing brace: column 2 in "{}", 16 in the object without
    // a version, and 28 for the duplicate, whose second key already starts at column 16.
    const Case cases[] = {
        {"no file", std::nullopt, accepted::Map{}},
        {"version only", R"({"version": 1})", accepted::Map{}},
        {"marks in any order", R"({"version": 1, "accepted": [{"issueId": 30, "journalId": 5}, {"journalId": 9, "issueId": 4},)"
                               R"( {"issueId": 12, "journalId": 0, "at": "2024-05-01"}], "note": true})",
         accepted::Map{{4, 9}, {12, 0}, {30, 5}}},
        {"the last mark of a ticket wins", R"({"version": 1, "accepted": [{"issueId": 7, "journalId": 120}, {"issueId": 7, "journalId": 95}]})",
         accepted::Map{{7, 95}}},
        {"empty object", "{}", std::nullopt, "missing field `version` at line 1 column 2"},
        {"no version", R"({"accepted": []})", std::nullopt, "missing field `version` at line 1 column 16"},
        {"array top level", R"([1, []])", std::nullopt},
        {"array entry", R"({"version": 1, "accepted": [[7, 95]]})", std::nullopt},
        {"duplicate key", R"({"version": 1, "version": 2})", std::nullopt, "duplicate field `version` at line 1 column 28"},
        {"duplicate key in an entry", R"({"version": 1, "accepted": [{"issueId": 1, "issueId": 2, "journalId": 3}]})", std::nullopt},
        {"negative id", R"({"version": 1, "accepted": [{"issueId": -3, "journalId": 3}]})", std::nullopt},
        {"id as text", R"({"version": 1, "accepted": [{"issueId": "7", "journalId": 3}]})", std::nullopt},
        {"missing journal", R"({"version": 1, "accepted": [{"issueId": 7}]})", std::nullopt},
        {"not JSON", "{", std::nullopt},
        {"trailing text", R"({"version": 1} x)", std::nullopt},
        {"empty file", "", std::nullopt},
    };
    for (const Case& c : cases) {
        testing_files::TempDir shared;
        if (c.text) testing_files::write_text(shared / "accepted.json", *c.text);
        mcp::Process server;
        server.shared_dir = shared.path();
        mcp::Call call(server);
        const auto read = call.accepted();
        // Both directions are checked here, and a mismatch ends the test before the code below
        // reads a value or an error that is not there.
        ASSERT_EQ(static_cast<bool>(read), c.map.has_value()) << c.label;
        if (read) {
            EXPECT_EQ(read->get(), *c.map) << c.label;
            continue;
        }
        EXPECT_TRUE(read.error().text.starts_with(kRefused)) << c.label << ": " << read.error().text;
        // Cases without a message check the prefix alone, so their detailed wording may change
        // freely.
        if (!c.message.empty()) {
            EXPECT_EQ(read.error().text.substr(kRefused.size()), c.message) << c.label;
        }
    }
}

TEST(Accepted, ADirectoryInThePlaceOfTheFileIsRefused) {
    testing_files::TempDir shared;
    // The path exists but holds no readable text. It must not pass for a missing file, which would
    // give an empty map.
    std::filesystem::create_directory(shared / "accepted.json");
    mcp::Process server;
    server.shared_dir = shared.path();
    mcp::Call call(server);
    const auto read = call.accepted();
    ASSERT_FALSE(read);
    EXPECT_TRUE(read.error().text.starts_with(kRefused)) << read.error().text;
}

}  // namespace
