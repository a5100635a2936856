// Reading the learned-ranking store: each record in object and array form, defaults, and the
// texts that make the whole store the empty one. Both front ends (the one pass and the strict
// reader behind it) are held to the same answer.
#include "core/learn/store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/json/fast_reader.h"

namespace core_learn_store_test {

using learn::Date;
using learn::Store;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

// The JSON texts of the LearnStore tests go through the read helper, which runs each one past the
// one-pass reader, the strict reader and Memory::read, and reports any disagreement itself before
// it returns the store. The tests then compare that store as a whole with one built by hand, or
// expect nothing back. The LearnMemory test works a level higher, on files in a temporary
// directory, where a failed read shows as an empty store and not as a missing one. The last test
// checks the day arithmetic on its own.
Date date(int y, unsigned m, unsigned d) { return Date{year{y}, month{m}, day{d}}; }

// What Memory::read gives. The one pass alone takes exactly what the strict reader takes (a text
// it left to the strict reader would be a slow path), with the same values.
std::optional<Store> read(const std::string& text) {
    json::Buffer bytes = json::Buffer::of(text);
    // The buffer is padded before the one pass looks at its text, and the same padded buffer goes
    // to Memory::read further down. The strict reader gets the caller's plain string.
    bytes.pad();
    Store pass;
    json::Context context;
    const bool one_pass = json::read_one_pass(bytes.text(), pass, context);
    const auto strict = json::read<Store>(text);
    EXPECT_EQ(one_pass, strict.ok()) << text;
    // The check above does not stop the function, so the two can still differ here. Values are
    // compared only when both succeeded, because a failed strict read has no store to dereference.
    if (one_pass && strict) {
        EXPECT_EQ(pass, *strict) << text;
    }
    auto read = learn::Memory::read(bytes);
    EXPECT_EQ(read.ok(), strict.ok()) << text;
    if (!read) return std::nullopt;
    return std::move(read).value();
}

// Builds an example with its defaulted fields untouched. Every call allocates its own Features, so
// an expected store equals a parsed one only if equality compares the features themselves and not
// the pointers.
learn::Example example(Date on, std::uint64_t id, learn::Features x) {
    learn::Example out;
    out.on = on;
    out.issue_id = id;
    out.x = std::make_shared<const learn::Features>(std::move(x));
    return out;
}

TEST(LearnStore, ReadsEachRecordInObjectAndArrayForm) {
    struct Case {
        std::string label;
        std::string text;
        Store expected;
    };
    // The default version is 1, as the "[1]" case equalling Store{} shows, so 3 proves the value
    // was really read.
    Store version3;
    version3.version = 3;

    Store full;
    full.version = 2;
    full.bias = -0.5;
    full.weights = {{"project:3", 0.25}, {"status:2", -1}};
    learn::Example shown = example(date(2026, 3, 2), 205, {{"project:3", 1}, {"recent_hours", 0.5}});
    shown.row = 4;
    shown.rank = 1;
    shown.outcome = learn::Outcome{true, 3};
    // The object form spells out null for row, rank and outcome, while the array form simply stops
    // after true. Both must give this same example.
    learn::Example unshown = example(date(2026, 3, 3), 206, {});
    unshown.unshown = true;
    full.examples = {shown, unshown};
    // The first day fixes the element order of the array form: date, mode, order, model, rules,
    // explored, checked. The second has its mode written as {"rules":null} in one text and as
    // "rules" in the other.
    full.days = {learn::Day{date(2026, 3, 3), learn::Mode::Model, {205, 206}, {205}, {206}, 206, true},
                 learn::Day{date(2026, 3, 2), learn::Mode::Rules, {}, {}, {}, std::nullopt, false}};
    full.names = {{"project:3", "Web"}, {"status:2", "In progress"}};

    Store bare_example;
    bare_example.examples = {example(date(2026, 3, 2), 7, {{"a", 1}})};
    Store bare_day;
    bare_day.days = {learn::Day{date(2026, 3, 2), learn::Mode::Cold, {}, {}, {}, std::nullopt, false}};

    const Case cases[] = {
        {"only a version", R"({"version":3})", version3},
        {"the store as an array of one", "[1]", Store{}},
        {"every field as objects, unknown keys at each level skipped",
         R"({"version":2,"bias":-0.5,"weights":{"project:3":0.25,"status:2":-1},"later":{"a":[1,{"b":2}]},
             "examples":[{"on":"2026-03-02","issueId":205,"x":{"project:3":1,"recent_hours":0.5},"unshown":false,"row":4,"rank":1,
                          "outcome":{"acted":true,"weight":3,"why":"picked"}},
                         {"on":"2026-03-03","issueId":206,"x":{},"unshown":true,"row":null,"rank":null,"outcome":null,"extra":1}],
             "days":[{"on":"2026-03-03","mode":"model","order":[205,206],"model":[205],"rules":[206],"explored":206,"checked":true,"note":0},
                     {"on":"2026-03-02","mode":{"rules":null}}],
             "names":{"project:3":"Web","status:2":"In progress"}})",
         full},
        {"every record as an array of its fields",
         R"([2,-0.5,{"project:3":0.25,"status:2":-1},
             [["2026-03-02",205,{"project:3":1,"recent_hours":0.5},false,4,1,[true,3]],["2026-03-03",206,{},true]],
             [["2026-03-03","model",[205,206],[205],[206],206,true],["2026-03-02","rules"]],
             {"project:3":"Web","status:2":"In progress"}])",
         full},
        {"an example without its defaulted fields is shown, unranked, unlabelled",
         R"({"version":1,"examples":[{"on":"2026-03-02","issueId":7,"x":{"a":1}}]})", bare_example},
        {"a day without its defaulted fields", R"({"version":1,"days":[{"on":"2026-03-02","mode":"cold"}]})", bare_day},
    };
    for (const Case& c : cases) {
        const std::optional<Store> got = read(c.text);
        // A fatal check, since the next line dereferences the result. It also ends the test, so
        // later cases do not run after a failure.
        ASSERT_TRUE(got) << c.label;
        EXPECT_EQ(*got, c.expected) << c.label;
    }
}

