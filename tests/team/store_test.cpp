// The data-directory store gives a record's default on every kind of failure, and the value
// itself only for one strict JSON document, through both the plain and the fast one-pass reader.
#include "team/store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "helpers/temp_dir.h"

namespace team_store_test {

struct Item {
    std::uint64_t id = 0;
    std::string name;
    bool operator==(const Item&) const = default;
};

// The default version 1 differs from the 3 in the test documents, so a default result cannot be
// taken for a value that was read, nor a half-read one for the default.
struct Box {
    std::uint64_t version = 1;
    std::vector<Item> items;
    bool operator==(const Box&) const = default;
};

}  // namespace

template <>
constexpr auto json::fields<team_store_test::Item>() {
    using namespace team_store_test;
    // Both fields are required, so an item such as {"id": 8} fails, and the whole Box with it. The
    // specialisations stand outside the test namespace because C++ allows them only in a namespace
    // that encloses the template, and they must come before the first read of these types.
    return json::record("Item", json::required("id", &Item::id), json::required("name", &Item::name));
}

template <>
constexpr auto json::fields<team_store_test::Box>() {
    using namespace team_store_test;
    // Either field may be missing and then keeps its default.
    return json::record("Box", json::defaulted("version", &Box::version), json::defaulted("items", &Box::items));
}

namespace team_store_test {

using testing_files::TempDir;

// Binary mode keeps line ends and the byte-order mark as given. The stream is a temporary, so the
// file is closed and complete when the statement ends.
void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// What stands at the path before the read; bytes matter only for File.
enum class Plant { Nothing, File, Directory, Pipe };

struct Case {
    const char* what;
    Plant plant;
    std::string bytes;
    Box expected;
};

const std::string kDocument = R"({"version": 3, "items": [{"id": 7, "name": "seven"}]})";
const Box kRead{3, {{7, "seven"}}};

std::vector<Case> cases() {
    // "cut short" loses its last two characters, ]}, so both the array and the object stay open.
    // White space after the document is allowed, but any other character there, even a second
    // valid value, gives the default.
    return {
        {"missing file", Plant::Nothing, "", Box{}},
        {"empty file", Plant::File, "", Box{}},
        {"white space only", Plant::File, " \t\r\n", Box{}},
        {"byte-order mark before a valid document", Plant::File, "\xEF\xBB\xBF" + kDocument, Box{}},
        {"directory at the path", Plant::Directory, "", Box{}},
        {"pipe at the path (must not hang)", Plant::Pipe, "", Box{}},
        {"trailing characters", Plant::File, kDocument + " x", Box{}},
        {"second value", Plant::File, kDocument + "{}", Box{}},
        {"cut short", Plant::File, kDocument.substr(0, kDocument.size() - 2), Box{}},
        {"one nested element malformed", Plant::File,
         R"({"version": 3, "items": [{"id": 7, "name": "seven"}, {"id": 8}]})", Box{}},
        {"duplicate field", Plant::File, R"({"version": 3, "version": 4})", Box{}},
        {"valid document and a line feed", Plant::File, kDocument + "\n", kRead},
        {"valid document and every kind of white space", Plant::File, kDocument + " \t\r\n", kRead},
        {"array form", Plant::File, R"([3, [[7, "seven"]]])", kRead},
    };
}

// Puts the case's object into the directory and returns its path, which for Nothing does not
// exist.
std::filesystem::path plant(const TempDir& dir, const Case& c) {
    const std::filesystem::path path = dir / "box.json";
    switch (c.plant) {
        case Plant::Nothing: break;
        case Plant::File: write_bytes(path, c.bytes); break;
        case Plant::Directory: std::filesystem::create_directory(path); break;
        // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
        // reader that simply opened the path would hang the test.
        case Plant::Pipe: ::mkfifo(path.c_str(), 0600); break;
    }
    return path;
}

TEST(Store, LoadGivesTheDefaultOnAnyFailure) {
    for (const Case& c : cases()) {
        const TempDir dir;
        const std::filesystem::path path = plant(dir, c);
        EXPECT_EQ(store::load<Box>(path), c.expected) << c.what;
    }
}

TEST(Store, LoadFastAgreesWithLoad) {
    // One reader serves all the cases, so a document that failed must leave nothing behind that
    // changes the next result.
    json::FastReader reader;
    for (const Case& c : cases()) {
        const TempDir dir;
        const std::filesystem::path path = plant(dir, c);
        EXPECT_EQ(store::load_fast<Box>(path, reader), c.expected) << c.what;
    }
}

TEST(Store, MissingDirectoryGivesTheDefault) {
    const TempDir dir;
    EXPECT_EQ(store::load<Box>(dir / "absent" / "box.json"), Box{});
    // Reading must not create the missing directory.
    EXPECT_FALSE(std::filesystem::exists(dir / "absent"));
}

// With an optional type, no file and a file holding null both give no value, and not a default
// Box.
TEST(Store, OptionalRecordTakesNullAsNone) {
    const TempDir dir;
    const std::filesystem::path path = dir / "my_week.json";
    EXPECT_EQ(store::load<std::optional<Box>>(path), std::nullopt);
    write_bytes(path, "null");
    EXPECT_EQ(store::load<std::optional<Box>>(path), std::nullopt);
    write_bytes(path, kDocument);
    EXPECT_EQ(store::load<std::optional<Box>>(path), std::optional<Box>(kRead));
}

// One file read as two types: a record the content fails still leaves the plain value readable.
TEST(Store, EachReadOfOneFileStandsAlone) {
    const TempDir dir;
    const std::filesystem::path path = dir / "box.json";
    // The item has no name, so the Box read falls back to version 1 although the file says 3. The
    // same bytes are still valid JSON for the plain value.
    write_bytes(path, R"({"version": 3, "items": [{"id": 7}], "logComment": false})");
    EXPECT_EQ(store::load<Box>(path), Box{});
    const json::Value value = store::load<json::Value>(path);
    // Stops here if the read failed, because the lines below look inside the object.
    ASSERT_TRUE(value.is_object());
    ASSERT_NE(value.find("logComment"), nullptr);
    EXPECT_TRUE(value.find("logComment")->is_bool());
    EXPECT_TRUE(store::load<json::Value>(dir / "absent.json").is_null());
}

}  // namespace
