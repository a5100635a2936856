/*
 * Checks how logins by user id are gathered from two optional files in a shared folder,
 * logins.json and people.json. The first test writes a fresh folder for each case and compares the
 * whole merged map, so a fault in one file must not lose what the other gives. The second reads
 * single person records to pin what makes a record fail, and the third runs the same merge over
 * the demo folder of the source tree.
 */
#include "core/logins.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "helpers/file_text.h"
#include "helpers/temp_dir.h"

namespace core_logins_test {

using testing_files::TempDir;
using testing_files::write_text;

TEST(Logins, MergesBothFilesPeopleWinning) {
    struct Case {
        std::string_view name;
        std::optional<std::string_view> logins;
        std::optional<std::string_view> people;
        logins::Logins expected;
    };
    // Ids are unsigned and 64 bits wide: 18446744073709551615 is accepted and one more is not. A
    // bad entry drops its whole file, so the key 8a takes the well-formed 7 with it.
    const Case cases[] = {
        {"no files", std::nullopt, std::nullopt, {}},
        {"people win over logins", R"({"7": "anna", "9": "bartek"})",
         R"([{"id": 9, "login": "celina", "name": "Celina Wójcik"}])", {{7, "anna"}, {9, "celina"}}},
        {"later person wins", std::nullopt,
         R"([{"id": 3, "login": "old", "name": "A"}, {"id": 3, "login": "new", "name": "A", "avatar": "x"}])",
         {{3, "new"}}},
        {"later id of logins wins", R"({"5": "first", "5": "second"})", std::nullopt, {{5, "second"}}},
        {"ordered by id", R"({"10": "j", "2": "b", "0": "zero"})", std::nullopt, {{0, "zero"}, {2, "b"}, {10, "j"}}},
        {"person without login spoils people only", R"({"7": "anna"})", R"([{"id": 9, "name": "Celina"}])",
         {{7, "anna"}}},
        {"person with a text id spoils people only", R"({"7": "anna"})",
         R"([{"id": "9", "login": "c", "name": "C"}])", {{7, "anna"}}},
        {"key with letters spoils logins only", R"({"7": "anna", "8a": "x"})",
         R"([{"id": 9, "login": "celina", "name": "C"}])", {{9, "celina"}}},
        {"signed key", R"({"+7": "anna"})", std::nullopt, {}},
        {"leading zero", R"({"07": "anna"})", std::nullopt, {}},
        {"login not a text", R"({"7": 7})", std::nullopt, {}},
        {"id past 64 bits", R"({"18446744073709551616": "x"})", std::nullopt, {}},
        {"largest id", R"({"18446744073709551615": "x"})", std::nullopt, {{18446744073709551615u, "x"}}},
        {"people not a list", R"({"7": "anna"})", R"({"id": 9, "login": "c", "name": "C"})", {{7, "anna"}}},
        {"empty files", "", "", {}},
    };
    for (const Case& c : cases) {
        const TempDir shared;
        // No text means no file at all, while an empty text still writes an empty file; both must
        // be tolerated.
        if (c.logins) write_text(shared / "logins.json", *c.logins);
        if (c.people) write_text(shared / "people.json", *c.people);
        EXPECT_EQ(logins::everyone(shared.path()), c.expected) << c.name;
    }
}

TEST(Logins, PersonRecordNeedsAllThreeKeys) {
    EXPECT_TRUE(json::read<model::Me>(R"({"id": 1, "login": "a", "name": "A"})"));
    // A record may also come as an array, with its values in the order id, login, name.
    EXPECT_TRUE(json::read<model::Me>(R"([1, "a", "A"])"));
    EXPECT_FALSE(json::read<model::Me>(R"({"id": 1, "login": "a"})"));
    EXPECT_FALSE(json::read<model::Me>(R"({"id": 1, "login": "a", "name": null})"));
    EXPECT_FALSE(json::read<model::Me>(R"({"id": -1, "login": "a", "name": "A"})"));
    EXPECT_FALSE(json::read<model::Me>(R"({"id": 1, "id": 1, "login": "a", "name": "A"})"));
    const auto none = json::read<std::optional<model::Me>>("null");
    // The outer optional tells whether the reading succeeded, the inner one whether there is a
    // person: null is a success without a person.
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, std::nullopt);
}

TEST(Logins, DemoFilesRead) {
    const auto everyone = logins::everyone(std::filesystem::path(VX_SOURCE_DIR) / "examples/demo/shared");
    EXPECT_EQ(everyone.size(), 5u);
    EXPECT_EQ(everyone.at(21), "pzielinski");
}

}  // namespace
