// A team with a history for the History screen, dated from the screens' fixed now (Wednesday
// 2026-03-04 in Warsaw, weeks from Monday 2026-01-12 to Monday 2026-03-02):
// - history.json of Anna and Piotr: eleven closes of project 1 (ten in the week of 2026-02-02,
//   ticket 511 on Monday 2026-03-02) and three of project 2, which no cached ticket names;
// - open cached tickets from 2025 (older than usual, idle): 201 blocked by 202, 203 without an
//   assignee, 204 waiting for an answer to a question of 2025-01-06, 301 of project 3 ("Other");
// - the current sprint 5 (2026-02-21 to 2026-03-06) on tickets of February: 210 in it from the
//   start, 211 and 212 added on 2026-02-25 (212 earlier in the day), 220 moved on to sprint 6,
//   221 and 222 out of every sprint; the previous sprint 4 on 240.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "screen_fixture.h"
#include "support/cache_text.h"

namespace history_fixture {

using screen_fixture::Screens;
using support::TicketText;

// One row of history.json, Anna's.
inline std::string closed(std::uint64_t id, std::uint64_t project, std::string_view created, std::string_view closed_on) {
    return fmt::format(R"({{"id":{},"assignee":7,"project":{},"created":"{}","closed":"{}"}})", id, project, created, closed_on);
}

// `count` closes of the project from `first` on, created 2026-02-02 and closed 2026-02-04.
inline std::vector<std::string> closes(std::uint64_t first, std::size_t count, std::uint64_t project) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(closed(first + i, project, "2026-02-02", "2026-02-04"));
    return out;
}

inline void history(const Screens& screens, const std::vector<std::string>& rows, bool read = true) {
    std::string list;
    for (const std::string& row : rows) list += (list.empty() ? "" : ",") + row;
    screens.write(screens.data() / "history.json",
                  fmt::format(R"({{"version":1,{}"people":[7,8],"closed":[{}]}})", read ? R"("fetched_on":"2026-03-04",)" : "", list));
}

// The history of the header: 501..511 of project 1, 601..603 of project 2.
inline std::vector<std::string> usual_rows() {
    std::vector<std::string> rows = closes(501, 10, 1);
    rows.push_back(closed(511, 1, "2026-02-26", "2026-03-02"));
    for (std::string& row : closes(601, 3, 2)) rows.push_back(std::move(row));
    return rows;
}

inline std::string sprint(std::uint64_t id, std::string_view name, std::string_view due) {
    return fmt::format(R"({{"id":{},"name":"{}","due_date":"{}"}})", id, name, due);
}

inline std::string sprint_change(std::uint64_t id, std::string_view at, std::string_view from, std::string_view to) {
    return support::journal_text(
        id, 7, at, fmt::format(R"([{{"property":"attr","name":"easy_sprint_id","old_value":"{}","new_value":"{}"}}])", from, to));
}

// A ticket as a member of cache.json's "issues", in the sprint given as JSON (none when empty).
inline std::string entry(const TicketText& ticket, std::string_view in_sprint = "") {
    std::string text = ticket.json();
    if (!in_sprint.empty()) text.insert(text.size() - 1, fmt::format(R"(,"easy_sprint":{})", in_sprint));
    return fmt::format(R"("{}":{})", ticket.id, text);
}

// The texts the fixture's tickets carry.
struct Texts {
    std::function<std::string(std::uint64_t)> subject = [](std::uint64_t id) { return fmt::format("Ticket {}", id); };
    std::string project = "Web";
    std::string current = "Sprint 23.02.2026 - 06.03.2026";
    std::string next = "Sprint 09.03.2026 - 20.03.2026";
};

inline TicketText open(std::uint64_t id, const Texts& texts, std::optional<std::uint64_t> assignee = screen_fixture::kAnna) {
    TicketText out(id);
    out.subject = texts.subject(id);
    out.project_name = texts.project;
    out.assignee = assignee;
    return out;
}

// A ticket of February in the sprints.
inline TicketText february(std::uint64_t id, const Texts& texts, std::string journals = "[]") {
    TicketText out = open(id, texts);
    out.created_on = "2026-02-10T09:00:00Z";
    out.journals = std::move(journals);
    return out;
}

// The cache of the header.
inline void tickets(const Screens& screens, const Texts& texts = {}) {
    const std::string current = sprint(5, texts.current, "2026-03-06");
    const std::string next = sprint(6, texts.next, "2026-03-20");
    const std::string previous = sprint(4, "Sprint 09.02.2026 - 20.02.2026", "2026-02-20");
    TicketText other = open(301, texts);
    other.project = 3;
    other.project_name = "Other";
    const std::vector<std::string> issues = {
        entry(open(201, texts).with(&TicketText::relations,
                                    std::string(R"([{"issue_id":202,"issue_to_id":201,"relation_type":"blocks"}])"))),
        entry(open(202, texts)),
        entry(open(203, texts, std::nullopt)),
        entry(open(204, texts).with(&TicketText::journals,
                                    "[" + support::journal_text(2041, 30, "2025-01-06T09:30:00Z", "[]", "Marek Wolny")
                                              .insert(1, R"("notes":"Could you check this?",)") + "]")),
        entry(february(210, texts), current),
        entry(february(211, texts, "[" + sprint_change(2111, "2026-02-25T11:00:00Z", "", "5") + "]"), current),
        entry(february(212, texts, "[" + sprint_change(2121, "2026-02-25T09:00:00Z", "", "5") + "]"), current),
        entry(february(220, texts, "[" + sprint_change(2201, "2026-02-26T10:00:00Z", "5", "6") + "]"), next),
        entry(february(221, texts,
                       "[" + sprint_change(2211, "2026-02-26T10:00:00Z", "5", "99") + "," +
                           sprint_change(2212, "2026-02-27T10:00:00Z", "99", "") + "]")),
        entry(february(222, texts, "[" + sprint_change(2221, "2026-02-27T10:00:00Z", "5", "") + "]")),
        entry(february(240, texts), previous),
        entry(other),
    };
    std::string joined;
    for (const std::string& issue : issues) joined += (joined.empty() ? "" : ",") + issue;
    screens.cache(joined);
}

inline void team(const Screens& screens, std::string_view extra = "") {
    screens.team(fmt::format(R"({{"projects":[1,3],"people":{}{}}})", screen_fixture::kPeople, extra));
}

// The whole fixture of the header.
inline void all(const Screens& screens, const Texts& texts = {}) {
    team(screens);
    history(screens, usual_rows());
    tickets(screens, texts);
}

}  // namespace history_fixture
