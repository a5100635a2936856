// "roadmap.json" reads whole or not at all: every fault anywhere gives the default roadmap, null
// only stands for absent where a value may be absent, and unknown keys are skipped at any level
// (but not nested past the reader's depth limit).
#include "team/roadmap/file.h"

#include <gtest/gtest.h>

#include <string>

#include "helpers/file_text.h"
#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"

namespace team_roadmap_file_test {

using namespace std::chrono_literals;
using roadmap::RoadmapFile;

// Writes a text as "roadmap.json" into a fresh temporary directory, loads it with roadmap::load
// and compares the result; a null text leaves the directory without the file. One test reads a
// file with every key and looks at the values, the other runs through faults and near-faults and
// asks only whether the result equals RoadmapFile{}. Since load reports no error, that comparison
// is the one sign of a refused file, and it works only for texts that would not read as the
// default anyway.
RoadmapFile load_text(const char* text) {
    testing_files::TempDir dir;
    if (text) testing_files::write_text(dir / "roadmap.json", text);
    return roadmap::load(dir.path());
}

TEST(RoadmapFile, ReadsEveryKeyAndItsForms) {
    // Needed for the source's time, which is turned into the zone in place when the file is read.
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    // The second column is written as an array, its values taken by position. The keys "x" and
    // "unknown" each come twice with different types, which is allowed because neither is a known
    // key.
    const RoadmapFile file = load_text(R"({
        "version": 0,
        "columns": [{"key": "s1", "label": "Sprint 1", "later": false}, ["later", "Later", true]],
        "current": "s1", "anchor": "2025-03-10",
        "teams": ["Core", "Web"],
        "rows": [{}, {"id": "r1", "team": "Core", "title": "Login", "pmBackup": "Ewa", "from": "s1", "to": null,
                  "issueId": 42, "moved": {"from": "s0", "on": "2025-03-01"}, "detected": true, "x": 1, "x": [2]}],
        "source": {"file": "plan.xlsx", "importedAt": "2025-03-01T09:00:00Z"},
        "dismissed": [1, 18446744073709551615],
        "unknown": {"deep": [[[]]]}, "unknown": null
    })");
    // 0 differs from the default version 1, so it shows that the file was read and not replaced by
    // the default.
    EXPECT_EQ(file.version, 0u);
    ASSERT_EQ(file.columns.size(), 2u);
    EXPECT_EQ(file.columns[1], (roadmap::Column{"later", "Later", true}));
    EXPECT_EQ(file.current, "s1");
    EXPECT_EQ(file.anchor, 2025y / 3 / 10);
    ASSERT_EQ(file.rows.size(), 2u);
    // A row may leave out every key; each member then keeps its default.
    EXPECT_EQ(file.rows[0], roadmap::Row{});
    EXPECT_EQ(file.rows[1].pm_backup, "Ewa");
    EXPECT_EQ(file.rows[1].issue_id, 42u);
    EXPECT_FALSE(file.rows[1].to);
    ASSERT_TRUE(file.rows[1].moved);
    EXPECT_EQ(file.rows[1].moved->on, 2025y / 3 / 1);
    EXPECT_TRUE(file.rows[1].detected);
    ASSERT_TRUE(file.source);
    // 09:00Z on 1 March is 10:00 in Warsaw, still on winter time, so the offset is one hour.
    EXPECT_EQ(file.source->imported_at.offset, 1h);  // turned into this zone's time
    // The largest unsigned 64-bit number has to come through exactly; a reader going by way of
    // double would round it.
    EXPECT_EQ(file.dismissed.back(), 18446744073709551615u);
}

TEST(RoadmapFile, AnyFaultGivesTheDefaultRoadmap) {
    // Brackets opened and closed in equal number: the text is well-formed JSON, so its depth alone
    // is the fault.
    const std::string deep = std::string(129, '[') + std::string(129, ']');
    struct Case {
        const char* what;
        // An empty string here is a file with nothing in it, which is a different case from no
        // file.
        std::string text;  // "-": no file
        bool default_roadmap;
    };
    // Texts meant to be accepted carry version 0 or 2, never 1, so that they differ from the
    // default roadmap. "{}" is no fault, but it reads as the default itself. 4294967296 is one
    // more than 32 bits hold. A file or row array may stop early, as the rest keeps its defaults;
    // a column array may not, since "later" is required. The last case has nine values, one more
    // than the file has members.
    const Case cases[] = {
        {"no file", "-", true},
        {"an empty file", "", true},
        {"an empty object", "{}", true},
        {"version 0", R"({"version":0})", false},
        {"version 4294967296", R"({"version":4294967296})", true},
        {"version null", R"({"version":null})", true},
        {"version 1e0", R"({"version":1e0})", true},
        {"rows null", R"({"version":2,"rows":null})", true},
        {"teams null", R"({"version":2,"teams":null})", true},
        {"a title null", R"({"version":2,"rows":[{"title":null}]})", true},
        {"current, anchor and issueId null", R"({"version":2,"current":null,"anchor":null,"rows":[{"issueId":null}]})", false},
        {"issueId quoted", R"({"version":2,"rows":[{"issueId":"42"}]})", true},
        {"issueId negative", R"({"version":2,"rows":[{"issueId":-42}]})", true},
        {"issueId fractional", R"({"version":2,"rows":[{"issueId":42.5}]})", true},
        {"a column without later", R"({"version":2,"columns":[{"key":"a","label":"A"}]})", true},
        {"a column as a short array", R"({"version":2,"columns":[["a","A"]]})", true},
        {"a source without importedAt", R"({"version":2,"source":{"file":"f"}})", true},
        {"a moved without on", R"({"version":2,"rows":[{"moved":{"from":"a"}}]})", true},
        {"a moved as a short array", R"({"version":2,"rows":[{"moved":["a","2025-03-01"]}]})", true},
        {"a known key twice", R"({"version":2,"current":"a","current":"a"})", true},
        {"a row key twice", R"({"version":2,"rows":[{"id":"a","id":"a"}]})", true},
        {"an unknown key twice", R"({"version":2,"x":1,"x":{}})", false},
        {"trailing text", R"({"version":2} x)", true},
        {"trailing white space", "{\"version\":2} \t\r\n", false},
        {"anchor 2025-02-30", R"({"version":2,"anchor":"2025-02-30"})", true},
        {"importedAt without offset", R"({"version":2,"source":{"file":"f","importedAt":"2025-03-01T09:00:00"}})", true},
        {"129 nested arrays under an unknown key", R"({"version":2,"x":)" + deep + "}", true},
        {"a few nested arrays under an unknown key", R"({"version":2,"x":[[[[]]]]})", false},
        {"the file as a short array", R"([2,[],"a"])", false},
        {"a row as an array", R"({"version":2,"rows":[["r1","Core"]]})", false},
        {"a file array with too many values", R"([2,[],null,null,[],[],null,[],7])", true},
    };
    for (const Case& c : cases) {
        const RoadmapFile file = load_text(c.text == "-" ? nullptr : c.text.c_str());
        // The whole roadmap is compared, so a fault in one row must not leave the version or other
        // parts that were read before it.
        EXPECT_EQ(file == RoadmapFile{}, c.default_roadmap) << c.what;
    }
    // The cases above rest on this default: with another one, a version of 0 or 2 might no longer
    // tell a read file from a refused one.
    EXPECT_EQ(RoadmapFile{}.version, 1u);
}

}  // namespace
