// The cap on a whole screen answer: free texts cut longest first to one common length at a word,
// then whole top-level lists left out and named, largest first; an answer within the cap as it is.
// The library rules on small caps first, then every screen's adversarial fixture through the
// request handler at the real cap (each screen adds its kinds to the table).
#include "team/mcp/screen/answer_cap.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/utf8.h"
#include "screen_fixture.h"

namespace {

using mcp::screen::cap_answer;
using screen_fixture::Screens;
using screen_fixture::ticket;

json::Value parsed(std::string_view text) { return *json::parse(text); }

std::string capped(std::string_view text, std::size_t cap) {
    json::Value answer = parsed(text);
    cap_answer(answer, cap);
    return json::dump(answer);
}

std::string words(std::size_t count, std::string_view word = "word") {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += " ";
        out += word;
    }
    return out;
}

TEST(AnswerCap, CutsTheLongestTextsToOneLength) {
    struct Case {
        const char* what;
        std::string answer;
        std::size_t cap;
        std::string expected;
    };
    const std::string long_text = words(40);  // 199 bytes
    const Case cases[] = {
        {"within the cap: as it is", R"({"subject":")" + long_text + R"(","screen":"x"})", 1000,
         R"({"subject":")" + long_text + R"(","screen":"x"})"},
        {"the longest cut, the short one kept",
         R"({"rows":[{"subject":")" + long_text + R"(","status":"New"}],"screen":"x"})", 80,
         R"({"rows":[{"subject":"word word word word word…","status":"New"}],"screen":"x"})"},
        {"texts at any depth under a text key; other keys never",
         R"({"project":{"id":1,"name":")" + long_text + R"("},"url":")" + long_text + R"("})", 260,
         R"({"project":{"id":1,"name":"word word word word…"},"url":")" + long_text + R"("})"},
        {"two long texts to the same length",
         R"({"a":[{"text":")" + long_text + R"("},{"note":")" + words(20, "ab") + R"("}]})", 90,
         R"({"a":[{"text":"word word word word word…"},{"note":"ab ab ab ab ab ab ab ab ab…"}]})"},
        {"no open placeholder at the end", R"({"why":"see [password] and [phone 12] and more words here"})", 40,
         R"({"why":"see [password] and…"})"},
        {"a character never cut in two", R"({"title":"żżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżżż"})", 40,
         R"({"title":"…"})"},
    };
    for (const Case& c : cases) {
        const std::string out = capped(c.answer, c.cap);
        EXPECT_EQ(out, c.expected) << c.what;
        EXPECT_LE(out.size(), c.cap) << c.what;
    }
}

TEST(AnswerCap, LeavesOutWholeListsLargestFirstWhenNoLengthFits) {
    std::string ids;
    for (int i = 0; i < 40; ++i) ids += (i ? "," : "") + std::to_string(1000 + i);
    const std::string answer = R"({"small":[1,2,3],"big":[)" + ids + R"(],"count":3,"screen":"x","fetchedAt":"t"})";
    EXPECT_EQ(capped(answer, 90), R"({"small":[1,2,3],"count":3,"leftOut":["big"],"screen":"x","fetchedAt":"t"})");
    EXPECT_EQ(capped(answer, 55), R"({"count":3,"leftOut":["big","small"],"screen":"x","fetchedAt":"t"})");
    // Texts are cut after the lists went, when they still make it too long.
    const std::string texts = R"({"rows":[)" + ids + R"(],"query":")" + words(20) + R"(","screen":"x"})";
    EXPECT_EQ(capped(texts, 70), R"({"query":"word word word word…","leftOut":["rows"],"screen":"x"})");
}

// What every capped answer keeps: compact text within the cap, valid UTF-8.
void expect_within(const json::Value& answer, const std::string& what) {
    const std::string text = json::dump(answer);
    EXPECT_LE(text.size(), mcp::screen::kAnswerCap) << what;
    EXPECT_EQ(utf8::lossy(text), text) << what;
}

// A screen's adversarial fixture: its files set up, the view, and what its answer must show.
struct Adversary {
    std::string what;
    std::function<void(Screens&)> setup;
    std::string view;
    std::function<void(const json::Value&)> check;
};

std::string sentence(std::size_t bytes) {
    std::string out;
    while (out.size() < bytes) out += "lorem ipsum dolor ";
    out.resize(bytes);
    return out;
}

const std::vector<Adversary>& adversaries() {
    // One place per kind, in index order: a screen adds its fixtures below its own line.
    static const std::vector<Adversary> kAdversaries = {
        // stuck

        // moved

        // standup

        // history

        // roadmap

        // notes

        // stash

        // time

        // plan

        // search
        {"search: 20 tickets with 1 MB subjects, 100 KB assignee and status names",
         [](Screens& screens) {
             screens.level("full");
             std::vector<support::TicketText> tickets;
             for (std::uint64_t id = 1; id <= 20; ++id) {
                 auto big = ticket(id, sentence(1 << 20), 30 + id);
                 big.assignee_name = sentence(100 << 10);
                 big.status_name = sentence(100 << 10);
                 tickets.push_back(big);
             }
             screens.tickets(tickets);
         },
         R"({"kind":"search","ids":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20]})",
         [](const json::Value& answer) {
             ASSERT_NE(answer.find("tickets"), nullptr);
             EXPECT_EQ(answer.find("leftOut"), nullptr);
             const json::Array& rows = answer.find("tickets")->as_array();
             ASSERT_EQ(rows.size(), 20u);
             for (const json::Value& row : rows) {
                 for (const char* key : {"subject", "assignee", "status"}) {
                     const std::string& text = row.find(key)->as_string();
                     EXPECT_TRUE(text.ends_with(" ipsum…") || text.ends_with(" lorem…") || text.ends_with(" dolor…")) << key << ": " << text;
                 }
             }
         }},
        {"search within the cap: unchanged",
         [](Screens& screens) { screens.tickets({ticket(1, "Short subject")}); },
         R"({"kind":"search","query":"q","ids":[1]})",
         [](const json::Value& answer) {
             EXPECT_EQ(json::dump(answer),
                       R"({"query":"q","tickets":[{"id":1,"subject":"Short subject","project":"Web","status":"In progress",)"
                       R"("assignee":"Person-1"}],"notCached":[],"screen":"search","fetchedAt":"2026-03-04T08:00:00Z"})");
         }},

        // proposals

        // team
        {"team: 3 000 uncached projects",
         [](Screens& screens) {
             std::string projects;
             for (int id = 1; id <= 3000; ++id) projects += (id > 1 ? "," : "") + std::to_string(100000 + id);
             screens.team(R"({"projects":[)" + projects + "]}");
         },
         R"({"kind":"team","section":"start"})",
         [](const json::Value& answer) {
             EXPECT_EQ(answer.find("projects"), nullptr);
             ASSERT_NE(answer.find("leftOut"), nullptr);
             EXPECT_EQ(json::dump(*answer.find("leftOut")), R"(["projects"])");
             EXPECT_EQ(answer.as_object()[answer.as_object().size() - 3].key, "leftOut");
         }},
    };
    return kAdversaries;
}

TEST(AnswerCap, HoldsEveryScreenWithinTheCap) {
    for (const Adversary& adversary : adversaries()) {
        Screens screens;
        adversary.setup(screens);
        const json::Value answer = screens.answer(adversary.view);
        ASSERT_TRUE(answer.is_object()) << adversary.what << ": " << screens.view(adversary.view).substr(0, 300);
        expect_within(answer, adversary.what);
        adversary.check(answer);
    }
}

}  // namespace