TEST(LearnStore, AnyFaultMakesTheWholeStoreUnreadable) {
    const std::string example = R"({"on":"2026-03-02","issueId":7,"x":{"a":1}})";
    // Every text is well-formed up to one fault, or is empty. 1e400 is beyond the range of a
    // double, 2026-02-30 is no calendar day, "Model" differs from a known mode only by case, and
    // 1.5 is no issue id. The case built from example drops its closing brace to append an outcome
    // that has no weight.
    const std::string cases[] = {
        "",
        "[]",
        R"(["3"])",
        R"({"examples":[]})",                                                       // no version
        R"({"version":1,"version":1})",
        R"({"version":1,"later":1,"later":2})",                                     // an unknown key twice
        R"({"version":1,"later":{"a":1,"a":1}})",                                   // a repeat inside an unknown value
        R"({"version":1,"weights":{"a":1,"a":2}})",
        R"({"version":1,"weights":{"a":1e400}})",
        R"({"version":1,"weights":{"a":"1"}})",
        R"({"version":1,"names":{"project:1":"A","project:1":"B"}})",
        R"({"version":1,"examples":[{"on":"2026-03-02","issueId":7,"x":{"a":1,"a":1}}]})",
        R"({"version":1,"examples":[{"on":"2026-03-02","issueId":7,"x":{"a":1},"row":1,"row":1}]})",
        R"({"version":1,"examples":[{"on":"2026-02-30","issueId":7,"x":{}}]})",
        R"({"version":1,"examples":[{"on":"2026-03-02","x":{}}]})",                // no issueId
        R"({"version":1,"examples":[{"on":"2026-03-02","issueId":-7,"x":{}}]})",
        R"({"version":1,"examples":[["2026-03-02",7]]})",                           // the array form without x
        R"({"version":1,"examples":[["2026-03-02",7,{},false,null,null,null,1]]})",  // one element too many
        R"({"version":1,"examples":[)" + example.substr(0, example.size() - 1) + R"(,"outcome":{"acted":true}}]})",
        R"({"version":1,"days":[{"on":"2026-03-02","mode":"Model"}]})",
        R"({"version":1,"days":[{"on":"2026-03-02","mode":"fresh"}]})",
        R"({"version":1,"days":[{"on":"2026-03-02"}]})",
        R"({"version":1,"days":[{"on":"2026-03-02","mode":{"model":null,"rules":null}}]})",
        R"({"version":1,"days":[{"on":"2026-03-02","mode":"cold","order":[1,1.5]}]})",
    };
    // The helper compares the front ends as well, so a text that only one of them refuses fails
    // here too.
    for (const std::string& text : cases) EXPECT_FALSE(read(text)) << text;
}

