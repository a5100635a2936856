// The two notes files as Velmora writes them: what reads, and that any bad record or bad shape
// leaves the reader with nothing, never with part of the file.
#include "team/notes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scratch_dir.h"

namespace team_notes_test {

// Runs one case for either reader: Load is any callable that takes the directory, and Loaded is
// the map it returns. Each call has its own directory, so cases cannot see each other's files.
template <class Loaded, class Load>
void check(std::string_view file, Load load, const std::optional<std::string>& text, const Loaded& expected,
           const std::string& label) {
    ScratchDir dir;
    // No text means no file at all, which differs from an empty text: that one writes a file of
    // zero bytes.
    if (text) write_text(dir / file, *text);
    // The whole map is compared, so a good note that survives beside a bad one fails the case as
    // well.
    EXPECT_EQ(load(dir.path()), expected) << label;
}

// Repeated keys are judged by level: the same ticket twice keeps the later note, but the same
// member twice inside a note makes that note bad and empties the result. Ids sort as numbers, so 3
// comes before 12 although the file has "12" first.
TEST(Notes, TicketNotes) {
    using notes::Note;
    struct Case {
        std::string label;
        std::optional<std::string> text;
        notes::Notes expected;
    };
    const Case cases[] = {
        {"missing", std::nullopt, {}},
        {"two notes, ascending by id", R"({"12":{"text":"b","updatedAt":"t2"},"3":{"text":"a","updatedAt":"t1"}})",
         {{3, Note{"a", "t1"}}, {12, Note{"b", "t2"}}}},
        {"extra keys are ignored", R"({"3":{"text":"a","updatedAt":"t1","pinned":true}})", {{3, Note{"a", "t1"}}}},
        {"the array form", R"({"3":["a","t1"]})", {{3, Note{"a", "t1"}}}},
        {"a ticket twice: the later note", R"({"3":{"text":"a","updatedAt":"t1"},"3":{"text":"b","updatedAt":"t2"}})",
         {{3, Note{"b", "t2"}}}},
        {"one note without updatedAt empties the file",
         R"({"3":{"text":"a","updatedAt":"t1"},"4":{"text":"b"}})", {}},
        {"a key twice in a note", R"({"3":{"text":"a","text":"b","updatedAt":"t1"}})", {}},
        {"a key that is no ticket id", R"({"3":{"text":"a","updatedAt":"t1"},"x":{"text":"b","updatedAt":"t2"}})", {}},
        {"a text of the wrong type", R"({"3":{"text":5,"updatedAt":"t1"}})", {}},
        {"an array at the top", R"([{"text":"a","updatedAt":"t1"}])", {}},
        {"malformed", R"({"3":{"text":"a","updatedAt":"t1"})", {}},
    };
    for (const Case& c : cases) check(notes::kNotesFile, notes::load, c.text, c.expected, c.label);
}

// The keys are free text here, so there is no counterpart to the bad ticket id above. Byte order
// puts "B" (0x42) before "b" (0x62). When a key comes twice the later record replaces the earlier
// one whole, as the "v" in updatedAt shows.
TEST(Notes, FreeNotes) {
    using notes::FreeNote;
    struct Case {
        std::string label;
        std::optional<std::string> text;
        notes::FreeNotes expected;
    };
    // A missing file, an empty one and a bare null give the same result as a damaged one: the
    // reader returns only the map and does not say which it met.
    const Case cases[] = {
        {"missing", std::nullopt, {}},
        {"empty", "", {}},
        {"null", "null", {}},
        {"an array", R"([{"text":"a","createdAt":"c","updatedAt":"u"}])", {}},
        {"by key in byte order",
         R"({"b":{"text":"2","createdAt":"c","updatedAt":"u"},"B":{"text":"1","createdAt":"c","updatedAt":"u"}})",
         {{"B", FreeNote{"1", "c", "u"}}, {"b", FreeNote{"2", "c", "u"}}}},
        {"a key twice: the later note",
         R"({"k":{"text":"1","createdAt":"c","updatedAt":"u"},"k":{"text":"2","createdAt":"c","updatedAt":"v"}})",
         {{"k", FreeNote{"2", "c", "v"}}}},
        {"one note without createdAt empties the file",
         R"({"a":{"text":"1","createdAt":"c","updatedAt":"u"},"b":{"text":"2","updatedAt":"u"}})", {}},
    };
    for (const Case& c : cases) check(notes::kFreeNotesFile, notes::load_free, c.text, c.expected, c.label);
}

}  // namespace
