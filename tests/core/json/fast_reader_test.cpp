// The fast front end must be a faster json::read and nothing else: the same documents accepted,
// the same values, the same fault texts (which come from our reader).
#include "core/json/fast_reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json/writer.h"

namespace core_json_fast_reader_test {

enum class Shade { Light, Dark };

struct Item {
    std::uint64_t id = 0;
    std::string name;
    std::optional<double> hours;
    std::vector<std::int64_t> marks;
    std::optional<Shade> shade;
    bool operator==(const Item&) const = default;
};

struct File {
    std::uint32_t version = 1;
    std::map<std::uint64_t, Item> items;
    std::optional<json::Value> extra;
    bool operator==(const File&) const = default;
};

struct OnlyVersion {
    std::uint32_t version = 0;
    bool operator==(const OnlyVersion&) const = default;
};

}  // namespace

template <>
constexpr auto json::variants<core_json_fast_reader_test::Shade>() {
    using namespace core_json_fast_reader_test;
    return json::enumeration<Shade>("Shade", {{"light", Shade::Light}, {"dark", Shade::Dark}});
}
template <>
constexpr auto json::fields<core_json_fast_reader_test::Item>() {
    using namespace core_json_fast_reader_test;
    return json::record("Item",
        json::required("id", &Item::id),
        json::defaulted("name", &Item::name),
        json::optional("hours", &Item::hours),
        json::defaulted("marks", &Item::marks).omit_default(),
        json::optional("shade", &Item::shade));
}
template <>
constexpr auto json::fields<core_json_fast_reader_test::File>() {
    using namespace core_json_fast_reader_test;
    return json::record("File",
        json::defaulted("version", &File::version),
        json::defaulted("items", &File::items),
        json::optional("extra", &File::extra));
}
template <>
constexpr auto json::fields<core_json_fast_reader_test::OnlyVersion>() {
    using namespace core_json_fast_reader_test;
    return json::record("OnlyVersion", json::required("version", &OnlyVersion::version));
}

