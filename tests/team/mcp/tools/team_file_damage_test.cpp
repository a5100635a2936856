// A team.json that is missing, cannot be read, or reads only in part, through the executable at
// level noPeople: the team's first names stay masked, every answer that reads the team says why it
// is short (one that cannot be read answering as a missing one), and an id given twice counts its
// teammate once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/json/writer.h"
#include "team/mcp/tools/shape_tickets.h"
#include "team/mcp/velmora.h"

namespace team_mcp_tools_team_file_damage_test {

using testing_velmora::Velmora;

constexpr std::string_view kWhole =
    R"({"projects":[1],"people":[{"id":5,"name":"James Smith","login":"jsmith"},)"
    R"({"id":8,"name":"Katarzyna Wiśniewska","login":"kwisniewska"},{"id":12,"name":"Emily Brown","login":"ebrown"}]})";

constexpr std::string_view kText = "James zna konfigurację. Ask Katarzyna which devices; ask Emily about the release checklist.";

// The team's tickets: #100 holds the text; #101 and #102 are James's, in progress.
void lay(Velmora& velmora) {
    testing_files::write_text(velmora.data() / "agents.json", R"({"level":"noPeople"})");
    std::string issues = shape_tickets::issues({std::string(kText)}, 100, R"({"id":3,"name":"Agnieszka Nowak"})");
    for (const int id : {101, 102}) {
        issues += fmt::format(
            R"(,"{0}":{{"id":{0},"project":{{"id":1,"name":"Portal"}},"tracker":{{"id":1,"name":"Bug"}},)"
            R"("status":{{"id":2,"name":"In progress"}},"priority":{{"id":2,"name":"Normal"}},)"
            R"("author":{{"id":3,"name":"Agnieszka Nowak"}},"assigned_to":{{"id":5,"name":"James Smith"}},)"
            R"("subject":"Ticket {0}","created_on":"2024-02-05T09:00:00Z","updated_on":"2024-02-06T09:00:00Z"}})",
            id);
    }
    velmora.cache(testing_velmora::cache_json(
        "{" + issues + "}",
        R"("me":{"id":3,"login":"anowak","name":"Agnieszka Nowak"},"openStatusIds":[1,2],)"
        R"("lookups":{"statuses":{"1":"New","2":"In progress"},"users":{"3":"Agnieszka Nowak","5":"James Smith",)"
        R"("8":"Katarzyna Wiśniewska","12":"Emily Brown"},"members":{"1":[3,5,8,12]},"issue_people":[3,5,8,12]})"));
}

// How team.json is damaged: its text, or none for no file, or a directory in its place.
struct Damage {
    std::string what;
    std::optional<std::string> text;
    bool directory = false;
    bool unreadable = false;  // then read as a missing file
};

void damage(Velmora& velmora, const Damage& kind) {
    const std::filesystem::path team = velmora.data() / "team.json";
    std::filesystem::remove_all(team);
    if (kind.directory) std::filesystem::create_directory(team);
    else if (kind.text) testing_files::write_text(team, *kind.text);
}

const std::vector<Damage>& damages() {
    static const std::vector<Damage> all = {
        {"not JSON", "{\"people\": [", false, true},
        {"an open brace", "{", false, true},
        {"no bytes", "", false, true},
        {"missing", std::nullopt, false},
        {"a directory", std::nullopt, true, true},
        {"people not a list", R"({"projects":[1],"people":{}})", false},
        {"a teammate left out", R"({"projects":[1],"people":[{"id":5,"name":"James Smith","login":"jsmith"},)"
                                R"({"name":"Katarzyna Wiśniewska","login":"kwisniewska"},)"
                                R"({"id":12,"name":"Emily Brown","login":"ebrown"}]})",
         false},
    };
    return all;
}

TEST(TeamFileDamage, TheTeamsFirstNamesStayMasked) {
    for (const Damage& kind : damages()) {
        Velmora velmora;
        lay(velmora);
        damage(velmora, kind);
        const std::string shown = shape_tickets::shown(velmora, 100, "noPeople");
        for (const std::string_view name : {"James", "Katarzyna", "Emily"}) {
            EXPECT_EQ(shown.find(name), std::string::npos) << kind.what << ": " << shown;
        }
        EXPECT_NE(shown.find("Person-"), std::string::npos) << kind.what << ": " << shown;
    }
    // With the team whole, the same text is masked alike.
    Velmora velmora;
    lay(velmora);
    testing_files::write_text(velmora.data() / "team.json", kWhole);
    const std::string shown = shape_tickets::shown(velmora, 100, "noPeople");
    EXPECT_EQ(shown.find("Katarzyna"), std::string::npos) << shown;
}

// Every answer that reads the team carries the note when the file can't be read, or an entry of it
// was left out; a team that can't be read answers as a missing one, so team_load lists the people
// the recorded loads name.
TEST(TeamFileDamage, EveryAnswerThatReadsTheTeamSaysWhy) {
    struct Call {
        std::string tool;
        std::string arguments;
    };
    const std::vector<Call> calls = {
        {"my_tickets", "{}"},
        {"team_history", "{}"},
        {"team_stuck", "{}"},
        {"team_load", "{}"},
        {"moved_this_week", R"({"range":"sprint"})"},
        {"propose_hand_off", R"({"issueId":101,"assigneeId":"Person-0","why":"Back to me"})"},
    };
    // The loads Velmora recorded name the user and James.
    const auto recorded = [](Velmora& velmora) {
        testing_files::write_text(velmora.data() / "loads.json",
                                  R"({"version": 1, "days": {"2024-02-05": {"3": 1, "5": 2}, "2024-02-06": {"3": 1, "5": 2}}})");
    };
    std::string without_file;
    {
        Velmora velmora;
        lay(velmora);
        recorded(velmora);
        const auto load = velmora.call("team_load", "{}");
        ASSERT_FALSE(load.error) << load.text;
        without_file = json::dump(*load.value.find("people"));
        EXPECT_EQ(load.value.find("people")->as_array().size(), 2u) << load.text;
    }
    for (const Damage& kind : damages()) {
        if (kind.what == "missing") continue;  // no fault: the team is not set up, and nothing is said
        Velmora velmora;
        lay(velmora);
        recorded(velmora);
        damage(velmora, kind);
        for (const Call& call : calls) {
            const auto answer = velmora.call(call.tool, call.arguments);
            EXPECT_NE(answer.text.find("team.json can't be read"), std::string::npos)
                << kind.what << ", " << call.tool << ": " << answer.text;
            if (call.tool == "team_load" && kind.unreadable) {
                ASSERT_TRUE(answer.value.find("people") != nullptr) << answer.text;
                EXPECT_EQ(json::dump(*answer.value.find("people")), without_file) << kind.what << ": " << answer.text;
                EXPECT_NE(answer.text.find("so Velmora answers as if no team were set up."), std::string::npos)
                    << kind.what << ": " << answer.text;
            }
        }
    }
}

// An id given twice: the first entry is the teammate, the later one is named in the note, and the
// teammate's tickets are counted once.
TEST(TeamFileDamage, AnIdGivenTwiceCountsItsTeammateOnce) {
    for (const std::string_view repeated : {R"({"id":5,"name":"James Smith","login":"jsmith"})",
                                            R"({"id":5,"name":"Someone Else","login":"selse"})"}) {
        Velmora velmora;
        lay(velmora);
        testing_files::write_text(velmora.data() / "team.json",
                                  fmt::format(R"({{"projects":[1],"people":[{{"id":5,"name":"James Smith","login":"jsmith"}},)"
                                              R"({{"id":8,"name":"Katarzyna Wiśniewska","login":"kwisniewska"}},{}]}})",
                                              repeated));
        const auto load = velmora.call("team_load", "{}");
        ASSERT_FALSE(load.error) << load.text;
        EXPECT_NE(load.text.find("teammate 3 is left out (its \\\"id\\\" is an earlier teammate's)"), std::string::npos)
            << load.text;
        EXPECT_EQ(load.value.find("people")->as_array().size(), 2u) << load.text;
    }
}

// Someone the agent names by a token who is known but not on the team.
TEST(TeamFileDamage, TeamLoadForSomeoneOffTheTeam) {
    Velmora velmora;
    lay(velmora);
    testing_files::write_text(velmora.data() / "team.json",
                              R"({"projects":[1],"people":[{"id":8,"name":"Katarzyna Wiśniewska","login":"kwisniewska"}]})");
    // James, off the team now, holds #101: his token is handed out there.
    const auto ticket = velmora.call("ticket", R"({"id":101})");
    ASSERT_FALSE(ticket.error) << ticket.text;
    const std::string token = ticket.value.find("ticket")->find("assignee")->as_string();
    ASSERT_TRUE(token.starts_with("Person-")) << ticket.text;
    const auto person = velmora.call("person", fmt::format(R"({{"personId":"{}"}})", token));
    ASSERT_FALSE(person.error) << person.text;
    const auto load = velmora.call("team_load", fmt::format(R"({{"personId":"{}"}})", token));
    EXPECT_TRUE(load.error);
    EXPECT_EQ(load.text, "team_load covers the people on the team; for someone else, call person.");
}

}  // namespace team_mcp_tools_team_file_damage_test
