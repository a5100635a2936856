// Field names are matched exactly; anything else is an unknown name (kept aside as a newer
// build's in the proposals file) or a value of the wrong type (which fails the file).
#include "core/proposals/fields.h"

#include <gtest/gtest.h>

#include "core/json/reader.h"

namespace proposals {
namespace core_proposals_fields_test {

// Checks that the two field enums convert to and from their JSON names and to the words used in
// messages, with read<E>() decoding one JSON text into the enum its caller must name, as no
// parameter reveals it.
template <class E>
core::Result<E> read(std::string_view text) {
    auto parsed = json::parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return json::decode<E>(*parsed);
}

TEST(Fields, NamesMatchExactly) {
    EXPECT_EQ(read<Field>(R"("due")").value(), Field::Due);
    EXPECT_EQ(read<Field>(R"("status")").value(), Field::Status);
    EXPECT_EQ(read<RowField>(R"("pmBackup")").value(), RowField::PmBackup);
    EXPECT_EQ(json::encode(Field::Priority), json::Value("priority"));
    EXPECT_EQ(json::encode(RowField::Ac), json::Value("ac"));

    const std::string fields = "expected one of `due`, `sprint`, `priority`, `parent`, `status`";
    const std::string rows = "expected one of `title`, `info`, `ac`, `pm`, `pmBackup`";
    // The raw strings hold their own quotes, as parse() needs a JSON string. Neither case nor
    // spaces are forgiven: "due " is as unknown as "Due".
    for (const char* name : {R"("Due")", R"(" due")", R"("due ")"}) {
        const auto field = read<Field>(name);
        ASSERT_FALSE(field.ok()) << name;
        EXPECT_TRUE(field.error().message.starts_with("unknown variant `")) << field.error().message;
        EXPECT_TRUE(field.error().message.ends_with(fields)) << field.error().message;
    }
    for (const char* name : {R"("pmbackup")", R"("pm_backup")"}) {
        const auto field = read<RowField>(name);
        ASSERT_FALSE(field.ok()) << name;
        EXPECT_TRUE(field.error().message.ends_with(rows)) << field.error().message;
    }
    // Unlike an action's kind, a field cannot be given by position: 0 is not read as Due but is a
    // wrong type, and so not an unknown name either.
    EXPECT_EQ(read<Field>("0").error().message, "invalid type: integer `0`, expected string or map");
    EXPECT_EQ(read<Field>("null").error().message, "invalid type: null, expected string or map");
}

// These words can differ from the stored names: "ac" in JSON reads "acceptance criteria" in a
// message.
TEST(Fields, WordsForMessages) {
    EXPECT_EQ(word(Field::Due), "due date");
    EXPECT_EQ(word(Field::Parent), "parent");
    EXPECT_EQ(word(RowField::Info), "description");
    EXPECT_EQ(word(RowField::Ac), "acceptance criteria");
    EXPECT_EQ(word(RowField::PmBackup), "PM backup");
}

}  // namespace
}  // namespace proposals
