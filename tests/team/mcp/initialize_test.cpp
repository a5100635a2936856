// The answer to `initialize`: the protocol version agreed, the client's name as recorded, and the
// result's fixed frame.
#include "team/mcp/initialize.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/instance.h"
#include "core/json/reader.h"
#include "core/json/writer.h"
#include "helpers/file_text.h"
#include "helpers/temp_dir.h"
#include "team/mcp/process.h"

namespace team_mcp_initialize_test {

// Checks the answer to `initialize` at two levels. The first tests hand params straight to the
// functions that pick the protocol version, take the client's name and frame the result; the later
// ones call `initialize` on a `Process` with a scratch data directory and search the instructions
// text it returns. State carries over between calls there: the recorded client name stays on the
// server, and `lang.json` and `agents.json` stay in the directory until a row replaces or removes
// them. The server kind is set outside the `Process`, so a guard object puts it back.
json::Value parsed(const std::string& text) {
    auto value = json::parse(text);
    EXPECT_TRUE(value.ok()) << text;
    return value.ok() ? *value : json::Value();
}

// Appends whole pieces, so a multi-byte letter is never split: "ł" taken 150 times is 150
// characters but 300 bytes in UTF-8.
std::string repeat(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(Initialize, ProtocolVersionIsEchoedOnlyWhenKnown) {
    struct Case {
        std::string params;
        std::string version;
    };
    // Only an exact text match is echoed. Anything else gets 2025-06-18, whether the version is
    // newer, older, padded with a space, not a text, or missing because params is not an object.
    const std::vector<Case> cases = {
        {R"({"protocolVersion": "2025-06-18"})", "2025-06-18"},
        {R"({"protocolVersion": "2025-03-26"})", "2025-03-26"},
        {R"({"protocolVersion": "2024-11-05"})", "2024-11-05"},
        {R"({"protocolVersion": "2025-11-25"})", "2025-06-18"},
        {R"({"protocolVersion": "2024-10-07"})", "2025-06-18"},
        {R"({"protocolVersion": " 2025-03-26"})", "2025-06-18"},
        {R"({"protocolVersion": 20250326})", "2025-06-18"},
        {R"({"protocolVersion": ["2025-03-26"]})", "2025-06-18"},
        {"{}", "2025-06-18"},
        {R"(["2025-03-26"])", "2025-06-18"},
        {"null", "2025-06-18"},
    };
    for (const Case& c : cases) EXPECT_EQ(mcp::protocol_version(parsed(c.params)), c.version) << c.params;
}

// A name that is absent, not a text, or blank after trimming gives no value rather than an empty
// string, which is what lets a caller keep the name it already has.
TEST(Initialize, ClientNameIsTrimmedAndCutByCharacters) {
    struct Case {
        std::string label;
        json::Value params;
        std::optional<std::string> name;
    };
    const std::vector<Case> cases = {
        {"no clientInfo", parsed("{}"), std::nullopt},
        {"no name", parsed(R"({"clientInfo": {"version": "1"}})"), std::nullopt},
        {"name not a text", parsed(R"({"clientInfo": {"name": 7}})"), std::nullopt},
        {"clientInfo not an object", parsed(R"({"clientInfo": "Claude Code"})"), std::nullopt},
        {"blank", parsed(R"({"clientInfo": {"name": " \t\u3000 "}})"), std::nullopt},
        {"plain", parsed(R"({"clientInfo": {"name": "claude-code"}})"), "claude-code"},
        {"white space around", parsed(R"({"clientInfo": {"name": "\u00a0 Da Deru\n"}})"), "Da Deru"},
        {"zero-width space stays", parsed(R"({"clientInfo": {"name": "\u200bDa Deru"}})"), "\u200b" "Da Deru"},
        {"150 letters", json::object({{"clientInfo", json::object({{"name", repeat("a", 150)}})}}), repeat("a", 100)},
        {"150 Polish letters", json::object({{"clientInfo", json::object({{"name", repeat("ł", 150)}})}}), repeat("ł", 100)},
        {"exactly 100", json::object({{"clientInfo", json::object({{"name", repeat("ż", 100)}})}}), repeat("ż", 100)},
    };
    for (const Case& c : cases) EXPECT_EQ(mcp::client_name(c.params), c.name) << c.label;
}

TEST(Initialize, ResultHasItsFourKeysInOrder) {
    const json::Value result = mcp::initialize_result("2025-03-26", "text");
    // Comparing the dumped text pins the key order as well as the values. The server version is a
    // literal here, so it has to change together with the one the server reports.
    EXPECT_EQ(json::dump(result),
              R"({"protocolVersion":"2025-03-26","capabilities":{"tools":{"listChanged":false}},)"
              R"("serverInfo":{"name":"vx","version":"0.140.1"},"instructions":"text"})");
}

TEST(Initialize, RecordsTheClientAndLinksForIt) {
    const testing_files::TempDir data;
    mcp::Process server;
    server.data_dir = data.path();
    server.client = "agent";

    // The name is recorded before the instructions are built: this same answer already carries the
    // panel's link wording, although the server started as "agent".
    json::Value result = server.initialize(parsed(R"({"clientInfo": {"name": "  Da Deru "}})"));
    EXPECT_EQ(server.client, "Da Deru");
    EXPECT_NE(result.find("instructions")->as_string().find("in this panel each #<id> opens"), std::string::npos);

    // A blank or missing name keeps the one in force.
    result = server.initialize(parsed(R"({"clientInfo": {"name": "   "}})"));
    EXPECT_EQ(server.client, "Da Deru");
    result = server.initialize(parsed("[]"));
    EXPECT_EQ(server.client, "Da Deru");

    // Case is kept and it matters. "da deru" replaces the recorded name but is not the panel's
    // name, so the link rule switches to the vezizu form.
    result = server.initialize(parsed(R"({"clientInfo": {"name": "da deru"}, "protocolVersion": "2024-11-05"})"));
    EXPECT_EQ(server.client, "da deru");
    EXPECT_EQ(*result.find("protocolVersion"), json::Value("2024-11-05"));
    EXPECT_NE(result.find("instructions")->as_string().find("(vezizu://issues/<id>)"), std::string::npos);
}

// Restores the Easy8 wording that holds before any request, whatever a test set.
struct ServerKind {
    explicit ServerKind(instance::Kind kind) { instance::set_current(kind); }
    // Sets Easy8 outright instead of the kind found at construction, so a guard nested inside
    // another would not bring back the outer one's kind.
    ~ServerKind() { instance::set_current(instance::Kind::Easy8); }
};

TEST(Initialize, InstructionsFollowTheRequestsServerAndTheUsersLanguage) {
    const testing_files::TempDir data;
    mcp::Process server;
    server.data_dir = data.path();

    struct Case {
        instance::Kind kind;
        std::string lang_file;  // empty: no lang.json
        std::string opening;
        std::string language;
    };
    // Polish needs a readable file that says "pl"; a missing file, an unlisted language and broken
    // JSON each fall back to English. The kinds alternate so that the opening is seen to follow
    // the kind and not the language.
    const std::vector<Case> cases = {
        {instance::Kind::Redmine, "", "Read-only view of the user's Redmine work", "in English"},
        {instance::Kind::Easy8, R"({"lang": "pl"})", "Read-only view of the user's Easy8 (Easy Redmine) work", "in Polish"},
        {instance::Kind::Redmine, R"({"lang": "de"})", "Read-only view of the user's Redmine work", "in English"},
        {instance::Kind::Easy8, "not json", "Read-only view of the user's Easy8 (Easy Redmine) work", "in English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang_file);
        // Has to be set before `initialize` is called and to live until the row ends, since the
        // opening words are taken from the kind in force.
        const ServerKind kind(c.kind);
        // Removing a file that is not there is no error, so the first row passes through here too.
        // One server handles all the rows, which shows that a changed file takes effect at the
        // next `initialize`.
        if (c.lang_file.empty()) std::filesystem::remove(data / "lang.json");
        else testing_files::write_text(data / "lang.json", c.lang_file);
        const std::string text = server.initialize(json::Value::object()).find("instructions")->as_string();
        EXPECT_TRUE(text.starts_with(c.opening));
        EXPECT_NE(text.find("The user reads Velmora " + c.language), std::string::npos);
    }
}

TEST(Initialize, InstructionsFollowAgentsJson) {
    const testing_files::TempDir data;
    mcp::Process server;
    server.data_dir = data.path();

    struct Case {
        std::string agents;  // empty: no agents.json
        bool pseudonyms;
        bool clause;
    };
    // The two settings fall back separately. Names are shown only for the level "full"; an unknown
    // level or a broken file gives pseudonyms. The comment clause goes only for a boolean false,
    // so the text "no" keeps it.
    const std::vector<Case> cases = {
        {"", true, true},
        {R"({"level": "full"})", false, true},
        {R"({"level": "noPeople", "logComment": false})", true, false},
        {R"({"level": "metadata", "logComment": true})", true, true},
        {R"({"level": "full", "logComment": "no"})", false, true},
        {R"({"level": "everything"})", true, true},
        {"{", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.agents);
        if (c.agents.empty()) std::filesystem::remove(data / "agents.json");
        else testing_files::write_text(data / "agents.json", c.agents);
        const std::string text = server.initialize(json::Value::object()).find("instructions")->as_string();
        EXPECT_EQ(text.find("People appear as Person-<number> tokens") != std::string::npos, c.pseudonyms);
        EXPECT_EQ(text.find("with the hours spent and a one-line comment saying what was done.") != std::string::npos, c.clause);
        // Looks for the shortened sentence running straight into the next one, so a clause dropped
        // together with its full stop or the following space would fail.
        EXPECT_EQ(text.find("with the hours spent. Before") != std::string::npos, !c.clause);
    }
}

}  // namespace
