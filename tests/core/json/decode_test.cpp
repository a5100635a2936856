// The record decoder: both forms of a record, what each kind of field accepts, and the exact
// words of every refusal, since tool-argument messages reach the client as they are.
#include "core/json/decode.h"
#include "core/json/tagged.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace core_json_decode_test {

// The argument records every tool reader shares: one id, refusing anything else; nothing at all.
struct IdArgs {
    std::uint64_t id = 0;
    bool operator==(const IdArgs&) const = default;
};
// With no members, the defaulted comparison finds two of these equal whatever was read.
struct NoArgs {
    bool operator==(const NoArgs&) const = default;
};

// The params of a tools/call. `arguments` may be left out of the array form too (["my_tickets"]),
// so it is `defaulted`, not `optional`: an `optional` field is still a required position of the
// array form (see OptionalIsAbsentInObjectsButRequiredInArrays).
struct Call {
    std::string name;
    // Stays empty both when the key is left out and when it is null, so the two cannot be told
    // apart after decoding.
    std::optional<json::Value> arguments;
    bool operator==(const Call&) const = default;
};

// Three, two and one members: the refusal of an unknown name words its list differently for each
// count ("one of", "or", a bare name).
enum class Level { Full, NoPeople, Metadata };
enum class Pair { Left, Right };
enum class Single { Only };

// One field for each kind the decoder handles: integer, text, optional, list, signed integer,
// double and boolean. The comparison lets a test check a whole record at once.
struct Sample {
    std::uint64_t id = 0;
    std::string title;
    std::optional<std::string> note;
    std::vector<std::uint64_t> tags;
    std::int32_t delta = 0;
    double hours = 0.0;
    bool done = false;
    bool operator==(const Sample&) const = default;
};

// One field per integer width and sign, so that each range can be probed at its ends.
struct Small {
    std::uint8_t byte = 0;
    std::int8_t signed_byte = 0;
    std::uint32_t word = 0;
    std::int64_t wide = 0;
};

// Two and Three differ in field count so that both wordings of an unknown-field message are
// covered.
struct Two {
    std::string a;
    std::string b;
};
struct Three {
    std::string a;
    std::string b;
    std::string c;
};

struct Settings {
    std::string kind;
    std::optional<Level> level;
    // Receives the keys that no listed field claims, in the order they first appear.
    json::Value others;
};

// Reads the same texts as Payload but has no field for "payload", so that value is skipped instead
// of built.
struct Holder {
    std::uint64_t id = 0;
};
struct Payload {
    std::uint64_t id = 0;
    json::Value payload;
};
// Each link adds two levels of nesting, the record and its list. A vector member may name the type
// still being defined.
struct Chain {
    std::vector<Chain> next;
};

// An internally tagged union whose variant holds a nested record.
struct Dot {
    std::uint64_t size = 0;
};
// The nested Holder is there so that faults inside a record inside a variant can be tested, such
// as a repeated "id".
struct Framed {
    Holder frame;
    std::uint64_t width = 0;
};
// The position of an alternative matters: the tag names given to the union below are in the same
// order, so "framed" selects index 1.
struct Shape {
    std::variant<Dot, Framed> value;
};

}  // namespace