namespace core_json_fast_reader_test {

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// "accepted: <value written>" or the fault text.
template <class T>
std::string outcome(const core::Result<T, json::ReadError>& result) {
    if (!result.ok()) return result.error().message;
    return "accepted: " + json::dump(json::encode(*result));
}

// Whether the one-pass reader takes the text by itself (where it does not, the strict reader
// decides, so a refusal here costs only time).
template <class T>
bool one_pass(const std::string& text) {
    json::FastReader reader;
    reader.load_text(text);
    T out{};
    return reader.read_one_pass(out);
}

template <class T>
void expect_agreement(json::FastReader& reader, const std::string& text) {
    reader.load_text(text);
    const auto ours = json::read<T>(text);
    EXPECT_EQ(outcome(reader.read<T>()), outcome(ours)) << text.substr(0, 200);
    EXPECT_EQ(one_pass<T>(text), ours.ok()) << "the one pass alone decides otherwise on " << text.substr(0, 200);
}

// Documents on both sides of every line where the one-pass reader and our strict reader could
// part: numbers at the edges of their kinds, -0, texts and escapes, white space, repeated and
// escaped keys, depth past our limit, faults, and all of these again inside values that no
// record reads (which the one-pass reader checks while skipping them).
const std::vector<std::string>& documents() {
    static const std::vector<std::string> list = {
        "{}", "[]", "null", "true", "0", "\"x\"", " \t\r\n{} \t\r\n",
        R"({"version":2,"items":{"5":{"id":5,"name":"a","hours":1.5,"marks":[-1,2],"shade":"dark"}}})",
        R"({"version":2,"items":{"5":{"id":5},"5":{"id":6,"name":"later"}}})",
        R"({"items":{"05":{"id":5}}})",
        R"({"items":{"5":{"id":5,"id":6}}})",
        R"({"items":{"5":{"id":5,"shade":{"light":null}}}})",
        R"({"items":{"5":{"id":5,"shade":"grey"}}})",
        R"({"items":{"5":[5,"n",null,[3]]}})",
        R"({"version":-0})", R"({"version":0,"extra":-0})", "-0", "[-0,-0.0,0,-0e1]", R"({"extra":"-0"})",
        R"({"extra":[18446744073709551615,18446744073709551616,-9223372036854775808,-9223372036854775809]})",
        R"({"extra":[1e308,1.7976931348623157e308,1e-400,-1e-400,5e-324,0.1,1E2,2.5e-3]})",
        R"({"extra":1e400})", R"({"version":4294967296})", R"({"version":1.0})",
        R"({"extra":"\u00e9\ud83d\ude00\u0000\/\b"})", "\"\\ud800\"", "\"\\udc00\"", "\"\\ud800\\u0041\"",
        "\"a\x01\"", "\"\xff\"", "[\"\xed\xa0\x80\"]", "{\"\xc3\xa9\":1}", "\xEF\xBB\xBF{}", "{}\xEF\xBB\xBF",
        "{} \xc2\xa0", "\x0c{}", std::string("{}\0", 3), "", "   ", "{", "[1,]", "{\"a\":1,}", "[1 2]", "01", "1.", "tru", "nulll",
        R"({"extra":{"a":1,"a":2}})", R"({"extra":{"a":{"b":1,"b":[]}}})", R"({"version":1,"version":2})",
        R"({"unknown":)" + nested(2000) + R"(,"version":3})",
        R"({"extra":)" + nested(126) + "}", R"({"extra":)" + nested(127) + "}", nested(127), nested(128), nested(1500),
        std::string(3000, '['),
        R"({"version":3,"extra":[12345678901234567890,99999999999999999999,123456789012345678901,-1234567890123456789012]})",
        R"({"version":1e0})", R"({"version":18446744073709551615})", R"({"ver\u0073ion":3})", R"({"version" :3 , "items" : { } })",
        R"({"unknown":"\ud83d\ude00\"\\\/\b\f\n\r\t\u0041","version":1})", R"({"unknown":"\ud800","version":1})",
        R"({"unknown":"\udc00x","version":1})", R"({"unknown":"\ud800\u0041","version":1})", R"({"unknown":"\x","version":1})",
        "{\"unknown\":\"a\x1f\",\"version\":1}", "{\"unknown\":\"\xc3\",\"version\":1}", "{\"unknown\xff\":1,\"version\":1}",
        R"({"unknown":[1e400],"version":1})", R"({"unknown":-1e-400,"version":1})", R"({"unknown":[-],"version":1})",
        R"({"unknown":[01],"version":1})", R"({"unknown":1.e5,"version":1})", R"({"unknown":1e+,"version":1})",
        R"({"unknown":[tru],"version":1})", R"({"unknown":[nul],"version":1})", R"({"unknown":[1,],"version":1})",
        R"({"unknown":{"a":1,},"version":1})", R"({"unknown":{"a" 1},"version":1})", R"({"unknown":{1:1},"version":1})",
        R"({"unknown":[}],"version":1})", R"({"unknown":{]},"version":1})", R"({"unknown": { "a" : [ 1 , { } , [ ] , "x" ] } ,"version":1})",
        R"({"unknown":"x","version":1)", R"({"unknown":{"a":[1)", "\"\xc3", "[\"a\xe2\x82", "{\"extra\":\"\xf0\x9f\x98",
        "{\"extra\":\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\",\"unknown\":[\"\xc5\x9b\xc4\x87\"]}",
    };
    return list;
}

// A record whose member name is too long to be matched in place.
struct LongName {
    std::uint64_t a_member_name_of_more_than_thirty_two_bytes = 0;
    std::uint64_t b = 0;
    bool operator==(const LongName&) const = default;
};

}  // namespace

template <>
constexpr auto json::fields<core_json_fast_reader_test::LongName>() {
    using namespace core_json_fast_reader_test;
    return json::record("LongName",
        json::required("a_member_name_of_more_than_thirty_two_bytes", &LongName::a_member_name_of_more_than_thirty_two_bytes),
        json::defaulted("b", &LongName::b));
}

