// The Daily screen. Without a person: the stuck tickets nobody owns. With a teammate: their page,
// what they moved since the last working day, their rows of the board that press (stuck or due,
// noted ones kept), and their open tickets against their usual load. The budget goes to the
// moved tickets first, then to the board's rows. No sprint is worked out: nothing on the page
// reads one (the board takes none, and "since the last working day" is no sprint period).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "team/loads/usual.h"
#include "team/mcp/call.h"
#include "team/mcp/moved.h"
#include "team/mcp/screen/builders.h"
#include "team/mcp/screen/stuck_lines.h"
#include "team/mcp/team_note.h"
#include "team/view/moved.h"

namespace mcp::screen {

namespace {

constexpr std::string_view kNotOnTeam = "This person is not on the team, so Daily has no page for them.";

// The board's rows a list of the page takes, cut by the budget; only the considered get written.
// With a person, only that person's tickets are judged: the list keeps their rows alone.
template <class Keep>
Budget::Fitted board_list(Screen& screen, const accepted::Map& noted, Budget& budget, std::optional<std::uint64_t> person, Keep&& keep) {
    std::size_t considered = 0;
    const auto written = [&](const StuckLine& line) { return keep(line) && considered++ < Budget::kRows; };
    const std::vector<StuckLine> lines = person ? person_lines(screen, noted, written, *person) : board_lines(screen, noted, written);
    std::vector<const StuckLine*> kept;
    for (const StuckLine& line : lines) {
        if (keep(line)) kept.push_back(&line);
    }
    const team::TeamSettings& team = screen.call.team();
    return budget.fit(kept.size(), [&](std::size_t at) {
        return stuck_row(screen.mask, team, *kept[at], screen.base, Because::Left);
    });
}

}  // namespace

ToolResult standup_screen(Screen& screen, const ask::Standup& view, Budget& budget) {
    Call& call = screen.call;
    const model::Cache& cache = screen.cache;
    const team::TeamSettings& team = call.team();
    // Before the person: a broken accepted.json answers for both forms of the page.
    const accepted::Map& noted = TRY(call.accepted());

    json::Value out = json::Value::object();
    if (!view.person_id) {
        Budget::Fitted unowned = board_list(screen, noted, budget, std::nullopt, [&](const StuckLine& line) {
            return line.person == 0 && in_projects(cache, view.projects, line);
        });
        out.push("unowned", std::move(unowned.rows));
        out.push("unownedMore", json::Value(unowned.more));
        return out;
    }

    const std::uint64_t person = *view.person_id;
    const team::Teammate* mate = team.person(person);
    if (mate == nullptr) return core::fail(ToolError{team_noted(call, std::string(kNotOnTeam))});

    const auto activity = call.activity();
    const view::MovedView moved =
        view::moved_view(team, cache, moved::Range::SinceLastWorkday, 0, view.projects, call.now().instant, activity.get());
    const auto entry = std::find_if(moved.people.begin(), moved.people.end(), [&](const moved::PersonMoved& one) { return one.id == person; });
    const std::size_t count = entry == moved.people.end() ? 0 : entry->tickets.size();
    Budget::Fitted tickets = budget.fit(count, [&](std::size_t at) {
        return moved_ticket(screen.mask, cache, entry->tickets[at], moved.period, screen.base);
    });

    Budget::Fitted stuck = board_list(screen, noted, budget, person, [&](const StuckLine& line) {
        return line.person == person && line.pressing && in_projects(cache, view.projects, line);
    });

    // The person's figures alone: everyone else's in the load file would not change them.
    const loads::LoadFile& load = call.load_file();
    const std::optional<std::uint32_t> usual = loads::usual(load, person);
    const std::uint32_t now = loads::count_open({person}, cache).at(person);

    json::Value who = json::Value::object();
    who.push("personId", screen.mask.person_id(person));
    who.push("person", json::Value(screen.mask.person_name(person, mate->name)));
    json::Value figures = json::Value::object();
    figures.push("now", json::Value(now));
    figures.push("usual", usual ? json::Value(*usual) : json::Value());

    out.push("person", std::move(who));
    out.push("from", json::Value(moved.from));
    out.push("to", json::Value(moved.to));
    out.push("tickets", std::move(tickets.rows));
    out.push("ticketsMore", json::Value(tickets.more));
    out.push("stuck", std::move(stuck.rows));
    out.push("stuckMore", json::Value(stuck.more));
    out.push("load", std::move(figures));
    return out;
}

}  // namespace mcp::screen
