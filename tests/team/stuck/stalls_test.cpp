// Stalls of the team's open tickets against a fixed now: quiet against the usual stay, blocked,
// due soon, overdue and at risk, teammates' waits, and the facts behind each.
#include "team/stuck/stalls.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "core/json/writer.h"
#include "helpers/local_clock.h"
#include "support/cache_text.h"

namespace team_stuck_stalls_test {

using support::TicketText;
using stuck::StallKind;

// Several journals are written by user 5, who is neither of these two, so a write counts as the
// team's only when it carries one of these ids.
constexpr std::uint64_t kAnna = 7;   // the assignee of the tickets below
constexpr std::uint64_t kPiotr = 8;  // waits on tickets of project 2 entering status 3

// Eight tickets of project 1 that stayed 8 working days in status 1: the usual stay there has
// a median and a slow threshold of 8.
std::string usual_stays() {
    // Each entry starts with a comma because the text is spliced in behind the caller's own
    // tickets, so at least one ticket must come first or the JSON is broken. The eight sit in
    // status 2, which is not among the open statuses 1 and 3, so they shape the usual stay without
    // stalling themselves.
    std::string out;
    for (std::uint64_t id = 901; id <= 908; ++id) {
        auto ticket = TicketText(id).with(&TicketText::status, std::uint64_t{2});
        ticket.created_on = "2025-04-01T09:00:00Z";
        // The stay ends with the move from status 1 to 2. From Tuesday 1 April to Friday 11 April
        // the days counted are 2, 3, 4, 7, 8, 9, 10 and 11 April, which makes 8; the start day
        // itself is not counted.
        ticket.journals = "[" + support::journal_text(id * 10, 5, "2025-04-11T09:00:00Z", support::status_change(1, 2)) + "]";
        out += fmt::format(R"(,"{}":{})", id, ticket.json());
    }
    return out;
}

// Assigned to Anna, who last wrote on it on the day given.
TicketText quiet_since(std::uint64_t id, std::uint64_t project, const std::string& day) {
    return support::last_written(id, project, kAnna, day);
}

// Each test describes tickets as text, hands them to of(), and checks the stalls that come back.
// Settings changed on team_ before that call apply to it, and cache_ keeps the last parsed cache
// so a test can also query it directly afterwards.
class Stalls : public ::testing::Test {
protected:
    Stalls() : zone_(testing_clock::kWarsaw), calendar_(testing_clock::no_holidays()) {
        // The last member of each person lists project and status pairs: Piotr has a role for
        // status 3 of project 2, Anna has none. The thresholds stay at their defaults, so a test
        // that needs another value sets it before calling of().
        team_.people = {{kAnna, "Anna Nowak", "anowak", {}}, {kPiotr, "Piotr Zielinski", "pzielinski", {{2, 3}}}};
        team_.projects = {1, 2};
    }

    // The stalls of the tickets (with the usual stays of project 1 beside them), now being
    // Thursday 2025-06-05 at noon in Warsaw.
    std::vector<stuck::Stall> of(const std::vector<TicketText>& tickets, const std::string& blockers = "{}") {
        std::string issues;
        for (const TicketText& ticket : tickets) issues += fmt::format(R"({}"{}":{})", issues.empty() ? "" : ",", ticket.id, ticket.json());
        // Statuses 1 and 3 are the open ones; a ticket in any other status counts as closed. The
        // doubled braces are literal JSON braces for fmt, and the usual stays follow the tickets
        // inside the same issues object.
        cache_ = support::cache_from(fmt::format(R"({{"openStatusIds":[1,3],"blockers":{},"issues":{{{}{}}}}})", blockers, issues,
                                                 usual_stays()));
        std::vector<const model::Issue*> all;
        // The selection holds pointers into cache_.issues, so the cache has to be a member filled
        // before this loop, and a further call to of() replaces the tickets they point to.
        for (const auto& [id, ticket] : cache_.issues) all.push_back(&ticket);
        const stuck::Tickets selected(std::move(all));
        return stuck::stalls(selected, {team_, cache_, absences_, now(), lang::Lang::En});
    }

    static model::Instant now() { return testing_clock::local("2025-06-05T12:00:00").instant; }

