// One person's Stuck rows judged from that person's tickets alone equal the rows of the whole
// board whose person that is, in kind, noted flag, order and JSON: on the benchmarks' generated
// cache (ten teammates with roles, blockers, due dates, absences, standing and not-delayed marks)
// and on a few crafted tickets where another's wait changes a person's rows.
#include "team/mcp/stuck_rows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "../bench/cache_generator.h"
#include "core/json/writer.h"
#include "core/workdays.h"
#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"
#include "support/cache_text.h"

namespace team_mcp_stuck_rows_test {

using namespace std::chrono_literals;
using Id = std::uint64_t;

constexpr std::string_view kBase = "https://pm.example";

std::string described(const std::vector<mcp::StuckLine>& lines, const mask::Mask& mask, const team::TeamSettings& team) {
    std::string out;
    for (const mcp::StuckLine& line : lines) {
        out += fmt::format("{} {} noted={} pressing={} {}\n", line.person, line.kind, line.noted, line.pressing,
                           json::dump(mcp::stuck_row(mask, team, line, kBase, mcp::Because::Left)));
    }
    return out;
}

// For each teammate and someone off the team: the board's rows of the person, and the person's
// own rows, with and without the kept facts. Returns how many rows the people had in all.
std::size_t expect_same(const team::TeamSettings& team, const model::Cache& cache, const team::SideFiles& sides,
                        const accepted::Map& noted, model::Instant now) {
    const testing_files::TempDir data;
    const mask::Mask mask = *mask::Mask::make(mask::Level::Full, data.path(), team, cache);
    const stuck::Asked asked = stuck::asked_of(cache, team.people);
    const std::vector<mcp::StuckLine> board = mcp::stuck_rows(team, cache, sides, kBase, noted, now, {}, &asked);
    std::vector<Id> people = {999};
    for (const team::Teammate& mate : team.people) people.push_back(mate.id);
    std::size_t rows = 0;
    for (const Id person : people) {
        std::vector<mcp::StuckLine> expected;
        for (const mcp::StuckLine& line : board) {
            if (line.kind != "unowned" && line.person == person) expected.push_back(line);
        }
        rows += expected.size();
        std::vector<const model::Issue*> assigned;
        for (const auto& [id, ticket] : cache.issues) {
            if (cache.open_status_ids.contains(ticket.status.id) && ticket.assigned_to && ticket.assigned_to->id == person) {
                assigned.push_back(&ticket);
            }
        }
        const std::vector<const model::Issue*> concerned = mcp::concerned(cache, asked, assigned, person);
        const std::string want = described(expected, mask, team);
        EXPECT_EQ(described(mcp::person_stuck_rows(team, cache, sides, kBase, noted, now, person, concerned, &asked), mask, team), want)
            << "person " << person;
        EXPECT_EQ(described(mcp::person_stuck_rows(team, cache, sides, kBase, noted, now, person, concerned, nullptr), mask, team), want)
            << "person " << person << " without kept facts";
    }
    return rows;
}

TEST(PersonStuckRows, EqualTheBoardsRowsOnTheGeneratedCache) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    bench_data::Shape shape;
    shape.tickets = 3000;
    model::Cache cache = support::cache_from(bench_data::generate_cache(shape));
    cache.lookups.logins = bench_data::logins();
    team::TeamSettings team;
    for (Id id = 1; id <= 10; ++id) {
        team.people.push_back({id, bench_data::kPeople[id - 1], bench_data::kLogins[id - 1], {{id % 8 + 1, id % 6 + 1}}});
    }
    team.projects = {1, 2, 3, 4, 5, 6, 7, 8};
    team.backlog = {8};
    using std::chrono::year;
    team::SideFiles sides;
    sides.absences = {{2, {year{2024} / 6 / 10, year{2024} / 6 / 11}}, {5, {year{2024} / 6 / 14}}, {7, {year{2024} / 5 / 1}}};
    accepted::Map noted;
    for (const auto& [id, ticket] : cache.issues) {
        if (id % 50 == 0) noted.emplace(id, model::max_journal(ticket));
        if (id % 97 == 0) sides.standing.emplace(id, id % 2 == 0);
        if (id % 89 == 0) sides.not_delayed.emplace(id, std::string(ticket.updated_on));
    }
    const auto now = workdays::parse("2024-06-10T10:00:00Z")->instant;
    EXPECT_GT(expect_same(team, cache, sides, noted, now), 100u);
}

