// The numbers a proposal gives the values the agent typed, through the request handler: they last
// the proposal's life, so a revision written from any echo it was shown puts each value where its
// number stands; a revision is judged by its wording, so a right guess of a hidden value reads as
// a wrong one; and a placeholder mistyped is read as the one meant or refused by name, never stored.
#include <gtest/gtest.h>

#include <regex>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "team/mcp/tools/proposing.h"
#include "team/mcp/tools/session.h"

namespace team_mcp_tools_proposal_numbers_test {

using testing_session::Session;

constexpr std::string_view kAnna = "698 552 702";
constexpr std::string_view kBartek = "512 345 678";
constexpr std::string_view kCelina = "601 234 567";

// Piotr Zieliński (6) is a teammate, Person-8; tickets 101 to 104 are the team's, 101 shows the
// hidden values (or ones of the same kinds).
void fixture(Session& session, std::string_view level, std::string_view subject = "Ticket 101") {
    testing_session::write(session.data() / "team.json",
                           R"({"projects": [1], "people": [{"id": 6, "name": "Piotr Zieliński", "login": "pzielinski"}]})");
    testing_session::write(session.data() / "pseudonyms.json", R"({"next": 10, "ids": {"6": 8}})");
    testing_proposing::level(session, level);
    testing_proposing::cache(session, testing_proposing::ticket(101, subject) + "," + testing_session::tickets(102, 3));
}

std::string as_json(std::string_view text) { return json::dump(json::Value(text)); }

// The proposal's member under `key` in a `proposals` answer, or what stood in its place.
std::string shown(const std::string& outcome, std::string_view key, std::uint64_t id = 1) {
    if (!outcome.starts_with("value ")) return outcome;
    const auto answer = json::parse(std::string_view(outcome).substr(6));
    if (!answer) return "unreadable";
    for (const json::Value& proposal : answer->find("proposals")->as_array()) {
        if (proposal.find("id")->as_u64() != id) continue;
        const json::Value* value = proposal.find(key);
        if (value == nullptr) return "no " + std::string(key);
        return value->is_string() ? value->as_string() : json::dump(*value);
    }
    return "none";
}

// The member of proposal `id` as proposals.json stores it.
std::string stored(const Session& session, std::string_view key, std::uint64_t id = 1) {
    const auto file = json::parse(testing_session::read(session.shared() / "proposals.json"));
    if (!file) return "unreadable";
    for (const json::Value& proposal : file->find("list")->as_array()) {
        if (proposal.find("id")->as_u64() != id) continue;
        const json::Value* value = proposal.find(key);
        if (value == nullptr) return "no " + std::string(key);
        return value->is_string() ? value->as_string() : json::dump(*value);
    }
    return "none";
}

// One kind of proposal and the text of it the agent writes: the tool's arguments with "{text}" for
// that text and "{person}" for a teammate's id, and the key a revision sets it by ("why" alone
// for a reminder, whose reason is what the user reads when it comes due).
struct Kind {
    std::string tool;
    std::string arguments;
    std::string key;
};

std::vector<Kind> kinds() {
    return {
        {"propose_comment", R"({"issueId": 101, "text": {text}, "why": "w"})", "text"},
        {"propose_note", R"({"issueId": 101, "text": {text}, "why": "w"})", "text"},
        {"propose_hand_off", R"({"issueId": 101, "assigneeId": {person}, "note": {text}, "why": "w"})", "note"},
        {"propose_nudge", R"({"issueId": 101, "personId": {person}, "text": {text}, "why": "w"})", "text"},
        {"propose_issue", R"({"projectId": 1, "title": "Formularz", "description": {text}, "why": "w"})", "description"},
        {"propose_reminder", R"({"issueId": 101, "at": "{at}", "why": {text}})", "why"},
    };
}

std::string proposing(const Kind& kind, std::string_view level, std::string_view text) {
    std::string arguments = std::regex_replace(kind.arguments, std::regex("\\{text\\}"), as_json(text));
    arguments = std::regex_replace(arguments, std::regex("\\{person\\}"), level == "full" ? "6" : "\"Person-8\"");
    return std::regex_replace(arguments, std::regex("\\{at\\}"), Session::day(3) + "T09:00");
}

std::string revising(const Kind& kind, std::string_view text, std::uint64_t id = 1) {
    if (kind.key == "why") return fmt::format(R"({{"id": {}, "why": {}}})", id, as_json(text));
    return fmt::format(R"({{"id": {}, "why": "w", "{}": {}}})", id, kind.key, as_json(text));
}

// A ticket hides a value; the agent copies its placeholder into a proposal, then revises it with
// a guess. Whether the guess is right shows in no answer, no field and no count: the revision is
// judged by the wording the agent sent, so both keep the text they replaced.
TEST(ProposalNumbers, ARightAndAWrongGuessAreAnsweredAlike) {
    struct Hidden {
        std::string cue;  // what the agent writes before the number, as a ticket would
        std::string placeholder;
        std::string right;
        std::string wrong;
    };
    const std::vector<Hidden> hidden = {
        {"tel. ", "[phone 1]", std::string(kAnna), std::string(kBartek)},
        {"PESEL ", "[pesel 1]", "02070803628", "44051401359"},
        {"NIP ", "[nip 1]", "5260250274", "1234563218"},
        {"konto ", "[iban 1]", "PL61109010140000071219812874", "PL27114020040000300201355387"},
    };
    const std::string subject = "Klient: tel. 698 552 702, PESEL 02070803628, NIP 5260250274, konto "
                                "PL61109010140000071219812874";
    for (const std::string level : {"noPeople", "full"}) {
        for (const Kind& kind : kinds()) {
            for (const Hidden& value : hidden) {
                SCOPED_TRACE(level + " " + kind.tool + " " + value.placeholder);
                std::vector<std::string> seen;
                for (const std::string& guess : {value.right, value.wrong}) {
                    Session session;
                    fixture(session, level, subject);
                    auto outcomes = session.calls({
                        {"ticket", R"({"id": 101})"},
                        {kind.tool, proposing(kind, level, "Sprawdzone: " + value.cue + value.placeholder + " ok")},
                        {"proposals", "{}"},
                        {"revise_proposal", revising(kind, "Sprawdzone: " + value.cue + guess + " ok")},
                        {"proposals", "{}"},
                        {"ticket", R"({"id": 101})"},
                    });
                    ASSERT_NE(outcomes[0].find(value.placeholder), std::string::npos) << outcomes[0];
                    EXPECT_EQ(stored(session, kind.key), "Sprawdzone: " + value.cue + guess + " ok");
                    if (kind.key != "why") {
                        EXPECT_EQ(shown(outcomes[4], "previous"),
                                  json::dump(json::object({{kind.key, "Sprawdzone: " + value.cue + value.placeholder + " ok"}})));
                    }
                    std::string all;
                    for (std::size_t i = 1; i < outcomes.size(); ++i) {
                        EXPECT_TRUE(outcomes[i].starts_with("value ")) << outcomes[i];
                        all += outcomes[i] + "\n";
                    }
                    seen.push_back(std::move(all));
                }
                EXPECT_EQ(seen[0], seen[1]);
            }
        }
    }
}

// Resending the wording the proposal holds is no change: nothing is recorded as replaced.
TEST(ProposalNumbers, TheSameWordingAgainReplacesNothing) {
    Session session;
    fixture(session, "noPeople");
    const auto outcomes = session.calls({
        {"propose_note", R"({"issueId": 101, "text": "Tel. 698 552 702.", "why": "w"})"},
        {"revise_proposal", R"({"id": 1, "why": "w", "text": "Tel. [phone #1]."})"},
        {"revise_proposal", R"({"id": 1, "why": "inne", "text": "Tel. 698 552 702."})"},
        {"proposals", "{}"},
    });
    EXPECT_EQ(shown(outcomes[3], "previous"), "no previous");
    EXPECT_EQ(stored(session, "text"), "Tel. 698 552 702.");
}

// Revision plans of the same and of older echoes, with values in the reason, two people's numbers,
// drops and additions, in each kind that holds a text: each number brings back the value it was
// shown for, whatever was revised since.
TEST(ProposalNumbers, EveryEchoMeansWhatItMeant) {
    const std::string anna(kAnna);
    const std::string bartek(kBartek);
    const std::string celina(kCelina);
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.tool);
        const bool why = kind.key == "why";
        // In the reason as well, where it is a text of its own: numbered first.
        const std::string typed = why ? "Oddzwonić: Anna= " + anna + "; Bartek= " + bartek
                                      : "Anna= " + anna + "; Bartek= " + bartek;
        const std::string lead = why ? "Oddzwonić: " : "";
        const std::string first_why = "Bartek prosił o telefon: " + bartek;
        Session session;
        fixture(session, "noPeople");
        std::string arguments = proposing(kind, "noPeople", typed);
        if (!why) arguments = std::regex_replace(arguments, std::regex(R"("why": "w")"), R"("why": )" + as_json(first_why));
        // Anna is #1 in a reason of her own; else Bartek, first in the reason, is.
        const std::string a = why ? "[phone #1]" : "[phone #2]";
        const std::string b = why ? "[phone #2]" : "[phone #1]";
        auto outcomes = session.calls({
            {kind.tool, arguments},
            {"proposals", "{}"},
            // From that one echo, three times.
            {"revise_proposal", revising(kind, lead + "Bartek= " + b + "; Anna= " + a)},
            {"revise_proposal", revising(kind, lead + "Bartek= " + b + "; Anna= " + a + "; dzięki")},
            {"revise_proposal", revising(kind, lead + "Anna= " + a + "; Bartek= " + b + "; Bartek raz jeszcze= " + b)},
        });
        ASSERT_EQ(shown(outcomes[1], kind.key), lead + "Anna= " + a + "; Bartek= " + b);
        if (!why) {
            EXPECT_EQ(shown(outcomes[1], "why"), "Bartek prosił o telefon: [phone #1]");
        }
        for (const std::string& outcome : outcomes) EXPECT_TRUE(outcome.starts_with("value ")) << outcome;
        EXPECT_EQ(stored(session, kind.key),
                  lead + "Anna= " + anna + "; Bartek= " + bartek + "; Bartek raz jeszcze= " + bartek);

        // Anna's line dropped, Celina's number added: the next number, never one given before.
        outcomes = session.calls({
            {"revise_proposal", revising(kind, lead + "Bartek= " + b + "; Celina= " + celina)},
            {"proposals", "{}"},
            {"revise_proposal", R"({"id": 1, "why": "Bartek i Celina"})"},
        });
        EXPECT_EQ(shown(outcomes[1], kind.key), lead + "Bartek= " + b + "; Celina= [phone #3]");
        EXPECT_EQ(stored(session, kind.key), why ? "Bartek i Celina" : lead + "Bartek= " + bartek + "; Celina= " + celina);
        // From the echo before: Anna's number still brings back hers; from the latest, Celina's hers.
        outcomes = session.calls({
            {"revise_proposal", revising(kind, lead + "Anna= " + a + "; Bartek= " + b)},
            {"revise_proposal", revising(kind, lead + "Celina= [phone #3]; Anna= " + a + "; Bartek= " + b)},
            {"proposals", "{}"},
        });
        EXPECT_TRUE(outcomes[0].starts_with("value ")) << outcomes[0];
        EXPECT_EQ(stored(session, kind.key), lead + "Celina= " + celina + "; Anna= " + anna + "; Bartek= " + bartek);
        EXPECT_EQ(shown(outcomes[2], kind.key), lead + "Celina= [phone #3]; Anna= " + a + "; Bartek= " + b);
        for (const std::string& outcome : outcomes) {
            for (const std::string& value : {anna, bartek, celina}) EXPECT_EQ(outcome.find(value), std::string::npos) << outcome;
        }
    }
}

// The numbers live beside proposals.json as long as the proposal: withdrawn, answered in Velmora
// (gone from proposals.json) or replaced, its entry is dropped with the next write.
TEST(ProposalNumbers, TheNumbersGoWithTheProposal) {
    Session session;
    fixture(session, "noPeople");
    const std::filesystem::path numbers = session.shared() / "proposal-numbers.json";
    const auto entries = [&] {
        const auto file = json::parse(testing_session::read(numbers));
        std::string ids;
        if (!file || file->find("proposals") == nullptr) return std::string("unreadable");
        for (const json::Member& member : file->find("proposals")->as_object()) ids += member.key + " ";
        return ids;
    };
    ASSERT_TRUE(session.calls({
                           {"propose_note", R"({"issueId": 101, "text": "Tel. 698 552 702.", "why": "w"})"},
                           {"propose_note", R"({"issueId": 102, "text": "Tel. 512 345 678.", "why": "w"})"},
                           {"propose_note", R"({"issueId": 103, "text": "Tel. 601 234 567.", "why": "w"})"},
                       })
                    .back()
                    .starts_with("value "));
    EXPECT_FALSE(std::filesystem::exists(numbers));
    session.calls({
        {"revise_proposal", R"({"id": 1, "why": "w", "text": "Pilne: [phone #1]."})"},
        {"revise_proposal", R"({"id": 2, "why": "w", "text": "Pilne: [phone #1]."})"},
        {"revise_proposal", R"({"id": 3, "why": "w", "text": "Pilne: [phone #1]."})"},
    });
    EXPECT_EQ(entries(), "1 2 3 ");
    EXPECT_EQ(testing_session::read(session.shared() / "proposal-numbers.json").find("601 234 567") != std::string::npos, true);
    session.call("withdraw_proposal", R"({"id": 1})");
    EXPECT_EQ(entries(), "2 3 ");
    // Velmora answers proposal 2: it leaves the file; the next write drops its numbers.
    auto file = json::parse(testing_session::read(session.shared() / "proposals.json"));
    ASSERT_TRUE(file);
    json::Value list = json::Value::array();
    for (const json::Value& proposal : file->find("list")->as_array()) {
        if (proposal.find("id")->as_u64() != 2) list.push(proposal);
    }
    file->set("list", std::move(list));
    testing_session::write(session.shared() / "proposals.json", json::dump(*file));
    // Proposal 3 replaced by a new note on its ticket: a new id, whose numbers start afresh.
    EXPECT_TRUE(session.call("propose_note", R"({"issueId": 103, "text": "Tel. 512 345 678.", "why": "w"})").starts_with("value "));
    EXPECT_EQ(entries(), "");
    EXPECT_EQ(testing_session::read(numbers).find("601 234 567"), std::string::npos);
    EXPECT_EQ(stored(session, "text", 4), "Tel. 512 345 678.");
}

// A one-way placeholder in another case, spacing or bracket is the placeholder meant; a number the
// proposal does not show, however written, is refused by name, and nothing is stored.
TEST(ProposalNumbers, AMistypedPlaceholderIsReadAsMeantOrRefusedByName) {
    struct Case {
        std::string text;
        std::string expected;  // stored, or the refusal
    };
    const std::string not_shown =
        " is not in this proposal, which shows [phone #1] and [phone #2]; write one of those, type the number "
        "again, or leave it out.";
    const std::vector<Case> cases = {
        {"Tel. [Phone #1].", "Tel. 698 552 702."},
        {"Tel. [PHONE #2].", "Tel. 512 345 678."},
        {"Tel. [phone #2 ].", "Tel. 512 345 678."},
        {"Tel. [ phone #1].", "Tel. 698 552 702."},
        {"Tel. [phone#1], [phone  # 2].", "Tel. 698 552 702, 512 345 678."},
        {"Tel. \xEF\xBC\xBBphone #1\xEF\xBC\xBD.", "Tel. 698 552 702."},
        {"Tel. [phone #1\xEF\xBC\xBD.", "Tel. 698 552 702."},
        {"Hasło [Password #1].", "Hasło Zima2024x."},
        {"Hasło [PASSWORD].", "Hasło Zima2024x."},
        {"Tel. [phone #0].", "tool error: [phone #0]" + not_shown},
        {"Tel. [phone #3].", "tool error: [phone #3]" + not_shown},
        {"Tel. [Phone #3 ].", "tool error: [Phone #3 ]" + not_shown},
        {"Tel. [phone #18446744073709551617].", "tool error: [phone #18446744073709551617]" + not_shown},
        {"Tel. [phone #99999999999999999999].", "tool error: [phone #99999999999999999999]" + not_shown},
        {"Tel. [phone #4294967297].", "tool error: [phone #4294967297]" + not_shown},
        {"PESEL [Pesel #1].", "tool error: [Pesel #1] stands for a number typed earlier; write the number again, or "
                              "leave it out."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Session session;
        fixture(session, "noPeople");
        const std::string typed = "Ola: 698 552 702, Bartek: 512 345 678, hasło Zima2024x.";
        const auto outcomes = session.calls({
            {"propose_note", fmt::format(R"({{"issueId": 101, "text": {}, "why": "w"}})", as_json(typed))},
            {"revise_proposal", fmt::format(R"({{"id": 1, "why": "w", "text": {}}})", as_json(c.text))},
        });
        if (c.expected.starts_with("tool error: ")) {
            EXPECT_EQ(outcomes[1], c.expected);
            EXPECT_EQ(stored(session, "text"), typed);
        } else {
            EXPECT_TRUE(outcomes[1].starts_with("value ")) << outcomes[1];
            EXPECT_EQ(stored(session, "text"), c.expected);
        }
    }
    // A new proposal has no typed values: any such placeholder is refused by name.
    Session session;
    fixture(session, "noPeople");
    const std::string typed_earlier = "stands for a number typed earlier; write the number again, or leave it out.";
    const std::vector<testing_harness::Step> steps = {
        {"propose_comment", R"({"issueId": 101, "text": "Zadzwoń [Phone #1]", "why": "w"})", "tool error: [Phone #1] " + typed_earlier},
        {"propose_comment", R"({"issueId": 101, "text": "Zadzwoń [ phone ]", "why": "w"})", "tool error: [ phone ] " + typed_earlier},
        {"propose_note", R"({"issueId": 101, "text": "x", "why": "Tel. \uFF3Bphone #2\uFF3D"})",
         "tool error: \xEF\xBC\xBBphone #2\xEF\xBC\xBD " + typed_earlier},
        {"propose_issue", R"({"projectId": 1, "title": "Hasło [Password]", "why": "w"})",
         "tool error: [Password] stands for a value hidden from you; ask the user for it, or leave it out."},
    };
    session.run(steps);
    EXPECT_TRUE(testing_proposing::entries(session).empty());
}

}  // namespace team_mcp_tools_proposal_numbers_test
