// The connection check: which instance and cache addresses count as connected, and the
// not-connected text in both languages and both server kinds.
#include "team/mcp/base.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/instance.h"
#include "helpers/temp_dir.h"
#include "team/mcp/call.h"
#include "team/mcp/process.h"

namespace team_mcp_base_test {

// Each test writes instance.json into a shared directory and cache.json or lang.json into a data
// directory, then runs the connection check through a fresh mcp::Call. The check gives the base
// address derived from instance.json, or an error worded by the current instance kind and the
// language file. That kind is set through instance::set_current, outside the directories, so each
// test sets it before asking and the last one puts Easy8 back.
void write(const std::filesystem::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

struct Dirs {
    testing_files::TempDir data;
    testing_files::TempDir shared;
    mcp::Process server() const {
        mcp::Process out;
        out.data_dir = data.path();
        out.shared_dir = shared.path();
        return out;
    }
    // The check as a call runs it.
    core::Result<std::string, mcp::ToolError> base() const {
        // Process and call end with this method; the result holds its own string, so the caller
        // can keep it.
        mcp::Process process = server();
        mcp::Call call(process);
        return call.base();
    }
};

constexpr const char* kEasy8 = "Velmora is not connected to an Easy8 server. Open Velmora and connect it.";

TEST(Base, ConnectedOnlyToTheServerWhoseDataTheCacheHolds) {
    struct Case {
        std::string label;
        std::optional<std::string> instance;
        std::optional<std::string> cache;
        std::optional<std::string> base;  // none: not connected
    };
    const std::string redmine = R"({"url": "https://tickets.example.com/redmine/projects/x/issues?y=1", "kind": "redmine"})";
    const Case cases[] = {
        {"no instance file", std::nullopt, R"({"baseUrl": "https://tickets.example.com/redmine"})", std::nullopt},
        {"instance without url", R"({"kind": "redmine"})", std::nullopt, std::nullopt},
        {"instance with an ftp url", R"({"url": "ftp://tickets.example.com"})", std::nullopt, std::nullopt},
        {"malformed instance", R"({"url": "https://tickets.example.com", "kind": "Redmine"})", std::nullopt, std::nullopt},
        {"no cache", redmine, std::nullopt, "https://tickets.example.com/redmine"},
        {"cache without baseUrl", redmine, R"({"fetchedAt": "x"})", "https://tickets.example.com/redmine"},
        {"cache baseUrl null", redmine, R"({"baseUrl": null})", "https://tickets.example.com/redmine"},
        {"the same address", redmine, R"({"baseUrl": "https://tickets.example.com/redmine"})", "https://tickets.example.com/redmine"},
        {"a trailing slash", redmine, R"({"baseUrl": "https://tickets.example.com/redmine/"})", std::nullopt},
        {"the host in capitals", redmine, R"({"baseUrl": "https://TICKETS.example.com/redmine"})", std::nullopt},
        {"another server", redmine, R"({"baseUrl": "https://other.example.com"})", std::nullopt},
        {"tickets the cache cannot read still leave its address",
         redmine, R"({"issues": {"1": {"subject": 5}}, "baseUrl": "https://other.example.com"})", std::nullopt},
        {"a broken cache counts as none", redmine, R"({"baseUrl": "https://other.example.com")", "https://tickets.example.com/redmine"},
        {"an address without scheme, to one ticket", R"({"url": " tickets.example.com/issues/5 "})",
         R"({"baseUrl": "https://tickets.example.com"})", "https://tickets.example.com"},
        {"the same with a trailing slash recorded", R"({"url": "tickets.example.com/issues/5"})",
         R"({"baseUrl": "https://tickets.example.com/"})", std::nullopt},
    };
    // The refusal names the current kind, not the kind written in instance.json: the redmine
    // entries below still expect the Easy8 text.
    instance::set_current(instance::Kind::Easy8);
    for (const Case& c : cases) {
        Dirs dirs;
        if (c.instance) write(dirs.shared / "instance.json", *c.instance);
        if (c.cache) write(dirs.data / "cache.json", *c.cache);
        const auto base = dirs.base();
        if (!c.base) {
            // The streamed *base is evaluated only when the assertion fails, which is just when a
            // value exists.
            ASSERT_FALSE(base.ok()) << c.label << ": " << *base;
            EXPECT_EQ(base.error().text, kEasy8) << c.label;
        } else {
            ASSERT_TRUE(base.ok()) << c.label << ": " << base.error().text;
            EXPECT_EQ(*base, *c.base) << c.label;
        }
    }
}

TEST(Base, SaysNotConnectedInTheUsersLanguageAndServerKind) {
    struct Case {
        instance::Kind kind;
        std::optional<std::string> lang;
        std::string expected;
    };
    // English is the fallback, both without lang.json and for a language with no text of its own,
    // such as "de".
    const Case cases[] = {
        {instance::Kind::Easy8, std::nullopt, kEasy8},
        {instance::Kind::Redmine, std::nullopt, "Velmora is not connected to a Redmine server. Open Velmora and connect it."},
        {instance::Kind::Redmine, R"({"lang": "en"})", "Velmora is not connected to a Redmine server. Open Velmora and connect it."},
        {instance::Kind::Redmine, R"({"lang": "pl"})",
         "Velmora nie ma połączenia z serwerem Redmine. Otwórz Velmora i połącz się z serwerem."},
        {instance::Kind::Easy8, R"({"lang": "pl"})",
         "Velmora nie ma połączenia z serwerem Easy8. Otwórz Velmora i połącz się z serwerem."},
        {instance::Kind::Easy8, R"({"lang": "de"})", kEasy8},
    };
    for (const Case& c : cases) {
        // No instance.json is written here, so every case ends as not connected and only the
        // wording differs.
        Dirs dirs;
        if (c.lang) write(dirs.data / "lang.json", *c.lang);
        instance::set_current(c.kind);
        const auto base = dirs.base();
        ASSERT_FALSE(base.ok());
        EXPECT_EQ(base.error().text, c.expected);
        // The text built directly from the data directory must match the one the check returns, so
        // the two cannot drift apart.
        EXPECT_EQ(mcp::not_connected(dirs.data.path()), c.expected);
    }
    // The kind outlives this test, so it is put back for tests that run later in the same process.
    instance::set_current(instance::Kind::Easy8);
}

}  // namespace
