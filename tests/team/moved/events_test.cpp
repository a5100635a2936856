// What moved on one ticket in a period (its events and the time of the entry that made them last),
// whom it is credited to, and its stay in the current status. A week in UTC, no holidays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/json/writer.h"
#include "helpers/local_clock.h"
#include "support/cache_text.h"
#include "team/moved/events.h"

namespace team_moved_events_test {

using support::TicketText;

constexpr const char* kFrom = "2024-05-13T00:00:00Z";
constexpr const char* kTo = "2024-05-20T00:00:00Z";
constexpr const char* kNow = "2024-05-15T12:00:00Z";

// One entry with a note (empty: none) and details given as JSON text.
std::string entry(std::uint64_t id, std::uint64_t user, std::string_view at, std::string_view details,
                  std::string_view note = "") {
    return fmt::format(R"({{"id":{},"user":{{"id":{},"name":"User {}"}},"created_on":"{}","notes":"{}","details":{}}})", id,
                       user, user, at, note, details);
}

std::string detail(std::string_view name, std::optional<std::string_view> old_value, std::optional<std::string_view> new_value) {
    std::string out = fmt::format(R"({{"property":"attr","name":"{}")", name);
    if (old_value) out += fmt::format(R"(,"old_value":"{}")", *old_value);
    if (new_value) out += fmt::format(R"(,"new_value":"{}")", *new_value);
    return out + "}";
}

std::string list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& item : items) out += (out.size() > 1 ? "," : "") + item;
    return out + "]";
}

struct World {
    testing_clock::Zone zone{"UTC0"};
    testing_clock::WithCalendar calendar{testing_clock::no_holidays()};
    team::TeamSettings team;
    model::Cache cache;
    std::set<std::uint64_t> closed{5};

    World() {
        team.people = {{1, "Anna", "anna", {}}, {2, "Bartek", "bartek", {}}, {3, "Celina", "celina", {}}};
    }

    void tickets(const std::vector<TicketText>& list) {
        std::string issues;
        for (const TicketText& ticket : list) issues += fmt::format(R"({}"{}":{})", issues.empty() ? "" : ",", ticket.id, ticket.json());
        cache = support::cache_from(fmt::format(
            R"({{"openStatusIds":[1,2],"lookups":{{"statuses":{{"1":"New","2":"In progress","5":"Closed"}},)"
            R"("users":{{"1":"Anna","2":"Bartek","3":"Celina","9":"Olaf"}}}},"issues":{{{}}}}})",
            issues));
    }

    moved::Context context() const {
        return {team, cache, closed, cache.norms, {workdays::parse(kFrom)->instant, workdays::parse(kTo)->instant},
                workdays::parse(kNow)->instant};
    }

    // The events of the only ticket, each as JSON, then the last-at text.
    std::string events(const std::string& journals, std::optional<std::uint64_t> assignee = 1) {
        TicketText ticket(100);
        ticket.created_on = "2024-04-01T09:00:00Z";
        ticket.assignee = assignee;
        ticket.journals = journals;
        tickets({ticket});
        const moved::Found found = moved::events_in(cache.issues.at(100), context());
        std::string out;
        for (const moved::Event& event : found.events) out += json::dump(moved::to_json(event)) + " ";
        return out + "@" + found.last_at;
    }
};

