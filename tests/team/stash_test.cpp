// stash.json as Velmora writes it: what reads, and that one bad entry leaves an empty stash.
#include "team/stash.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scratch_dir.h"

namespace team_stash_test {

TEST(Stash, EntriesInFileOrder) {
    using stash::StashEntry;
    // The start of an entry, left open on purpose: each case adds the last fields and the closing
    // brace. assignee may be missing or null, but unavailable must be there.
    const std::string first = R"({"issueId":7,"addedAt":"a","subject":"s","project":"p","status":"New",)";
    struct Case {
        std::string label;
        std::optional<std::string> text;
        stash::Stash expected;
    };
    // An entry may also be an array of its values in field order, as the second one in "file order
    // kept". An id written 7.0 is not taken as an integer, and that too empties the whole stash.
    const Case cases[] = {
        {"missing", std::nullopt, {}},
        {"without assignee", "[" + first + R"("unavailable":false}])", {StashEntry{7, "a", "s", "p", "New", std::nullopt, false}}},
        {"assignee null", "[" + first + R"("assignee":null,"unavailable":true}])",
         {StashEntry{7, "a", "s", "p", "New", std::nullopt, true}}},
        {"file order kept", "[" + first + R"("assignee":"Ewa","unavailable":false},[2,"b","t","q","Done",null,true]])",
         {StashEntry{7, "a", "s", "p", "New", "Ewa", false}, StashEntry{2, "b", "t", "q", "Done", std::nullopt, true}}},
        {"one entry without unavailable empties the stash",
         "[" + first + R"("unavailable":false},)" + first + "\"assignee\":null}]", {}},
        {"an issue id written 7.0", R"([{"issueId":7.0,"addedAt":"a","subject":"s","project":"p","status":"New","unavailable":false}])", {}},
        {"an object at the top", "{}", {}},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        // Without text no file is written, which is the "missing" case.
        if (c.text) write_text(dir / stash::kStashFile, *c.text);
        EXPECT_EQ(stash::load(dir.path()), c.expected) << c.label;
    }
}

}  // namespace
