#include "core/instance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "helpers/file_text.h"
#include "helpers/temp_dir.h"

namespace core_instance_test {

using testing_files::TempDir;
using testing_files::write_text;

TEST(Instance, ReadsKindAddressAndOverride) {
    struct Case {
        std::optional<std::string_view> file;  // none: no instance.json
        instance::Kind kind;
        std::optional<std::string> address;
        std::optional<std::uint64_t> resolved;
    };
    using instance::Kind;
    const Case cases[] = {
        {std::nullopt, Kind::Easy8, std::nullopt, std::nullopt},
        {R"({"kind": "redmine"})", Kind::Redmine, std::nullopt, std::nullopt},
        {R"({"url": "https://pm.example.com/redmine/issues/4", "kind": "redmine", "resolvedStatusId": 5})",
         Kind::Redmine, "https://pm.example.com/redmine", 5},
        {R"({"url": "pm.example.com"})", Kind::Easy8, "https://pm.example.com", std::nullopt},
        {R"({"url": null, "kind": "easy8"})", Kind::Easy8, std::nullopt, std::nullopt},
        {R"({"url": "ftp://pm.example.com"})", Kind::Easy8, std::nullopt, std::nullopt},
        // A malformed file loses every key, the valid address included.
        {R"({"url": "https://pm.example.com", "kind": "Redmine"})", Kind::Easy8, std::nullopt, std::nullopt},
        {R"({"url": "https://pm.example.com", "kind": null})", Kind::Easy8, std::nullopt, std::nullopt},
        {R"({"url": "https://a.example.com", "url": "https://b.example.com"})", Kind::Easy8, std::nullopt, std::nullopt},
        {R"({"url": 5, "kind": "redmine"})", Kind::Easy8, std::nullopt, std::nullopt},
        {R"(["https://pm.example.com", "redmine"])", Kind::Easy8, std::nullopt, std::nullopt},
        {"", Kind::Easy8, std::nullopt, std::nullopt},
        {R"({"kind": "redmine"} x)", Kind::Easy8, std::nullopt, std::nullopt},
        // The override: an unsigned integer only; a repeated unlisted key keeps its last value.
        {R"({"resolvedStatusId": "5"})", Kind::Easy8, std::nullopt, std::nullopt},
        {R"({"resolvedStatusId": -1})", Kind::Easy8, std::nullopt, std::nullopt},
        {R"({"resolvedStatusId": 5.0})", Kind::Easy8, std::nullopt, std::nullopt},
        {R"({"resolvedStatusId": 5e0})", Kind::Easy8, std::nullopt, std::nullopt},
        {R"({"resolvedStatusId": 18446744073709551615})", Kind::Easy8, std::nullopt, 18446744073709551615u},
        {R"({"resolvedStatusId": 18446744073709551616})", Kind::Easy8, std::nullopt, std::nullopt},
        {R"({"resolvedStatusId": 3, "kind": "redmine", "resolvedStatusId": 7})", Kind::Redmine, std::nullopt, 7},
    };
    for (const Case& c : cases) {
        const TempDir shared;
        if (c.file) write_text(shared / "instance.json", *c.file);
        const std::string label(c.file.value_or("(no file)"));
        EXPECT_EQ(instance::kind(shared.path()), c.kind) << label;
        EXPECT_EQ(instance::load(shared.path()), c.address) << label;
        EXPECT_EQ(instance::resolved_override(shared.path()), c.resolved) << label;
    }
}

TEST(Instance, UnreadableFileMeansEasy8AndNothingElse) {
    const TempDir shared;
    std::filesystem::create_directory(shared.path() / "instance.json");
    EXPECT_EQ(instance::kind(shared.path()), instance::Kind::Easy8);
    EXPECT_EQ(instance::load(shared.path()), std::nullopt);
    EXPECT_EQ(instance::resolved_override(shared.path()), std::nullopt);
}

TEST(Instance, FileKeepsOtherKeysInOrder) {
    const auto file = json::read<instance::InstanceFile>(R"({"b": 1, "url": "x", "a": [true], "b": 2})");
    ASSERT_TRUE(file) << file.error().message;
    EXPECT_EQ(json::dump(file->others), R"({"b":2,"a":[true]})");
}

TEST(Instance, CurrentKindIsTheOneTheLastRequestStored) {
    // Requests handled earlier in this test process stored their own kind: start from the default.
    instance::set_current(instance::Kind::Easy8);
    EXPECT_EQ(instance::current(), instance::Kind::Easy8);

    const TempDir shared;
    write_text(shared / "instance.json", R"({"kind": "redmine"})");
    instance::set_current(instance::kind(shared.path()));
    EXPECT_EQ(instance::current(), instance::Kind::Redmine);

    // A change of the file counts only once the next request stores it.
    std::filesystem::remove(shared / "instance.json");
    EXPECT_EQ(instance::current(), instance::Kind::Redmine);
    instance::set_current(instance::kind(shared.path()));
    EXPECT_EQ(instance::current(), instance::Kind::Easy8);
}

TEST(Instance, NormalizesAddresses) {
    struct Case {
        std::string_view text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"pm.example.com/redmine/projects/abc/issues?set_filter=1", "https://pm.example.com/redmine"},
        {"https://alice:secret@PM.Example.com:8443/projects/x#top", "https://pm.example.com:8443"},
        {"https://pm.example.com/", "https://pm.example.com"},
        {"https://pm.example.com///", "https://pm.example.com"},
        {"https://pm.example.com:443/redmine/", "https://pm.example.com/redmine"},
        {"http://pm.example.com:443", "http://pm.example.com:443"},
        {"HTTP://PM.EXAMPLE.COM:80/Tracker", "http://pm.example.com/Tracker"},
        {"https://pm.example.com/Issues/3", "https://pm.example.com/Issues/3"},
        {"https://pm.example.com/issues/3", "https://pm.example.com"},
        {"https://pm.example.com/a/my/page", "https://pm.example.com/a"},
        {"https://pm.example.com/login?back_url=%2F", "https://pm.example.com"},
        {"https://pm.example.com/search?q=x", "https://pm.example.com"},
        {"https://pm.example.com/pm/time_entries/new", "https://pm.example.com/pm"},
        {"https://pm.example.com/easy_timesheets", "https://pm.example.com"},
        {"https://pm.example.com/a/./b/../issues", "https://pm.example.com/a"},
        {"https://pm.example.com/x//y/issues", "https://pm.example.com/x//y"},
        {"https://pm.example.com//x/projects", "https://pm.example.com/x"},
        {"https://pm.example.com/biuro zarządu", "https://pm.example.com/biuro%20zarz%C4%85du"},
        {"https://Bücher.de/redmine", "https://xn--bcher-kva.de/redmine"},
        {"localhost:3000", "https://localhost:3000"},
        {"10.0.0.7:8080/redmine/", "https://10.0.0.7:8080/redmine"},
        {"[::1]:3000", "https://[::1]:3000"},
        {"  \n\thttps://pm.example.com/redmine \r\n", "https://pm.example.com/redmine"},
        {"\u00a0\u3000pm.example.com\u2003", "https://pm.example.com"},
        // No usable address.
        {"pm.example.com/issues?next=https://other.example.com", std::nullopt},
        {"ftp://pm.example.com", std::nullopt},
        {"javascript://alert(1)", std::nullopt},
        {"", std::nullopt},
        {" \t\n ", std::nullopt},
        {"https://", std::nullopt},
        {"https://alice@", std::nullopt},
        {"pm.example.com:99999", std::nullopt},
        {"pm example.com", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(instance::normalize(c.text), c.expected) << c.text;
}

}  // namespace