TEST(PersonStuckRows, EqualTheBoardsRowsWhereOthersWaitOnTheSameTicket) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    using support::TicketText;
    using support::journal_text;
    const auto note = [](std::uint64_t id, std::uint64_t user, std::string_view at, std::string_view text) {
        std::string entry = journal_text(id, user, at);
        return entry.insert(entry.size() - 1, fmt::format(R"(,"notes":"{}")", text));
    };
    std::vector<TicketText> tickets;
    // Anna's, overdue, with Piotr mentioned on it by someone off the team: his wait keeps her quiet
    // row away, and the due date goes with his row.
    tickets.push_back(TicketText(1).with(&TicketText::assignee, std::optional<std::uint64_t>(7)));
    tickets.back().due = "2025-06-02";
    tickets.back().journals = "[" + note(11, 30, "2025-05-20T09:00:00Z", "@pzielinski please check") + "]";
    // Piotr's, which Anna wrote and he answered: Anna waits, not on her own ticket.
    tickets.push_back(TicketText(2).with(&TicketText::assignee, std::optional<std::uint64_t>(8)).with(&TicketText::author, std::uint64_t{7}));
    tickets.back().journals = "[" + note(21, 8, "2025-06-09T09:00:00Z", "Done, please verify") + "]";
    // Piotr's, blocked by an open ticket and quiet for long.
    tickets.push_back(TicketText(3).with(&TicketText::assignee, std::optional<std::uint64_t>(8)));
    tickets.back().relations = R"([{"issue_id":4,"issue_to_id":3,"relation_type":"blocks"}])";
    tickets.push_back(TicketText(4).with(&TicketText::assignee, std::optional<std::uint64_t>(30)));
    // Anna's, quiet, but standing by the user's verdict; and one marked as not delayed.
    tickets.push_back(TicketText(5).with(&TicketText::assignee, std::optional<std::uint64_t>(7)));
    tickets.push_back(TicketText(6).with(&TicketText::assignee, std::optional<std::uint64_t>(7)));
    // Anna's, quiet, while she is away; and one nobody owns.
    tickets.push_back(TicketText(7).with(&TicketText::assignee, std::optional<std::uint64_t>(7)));
    tickets.push_back(TicketText(8));
    std::string issues;
    for (const TicketText& ticket : tickets) issues += fmt::format(R"({}"{}":{})", issues.empty() ? "" : ",", ticket.id, ticket.json());
    const model::Cache cache = support::cache_from(fmt::format(
        R"({{"baseUrl":"https://pm.example","openStatusIds":[1],"me":{{"id":7,"login":"anowak","name":"Anna Nowak"}},)"
        R"("lookups":{{"users":{{"7":"Anna Nowak","8":"Piotr Zielinski","30":"Ewa Lis"}}}},"issues":{{{}}}}})",
        issues));
    team::TeamSettings team;
    team.people = {{7, "Anna Nowak", "anowak", {}}, {8, "Piotr Zielinski", "pzielinski", {}}};
    team.projects = {1};
    team::SideFiles sides;
    sides.standing = {{5, true}};
    sides.not_delayed = {{6, std::string(cache.issues.at(6).updated_on)}};
    sides.absences = {{7, {std::chrono::year{2025} / 6 / 11}}};
    const accepted::Map noted = {{2, 21}};
    const auto now = testing_clock::local("2025-06-11T10:00:00").instant;
    EXPECT_GE(expect_same(team, cache, sides, noted, std::chrono::time_point_cast<std::chrono::microseconds>(now)), 4u);
}

}  // namespace
