// The privacy level of agents.json: only a clean file with an exact level lowers the masking.
#include "team/mask/agents.h"

#include <gtest/gtest.h>

#include <fstream>

#include "helpers/temp_dir.h"

namespace team_mask_agents_test {

// Extra members and a trailing newline are accepted, while a repeated level, text after the
// object, a byte order mark, a different letter case or a value that is not a string gives
// NoPeople.
TEST(Agents, ReadsTheLevelOrFallsBackToNoPeople) {
    struct Case {
        std::optional<std::string> text;
        mask::Level level;
    };
    const Case cases[] = {
        {std::nullopt, mask::Level::NoPeople},
        {R"({"level": "full"})", mask::Level::Full},
        {R"({"level": "noPeople"})", mask::Level::NoPeople},
        {R"({"level": "metadata"})", mask::Level::Metadata},
        {R"({"level": "full", "other": 1, "logComment": false})", mask::Level::Full},
        {"{\"level\": \"full\"}\n", mask::Level::Full},
        {R"({"level": "Full"})", mask::Level::NoPeople},
        {R"({"level": "metadata", "level": "full"})", mask::Level::NoPeople},
        {R"({"level": "full"} x)", mask::Level::NoPeople},
        {R"({})", mask::Level::NoPeople},
        {R"({"level": null})", mask::Level::NoPeople},
        {R"({"level": 0})", mask::Level::NoPeople},
        {R"(["full"])", mask::Level::NoPeople},
        {"\xEF\xBB\xBF{\"level\": \"full\"}", mask::Level::NoPeople},
        {"", mask::Level::NoPeople},
    };
    for (const Case& c : cases) {
        // A new directory for each row keeps one row's file from being read by the next, and
        // leaves the row without text with no file at all.
        testing_files::TempDir dir;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before load reads it.
        if (c.text) std::ofstream(dir / "agents.json", std::ios::binary) << *c.text;
        EXPECT_EQ(mask::Agents::load(dir.path()).level, c.level) << c.text.value_or("no file");
    }
}

// Here the path exists but cannot be read as a file, unlike the row above where nothing is there.
TEST(Agents, ADirectoryInPlaceOfTheFileGivesNoPeople) {
    testing_files::TempDir dir;
    std::filesystem::create_directory(dir / "agents.json");
    EXPECT_EQ(mask::Agents::load(dir.path()).level, mask::Level::NoPeople);
}

}  // namespace