namespace core_json_fast_reader_test {

TEST(FastReader, AgreesWithOurReader) {
    json::FastReader reader;
    for (const std::string& text : documents()) {
        expect_agreement<json::Value>(reader, text);
        expect_agreement<File>(reader, text);
        expect_agreement<OnlyVersion>(reader, text);
        expect_agreement<std::vector<json::Value>>(reader, text);
    }
}

TEST(FastReader, AgreesOnNamesAndListsOfLists) {
    json::FastReader reader;
    const std::string texts[] = {
        R"({"a_member_name_of_more_than_thirty_two_bytes":1,"b":2})",
        R"({"b":2,"a_member_name_of_more_than_thirty_two_bytes":1})",
        R"({"a_member_name_of_more_than_thirty_two_bytes":1,"a_member_name_of_more_than_thirty_two_bytes":1})",
        R"({"b":2})",
        R"([[1,2],[3],[],[4,5,6]])",
        R"([[[1],[2,3]],[[4]],[]])",
        R"([[1,2],[3,"x"]])",
    };
    for (const std::string& text : texts) {
        expect_agreement<LongName>(reader, text);
        expect_agreement<std::vector<std::vector<std::int64_t>>>(reader, text);
        expect_agreement<std::vector<std::vector<std::vector<std::int64_t>>>>(reader, text);
    }
}

// Characters of every length, valid or not, at every alignment within a long text, in a value
// that is read and in one that is skipped: the one-pass reader checks UTF-8 as it scans texts
// sixteen bytes at a time.
TEST(FastReader, AgreesOnCharactersInLongTexts) {
    json::FastReader reader;
    const std::string characters[] = {"\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\xc3" "a", "\x80\x80\x80\x80",
                                      "\xe2\x82", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xc0\xaf", "\xef\xbf\xbf", "\xf0\x90\x80\x80"};
    for (const std::string& character : characters) {
        for (std::size_t shift = 0; shift < 17; ++shift) {
            for (const char* key : {"unknown", "extra"}) {
                const std::string head = std::string(R"({"version":1,")") + key + R"(":")";
                const std::string text = head + std::string(65536 - head.size() - shift, 'a') + character + "b\"}";
                expect_agreement<File>(reader, text);
            }
        }
    }
}

// Regression: -0 is no integer (simdjson, which this front end once used, read it as 0); a value
// read whole must still hold -0.0.
TEST(FastReader, KeepsNegativeZeroAFloat) {
    json::FastReader reader;
    reader.load_text("[-0, 0, -0.0]");
    auto value = reader.read<json::Value>();
    ASSERT_TRUE(value.ok());
    EXPECT_EQ(json::dump(*value), "[-0.0,0,-0.0]");
}

TEST(FastReader, RefusesAByteOrderMarkLikeOurReader) {
    json::FastReader reader;
    reader.load_text("\xEF\xBB\xBF{\"version\":1}");
    auto read = reader.read<OnlyVersion>();
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, "expected value at line 1 column 1");
}

class FastReaderFile : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = std::filesystem::temp_directory_path() / ("vx_fast_reader_" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }
    std::filesystem::path write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = directory_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::filesystem::path directory_;
};

TEST_F(FastReaderFile, ReadsFilesOneAfterAnother) {
    std::string big = R"({"version":3,"items":{)";
    for (int i = 1; i <= 20000; ++i) {
        if (i > 1) big += ",";
        big += "\"" + std::to_string(i) + "\":{\"id\":" + std::to_string(i) + ",\"name\":\"n\\u00e9" + std::to_string(i) + "\"}";
    }
    big += "}}";
    json::FastReader reader;
    ASSERT_TRUE(reader.load_file(write("big.json", big)));
    auto file = reader.read<File>();
    ASSERT_TRUE(file.ok()) << file.error().message;
    EXPECT_EQ(file->items.size(), 20000u);
    EXPECT_EQ(file->items.at(20000).name, "n\xC3\xA9" "20000");
    EXPECT_EQ(*file, *json::read<File>(big));

    // A smaller file after a bigger one: nothing of the earlier text is left over.
    ASSERT_TRUE(reader.load_file(write("small.json", R"({"version":4})")));
    EXPECT_EQ(reader.text(), R"({"version":4})");
    EXPECT_EQ(reader.read<File>()->version, 4u);

    ASSERT_TRUE(reader.load_file(write("empty.json", "")));
    EXPECT_EQ(reader.read<File>().error().message, "EOF while parsing a value at line 1 column 0");

    reader.release();
    ASSERT_TRUE(reader.load_file(write("again.json", R"({"version":5})")));
    EXPECT_EQ(reader.read<File>()->version, 5u);
}

// Texts of megabytes live in pages mapped for them alone, small ones on the heap: a reader going
// from one to the other in either direction holds each text whole and nothing of the one before.
TEST_F(FastReaderFile, MovesBetweenHeapAndMappedBuffers) {
    const auto list_of = [](std::size_t bytes, char fill) { return "[\"" + std::string(bytes, fill) + "\"]"; };
    const std::string texts[] = {list_of(100, 'a'), list_of(3u << 20, 'b'), list_of(5u << 20, 'c'), list_of(10, 'd'),
                                 list_of(4u << 20, 'e')};
    json::FastReader reader;
    int n = 0;
    for (const std::string& text : texts) {
        ASSERT_TRUE(reader.load_file(write("list" + std::to_string(n++) + ".json", text)));
        ASSERT_EQ(reader.text(), text);
        const auto read = reader.read<std::vector<std::string>>();
        ASSERT_TRUE(read.ok()) << read.error().message;
        EXPECT_EQ(read->at(0), text.substr(2, text.size() - 4));
    }
}

TEST_F(FastReaderFile, FailsOnMissingFilesAndDirectories) {
    json::FastReader reader;
    EXPECT_FALSE(reader.load_file(directory_ / "missing.json"));
    EXPECT_FALSE(reader.load_file(directory_));
    EXPECT_EQ(reader.text(), "");
}

}  // namespace