template <>
constexpr auto json::fields<core_json_decode_test::IdArgs>() {
    using namespace core_json_decode_test;
    // Without refusing_unknown() an unlisted key would be skipped, as Sample and Holder do.
    return json::record("IdArgs", json::required("id", &IdArgs::id)).refusing_unknown();
}
template <>
constexpr auto json::fields<core_json_decode_test::NoArgs>() {
    using namespace core_json_decode_test;
    // The record type is spelled out because there is no member pointer to deduce it from.
    return json::record<NoArgs>("NoArgs").refusing_unknown();
}
template <>
constexpr auto json::fields<core_json_decode_test::Call>() {
    using namespace core_json_decode_test;
    // Both fields count in "struct Call with 2 elements", although an array holding the name alone
    // is accepted.
    return json::record("Call", json::required("name", &Call::name), json::defaulted("arguments", &Call::arguments));
}
template <>
constexpr auto json::variants<core_json_decode_test::Level>() {
    using namespace core_json_decode_test;
    // Refusals list the names in this order, so reordering the pairs changes the expected
    // messages.
    return json::enumeration<Level>("Level", {{"full", Level::Full}, {"noPeople", Level::NoPeople}, {"metadata", Level::Metadata}});
}
template <>
constexpr auto json::variants<core_json_decode_test::Pair>() {
    using namespace core_json_decode_test;
    return json::enumeration<Pair>("Pair", {{"left", Pair::Left}, {"right", Pair::Right}});
}
template <>
constexpr auto json::variants<core_json_decode_test::Single>() {
    using namespace core_json_decode_test;
    return json::enumeration<Single>("Single", {{"only", Single::Only}});
}
template <>
constexpr auto json::fields<core_json_decode_test::Sample>() {
    using namespace core_json_decode_test;
    // The order of the fields sets both the positions of the array form and the order of writing.
    // omit_default() leaves out an empty "tags" or a false "done", while "delta" and "hours" are
    // written even when zero.
    return json::record("Sample",
        json::required("id", &Sample::id),
        json::required("title", &Sample::title),
        json::optional("note", &Sample::note),
        json::defaulted("tags", &Sample::tags).omit_default(),
        json::defaulted("delta", &Sample::delta),
        json::defaulted("hours", &Sample::hours),
        json::defaulted("done", &Sample::done).omit_default());
}
template <>
constexpr auto json::fields<core_json_decode_test::Small>() {
    using namespace core_json_decode_test;
    // Everything is defaulted so that a case can give a single key and fail on that key alone, not
    // on a missing one.
    return json::record("Small",
        json::defaulted("byte", &Small::byte),
        json::defaulted("signed_byte", &Small::signed_byte),
        json::defaulted("word", &Small::word),
        json::defaulted("wide", &Small::wide));
}
template <>
constexpr auto json::fields<core_json_decode_test::Two>() {
    using namespace core_json_decode_test;
    return json::record("Two", json::defaulted("a", &Two::a), json::defaulted("b", &Two::b)).refusing_unknown();
}
template <>
constexpr auto json::fields<core_json_decode_test::Three>() {
    using namespace core_json_decode_test;
    // object_only() refuses the array form outright: ["a"] is an invalid type here, not a short
    // array.
    return json::record("Three", json::defaulted("a", &Three::a), json::defaulted("b", &Three::b), json::defaulted("c", &Three::c))
        .refusing_unknown()
        .object_only();
}
template <>
constexpr auto json::fields<core_json_decode_test::Settings>() {
    using namespace core_json_decode_test;
    // The tag key belongs to neither the fields nor the rest: "type" is accepted in the text but
    // does not land in `others`, and encoding the record alone does not write it.
    return json::record("Settings", json::required("kind", &Settings::kind), json::optional("level", &Settings::level))
        .keeping_rest(&Settings::others)
        .tagged_by("type");
}
template <>
constexpr auto json::fields<core_json_decode_test::Holder>() {
    using namespace core_json_decode_test;
    return json::record("Holder", json::required("id", &Holder::id));
}
template <>
constexpr auto json::fields<core_json_decode_test::Payload>() {
    using namespace core_json_decode_test;
    return json::record("Payload", json::required("id", &Payload::id), json::required("payload", &Payload::payload));
}
template <>
constexpr auto json::fields<core_json_decode_test::Chain>() {
    using namespace core_json_decode_test;
    return json::record("Chain", json::defaulted("next", &Chain::next));
}
template <>
constexpr auto json::fields<core_json_decode_test::Dot>() {
    using namespace core_json_decode_test;
    // The key named here has to match the one given to the union, as both describe the same member
    // of the object.
    return json::record("Dot", json::required("size", &Dot::size)).tagged_by("kind");
}
template <>
constexpr auto json::fields<core_json_decode_test::Framed>() {
    using namespace core_json_decode_test;
    return json::record("Framed", json::required("frame", &Framed::frame), json::required("width", &Framed::width))
        .tagged_by("kind");
}
template <>
constexpr auto json::union_of<core_json_decode_test::Shape>() {
    using namespace core_json_decode_test;
    // The names follow the order of the variant's alternatives. Swapping them would decode a "dot"
    // as a Framed.
    return json::tagged_union("Shape", "kind", &Shape::value, {"dot", "framed"});
}

