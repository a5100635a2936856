// The idle block on a fixed Monday in Warsaw, with no holidays: which open team tickets move and
// why the others are idle, and the exact JSON of the kinds and details the History screen writes.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/json/writer.h"
#include "helpers/local_clock.h"
#include "support/cache_text.h"
#include "team/idle.h"

namespace team_idle_test {

using support::TicketText;

// A comment by someone off the team, which leaves the assignee owing an answer.
std::string comment(std::uint64_t id, std::string_view at) {
    // The author's id, 30, is not among the board's people, 7 and 8. Braces are doubled because
    // fmt reads single ones as placeholders.
    return fmt::format(R"([{{"id":{},"user":{{"id":30,"name":"Ewa Lis"}},"notes":"Could you check this?","created_on":"{}","details":[]}}])",
                       id, at);
}

// Project and status stay at the defaults of TicketText, which the board needs to be a team
// project and an open status. With no journals, the creation time is also the ticket's last
// change.
TicketText open(std::uint64_t id, std::optional<std::uint64_t> assignee, std::string created) {
    TicketText ticket(id);
    ticket.assignee = assignee;
    ticket.created_on = std::move(created);
    return ticket;
}

// A test edits the public fields and then asks for the outline, which builds a fresh cache on each
// call. Members are initialised in declaration order, so the zone and the calendar are in place
// before the times are worked out; keep them first.
struct Board {
    testing_clock::Zone zone{testing_clock::kWarsaw};
    testing_clock::WithCalendar calendar{testing_clock::no_holidays()};
    workdays::Timestamp now = testing_clock::local("2024-01-08T10:00:00");  // a Monday
    workdays::Date today = *dates::parse("2024-01-08");
    team::TeamSettings team;
    std::vector<TicketText> tickets;
    std::string lookups = R"({"statuses":{"1":"New","3":"Resolved","5":"Closed"},"resolved_status_id":3})";
    std::string weeks = "{}";

    Board() {
        team.projects = {1};
        team.people = {{7, "Anna Nowak", "anowak", {}}, {8, "Piotr Zielinski", "pzielinski", {}}};
        tickets.push_back(open(101, 7, "2024-01-05T15:00:00+01:00"));  // Friday afternoon: 1 working day
        tickets.push_back(open(102, 7, "2024-01-04T09:00:00Z"));       // 2 working days: quiet
        // Has both a blocker and an unanswered comment, to show that "blocked" comes before
        // "answer". The comment doesn't restart the count: from Tuesday 2 January to Monday 8
        // January is 4 working days.
        tickets.push_back(open(103, 7, "2024-01-02T09:00:00Z")
                              .with(&TicketText::relations, std::string(R"([{"issue_id":500,"issue_to_id":103,"relation_type":"blocks"}])"))
                              .with(&TicketText::journals, comment(1031, "2024-01-03T09:00:00Z")));
        tickets.push_back(open(104, 7, "2024-01-02T09:00:00Z").with(&TicketText::journals, comment(1041, "2024-01-03T09:00:00Z")));
        // Resolved and without an owner, so both "acceptance" and "unowned" could fit; the first
        // is used as long as the lookups name a resolved status.
        tickets.push_back(open(105, std::nullopt, "2024-01-03T09:00:00Z").with(&TicketText::status, std::uint64_t{3}));
        tickets.push_back(open(106, std::nullopt, "2024-01-03T09:00:00Z"));
        tickets.push_back(open(107, 7, "2024-01-02T09:00:00Z").with(&TicketText::project, std::uint64_t{2}));  // not a team project
        tickets.push_back(open(108, 7, "2024-01-02T09:00:00Z").with(&TicketText::status, std::uint64_t{5}));   // closed
    }

    // The tickets go through JSON text and the normal cache reading rather than being built as
    // objects. Statuses 1 and 3 are the open ones, which leaves out ticket 108 with status 5.
    model::Cache cache() const {
        std::string issues;
        for (const TicketText& ticket : tickets) issues += fmt::format(R"({}"{}":{})", issues.empty() ? "" : ",", ticket.id, ticket.json());
        return support::cache_from(
            fmt::format(R"({{"openStatusIds":[1,3],"lookups":{},"myWeeks":{},"issues":{{{}}}}})", lookups, weeks, issues));
    }

