// The small ticket records: their defaults, their strictness, and the key orders of the three
// that tools write.
#include "core/model/parts.h"

#include <gtest/gtest.h>

#include "core/json/writer.h"
#include "core/model/picked.h"
#include "support/read_both.h"

namespace core_model_parts_test {

using support::read_both;

TEST(Parts, NamedTakesAnEmptyNameWhenAbsentButRefusesNull) {
    const auto named = read_both<model::Named>(R"({"id":4})");
    ASSERT_TRUE(named);
    // A name filled in by default is written out, so the text is longer than the one read.
    EXPECT_EQ(json::dump(json::encode(*named)), R"({"id":4,"name":""})");
    EXPECT_FALSE(read_both<model::Named>(R"({"id":4,"name":null})"));
    EXPECT_FALSE(read_both<model::Named>(R"({"name":"x"})"));
}

TEST(Parts, AttachmentDefaultsAndRefusals) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // `filesize` must be a whole number of at least 0. Null is accepted where the field is
    // optional, as for `author`, but not for `created_on`, which may only be left out and then
    // becomes an empty string.
    const Case cases[] = {
        {R"({"id":1,"filename":"a.png"})", true},
        {R"({"id":1,"filename":"a.png","filesize":12.5})", false},
        {R"({"id":1,"filename":"a.png","filesize":-1})", false},
        {R"({"id":1})", false},
        {R"({"id":1,"filename":"a.png","author":null,"content_url":null})", true},
        {R"({"id":1,"filename":"a.png","created_on":null})", false},
    };
    for (const Case& c : cases) EXPECT_EQ(read_both<model::Attachment>(c.text).has_value(), c.accepted) << c.text;

    const auto plain = read_both<model::Attachment>(R"({"id":1,"filename":"a.png"})");
    EXPECT_EQ(plain->filesize, 0u);
    EXPECT_EQ(plain->created_on, "");
    // The copy differs only in having an empty type where the original has none, and that is
    // enough to make them unequal.
    model::Attachment with_type = *plain;
    with_type.content_type = "";
    EXPECT_NE(*plain, with_type);
}

TEST(Parts, WrittenRecordsKeepTheirKeyOrder) {
    EXPECT_EQ(json::dump(json::encode(model::Child{12, "Poprawić"})), R"({"id":12,"subject":"Poprawić"})");
    // The keys come in the other order and the hours as an integer. Writing puts `hours` first, as
    // 2.0, and gives the absent comment as null.
    const auto entry = read_both<model::LastEntry>(R"({"spentOn":"2024-05-06","hours":2})");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->hours, 2.0);
    EXPECT_FALSE(entry->comments);
    EXPECT_EQ(json::dump(json::encode(*entry)), R"({"hours":2.0,"spentOn":"2024-05-06","comments":null})");
    // Absent and null comments read as the same record, so the written form reads back equal.
    EXPECT_EQ(read_both<model::LastEntry>(R"({"spentOn":"2024-05-06","hours":2,"comments":null})"), entry);
    EXPECT_EQ(json::dump(json::encode(std::optional<model::Named>())), "null");
}

TEST(Parts, SprintNeedsOnlyItsId) {
    const auto sprint = read_both<model::Sprint>(R"({"id":3,"due_date":"2024-13-45"})");
    ASSERT_TRUE(sprint);
    EXPECT_EQ(sprint->name, "");
    EXPECT_EQ(sprint->due_date, "2024-13-45");  // dates are checked where they are used
}

// `Picked` is tested inside a record because a missing key can only be seen from the object around
// it.
struct Revision {
    model::Picked value;
    bool operator==(const Revision&) const = default;
};

}  // namespace

// A specialization must stand in a namespace that encloses the template, so the test namespace is
// closed before it and opened again after it. It must also come before the first
// `decode<Revision>` that uses it.
template <>
constexpr auto json::fields<core_model_parts_test::Revision>() {
    using namespace core_model_parts_test;
    // With `defaulted`, a missing key leaves the member in its initial state instead of refusing
    // the record.
    return json::record("Revision", json::defaulted("value", &Revision::value));
}

namespace core_model_parts_test {

TEST(Parts, PickedTellsNotGivenNullAndAValueApart) {
    // An empty object gives `NotGiven`, which is a state apart from the explicit null on the next
    // line.
    EXPECT_EQ(json::decode<Revision>(json::object({}))->value.state, model::Picked::State::NotGiven);
    EXPECT_EQ(json::decode<Revision>(json::object({{"value", json::Value()}}))->value, model::Picked::null());
    // A nested value shows that whatever is given is kept whole, with its mixed array.
    const json::Value given = json::object({{"a", json::Value::array({1, "x"})}});
    EXPECT_EQ(json::decode<Revision>(json::object({{"value", given}}))->value, model::Picked::of(given));
}

}  // namespace
