// A tool's error about a file it reads, through the executable: the reader's message names what
// was wrong and where, never what the file held.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/tickets.h"
#include "team/mcp/velmora.h"

namespace team_mcp_tools_file_errors_test {

using testing_velmora::cache_json;
using testing_velmora::Velmora;

// A reader's message names what it refused; a tool's error about a file never shows what the file
// held, a text, a number or a key, whatever the level.
TEST(FileErrors, NeverQuoteTheFile) {
    const std::string value = R"("Jan Kowalski, tel. 601 234 567")";
    const std::string proposals = R"({"next":2,"list":[{"id":)" + value + "}]}";
    struct Case {
        std::string file;
        std::string content;
        std::string tool;
        std::string arguments;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"proposals.json", proposals, "proposals", "{}", "The proposals file can't be read: invalid type: string, expected"},
        {"proposals.json", proposals, "ticket", R"({"id":100})", "The proposals file can't be read: "},
        {"proposals.json", proposals, "my_day", "{}", "The proposals file can't be read: "},
        {"proposals.json", proposals, "withdraw_proposal", R"({"id":1})", "The proposals file can't be read: "},
        {"reminders.json", R"({"version":1,"reminders":[{"issueId":)" + value + "}]}", "ticket", R"({"id":100})",
         "The reminders file can't be read: invalid type: string, expected"},
        {"reminders.json", R"({"version":1,"reminders":[{"issueId":601234567}]})", "ticket", R"({"id":100})",
         "The reminders file can't be read: "},
        {"accepted.json", R"({"version":1,"accepted":[{"issueId":)" + value + R"(,"journalId":1}]})", "my_tickets", "{}",
         "The accepted file can't be read: invalid type: string, expected"},
    };
    for (const std::string_view level : {"full", "noPeople"}) {
        Velmora velmora;
        testing_files::write_text(velmora.data() / "agents.json", fmt::format(R"({{"level":"{}"}})", level));
        velmora.cache(cache_json(fmt::format(R"({{"100":{}}})", support::ticket_json(100))));
        for (const Case& c : cases) {
            testing_files::write_text(velmora.shared() / c.file, c.content);
            const auto answer = velmora.call(c.tool, c.arguments);
            std::filesystem::remove(velmora.shared() / c.file);
            EXPECT_TRUE(answer.error) << c.tool << " " << c.file;
            EXPECT_TRUE(answer.text.starts_with(c.error)) << c.tool << " " << c.file << ": " << answer.text;
            for (const std::string_view part : {"Kowalski", "601", "234"})
                EXPECT_EQ(answer.text.find(part), std::string::npos) << c.tool << " " << c.file << ": " << answer.text;
        }
    }
}

}  // namespace