    testing_clock::Zone zone_;
    testing_clock::WithCalendar calendar_;
    team::TeamSettings team_;
    model::Cache cache_;
    std::map<std::uint64_t, std::vector<std::chrono::year_month_day>> absences_;
};

// Writes the whole chain of reasons as one JSON array, so a single string comparison covers the
// facts, their order and what is nested under "then".
std::string because(const stuck::Stall& stall) {
    json::Value out = json::Value::array();
    for (const why::Why& why : stall.because) out.push(json::encode(why));
    return json::dump(out);
}

TEST_F(Stalls, QuietAgainstTheUsualStay) {
    // In status 1 of project 1, whose slow threshold 8 is above quietDays 5: quiet for 6 days is
    // within the usual stay, quiet for 8 reaches it.
    const auto stalls = of({quiet_since(101, 1, "2025-05-28"), quiet_since(102, 1, "2025-05-26")});
    // The longer quiet comes first, so 102 with 8 days precedes 101 although it was passed second.
    // Counted from Monday 26 May, the days are 27 to 30 May and 2 to 5 June; the weekend is
    // skipped.
    ASSERT_EQ(stalls.size(), 2u);
    EXPECT_EQ(stalls[0].issue, 102u);
    EXPECT_EQ(stalls[0].kind, StallKind::Quiet);
    EXPECT_EQ(stalls[0].days, 8u);
    EXPECT_TRUE(stalls[0].stuck);
    EXPECT_EQ(stalls[1].issue, 101u);
    EXPECT_EQ(stalls[1].kind, StallKind::Quiet);
    EXPECT_EQ(stalls[1].text, "No update");
    EXPECT_EQ(stalls[1].days, 6u);
    EXPECT_FALSE(stalls[1].stuck);
    // The ticket that is still within its usual stay carries a note with the threshold it is
    // measured against, so a reader can see why 6 quiet days are listed but not stuck.
    ASSERT_TRUE(stalls[1].note);
    EXPECT_EQ(stalls[1].note->kind, norms::StayNote::Kind::UpTo);
    EXPECT_EQ(stalls[1].note->usual.slow, 8u);
    EXPECT_EQ(stalls[1].person, kAnna);
    EXPECT_EQ(because(stalls[1]), R"([{"fact":{"kind":"quiet","issue":101,"days":6},"then":[]}])");
}

TEST_F(Stalls, QuietDaysBelowTheThresholdGiveNothingEvenWhenBlocked) {
    auto ticket = quiet_since(103, 2, "2025-05-30");  // 4 working days
    // "blocked" makes issue_id wait on issue_to_id, so 103 waits on 50. An open blocker alone
    // yields no stall: the ticket must first be quiet for 5 days, and it has only 4.
    ticket.relations = R"([{"issue_id":103,"issue_to_id":50,"relation_type":"blocked"}])";
    EXPECT_TRUE(of({ticket}).empty());
}

TEST_F(Stalls, DueDates) {
    struct Case {
        const char* what;
        std::string last_written;
        std::string due;
        std::uint64_t project;
        // No value means the ticket must give no stall at all; the fields after it are then not
        // looked at.
        std::optional<StallKind> kind;
        std::string text;
        // Counts quiet working days, except for an overdue ticket, where it counts working days
        // past the due date: due Monday 2 June gives 3, 4 and 5 June, so 3, although the last
        // write was only a day ago.
        std::uint32_t days;
        bool stuck;
        std::string because;
    };
    // Project 2 has no usual stays, so its rows depend on the dates alone. The row at risk needs
    // project 1: Monday 9 June leaves two working days, while tickets there usually stay 8. Two
    // quiet days separate the first two rows, and a due date that cannot be parsed leaves an
    // ordinary quiet stall.
    const Case cases[] = {
        {"due tomorrow, quiet 1 day", "2025-06-04", "2025-06-06", 2, std::nullopt, "", 0, false, ""},
        {"due tomorrow, quiet 2 days", "2025-06-03", "2025-06-06", 2, StallKind::DueSoon,
         "due tomorrow, no change since Tuesday", 2, false,
         R"([{"fact":{"kind":"dueSoon","issue":104,"due":"2025-06-06"},"then":[]}])"},
        {"overdue since Monday, quiet 1 day", "2025-06-04", "2025-06-02", 2, StallKind::Overdue, "overdue since Monday", 3,
         true, R"([{"fact":{"kind":"overdue","issue":104,"due":"2025-06-02","days":3},"then":[]}])"},
        {"overdue since yesterday", "2025-06-04", "2025-06-04", 2, StallKind::Overdue, "overdue since Wednesday", 1, true,
         R"([{"fact":{"kind":"overdue","issue":104,"due":"2025-06-04","days":1},"then":[]}])"},
        {"due in two working days, usually 8 days in the status", "2025-06-04", "2025-06-09", 1, StallKind::DueRisk,
         "due Monday, no change since Wednesday", 1, false,
         R"([{"fact":{"kind":"dueRisk","issue":104,"due":"2025-06-09","usual":8},"then":[]}])"},
        {"a due date that is no date", "2025-05-26", "soon", 2, StallKind::Quiet, "No update", 8, true,
         R"([{"fact":{"kind":"quiet","issue":104,"days":8},"then":[]}])"},
    };
    for (const Case& c : cases) {
        auto ticket = quiet_since(104, c.project, c.last_written);
        ticket.due = c.due;
        const auto stalls = of({ticket});
        if (!c.kind) {
            EXPECT_TRUE(stalls.empty()) << c.what;
            continue;
        }
        // Exactly one stall is required, and the assertion also ends the test before index 0 could
        // be read from an empty list.
        ASSERT_EQ(stalls.size(), 1u) << c.what;
        EXPECT_EQ(stalls[0].kind, *c.kind) << c.what;
        EXPECT_EQ(stalls[0].text, c.text) << c.what;
        EXPECT_EQ(stalls[0].days, c.days) << c.what;
        EXPECT_EQ(stalls[0].stuck, c.stuck) << c.what;
        EXPECT_EQ(because(stalls[0]), c.because) << c.what;
    }
}

// Eight quiet days and three overdue days meet on one ticket. It gives a single stall of kind
// Quiet, with the overdue part kept in its due record and as a second reason after the quiet one.
// The record names "User 7", not the name team_ holds for Anna.
TEST_F(Stalls, AQuietStallCarriesTheDueRecord) {
    auto ticket = quiet_since(105, 2, "2025-05-26");
    ticket.due = "2025-06-02";
    const auto stalls = of({ticket});
    ASSERT_EQ(stalls.size(), 1u);
    EXPECT_EQ(stalls[0].kind, StallKind::Quiet);
    ASSERT_TRUE(stalls[0].due);
    EXPECT_TRUE(stalls[0].due->overdue);
    EXPECT_EQ(stalls[0].due->text, "overdue since Monday");
    EXPECT_EQ(stalls[0].due->who, "User 7");
    EXPECT_EQ(because(stalls[0]), R"([{"fact":{"kind":"quiet","issue":105,"days":8},"then":[]},)"
                                  R"({"fact":{"kind":"overdue","issue":105,"due":"2025-06-02","days":3},"then":[]}])");
}

TEST_F(Stalls, ATeammatesStuckWaitKeepsItsPlace) {
    // Moved into status 3 of project 2 eight working days ago by someone off the team: Piotr's
    // role, so the ticket waits on him, and his stuck wait keeps Anna's quiet stall away.
    auto ticket = quiet_since(106, 2, "2025-05-20");
    // Status and journal have to agree: the last change goes from 1 to 3, and 3 is an open status.
    // The 8 days run from that change on 26 May, not from Anna's earlier note, and the status name
    // becomes the text of the wait.
    ticket.status = 3;
    ticket.status_name = "In review";
    ticket.journals = "[" + support::journal_text(1060, kAnna, "2025-05-20T09:00:00Z") + "," +
                      support::journal_text(1061, 5, "2025-05-26T09:00:00Z", support::status_change(1, 3)) + "]";
    const auto stalls = of({ticket});
    ASSERT_EQ(stalls.size(), 1u);
    EXPECT_EQ(stalls[0].kind, StallKind::Waiting);
    EXPECT_EQ(stalls[0].person, kPiotr);
    EXPECT_EQ(stalls[0].text, "In review");
    EXPECT_EQ(stalls[0].days, 8u);
    EXPECT_TRUE(stalls[0].stuck);
    EXPECT_EQ(because(stalls[0]), R"([{"fact":{"kind":"awaitingReply","issue":106,"days":8},"then":[]}])");
}

TEST_F(Stalls, AMentionedTeammateWaitsBesideTheAssignee) {
    // Piotr is neither the assignee nor the author and has no role in project 1: the note's
    // mention alone makes the ticket wait on him.
    auto ticket = quiet_since(110, 1, "2025-05-20");
    ticket.journals = "[" + support::journal_text(1100, kAnna, "2025-05-20T09:00:00Z") + "," +
                      R"({"id":1101,"user":{"id":5,"name":"Ewa Lis"},"created_on":"2025-06-02T09:00:00Z",)"
                      R"("notes":"<p>@pzielinski could you check?</p>","details":[]}])";
    const auto stalls = of({ticket});
    // One comment makes two people wait, each with a text of their own. Written on Monday 2 June,
    // it is three working days old, which is enough for Piotr's wait to be stuck under the default
    // threshold.
    ASSERT_EQ(stalls.size(), 2u);
    EXPECT_EQ(stalls[0].person, kAnna);
    EXPECT_EQ(stalls[0].text, "Comment from Ewa Lis");
    EXPECT_EQ(stalls[1].person, kPiotr);
    EXPECT_EQ(stalls[1].text, "Mentioned by Ewa Lis");
    EXPECT_EQ(stalls[1].days, 3u);
    EXPECT_TRUE(stalls[1].stuck);

    // The note written otherwise: whether it calls him is the parsed text's to say.
    struct Case {
        const char* note;
        bool waits;
    };
    // A character entity, a tag inside the login and capital letters do not hide a mention. A
    // longer word that merely begins with the login does not count, nor does the login standing
    // before the at sign, nor a mention of someone else.
    const Case cases[] = {
        {"<p>&#64;pzielinski could you check?</p>", true},
        {"<p>@<b>pzielinski</b> could you check?</p>", true},
        {"<p>@PZielinski could you check?</p>", true},
        {"<p>@pzielinskiego could you check?</p>", false},
        {"<p>pzielinski@pm.example could you check?</p>", false},
        {"<p>@anowak could you check?</p>", false},
    };
    for (const Case& c : cases) {
        // The journals are replaced as a whole on each pass, so no earlier note lingers. Only the
        // last piece goes through fmt, which is why its closing brace is doubled and the ones
        // before it are not.
        ticket.journals = "[" + support::journal_text(1100, kAnna, "2025-05-20T09:00:00Z") + "," +
                          R"({"id":1101,"user":{"id":5,"name":"Ewa Lis"},"created_on":"2025-06-02T09:00:00Z",)" +
                          fmt::format(R"("notes":"{}","details":[]}}])", c.note);
        const auto found = of({ticket});
        // Anna may have a stall of her own on the same ticket, so the list is searched for Piotr
        // instead of checking its size or first entry.
        const bool waits = std::any_of(found.begin(), found.end(), [](const stuck::Stall& stall) { return stall.person == kPiotr; });
        EXPECT_EQ(waits, c.waits) << c.note;
    }
}

TEST_F(Stalls, TheAssigneesOwnWaitGivesWayToQuiet) {
    // Never touched by Anna since it was created for her: her wait, not stuck below waitingDays
    // 10, becomes a quiet stall once the quiet days reach quietDays.
    team_.waiting_days = 10;
    // Built without quiet_since, which would record a write by Anna. With no journal added, the
    // count starts at creation: 8 days are below the 10 for waiting but above the 5 for quiet, and
    // since holds the creation time.
    auto ticket = TicketText(107).with(&TicketText::project, std::uint64_t{2});
    ticket.assignee = kAnna;
    ticket.created_on = "2025-05-26T09:00:00Z";
    const auto stalls = of({ticket});
    ASSERT_EQ(stalls.size(), 1u);
    EXPECT_EQ(stalls[0].kind, StallKind::Quiet);
    EXPECT_EQ(stalls[0].days, 8u);
    EXPECT_EQ(stalls[0].since, "2025-05-26T09:00:00Z");
}

// Both tickets are quiet long enough to stall. The first drops out because status 2 is not open,
// the second because user 55 is not on the team, even though it is overdue as well.
TEST_F(Stalls, OnlyOpenTicketsOfTeammatesStall) {
    auto closed = quiet_since(108, 2, "2025-05-26");
    closed.status = 2;
    auto elsewhere = quiet_since(109, 2, "2025-05-26");
    elsewhere.assignee = 55;
    elsewhere.due = "2025-06-02";
    EXPECT_TRUE(of({closed, elsewhere}).empty());
}

TEST_F(Stalls, BlockersFollowedThreeLevelsDownEachOnce) {
    // 301 waits on 302, which waits on 303, on 304, on 305. 311 and 312 block each other, 312
    // also waits on 313, which waits on 312.
    auto chain = quiet_since(301, 2, "2025-05-26");
    // The two relation types point opposite ways. "blocked" on 301 makes 301 wait on 302, while
    // "blocks" from 312 to 311 makes 311 wait on 312.
    chain.relations = R"([{"issue_id":301,"issue_to_id":302,"relation_type":"blocked"}])";
    auto cycle = quiet_since(311, 2, "2025-05-26");
    cycle.relations = R"([{"issue_id":312,"issue_to_id":311,"relation_type":"blocks"}])";
    std::vector<TicketText> tickets = {chain, cycle};
    // Each of 302, 303 and 304 waits on the next number, so the chain runs one level deeper than
    // the reasons may go. These tickets are not given to Anna, so just 301 and 311 are expected as
    // stalls.
    for (std::uint64_t id = 302; id <= 304; ++id) {
        tickets.push_back(TicketText(id).with(&TicketText::project, std::uint64_t{2}).with(&TicketText::relations,
                                              fmt::format(R"([{{"issue_id":{},"issue_to_id":{},"relation_type":"blocked"}}])", id, id + 1)));
    }
    tickets.push_back(TicketText(305).with(&TicketText::project, std::uint64_t{2}));
    tickets.push_back(TicketText(312).with(&TicketText::project, std::uint64_t{2}).with(&TicketText::relations,
                                           std::string(R"([{"issue_id":312,"issue_to_id":311,"relation_type":"blocked"},)"
                                                       R"({"issue_id":312,"issue_to_id":313,"relation_type":"blocked"}])")));
    tickets.push_back(TicketText(313).with(&TicketText::project, std::uint64_t{2}).with(&TicketText::relations,
                                           std::string(R"([{"issue_id":312,"issue_to_id":313,"relation_type":"blocks"}])")));
    const auto stalls = of(tickets, R"({"302":{"status":"In review","open":true}})");
    ASSERT_EQ(stalls.size(), 2u);
    EXPECT_EQ(stalls[0].kind, StallKind::Blocked);
    EXPECT_EQ(stalls[0].text, "Waits on #302 (In review)");
    // The status of 302 comes from the cache's blockers record; 303 and 304 have no such record
    // and show their ticket's own. The chain stops at 304, the third level, so 305 does not
    // appear. The quiet fact follows the blockers as a separate reason.
    EXPECT_EQ(because(stalls[0]),
              R"([{"fact":{"kind":"blockedBy","issue":301,"by":302,"status":"In review"},"then":[)"
              R"({"fact":{"kind":"blockedBy","issue":302,"by":303,"status":"In progress"},"then":[)"
              R"({"fact":{"kind":"blockedBy","issue":303,"by":304,"status":"In progress"},"then":[]}]}]},)"
              R"({"fact":{"kind":"quiet","issue":301,"days":8},"then":[]}])");
    // Under 312 the way back to 311 is left out because 311 is where the chain began, so only 313
    // remains. 313 waits on 312, already named, and so ends with an empty list instead of looping.
    EXPECT_EQ(because(stalls[1]),
              R"([{"fact":{"kind":"blockedBy","issue":311,"by":312,"status":"In progress"},"then":[)"
              R"({"fact":{"kind":"blockedBy","issue":312,"by":313,"status":"In progress"},"then":[]}]},)"
              R"({"fact":{"kind":"quiet","issue":311,"days":8},"then":[]}])");
}

TEST_F(Stalls, BlockersTheCacheKnowsClosedAreIgnored) {
    auto ticket = quiet_since(401, 2, "2025-05-26");
    ticket.relations = R"([{"issue_id":401,"issue_to_id":12,"relation_type":"blocked"},)"
                       R"({"issue_id":9,"issue_to_id":401,"relation_type":"blocks"},)"
                       R"({"issue_id":401,"issue_to_id":7,"relation_type":"blocked"}])";
    const auto stalls = of({ticket}, R"({"9":{"status":"Closed","open":false},"12":{"status":"In review","open":true}})");
    // Reads the cache that of() has just filled, so it must come after that call. 9 is dropped as
    // closed, 7 stays because the cache has no record saying it is closed, and the result is in
    // ascending order although 12 was listed first.
    EXPECT_EQ(stuck::open_blockers(cache_.issues.at(401), cache_), (std::vector<std::uint64_t>{7, 12}));
    ASSERT_EQ(stalls.size(), 1u);
    EXPECT_EQ(stalls[0].text, "Waits on #7 and 1 other");
}

TEST_F(Stalls, EqualDaysOrderByTicket) {
    // 501 and 502 are both quiet for 8 days and are passed in reverse, so the lower number has to
    // win the tie. 500 has 7 days and comes last, which shows that days are compared before ticket
    // numbers.
    const auto stalls = of({quiet_since(502, 2, "2025-05-26"), quiet_since(501, 2, "2025-05-26"), quiet_since(500, 2, "2025-05-27")});
    ASSERT_EQ(stalls.size(), 3u);
    EXPECT_EQ(stalls[0].issue, 501u);
    EXPECT_EQ(stalls[1].issue, 502u);
    EXPECT_EQ(stalls[2].issue, 500u);
}

}  // namespace
