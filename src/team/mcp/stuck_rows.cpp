// Snapshot rows made stuck rows: kinds, noted and pressing flags, masked JSON.
#include "team/mcp/stuck_rows.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/why.h"

namespace mcp {

namespace {

// The seam where the mask's reading of free text belongs (names found with their Polish forms,
// secrets turned into placeholders, texts hidden at level metadata): until the mask offers it,
// the names of the people the call knows and their "@login" mentions are replaced by what the
// mask shows for them, so that the names this board itself writes (authors, logins in nudges)
// never reach the agent while people are masked.
std::string shown_text(const mask::Mask& mask, std::string_view text) {
    std::string out(text);
    if (!mask.masks_people()) return out;
    const auto replace_all = [&out](std::string_view from, const std::string& to) {
        if (from.size() < 2) return;
        for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size())) {
            out.replace(at, from.size(), to);
        }
    };
    // Longer texts first, so that a name inside another is not replaced in it.
    std::vector<std::pair<std::string, std::uint64_t>> names;
    for (const mask::Known& person : mask.known) {
        if (!person.login.empty()) names.emplace_back("@" + person.login, person.id);
    }
    for (const auto& [id, name] : mask.people) names.emplace_back(name, id);
    std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [name, id] : names) replace_all(name, mask.person_name(id, name));
    return out;
}

std::string_view kind_of(const view::StuckRow& row) {
    if (row.blocked) return "blocked";
    if (row.due_kind) return row.due && row.due->overdue ? "overdue" : "dueSoon";
    if (row.quiet) return "quiet";
    return "waiting";
}

json::Value text_or_null(const mask::Mask& mask, std::string_view text) {
    if (text.empty()) return json::Value();
    return json::Value(shown_text(mask, text));
}

}  // namespace

std::vector<StuckLine> stuck_rows(const team::TeamSettings& team, const model::Cache& cache, const mask::Mask& mask,
                                  std::string_view base_url, const accepted::Map& noted, Because because,
                                  model::Instant now) {
    const bool known_user = cache.me.has_value();
    const std::uint64_t user = known_user ? cache.me->id : 0;
    const view::Snapshot board = view::snapshot(team, cache, now, base_url);
    std::vector<StuckLine> out;
    out.reserve(board.stalls.size() + board.unowned.size());
    for (const view::StuckRow& row : board.stalls) {
        StuckLine line;
        line.person = row.person.value_or(0);
        line.kind = kind_of(row);
        if ((line.kind == "quiet" || line.kind == "waiting") && known_user && line.person == user) {
            const auto ticket = cache.issues.find(row.id);
            const auto mark = noted.find(row.id);
            line.noted = ticket != cache.issues.end() && mark != noted.end() && mark->second != 0 &&
                         mark->second >= model::max_journal(ticket->second);
        }
        line.pressing = row.stuck || row.due_kind;
        std::optional<std::string> name;
        if (const team::Teammate* mate = row.person ? team.person(*row.person) : nullptr) {
            name = mask.person_name(mate->id, mate->name);
        }
        line.row = stuck_row(mask, row, std::move(name), line.kind, base_url, because);
        out.push_back(std::move(line));
    }
    for (const view::StuckRow& row : board.unowned) {
        StuckLine line;
        line.kind = "unowned";
        line.pressing = true;
        line.row = stuck_row(mask, row, std::nullopt, line.kind, base_url, because);
        out.push_back(std::move(line));
    }
    return out;
}

json::Value stuck_row(const mask::Mask& mask, const view::StuckRow& row, std::optional<std::string> person_name,
                      std::string_view kind, std::string_view base_url, Because because) {
    json::Value ticket = json::Value::object();
    ticket.push("id", json::Value(row.id));
    ticket.push("subject", json::Value(shown_text(mask, row.subject)));
    ticket.push("url", json::Value(fmt::format("{}/issues/{}", base_url, row.id)));

    json::Value out = json::Value::object();
    out.push("person", person_name ? json::Value(std::move(*person_name)) : json::Value());
    out.push("personId", row.person ? mask.person_id(*row.person) : json::Value());
    out.push("ticket", std::move(ticket));
    out.push("kind", json::Value(kind));
    out.push("reason", json::Value(shown_text(mask, row.reason)));
    out.push("days", json::Value(row.days));
    out.push("stuck", json::Value(row.stuck));
    out.push("due", row.due ? text_or_null(mask, row.due->text) : json::Value());
    out.push("nudge", text_or_null(mask, row.nudge));
    if (row.absent_until) out.push("absentUntil", json::Value(dates::format(*row.absent_until)));
    if (because == Because::Shown) {
        json::Value facts = json::Value::array();
        for (const why::Why& why : row.because) facts.push(json::encode(why));
        out.push("because", std::move(facts));
    }
    return out;
}

}  // namespace mcp