namespace core_json_decode_test {

struct Case {
    std::string text;   // a request-line value (repeated keys collapse)
    std::string error;  // empty: accepted
};

// Parses like a request line and decodes like tool arguments: messages without a position.
template <class T>
std::string decode_error(const std::string& text) {
    // The prefix keeps a mistyped case from passing as a decoder refusal: a text that does not
    // parse gives a message no case expects. An empty result means the value was accepted.
    auto value = json::parse(text);
    if (!value.ok()) return "unreadable: " + value.error().message();
    auto decoded = json::decode<T>(*value);
    return decoded.ok() ? "" : decoded.error().message;
}

template <class T>
void expect_errors(const std::vector<Case>& cases) {
    // EXPECT rather than ASSERT, so one wrong message does not hide the rest of the table; the
    // text is printed to tell which case failed.
    for (const Case& c : cases) EXPECT_EQ(decode_error<T>(c.text), c.error) << c.text;
}

TEST(Decode, IdArgsAcceptsOneIdOnly) {
    // The first fault in text order wins: with "x" before a bad "id" the unknown field is
    // reported, with "id" first the bad type is. A negative integer is an invalid value, but
    // anything read as floating point is an invalid type, even 5.0 and -0. 18446744073709551615 is
    // the largest u64; one more no longer fits an integer and is shown as the rounded double.
    expect_errors<IdArgs>({
        {R"({"id":42})", ""},
        {"[42]", ""},
        {R"({"id":18446744073709551615})", ""},
        {R"({"id":1,"id":2})", ""},  // a request line keeps the later value
        {"{}", "missing field `id`"},
        {"[]", "invalid length 0, expected struct IdArgs with 1 element"},
        {"[42,43]", "invalid length 2, expected fewer elements in array"},
        {R"(["x",43])", "invalid type: string \"x\", expected u64"},
        {R"({"id":42,"x":1})", "unknown field `x`, expected `id`"},
        {R"({"x":1,"id":42})", "unknown field `x`, expected `id`"},
        {R"({"x":1,"id":"a"})", "unknown field `x`, expected `id`"},
        {R"({"id":"a","x":1})", "invalid type: string \"a\", expected u64"},
        {R"({"id":-1})", "invalid value: integer `-1`, expected u64"},
        {R"({"id":-9223372036854775808})", "invalid value: integer `-9223372036854775808`, expected u64"},
        {R"({"id":1.5})", "invalid type: floating point `1.5`, expected u64"},
        {R"({"id":5.0})", "invalid type: floating point `5.0`, expected u64"},
        {R"({"id":7e0})", "invalid type: floating point `7.0`, expected u64"},
        {R"({"id":-0})", "invalid type: floating point `-0.0`, expected u64"},
        {R"({"id":1e-7})", "invalid type: floating point `0.0000001`, expected u64"},
        {R"({"id":1e21})", "invalid type: floating point `1000000000000000000000.0`, expected u64"},
        {R"({"id":18446744073709551616})", "invalid type: floating point `18446744073709552000.0`, expected u64"},
        {R"({"id":null})", "invalid type: null, expected u64"},
        {R"({"id":true})", "invalid type: boolean `true`, expected u64"},
        {R"({"id":[]})", "invalid type: sequence, expected u64"},
        {R"({"id":{}})", "invalid type: map, expected u64"},
        {"42", "invalid type: integer `42`, expected struct IdArgs"},
        {"-3", "invalid type: integer `-3`, expected struct IdArgs"},
        {"null", "invalid type: null, expected struct IdArgs"},
        {"false", "invalid type: boolean `false`, expected struct IdArgs"},
        {R"("42")", "invalid type: string \"42\", expected struct IdArgs"},
    });
    EXPECT_EQ(json::decode<IdArgs>(*json::parse("[42]"))->id, 42u);
}

TEST(Decode, NoArgsAcceptsOnlyEmptyObjectsAndArrays) {
    // In an object the first key of the text is the one named, so "b" is reported before "a". In
    // an array the whole length is reported, 3 for [1,2,3].
    expect_errors<NoArgs>({
        {"{}", ""},
        {"[]", ""},
        {R"({"a":1})", "unknown field `a`, there are no fields"},
        {R"({"b":1,"a":2})", "unknown field `b`, there are no fields"},
        {"[1]", "invalid length 1, expected fewer elements in array"},
        {"[1,2,3]", "invalid length 3, expected fewer elements in array"},
        {"5", "invalid type: integer `5`, expected struct NoArgs"},
        {"1.5", "invalid type: floating point `1.5`, expected struct NoArgs"},
        {R"("x")", "invalid type: string \"x\", expected struct NoArgs"},
        {"true", "invalid type: boolean `true`, expected struct NoArgs"},
        {"null", "invalid type: null, expected struct NoArgs"},
    });
}

TEST(Decode, CallTakesANameAndOptionalArguments) {
    // An empty array is refused for lack of a name, while one with only a name passes. An empty
    // name is still a string and is accepted, and null in the second position counts as no
    // arguments.
    expect_errors<Call>({
        {"{}", "missing field `name`"},
        {R"({"arguments":{}})", "missing field `name`"},
        {R"({"name":5})", "invalid type: integer `5`, expected a string"},
        {R"({"name":null})", "invalid type: null, expected a string"},
        {"null", "invalid type: null, expected struct Call"},
        {"true", "invalid type: boolean `true`, expected struct Call"},
        {"5", "invalid type: integer `5`, expected struct Call"},
        {R"("my_tickets")", "invalid type: string \"my_tickets\", expected struct Call"},
        {"[]", "invalid length 0, expected struct Call with 2 elements"},
        {"[5]", "invalid type: integer `5`, expected a string"},
        {R"([{"name":"x"}])", "invalid type: map, expected a string"},
        {R"(["a",{},3])", "invalid length 3, expected fewer elements in array"},
        {R"(["my_tickets"])", ""},
        {R"(["", null])", ""},
    });
    // Dereferences both results unchecked, so it is only for texts that parse and decode.
    const auto call = [](const std::string& text) { return *json::decode<Call>(*json::parse(text)); };
    EXPECT_EQ(call(R"(["my_tickets"])"), (Call{"my_tickets", std::nullopt}));
    // The arguments are held as found, whatever their kind: here a list, further down a plain
    // text. It is for a later reader to judge them.
    EXPECT_EQ(call(R"(["ticket",[42]])"), (Call{"ticket", json::Value::array({42})}));
    EXPECT_EQ(call(R"({"name":"t","arguments":null})"), (Call{"t", std::nullopt}));
    EXPECT_EQ(call(R"({"name":"t","arguments":"text"})"), (Call{"t", json::Value("text")}));
    // Parsing already collapsed the repeated "a" to its later value, so the decoder sees one key.
    // The unlisted "other" is skipped.
    EXPECT_EQ(call(R"({"other":1,"name":"t","arguments":{"a":1,"a":2}})"), (Call{"t", json::object({{"a", 2}})}));
}

// What the messages say was found: texts escaped like a debug print.
TEST(Decode, DescribesFoundTexts) {
    struct TextCase {
        std::string json_text;
        std::string shown;
    };
    const std::vector<TextCase> cases = {
        {R"("plain é ✓ 😀")", R"(string "plain é ✓ 😀")"},
        {R"("a\"b\\c/d")", R"(string "a\"b\\c/d")"},
        {R"("\n\r\t\u0000")", R"(string "\n\r\t\0")"},
        {R"("\b\f\u0001\u001f\u007f")", R"(string "\u{8}\u{c}\u{1}\u{1f}\u{7f}")"},
        {R"("\u00a0\u2028\u2029\u200b\ufeff\u00ad")", R"(string "\u{a0}\u{2028}\u{2029}\u{200b}\u{feff}\u{ad}")"},
        {R"("\ue000\uffff\u0378")", R"(string "\u{e000}\u{ffff}\u{378}")"},  // private, noncharacter, unassigned
        {R"("e\u0301 \u0301")", R"(string "e\u{301} \u{301}")"},             // a combining mark never joins the quote
        {R"("a b　c")", R"(string "a b\u{3000}c")"},
    };
    // Each text is put where IdArgs expects a number, so the refusal has to quote it.
    for (const TextCase& c : cases) {
        EXPECT_EQ(decode_error<IdArgs>(R"({"id":)" + c.json_text + "}"), "invalid type: " + c.shown + ", expected u64") << c.json_text;
    }
    // A text built in code may hold bytes that are no UTF-8: they show as U+FFFD, and nothing is read past the end.
    EXPECT_EQ(json::describe_string("a\xFF" "b\xE2\x82"), "string \"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\"");
}

TEST(Decode, RecordFromObjectOrArray) {
    // Each field differs from its default, so a field that was dropped or mixed up would make the
    // comparison fail.
    const Sample full{7, "t", "n", {3, 1}, -2, 1.5, true};
    // The keys come in reverse order with an unknown one in front: objects are matched by name,
    // not by position.
    auto from_object = json::decode<Sample>(*json::parse(
        R"({"unknown":[1],"done":true,"hours":1.5,"delta":-2,"tags":[3,1],"note":"n","title":"t","id":7})"));
    ASSERT_TRUE(from_object.ok()) << from_object.error().message;
    EXPECT_EQ(*from_object, full);
    auto from_array = json::decode<Sample>(*json::parse(R"([7,"t","n",[3,1],-2,1.5,true])"));
    ASSERT_TRUE(from_array.ok()) << from_array.error().message;
    EXPECT_EQ(*from_array, full);

    // A default stands in for an absent key, not for null: "tags":null is refused, while the
    // optional "note" takes null. In arrays the elements are checked before the length, so ["t",1]
    // fails on its first element and not for being short.
    expect_errors<Sample>({
        {R"({"title":"t"})", "missing field `id`"},
        {R"({"id":1})", "missing field `title`"},
        {R"({"id":1,"title":"t"})", ""},
        {R"({"id":1,"title":"t","note":null})", ""},
        {R"({"id":1,"title":null})", "invalid type: null, expected a string"},
        {R"({"id":1,"title":"t","tags":null})", "invalid type: null, expected a sequence"},
        {R"({"id":1,"title":"t","tags":{}})", "invalid type: map, expected a sequence"},
        {R"({"id":1,"title":"t","tags":[1,-1]})", "invalid value: integer `-1`, expected u64"},
        {R"({"id":1,"title":"t","done":1})", "invalid type: integer `1`, expected a boolean"},
        {R"({"id":1,"title":"t","hours":"1"})", "invalid type: string \"1\", expected f64"},
        {"[1]", "invalid length 1, expected struct Sample with 7 elements"},
        {R"([1,"t",null])", ""},
        {R"([1,"t",null,[],0,0.0,false,9])", "invalid length 8, expected fewer elements in array"},
        {R"(["t",1])", "invalid type: string \"t\", expected u64"},
    });
}

// An `optional` field may be absent from an object, but in the array form only `defaulted`
// fields may be left off the end.
TEST(Decode, OptionalIsAbsentInObjectsButRequiredInArrays) {
    // The first three positions are id, title and note, so two elements are too few. The message
    // still names all 7 fields, not the least number that would do.
    EXPECT_EQ(decode_error<Sample>(R"([1,"t"])"), "invalid length 2, expected struct Sample with 7 elements");
    // The four fields from "tags" on are defaulted, so the array may stop after any of them;
    // delta, hours and done keep their initial values.
    auto short_array = json::decode<Sample>(*json::parse(R"([1,"t",null,[4]])"));
    ASSERT_TRUE(short_array.ok());
    EXPECT_EQ(*short_array, (Sample{1, "t", std::nullopt, {4}, 0, 0.0, false}));
}

TEST(Decode, RepeatedAndUnknownKeysInFiles) {
    // json::read works on the text itself and refuses a repeated listed key, where json::parse
    // followed by decode keeps the later value. Column 19 is the closing brace, just after the
    // second value, not the key.
    auto repeated = json::read<Sample>("{\"id\":1,\n\"title\":\"t\",\"id\":2}");
    ASSERT_FALSE(repeated.ok());
    EXPECT_EQ(repeated.error().message, "duplicate field `id` at line 2 column 19");
    auto repeated_unknown = json::read<Sample>(R"({"id":1,"title":"t","x":1,"x":2})");
    EXPECT_TRUE(repeated_unknown.ok());  // only listed keys count

    expect_errors<Two>({
        {R"({"c":1})", "unknown field `c`, expected `a` or `b`"},
        {R"({"a":"x","b":"y"})", ""},
    });
    // The second case would be a valid short array for a record like Two; object_only() is what
    // refuses it here.
    expect_errors<Three>({
        {R"({"d":1})", "unknown field `d`, expected one of `a`, `b`, `c`"},
        {R"(["a"])", "invalid type: sequence, expected struct Three"},
    });
}

TEST(Decode, IntegersByWidthAndSign) {
    // The first case holds a limit of each width and must pass; the others step just outside.
    // 9223372036854775808 is still read as an integer, so it is an invalid value for i64. One
    // below the smallest i64 fits no integer at all, becomes a double and is an invalid type
    // instead.
    expect_errors<Small>({
        {R"({"byte":255,"signed_byte":-128,"word":4294967295,"wide":-9223372036854775808})", ""},
        {R"({"byte":256})", "invalid value: integer `256`, expected u8"},
        {R"({"byte":-1})", "invalid value: integer `-1`, expected u8"},
        {R"({"signed_byte":128})", "invalid value: integer `128`, expected i8"},
        {R"({"signed_byte":-129})", "invalid value: integer `-129`, expected i8"},
        {R"({"word":4294967296})", "invalid value: integer `4294967296`, expected u32"},
        {R"({"wide":9223372036854775808})", "invalid value: integer `9223372036854775808`, expected i64"},
        {R"({"wide":-9223372036854775809})", "invalid type: floating point `-9223372036854776000.0`, expected i64"},
        {R"({"wide":1.0})", "invalid type: floating point `1.0`, expected i64"},
    });
    // A double takes integers as well as fractions. The largest u64 has no exact double, so the
    // text and the literal below both round to the same neighbour.
    auto doubles = json::decode<std::vector<double>>(*json::parse("[1, -1, 1.5, 18446744073709551615, -0]"));
    ASSERT_TRUE(doubles.ok());
    EXPECT_EQ(*doubles, (std::vector<double>{1.0, -1.0, 1.5, 18446744073709551615.0, -0.0}));
}

TEST(Decode, IdMapsTakePlainDecimalKeys) {
    using Ids = std::map<std::uint64_t, std::string>;
    // Map keys are data, not fields: a repeated "2" is no fault and the later value stays. Written
    // back, ids come in numeric order, so 2 is before 10.
    auto read = json::read<Ids>(R"({"10":"c","2":"b","0":"z","18446744073709551615":"max","2":"later"})");
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(*read, (Ids{{0, "z"}, {2, "later"}, {10, "c"}, {18446744073709551615u, "max"}}));
    EXPECT_EQ(json::dump(json::encode(*read)), R"({"0":"z","2":"later","10":"c","18446744073709551615":"max"})");
    // One text per number is the rule: no sign, leading zero, space, fraction or exponent, and no
    // value beyond u64. A lone "0" is fine, "00" is not.
    for (const std::string key : {"-1", "+1", "01", "00", " 1", "1 ", "1.0", "1e2", "", "x", "0x1", "18446744073709551616", "99999999999999999999999"}) {
        auto refused = json::read<Ids>("{\"" + key + "\":\"a\"}");
        ASSERT_FALSE(refused.ok()) << key;
        // The column is that of the closing brace: one for the opening brace, two for the key's
        // quotes, one for the colon, three for "a" and one more make 8 besides the key. For "-1"
        // that is 10.
        EXPECT_EQ(refused.error().message,
                  "invalid value: " + json::describe_string(key) + ", expected u64 at line 1 column " + std::to_string(key.size() + 8));
    }
    using Names = std::map<std::string, int>;
    auto names = json::read<Names>(R"({"b":1,"a":2,"b":3})");
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(*names, (Names{{"a", 2}, {"b", 3}}));
}

TEST(Decode, ListsAndSets) {
    // Repeated elements merge without a fault and the set writes them back sorted, so the order of
    // the text is lost.
    auto set = json::decode<std::set<std::uint64_t>>(*json::parse("[3,1,3,2]"));
    ASSERT_TRUE(set.ok());
    EXPECT_EQ(*set, (std::set<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(json::dump(json::encode(*set)), "[1,2,3]");
    EXPECT_EQ(decode_error<std::vector<std::string>>(R"(["a",1])"), "invalid type: integer `1`, expected a string");
    EXPECT_EQ(decode_error<std::vector<std::string>>("{}"), "invalid type: map, expected a sequence");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((decode_error<std::map<std::string, int>>("[]")), "invalid type: sequence, expected a map");
}

TEST(Decode, Enumerations) {
    // A name may come as plain text or as the single key of an object whose value is null. An
    // object with no key or with two is an invalid value, not an invalid type, since a map is
    // allowed here. Names are matched by exact case.
    expect_errors<Level>({
        {R"("full")", ""},
        {R"({"noPeople":null})", ""},
        {R"("Full")", "unknown variant `Full`, expected one of `full`, `noPeople`, `metadata`"},
        {R"("")", "unknown variant ``, expected one of `full`, `noPeople`, `metadata`"},
        {R"({"nope":null})", "unknown variant `nope`, expected one of `full`, `noPeople`, `metadata`"},
        {R"({"full":1})", "invalid type: integer `1`, expected unit"},
        {R"({"full":{}})", "invalid type: map, expected unit"},
        {"{}", "invalid value: map, expected map with a single key"},
        {R"({"full":null,"metadata":null})", "invalid value: map, expected map with a single key"},
        {"5", "invalid type: integer `5`, expected string or map"},
        {"null", "invalid type: null, expected string or map"},
        {"[]", "invalid type: sequence, expected string or map"},
    });
    EXPECT_EQ(decode_error<Pair>(R"("up")"), "unknown variant `up`, expected `left` or `right`");
    EXPECT_EQ(decode_error<Single>(R"("up")"), "unknown variant `up`, expected `only`");
    EXPECT_EQ(*json::decode<Level>(*json::parse(R"({"metadata":null})")), Level::Metadata);
    EXPECT_EQ(json::dump(json::encode(Level::NoPeople)), R"("noPeople")");
    // Level itself refuses null; the optional around it takes null as absent before the names are
    // looked at.
    EXPECT_EQ(decode_error<std::optional<Level>>("null"), "");
}

TEST(Decode, KeptRestAndTag) {
    // The second "x" replaces the value of the first but keeps its place, so the rest is x then y.
    // On writing, the listed fields come first and the rest follows.
    auto settings = json::read<Settings>(R"({"x":1,"type":"skipped","kind":"k","y":[2],"x":3,"level":"full"})");
    ASSERT_TRUE(settings.ok()) << settings.error().message;
    EXPECT_EQ(settings->kind, "k");
    EXPECT_EQ(settings->level, Level::Full);
    EXPECT_EQ(json::dump(settings->others), R"({"x":3,"y":[2]})");
    EXPECT_EQ(json::dump(json::encode(*settings)), R"({"kind":"k","level":"full","x":3,"y":[2]})");
    // The array form is refused although the record does not ask for object_only(): positions have
    // no names to keep a rest under.
    EXPECT_EQ(decode_error<Settings>(R"(["k"])"), "invalid type: sequence, expected struct Settings");

    // A rest with thousands of keys, some repeated, reads in linear time and keeps the rule.
    std::string text = R"({"kind":"k")";
    // The keys run from k0 to k14999 and then k0 to k4999 come again. So k3 is first 3 and later
    // 15003, still in fourth place, while k14999 appears once and keeps 14999.
    for (int i = 0; i < 20000; ++i) text += ",\"k" + std::to_string(i % 15000) + "\":" + std::to_string(i);
    auto many = json::read<Settings>(text + "}");
    ASSERT_TRUE(many.ok());
    // Must stop the test on failure, because the lines below index into the list.
    ASSERT_EQ(many->others.as_object().size(), 15000u);
    EXPECT_EQ(many->others.as_object()[3].key, "k3");
    EXPECT_EQ(many->others.as_object()[3].value, json::Value(15003));
    EXPECT_EQ(many->others.as_object()[14999].value, json::Value(14999));
}

TEST(Decode, WritesRecordsInDeclarationOrder) {
    // The missing note, the empty tags and the false done are left out, but the zero delta is
    // written. The double 2.0 keeps its fraction, so it is not mistaken for an integer when read
    // back.
    const Sample sample{1, "t", std::nullopt, {}, 0, 2.0, false};
    EXPECT_EQ(json::dump(json::encode(sample)), R"({"id":1,"title":"t","delta":0,"hours":2.0})");
    // File text is indented by two spaces, puts each list element on its own line and ends without
    // a newline.
    EXPECT_EQ(json::to_file_text(Sample{2, "u", "n", {5}, -1, 0.5, true}),
              "{\n  \"id\": 2,\n  \"title\": \"u\",\n  \"note\": \"n\",\n  \"tags\": [\n    5\n  ],\n"
              "  \"delta\": -1,\n  \"hours\": 0.5,\n  \"done\": true\n}");
    // An empty `defaulted` field without omit_default() is written as null, unlike the `optional`
    // note above. Reading that null gives an empty field again.
    EXPECT_EQ(json::dump(json::encode(Call{"t", std::nullopt})), R"({"name":"t","arguments":null})");
}

TEST(Decode, ValuesKeepTheirKindsAndCollapseRepeatedKeys) {
    // Into a plain Value a repeated key is no fault even when read from a file, at any depth: the
    // later "a" wins and takes the first one's place.
    auto value = json::read<json::Value>(R"({"a":1,"b":-1,"c":1.0,"a":[{"x":1,"x":2}]})");
    ASSERT_TRUE(value.ok());
    EXPECT_EQ(json::dump(*value), R"({"a":[{"x":2}],"b":-1,"c":1.0})");
}

TEST(Decode, FileMessagesCarryThePlaceOfTheValue) {
    // The column is that of the last character of the value: two spaces, "id", a colon and a space
    // fill 8, and "x" with its quotes ends at 11.
    auto refused = json::read<IdArgs>("{\n  \"id\": \"x\"\n}");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, "invalid type: string \"x\", expected u64 at line 2 column 11");
    EXPECT_FALSE(refused.error().eof);
    EXPECT_EQ(json::read<IdArgs>("{}").error().message, "missing field `id` at line 1 column 2");
    // `eof` separates a text that stops too early from one that is wrong, which the refusal above
    // leaves false.
    auto cut = json::read<IdArgs>("{\"id\":");
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.error().message, "EOF while parsing a value at line 1 column 6");
    EXPECT_TRUE(cut.error().eof);
    // A byte order mark is not skipped; it is refused as the first character.
    EXPECT_EQ(json::read<IdArgs>("\xEF\xBB\xBF{\"id\":1}").error().message, "expected value at line 1 column 1");
    // White space after the value is allowed, anything else is not: in the next line the "x"
    // stands at column 10.
    EXPECT_EQ(json::read<IdArgs>("{\"id\":1}\n").value().id, 1u);
    EXPECT_EQ(json::read<IdArgs>("{\"id\":1} x").error().message, "trailing characters at line 1 column 10");
}

// Built values nest at most 127 deep, records counting as levels; what a record skips has no limit.
TEST(Decode, DepthCountsBuiltLevelsOnly) {
    // nested(2) gives [[]]: as many closing brackets as opening ones, with nothing inside.
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The record is one level and the 126 lists make 127, the most allowed. With 127 lists the
    // refusal is placed at the bracket closing the innermost one: 18 characters come before the
    // lists, 127 open, so it is column 146.
    EXPECT_TRUE(json::read<Payload>(R"({"id":1,"payload":)" + nested(126) + "}").ok());
    EXPECT_EQ(json::read<Payload>(R"({"id":1,"payload":)" + nested(127) + "}").error().message,
              "recursion limit exceeded at line 1 column 146");

    const std::string deep = R"({"id":1,"payload":)" + nested(100000) + "}";
    auto skipped = json::read<Holder>(deep);
    ASSERT_TRUE(skipped.ok()) << skipped.error().message;
    EXPECT_EQ(skipped->id, 1u);
    // Payload has to build what Holder skipped. The refusal is again placed where the 127th list
    // closes: 18 + 100000 opening brackets, then the 99874th closing one, at column 199892.
    auto refused = json::read<Payload>(deep);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, "recursion limit exceeded at line 1 column 199892");
    EXPECT_EQ(json::read<json::Value>(deep).error().message, "recursion limit exceeded at line 1 column 199892");