    std::optional<idle::IdleBlock> block(const model::Cache& cache) const {
        // These pointers lead into the given cache, so it must outlive the call; outline() keeps
        // it in a local for that reason.
        std::vector<const model::Issue*> all;
        for (const auto& [id, ticket] : cache.issues) all.push_back(&ticket);
        return idle::block(all, cache, team, today, now);
    }

    // The block as "open/moving kind:days[id:days detail ...] ...".
    std::string outline() const {
        const model::Cache loaded = cache();
        const auto found = block(loaded);
        if (!found) return "none";
        std::string out = fmt::format("{}/{}", found->open, found->moving);
        for (const idle::IdleReason& reason : found->reasons) {
            out += fmt::format(" {}:{}[", json::dump(json::encode(reason.kind)), reason.days);
            for (const idle::IdleTicket& ticket : reason.tickets) {
                // Each ticket ends with a space, which is why the expected texts have one before
                // the closing bracket.
                out += fmt::format("{}:{} {} ", ticket.id, ticket.days, json::dump(json::encode(ticket.detail)));
            }
            out += "]";
        }
        return out;
    }
};

TEST(Idle, EachTicketUnderTheFirstKindThatApplies) {
    Board board;
    // Six of the eight tickets count, as 107 and 108 drop out, and only 101 with its single
    // working day is moving. Kinds stand by their total days, largest first.
    EXPECT_EQ(board.outline(),
              R"(6/1 "blocked":4[103:4 {"kind":"blockedBy","id":500} ])"
              R"( "answer":4[104:4 {"kind":"asked","on":"2024-01-03"} ])"
              R"( "acceptance":3[105:3 {"kind":"lastChange","on":"2024-01-03"} ])"
              R"( "unowned":3[106:3 {"kind":"lastChange","on":"2024-01-03"} ])"
              R"( "quiet":2[102:2 {"kind":"lastChange","on":"2024-01-04"} ])");

    // Without a resolved status the resolved ticket without an owner is unowned.
    board.lookups = R"({"statuses":{"1":"New","3":"Resolved"}})";
    // Ticket 105 now joins 106, and their 3 and 3 days add up to 6, which moves "unowned" ahead of
    // "blocked".
    EXPECT_EQ(board.outline(),
              R"(6/1 "unowned":6[105:3 {"kind":"lastChange","on":"2024-01-03"} 106:3 {"kind":"lastChange","on":"2024-01-03"} ])"
              R"( "blocked":4[103:4 {"kind":"blockedBy","id":500} ])"
              R"( "answer":4[104:4 {"kind":"asked","on":"2024-01-03"} ])"
              R"( "quiet":2[102:2 {"kind":"lastChange","on":"2024-01-04"} ])");
}

// Ticket 109 is months old and at first counts as quiet. Once the weeks list it under four Mondays
// in a row, it leaves both counts, so 2/1 becomes 1/1 with no reasons.
TEST(Idle, StandingTicketsAreNeitherOpenNorMoving) {
    Board board;
    board.tickets = {open(101, 7, "2024-01-05T15:00:00+01:00"), open(109, 7, "2023-06-01T09:00:00Z")};
    EXPECT_TRUE(board.outline().starts_with(R"(2/1 "quiet":)")) << board.outline();
    board.weeks = R"({"109":["2024-01-01","2023-12-25","2023-12-18","2023-12-11"]})";
    EXPECT_EQ(board.outline(), "1/1");
}

// Two ways to get no block: the team has no projects, or it has one but none of the tickets
// belongs to it. That differs from a block with no reasons, such as 1/1.
TEST(Idle, NoTeamProjectsNoBlock) {
    Board board;
    board.team.projects.clear();
    EXPECT_EQ(board.outline(), "none");
    board.team.projects = {1};
    board.tickets = {open(107, 7, "2024-01-02T09:00:00Z").with(&TicketText::project, std::uint64_t{2})};
    EXPECT_EQ(board.outline(), "none");
}

// "yesterday" can't be read as a time, so no idle days can be counted; the ticket stays among the
// open ones and is taken as moving.
TEST(Idle, AnUnreadableLastMoveIsMoving) {
    Board board;
    board.tickets = {open(110, 7, "yesterday")};
    EXPECT_EQ(board.outline(), "1/1");
}

}  // namespace
