/*
 * Checks that the language read from lang.json in a data directory is Polish only when the file
 * holds one plain object with a single "lang" of exactly "pl", and English otherwise. Each case
 * writes its text into a fresh TempDir, then asks both lang::load and the generic store::load,
 * which must agree. The plural forms are checked apart from any file, by number alone.
 */
#include "core/lang.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "helpers/file_text.h"
#include "helpers/temp_dir.h"
#include "team/store.h"

namespace core_lang_test {

using lang::Lang;
using testing_files::TempDir;
using testing_files::write_text;

TEST(Lang, PolishOnlyWhenTheFileSaysSo) {
    struct Case {
        std::optional<std::string_view> file;
        Lang expected;
    };
    const Case cases[] = {
        {R"({"lang": "pl"})", Lang::Pl},
        {R"({"lang": "pl", "theme": "dark"})", Lang::Pl},
        {R"({"lang": "en"})", Lang::En},
        {R"({"lang": null})", Lang::En},
        {"{}", Lang::En},
        {R"({"lang": "de"})", Lang::En},
        {R"({"lang": "PL"})", Lang::En},
        {R"({"lang": "pl", "lang": "pl"})", Lang::En},
        {R"({"lang": 1})", Lang::En},
        {"\xEF\xBB\xBF{\"lang\": \"pl\"}", Lang::En},
        {R"({"lang": "pl"} {})", Lang::En},
        {"", Lang::En},
        {std::nullopt, Lang::En},
    };
    for (const Case& c : cases) {
        const TempDir data;
        // A case without a value leaves the file missing; an empty text makes an empty file.
        if (c.file) write_text(data / "lang.json", *c.file);
        EXPECT_EQ(lang::load(data.path()), c.expected) << c.file.value_or("(no file)");
        // The store's generic read of the record gives the same answer.
        const bool polish = store::load<lang::Saved>(data / "lang.json").lang == Lang::Pl;
        EXPECT_EQ(polish, c.expected == Lang::Pl) << c.file.value_or("(no file)");
    }
}

TEST(Lang, DirectoryInPlaceOfTheFileMeansEnglish) {
    const TempDir data;
    std::filesystem::create_directory(data.path() / "lang.json");
    EXPECT_EQ(lang::load(data.path()), Lang::En);
}

TEST(Lang, PolishPluralForms) {
    struct Case {
        std::uint64_t n;
        std::string_view expected;
    };
    // Only 1 itself takes "one", so 21 is "many". "few" needs a last digit of 2 to 4 and last two
    // digits other than 12 to 14: 22 and 102 qualify, 12 and 112 do not. The values near the top
    // of the unsigned range end in 15, 12 and 02.
    const Case cases[] = {
        {0, "many"},   {1, "one"},    {2, "few"},    {3, "few"},    {4, "few"},     {5, "many"},
        {11, "many"},  {12, "many"},  {13, "many"},  {14, "many"},  {21, "many"},   {22, "few"},
        {24, "few"},   {25, "many"},  {101, "many"}, {102, "few"},  {111, "many"},  {112, "many"},
        {114, "many"}, {122, "few"},  {1001, "many"}, {18446744073709551615u, "many"},
        {18446744073709551612u, "many"}, {18446744073709551602u, "few"},
    };
    for (const Case& c : cases) EXPECT_EQ(lang::plural(c.n, "one", "few", "many"), c.expected) << c.n;
}

}  // namespace
