// The Daily screen through the request handler: without a person the unowned rows, with a teammate
// their page (moved since the last working day, their pressing rows, their load), the budget spent
// on the moved tickets first. Team: Anna (7) and Piotr (8) on project 3; the clock on Wednesday
// 2026-03-04 10:00 in Warsaw, so the page's period runs from Tuesday's to Thursday's midnight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_fixture.h"

namespace team_mcp_screen_standup_test {

using screen_fixture::kAnna;
using screen_fixture::kPiotr;
using screen_fixture::Screens;

constexpr std::string_view kTeam =
    R"({"projects":[3,4],"people":[{"id":7,"name":"Anna Nowak","login":"anowak"},{"id":8,"name":"Piotr Zielinski","login":"pzielinski"}]})";

// An open ticket of project 3 held by `person` (none: nobody), created on `day` at 09:00 UTC with
// nothing on it since (2026-02-18: quiet for 10 working days).
support::TicketText quiet(std::uint64_t id, std::optional<std::uint64_t> person, std::string_view day,
                          std::string subject = "") {
    support::TicketText ticket = screen_fixture::ticket(id, std::move(subject), person);
    ticket.project = 3;
    ticket.created_on = std::string(day) + "T09:00:00Z";
    return ticket;
}

// Anna's ticket that she commented on on Tuesday: moved since the last working day, not stuck.
support::TicketText commented(std::uint64_t id, std::string subject = "") {
    support::TicketText ticket = quiet(id, kAnna, "2026-01-05", std::move(subject));
    ticket.journals = fmt::format(
        R"([{{"id":{},"user":{{"id":7,"name":"Anna Nowak"}},"created_on":"2026-03-03T10:00:00Z","notes":"Looked at it","details":[]}}])",
        id * 10);
    return ticket;
}

std::vector<std::uint64_t> ids(const json::Value& answer, std::string_view key, std::string_view inner = "ticket") {
    std::vector<std::uint64_t> out;
    for (const json::Value& row : answer.find(key)->as_array()) {
        out.push_back(inner.empty() ? row.find("id")->as_u64() : row.find(inner)->find("id")->as_u64());
    }
    return out;
}

std::vector<std::string> keys(const json::Value& answer) {
    std::vector<std::string> out;
    for (const auto& member : answer.as_object()) out.push_back(member.key);
    return out;
}

TEST(DailyScreen, ASomeoneOffTheTeamHasNoPageAndABrokenAcceptedFileComesFirst) {
    Screens screens;
    screens.team(kTeam);
    screens.level("full");  // the page of a user id: people shown
    screens.tickets({quiet(301, kAnna, "2026-02-18")});
    EXPECT_EQ(screens.view(R"({"kind":"standup","personId":99})"),
              "tool error: This person is not on the team, so Daily has no page for them.");
    screens.write(screens.shared() / "accepted.json", "[");
    for (const char* view : {R"({"kind":"standup","personId":99})", R"({"kind":"standup"})"}) {
        const std::string refused = screens.view(view);
        EXPECT_TRUE(refused.starts_with("tool error: The accepted file can't be read: ")) << refused;
    }
}

TEST(DailyScreen, WithoutAPersonListsTheUnownedRowsOfTheProjects) {
    Screens screens;
    screens.team(kTeam);
    auto mobile = quiet(401, std::nullopt, "2026-02-24");
    mobile.project = 4;
    screens.tickets({quiet(301, kAnna, "2026-02-18"), quiet(302, std::nullopt, "2026-02-18"), mobile});
    const json::Value all = screens.answer(R"({"kind":"standup"})");
    EXPECT_EQ(keys(all), (std::vector<std::string>{"unowned", "unownedMore", "screen", "fetchedAt"}));
    EXPECT_EQ(ids(all, "unowned"), (std::vector<std::uint64_t>{302, 401}));
    EXPECT_EQ(all.find("unownedMore")->as_u64(), 0u);
    EXPECT_EQ(ids(screens.answer(R"({"kind":"standup","projects":[4]})"), "unowned"), (std::vector<std::uint64_t>{401}));
    EXPECT_EQ(ids(screens.answer(R"({"kind":"standup","projects":[9]})"), "unowned"), (std::vector<std::uint64_t>{}));
}

TEST(DailyScreen, ATeammateWithNothingHasAnEmptyPage) {
    Screens screens;
    screens.team(kTeam);
    screens.level("full");
    screens.tickets({quiet(301, kAnna, "2026-02-18"), commented(302)});
    EXPECT_EQ(screens.view(R"({"kind":"standup","personId":8})"),
              fmt::format(R"(value {{"person":{{"personId":8,"person":"Piotr Zielinski"}},"from":"2026-03-02T23:00:00Z",)"
                          R"("to":"2026-03-04T23:00:00Z","tickets":[],"ticketsMore":0,"stuck":[],"stuckMore":0,)"
                          R"("load":{{"now":0,"usual":null}},"screen":"standup","fetchedAt":"{}"}})",
                          screen_fixture::kFetchedAt));
}

TEST(DailyScreen, APageHoldsWhatMovedWhatPressesAndTheLoad) {
    Screens screens;
    screens.team(kTeam);
    screens.level("full");  // the page of a user id: people shown
    // Due tomorrow, opened by Anna last Friday: due soon, not stuck. Assigned to her on Tuesday by
    // someone else: waiting on her for a day, not stuck.
    auto due = quiet(303, kAnna, "2026-02-27");
    due.author = kAnna;
    due.due = "2026-03-05";
    auto fresh = quiet(305, kAnna, "2026-03-03");
    auto mobile = quiet(401, kAnna, "2026-02-18");
    mobile.project = 4;
    screens.tickets({quiet(301, kAnna, "2026-02-18"), commented(302), due, quiet(304, kPiotr, "2026-02-18"), fresh, mobile});
    screens.write(screens.data() / "loads.json",
                  R"({"version":1,"days":{"2026-02-23":{"7":3},"2026-02-24":{"7":3},"2026-02-25":{"7":4},"2026-02-26":{"7":2},"2026-02-27":{"7":3}}})");
    const json::Value page = screens.answer(R"({"kind":"standup","personId":7})");
    EXPECT_EQ(keys(page), (std::vector<std::string>{"person", "from", "to", "tickets", "ticketsMore", "stuck", "stuckMore",
                                                    "load", "screen", "fetchedAt"}));
    EXPECT_EQ(ids(page, "tickets", ""), (std::vector<std::uint64_t>{302, 305}));
    // The stuck rows and the due-soon row that is not stuck, in the board's order; not the wait.
    EXPECT_EQ(ids(page, "stuck"), (std::vector<std::uint64_t>{301, 401, 303}));
    EXPECT_EQ(json::dump(*page.find("load")), R"({"now":5,"usual":3})");
    EXPECT_EQ(ids(screens.answer(R"({"kind":"standup","personId":7,"projects":[4]})"), "stuck"), (std::vector<std::uint64_t>{401}));
    EXPECT_EQ(ids(screens.answer(R"({"kind":"standup","personId":7,"projects":[4]})"), "tickets", ""), (std::vector<std::uint64_t>{}));

    // Anna away today: her quiet rows are not stuck and leave the page; the due row stays.
    screens.write(screens.data() / "absence.json", R"({"version":1,"people":{"7":["2026-03-04","2026-03-05"]}})");
    EXPECT_EQ(ids(screens.answer(R"({"kind":"standup","personId":7})"), "stuck"), (std::vector<std::uint64_t>{303}));
}

TEST(DailyScreen, TheMovedTicketsSpendTheBudgetFirst) {
    Screens screens;
    screens.team(kTeam);
    screens.level("full");  // the page of a user id: people shown
    std::vector<support::TicketText> tickets;
    for (std::uint64_t id = 501; id <= 540; ++id) tickets.push_back(commented(id));
    tickets.push_back(quiet(301, kAnna, "2026-02-18"));
    screens.tickets(tickets);
    const json::Value page = screens.answer(R"({"kind":"standup","personId":7})");
    EXPECT_EQ(page.find("tickets")->as_array().size(), 30u);
    EXPECT_EQ(page.find("ticketsMore")->as_u64(), 10u);
    EXPECT_EQ(ids(page, "stuck"), (std::vector<std::uint64_t>{301}));

    // Long subjects: the moved tickets take all the room the stuck row would need.
    const std::string subject(400, 'x');
    for (support::TicketText& ticket : tickets) ticket.subject = subject;
    screens.tickets(tickets);
    const json::Value full = screens.answer(R"({"kind":"standup","personId":7})");
    const std::size_t kept = full.find("tickets")->as_array().size();
    EXPECT_LT(kept, 30u);
    EXPECT_EQ(kept + full.find("ticketsMore")->as_u64(), 40u);
    EXPECT_EQ(full.find("stuck")->as_array().size(), 0u);
    EXPECT_EQ(full.find("stuckMore")->as_u64(), 1u);
    const auto files = screens.files();
    screens.answer(R"({"kind":"standup","personId":7})");
    EXPECT_EQ(screens.files(), files);
}

}  // namespace
