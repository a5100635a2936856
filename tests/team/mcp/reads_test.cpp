// The read-tool helpers: cutting, folding, and the refusals of what the agent names, each a table.
#include "team/mcp/reads.h"

#include <gtest/gtest.h>

#include <string>

#include "scratch_dir.h"
#include "support/tickets.h"

namespace team_mcp_reads_test {

// Goes through a real file because the cache loads from a path, which lets the tests below state a
// cache as JSON text. The result is built before `dir` is destroyed.
model::Cache cache_of(const std::string& text) {
    ScratchDir dir;
    write_text(dir / "cache.json", text);
    return model::Cache::load(dir / "cache.json");
}

// Rows 1 to count in order, so numbers(30) equals the first 30 rows of numbers(45). Comparing with
// it checks which end was cut as well as how many rows stayed.
json::Array numbers(std::uint64_t count) {
    json::Array rows;
    for (std::uint64_t n = 1; n <= count; ++n) rows.emplace_back(n);
    return rows;
}

// Without a limit 30 rows are kept, so 45 rows leave 15 more. A limit of 0 is a real limit, not a
// missing one: 4 rows give none kept and 4 more.
TEST(Reads, Cut) {
    struct Case {
        std::uint64_t rows;
        std::optional<std::size_t> limit;
        std::uint64_t kept;
        std::uint64_t more;
    };
    const Case cases[] = {
        {45, std::nullopt, 30, 15}, {30, std::nullopt, 30, 0}, {31, std::nullopt, 30, 1}, {0, std::nullopt, 0, 0},
        {25, 20, 20, 5},            {3, 20, 3, 0},             {4, 0, 0, 4},
    };
    for (const Case& c : cases) {
        const mcp::Cut cut = mcp::cut(numbers(c.rows), c.limit);
        EXPECT_EQ(cut.rows, numbers(c.kept)) << c.rows;
        EXPECT_EQ(cut.more, c.more) << c.rows;
    }
}

// Polish letters lose their marks, while other accented letters are just lowercased, so "Café"
// keeps its accent. In the last case the bytes C5 82 form one letter and fold to "l"; the lone C5
// after them becomes U+FFFD.
TEST(Reads, Fold) {
    struct Case {
        std::string text;
        std::string folded;
    };
    const Case cases[] = {
        {"Zażółć GĘŚLĄ jaźń", "zazolc gesla jazn"},
        {"ŁÓDŹ", "lodz"},
        {"Straße", "straße"},
        {"Ärger Café", "ärger café"},
        {"İstanbul", "i̇stanbul"},  // the full mapping: two characters
        {"FIX-12 [phone 1]", "fix-12 [phone 1]"},
        {"", ""},
        {std::string("a\xC5") + "\x82" + "\xC5", "al\xEF\xBF\xBD"},  // ill-formed: U+FFFD, never half a letter
    };
    for (const Case& c : cases) EXPECT_EQ(mcp::fold(c.text), c.folded) << c.text;
}

// Id 9 has an empty name in the cache and still counts as known: presence decides, not the text.
TEST(Reads, Person) {
    team::TeamSettings team;
    team.people = {{5, "Anna K.", "anna", {}}, {5, "Second Anna", "", {}}, {6, "Piotr Nowak", "piotr", {}}};
    const model::Cache cache = cache_of(R"({"lookups":{"users":{"5":"Anna Kowalska","8":"Ewa Lis","9":""}}})");
    struct Case {
        model::Id id;
        std::string expected;
    };
    const Case cases[] = {
        {5, "Anna K."},  // the first teammate, before the cache
        {6, "Piotr Nowak"},
        {8, "Ewa Lis"},
        {9, ""},
        {77, "Person #77 is not known to Velmora. Pick a teammate or someone seen on the team's tickets."},
    };
    for (const Case& c : cases) {
        const auto name = mcp::person(team, cache, c.id);
        EXPECT_EQ(name ? *name : name.error().message, c.expected) << c.id;
    }
}

// Id 2 lies between two known ids, so the lookup has to match exactly.
TEST(Reads, Status) {
    const std::map<model::Id, std::string> statuses = {{1, "New"}, {3, "Resolved"}};
    struct Case {
        model::Id id;
        std::string expected;
    };
    const Case cases[] = {{1, "New"}, {3, "Resolved"}, {2, "Status #2 is not known to Velmora."}};
    for (const Case& c : cases) {
        const auto name = mcp::status(statuses, c.id);
        EXPECT_EQ(name ? *name : name.error().message, c.expected) << c.id;
    }
}

// The third argument is the phrase the refusal is built around. A found ticket comes back as a
// reference wrapper, so `cache` stays alive while the subject is read.
TEST(Reads, TeamOnly) {
    const model::Cache cache = cache_of(R"({"openStatusIds":[1],"issues":{"7":)" + support::ticket_json(7) + R"(,"9":)" +
                                        support::ticket_json(9, R"("closed_on":"2024-02-07T09:00:00Z",)") + "}}");
    struct Case {
        model::Id id;
        std::string expected;  // the ticket's subject, or the refusal
    };
    const Case cases[] = {
        {7, "Ticket 7"},
        {9, "Ticket 9"},  // any cached ticket, whatever its status
        {8, "#8 isn't one of your team's open tickets, so a roadmap link isn't available for it."},
    };
    for (const Case& c : cases) {
        const auto ticket = mcp::team_only(cache, c.id, "a roadmap link");
        EXPECT_EQ(ticket ? std::string(ticket->get().subject) : ticket.error().message, c.expected) << c.id;
    }
}

}  // namespace