TEST(MovedEvents, HandOffChains) {
    World world;
    struct Case {
        const char* what;
        std::vector<std::string> journals;
        std::string expected;
    };
    const Case cases[] = {
        {"back with the teammate it started from",
         {entry(1, 9, "2024-05-13T09:00:00Z", list({detail("assigned_to_id", "1", "2")})),
          entry(2, 9, "2024-05-14T09:00:00Z", list({detail("assigned_to_id", "2", "1")}))},
         "@2024-05-14T09:00:00Z"},
        {"merged A to B to C, with the last step's author and time",
         {entry(1, 9, "2024-05-13T09:00:00Z", list({detail("assigned_to_id", "1", "2")})),
          entry(2, 2, "2024-05-14T09:00:00Z", list({detail("assigned_to_id", "2", "3")}))},
         R"({"kind":"handoff","from":"Anna","to":"Celina","by":"User 2","at":"2024-05-14T09:00:00Z"} @2024-05-14T09:00:00Z)"},
        {"from an outsider", {entry(1, 1, "2024-05-13T09:00:00Z", list({detail("assigned_to_id", "9", "1")}))}, "@"},
        {"left unassigned",
         {entry(1, 1, "2024-05-13T09:00:00Z", list({detail("assigned_to_id", "+1", std::nullopt)}))},
         R"({"kind":"handoff","from":"Anna","to":null,"by":"User 1","at":"2024-05-13T09:00:00Z"} @2024-05-13T09:00:00Z)"},
        {"to a user without a name",
         {entry(1, 1, "2024-05-13T09:00:00Z", list({detail("assigned_to_id", "1", "44")}))},
         R"({"kind":"handoff","from":"Anna","to":"user #44","by":"User 1","at":"2024-05-13T09:00:00Z"} @2024-05-13T09:00:00Z)"},
        {"a new chain from a teammate replaces the pending one",
         {entry(1, 1, "2024-05-13T09:00:00Z", list({detail("assigned_to_id", "1", "2")})),
          entry(2, 3, "2024-05-14T09:00:00Z", list({detail("assigned_to_id", "3", "1")}))},
         R"({"kind":"handoff","from":"Celina","to":"Anna","by":"User 3","at":"2024-05-14T09:00:00Z"} @2024-05-14T09:00:00Z)"},
        {"before the period", {entry(1, 1, "2024-05-12T23:59:59Z", list({detail("assigned_to_id", "1", "2")}))}, "@"},
    };
    for (const Case& c : cases) EXPECT_EQ(world.events(list(c.journals)), c.expected) << c.what;
}

TEST(MovedEvents, StatusDueAndComments) {
    World world;
    struct Case {
        const char* what;
        std::vector<std::string> journals;
        std::string expected;
    };
    const Case cases[] = {
        {"there and back: one event, two steps",
         {entry(1, 1, "2024-05-13T09:00:00Z", list({detail("status_id", "1", "2")})),
          entry(2, 2, "2024-05-14T09:00:00Z", list({detail("status_id", "2", "1")}))},
         R"({"kind":"status","from":"New","to":"New","by":"User 2","finished":false,"steps":[)"
         R"({"from":"New","to":"In progress","by":"User 1","at":"2024-05-13T09:00:00Z"},)"
         R"({"from":"In progress","to":"New","by":"User 2","at":"2024-05-14T09:00:00Z"}]} @2024-05-14T09:00:00Z)"},
        {"closed, and an unknown status",
         {entry(1, 1, "2024-05-13T09:00:00Z", list({detail("status_id", "x", "5")}))},
         R"({"kind":"status","from":"none","to":"Closed","by":"User 1","finished":true,"steps":[)"
         R"({"from":"none","to":"Closed","by":"User 1","at":"2024-05-13T09:00:00Z"}]} @2024-05-13T09:00:00Z)"},
        {"due moved later, then back some",
         {entry(1, 1, "2024-05-13T09:00:00Z", list({detail("due_date", "2024-05-10", "2024-05-20")})),
          entry(2, 2, "2024-05-14T09:00:00Z", list({detail("due_date", "2024-05-20", "2024-05-15")}))},
         R"({"kind":"dueMoved","from":"2024-05-10","to":"2024-05-15","by":"User 2","at":"2024-05-14T09:00:00Z"} @2024-05-14T09:00:00Z)"},
        {"due moved earlier", {entry(1, 1, "2024-05-13T09:00:00Z", list({detail("due_date", "2024-05-10", "2024-05-08")}))},
         "@2024-05-13T09:00:00Z"},
        {"due set the first time", {entry(1, 1, "2024-05-13T09:00:00Z", list({detail("due_date", std::nullopt, "2024-05-08")}))},
         "@"},
        {"comments, a blank note not among them",
         {entry(2, 1, "2024-05-14T09:00:00Z", "[]", "<p>Second</p>"), entry(1, 2, "2024-05-13T09:00:00Z", "[]", "First"),
          entry(3, 2, "2024-05-15T09:00:00Z", "[]", "<p> </p>")},
         R"({"kind":"comments","count":2,"at":["2024-05-13T09:00:00Z","2024-05-14T09:00:00Z"]} @2024-05-14T09:00:00Z)"},
        {"an unreadable time and a change of another field",
         {entry(1, 1, "yesterday", "[]", "Lost"), entry(2, 1, "2024-05-13T09:00:00Z", list({detail("priority_id", "1", "2")}))},
         "@"},
    };
    for (const Case& c : cases) EXPECT_EQ(world.events(list(c.journals)), c.expected) << c.what;

    // Every kind at once comes in the order created, status, handoff, dueMoved, comments.
    TicketText ticket(100);
    ticket.created_on = "2024-05-13T08:00:00Z";
    ticket.author_name = "Olaf";
    ticket.journals = list({entry(1, 1, "2024-05-13T09:00:00Z",
                                  list({detail("due_date", "2024-05-10", "2024-05-20"), detail("assigned_to_id", "1", "2"),
                                        detail("status_id", "1", "2")}),
                                  "Go")});
    world.tickets({ticket});
    std::string kinds;
    for (const moved::Event& event : moved::events_in(world.cache.issues.at(100), world.context()).events) {
        kinds += json::dump(*moved::to_json(event).find("kind")) + " ";
    }
    EXPECT_EQ(kinds, R"("created" "status" "handoff" "dueMoved" "comments" )");
}

TEST(MovedEvents, AssigneeAndStatusAtAnInstant) {
    World world;
    TicketText ticket(100);
    ticket.assignee = 3;
    ticket.status = 2;
    ticket.journals = list({entry(2, 1, "2024-05-14T09:00:00Z", list({detail("assigned_to_id", "2", "3"), detail("status_id", "1", "2")})),
                            entry(1, 1, "2024-05-10T09:00:00Z", list({detail("assigned_to_id", "1", "2")}))});
    world.tickets({ticket});
    const model::Issue& issue = world.cache.issues.at(100);
    const auto at = [](const char* text) { return workdays::parse(text)->instant; };
    EXPECT_EQ(moved::assignee_at(issue, at("2024-05-01T00:00:00Z")), 1u);
    EXPECT_EQ(moved::assignee_at(issue, at("2024-05-14T09:00:00Z")), 2u);  // a change at the instant counts
    EXPECT_EQ(moved::assignee_at(issue, at("2024-05-15T00:00:00Z")), 3u);
    EXPECT_EQ(moved::status_at(issue, at("2024-05-13T00:00:00Z"), world.cache), "New");
    EXPECT_EQ(moved::status_at(issue, at("2024-05-15T00:00:00Z"), world.cache), "In progress");
}

TEST(MovedEvents, CreditsTeammatesInTeamOrder) {
    World world;
    // 201: only an outsider wrote, and nobody on the team holds it.
    TicketText outsiders(201);
    outsiders.assignee = 9;
    outsiders.journals = list({entry(1, 9, "2024-05-13T09:00:00Z", "[]", "Hello")});
    // 202: held by an outsider, last written in the period by Bartek.
    TicketText written(202);
    written.assignee = 9;
    written.journals = list({entry(1, 2, "2024-05-13T09:00:00Z", "[]", "Mine"), entry(2, 9, "2024-05-14T09:00:00Z", "[]", "Not")});
    // 203: Anna's now, but Celina's at the period's end.
    TicketText later(203);
    later.assignee = 1;
    later.journals = list({entry(1, 1, "2024-05-14T09:00:00Z", "[]", "Note"),
                           entry(2, 1, "2024-05-21T09:00:00Z", list({detail("assigned_to_id", "3", "1")}))});
    // 204: Bartek's, closed.
    TicketText closed(204);
    closed.assignee = 2;
    closed.status = 5;
    closed.journals = list({entry(1, 2, "2024-05-14T09:00:00Z", list({detail("status_id", "2", "5")}))});
    for (TicketText* ticket : {&outsiders, &written, &later, &closed}) ticket->created_on = "2024-05-06T09:00:00Z";
    world.tickets({outsiders, written, later, closed});
    std::vector<const model::Issue*> issues;
    for (const auto& [id, issue] : world.cache.issues) issues.push_back(&issue);
    // Listed in reverse: each person's tickets still come by ascending id.
    std::reverse(issues.begin(), issues.end());
    const auto people = moved::moved(issues, world.context());
    std::string seen;
    for (const moved::PersonMoved& person : people) {
        seen += person.name + ":";
        for (const moved::MovedTicket& ticket : person.tickets) {
            seen += fmt::format(" {} {} {}", ticket.id, ticket.status_at_start, ticket.stay ? json::dump(moved::to_json(*ticket.stay)) : "null");
        }
        seen += "; ";
    }
    EXPECT_EQ(seen, R"(Bartek: 202 In progress {"days":7,"over":2,"norm":null} 204 In progress null; )"
                    R"(Celina: 203 In progress {"days":7,"over":2,"norm":null}; )");

    // One teammate's entry alone is their entry of the whole, held by others' tickets or not.
    for (const team::Teammate& mate : world.team.people) {
        std::vector<moved::PersonMoved> theirs;
        std::copy_if(people.begin(), people.end(), std::back_inserter(theirs), [&](const auto& person) { return person.id == mate.id; });
        EXPECT_EQ(moved::moved(issues, world.context(), mate.id), theirs) << mate.name;
    }
}

// The moments of activity find exactly the tickets with something in a period (creation or an
// entry, whatever its offset), and the view over them is the view over every ticket.
TEST(MovedEvents, TheActivityIndexFindsTheTicketsActiveInThePeriod) {
    World world;
    TicketText before(100);
    before.created_on = "2024-04-01T09:00:00Z";
    before.journals = list({entry(1, 1, "2024-05-12T23:59:59Z", "[]", "Late"), entry(2, 1, "bad", "[]", "Lost")});
    TicketText inside(101);
    inside.created_on = "2024-04-01T09:00:00Z";
    inside.assignee = 1;
    inside.journals = list({entry(2, 1, "2024-05-13T03:00:00+02:00", "[]", "Early"), entry(1, 1, "2024-05-21T09:00:00Z", "[]", "After")});
    TicketText created(102);
    created.created_on = "2024-05-19T23:59:59Z";
    created.author = 2;
    TicketText after(103);
    after.created_on = "2024-05-20T00:00:00Z";
    world.tickets({before, inside, created, after});
    const moved::Activity activity = moved::activity_of(world.cache);
    const moved::Context context = world.context();
    EXPECT_EQ(activity.active_in(context.period), (std::vector<std::uint32_t>{1, 2}));
    std::vector<const model::Issue*> all;
    for (const auto& [id, issue] : world.cache.issues) all.push_back(&issue);
    std::vector<const model::Issue*> active;
    for (const std::uint32_t at : activity.active_in(context.period)) active.push_back(&std::next(world.cache.issues.begin(), at)->second);
    EXPECT_EQ(moved::moved(active, context), moved::moved(all, context));
    EXPECT_EQ(moved::moved(all, context).size(), 1u);
}

}  // namespace