TEST(LearnStore, BothFrontEndsAgreeOnValuesNestedPastTheLimit) {
    // Nothing that deep is built, so neither front end looks inside; what they can see they refuse alike.
    const std::string deep = std::string(200, '[') + R"({"a":1,"a":2})" + std::string(200, ']');
    // The repeated key sits under 200 arrays and goes unnoticed, whereas the same repeat directly
    // inside "later" is refused in the test above.
    const std::optional<Store> skipped = read(R"({"version":1,"later":)" + deep + "}");
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped->version, 1u);
    // The repeated "b" is a shallow sibling of the deep value, so skipping the deep part must not
    // end the checking of what follows it.
    EXPECT_FALSE(read(R"({"version":1,"later":[)" + deep + R"(,{"b":1,"b":1}]})"));
}

class LearnMemory : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "learn-memory";
    void SetUp() override {
        // The directory name is fixed, so leftovers of an interrupted run are cleared before each
        // test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // next load. Writing the same name again replaces the old content.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
};

TEST_F(LearnMemory, LoadsTheKeysFileAndFallsBackToTheEmptyStoreSilently) {
    EXPECT_EQ(learn::Memory::stem("team"), "plan_learn.team");
    EXPECT_EQ(learn::Memory::load(dir, "team").store, Store{});  // missing

    write("plan_learn.team.json", R"({"version":4,"bias":1.5})");
    const learn::Memory loaded = learn::Memory::load(dir, "team");
    EXPECT_EQ(loaded.store.version, 4u);
    EXPECT_EQ(loaded.store.bias, 1.5);
    // The file for "team" is still present, so this shows that one key never picks up another's
    // store.
    EXPECT_EQ(learn::Memory::load(dir, "other").store, Store{});

    // The version before the repeated key is valid, yet it is not kept: the result is the empty
    // store, not a partial one.
    write("plan_learn.team.json", R"({"version":4,"bias":1.5,"bias":2})");
    EXPECT_EQ(learn::Memory::load(dir, "team").store, Store{});

    // The regular file has to go first, because a directory cannot be created over it.
    std::filesystem::remove(dir / "plan_learn.team.json");
    std::filesystem::create_directory(dir / "plan_learn.team.json");  // not a file
    EXPECT_EQ(learn::Memory::load(dir, "team").store, Store{});
}

TEST(LearnDates, DayNumbersCountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(learn::day_number(date(1, 1, 1)), 1);
    EXPECT_EQ(learn::day_number(date(1970, 1, 1)), 719163);
    EXPECT_EQ(learn::day_number(date(2026, 3, 4)), 739679);
    EXPECT_EQ(learn::day_number(date(2026, 3, 5)), 739680);
    EXPECT_EQ(learn::day_number(date(2026, 3, 11)), 739686);
    // Both pairs lie fourteen days apart. An earlier first date halves the value, and a later one
    // doubles it to 2.0 and is not capped at 1. Powers of two are exact in a double, so plain
    // equality works.
    EXPECT_EQ(learn::decay(date(2026, 2, 18), date(2026, 3, 4)), 0.5);
    EXPECT_EQ(learn::decay(date(2026, 3, 18), date(2026, 3, 4)), 2.0);
}

}  // namespace