    // Records nested in records count the same way: 63 records with a list each, and one more
    // record, are 127 levels; a list in that last record is the 128th.
    std::string chain;
    // The 63 links of 9 characters take 567 columns. In the second text the last link's list opens
    // at 576 and closes at 577, which is the column reported.
    for (int i = 0; i < 63; ++i) chain += R"({"next":[)";
    std::string closing;
    for (int i = 0; i < 63; ++i) closing += "]}";
    EXPECT_TRUE(json::read<Chain>(chain + "{}" + closing).ok());
    EXPECT_EQ(json::read<Chain>(chain + R"({"next":[]})" + closing).error().message,
              "recursion limit exceeded at line 1 column 577");
}

// The array form of a tagged union (the tag, then the variant's values) reads its values in
// place: a fault among them is placed in the file, and a record among them still refuses a
// repeated key, exactly as in the object form.
TEST(Decode, TaggedUnionArrayFormReadsItsValuesInPlace) {
    auto framed = json::read<Shape>(R"(["framed", {"id": 4}, 2])");
    ASSERT_TRUE(framed.ok()) << framed.error().message;
    // Stops the test before std::get, which throws when the variant holds another alternative.
    ASSERT_EQ(framed->value.index(), 1u);
    EXPECT_EQ(std::get<Framed>(framed->value).frame.id, 4u);
    EXPECT_EQ(std::get<Framed>(framed->value).width, 2u);

    struct FileCase {
        std::string text;
        std::string message;
    };
    // The tag is not counted in the length, so ["framed", {"id": 1}] has length 1 of 2. An unknown
    // tag is reported at its own end, column 8, before the values behind it matter. The two
    // repeated-key cases expect the same message from both forms.
    const std::vector<FileCase> cases = {
        {"[\"dot\",\n -3]", "invalid value: integer `-3`, expected u64 at line 2 column 3"},
        {"[\"framed\",\n {\"id\": 1, \"id\": 2}, 2]", "duplicate field `id` at line 2 column 19"},
        {"{\"kind\": \"framed\", \"frame\":\n {\"id\": 1, \"id\": 2}, \"width\": 2}", "duplicate field `id` at line 2 column 19"},
        {"[\"framed\", {\"id\": 1}]", "invalid length 1, expected struct Framed with 2 elements at line 1 column 21"},
        {"[\"round\", [[1]]]", "unknown variant `round`, expected `dot` or `framed` at line 1 column 8"},
    };
    for (const FileCase& c : cases) {
        auto read = json::read<Shape>(c.text);
        // Stops here if the text was accepted, since there would be no error to read on the next
        // line.
        ASSERT_FALSE(read.ok()) << c.text;
        EXPECT_EQ(read.error().message, c.message) << c.text;
    }
}

}  // namespace
