// The `propose_roadmap` tool: its catalogue entry and its run. The change is shown to the agent as
// one flat object for all five kinds; which keys go with which kind is told by its description.
#include "team/mcp/tools/propose_roadmap.h"

#include <fmt/format.h>

#include <algorithm>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/utf8.h"
#include "team/mcp/call.h"
#include "team/mcp/propose/store.h"
#include "team/mcp/propose/texts.h"
#include "team/mcp/reads.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"
#include "team/roadmap/view.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "propose_roadmap";

json::Value change_value(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"kind", json::object({{"type", "string"}, {"enum", json::Value::array({"move", "reorder", "link", "add", "edit"})}})},
        {"field", json::object({{"type", "string"}, {"enum", json::Value::array({"title", "info", "ac", "pm", "pmBackup"})}})},
        {"value", json::object({{"type", "string"}, {"maxLength", kDescriptionLimit}})},
        {"from", json::object({{"type", "string"}})},
        {"to", json::object({{"type", "string"}})},
        {"team", json::object({{"type", "string"}})},
        {"before", json::object({{"type", json::Value::array({"string", "null"})}})},
        {"issueId", ticket_number_value(context.words)},
        {"title", json::object({{"type", "string"}, {"minLength", 1}, {"maxLength", kLineLimit}})},
    });
    return json::object({
        {"type", "object"},
        {"description",
         "move takes from and to, the first and last column key of the new plan; reorder takes team and before, the "
         "id of the row to go above or null for the end of the team; link takes issueId; add takes team, title and "
         "optionally from, to and issueId; edit takes field and value, the new text, empty to clear any field but "
         "the title, and for pm or pmBackup the person as on_screen shows them"},
        {"properties", std::move(properties)},
        {"required", json::Value::array({"kind"})},
        {"additionalProperties", false},
    });
}

json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"rowId",
         json::object({{"type", "string"},
                       {"minLength", 1},
                       {"description", "The row's id as on_screen shows it; leave it out for add"}})},
        {"change", change_value(context)},
        {"why", why_value()},
    });
    return tool(kName,
                fmt::format("Propose one edit of one row of the team's roadmap in Velmora: move its plan to other "
                            "sprint columns, reorder it within a team, link it to a ticket, add a new row, or change "
                            "one field of a row: its title, description, acceptance criteria, PM or PM backup "
                            "(opiekun PM). Call it only when the user asks for that change, one row per proposal, "
                            "and never on your own. Take rowId, the column keys and the team names from on_screen on "
                            "the Roadmap screen. The roadmap stays on this computer and never reaches {}. A new "
                            "proposal for the same row replaces the pending one.",
                            context.words.name),
                schema(std::move(properties), {"change", "why"}));
}

using proposals::RoadmapChange;

// The roadmap as the agent sees it on the Roadmap screen, and what the checks need of the call.
// Every row id, column key and team name is compared byte for byte with the agent's text,
// untrimmed: the screen shows them exactly so.
struct Checks {
    const model::Cache& cache;
    const team::TeamSettings& team;
    const mask::Mask& mask;
    const roadmap::RoadmapView& view;
    // Each team's name as shown (through the Mask) beside its name in roadmap.json.
    std::vector<std::pair<std::string, std::string>> teams;

    core::Result<const roadmap::Row*, ToolError> row(const std::optional<std::string>& id) const {
        if (!id) return core::fail(ToolError{"Pass rowId of the row to change, as on_screen shows it on the Roadmap screen."});
        for (const roadmap::TeamView& team_view : view.teams) {
            for (const roadmap::RowView& row_view : team_view.rows) {
                if (row_view.row.id == *id) return &row_view.row;
            }
        }
        return core::fail(
            ToolError{fmt::format("Row {} is not on the roadmap. Take rowId from on_screen on the Roadmap screen.", *id)});
    }

    // A column by its key. The refusal names each key's column as the roadmap labels it ("Sprint 23
    // (2026-s24)"): a key counts the sprints of its year, which a sprint's name need not do.
    core::Result<std::size_t, ToolError> column(const std::string& key) const {
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < view.columns.size(); ++i) {
            const roadmap::ColumnView& shown = view.columns[i];
            if (shown.key == key) return i;
            const std::string label = mask.text(utf8::trimmed(shown.label));
            keys.push_back(label.empty() || label == shown.key ? shown.key : fmt::format("{} ({})", label, shown.key));
        }
        return core::fail(ToolError{fmt::format("Column {} is not on the roadmap. Use one of: {}.", key, fmt::join(keys, ", "))});
    }

    core::Status<ToolError> span(const std::string& from, const std::string& to) const {
        const std::size_t first = TRY(column(from));
        const std::size_t last = TRY(column(to));
        if (last < first) return core::fail(ToolError{fmt::format("{} comes after {}; pass the earlier column as from.", from, to)});
        return core::Ok{};
    }

    // The team's name in roadmap.json, found by the name the agent sees.
    core::Result<std::string, ToolError> team_named(const std::string& shown) const {
        std::vector<std::string_view> names;
        for (const auto& [seen, name] : teams) {
            if (seen == shown) return name;
            names.push_back(seen);
        }
        return core::fail(ToolError{fmt::format("Team {} is not on the roadmap. Use one of: {}.", shown, fmt::join(names, ", "))});
    }

    // Whether the agent's value is the field's current text as the Roadmap screen showed it to the
    // agent, the only case told "already": the answer holds the agent's writing against what it
    // saw, never against what it may not see, so a guess of a hidden text, name or value is taken
    // as a change like any other. `value` is the new text, `was` the row's.
    bool shown_as(const EditChange& change, const std::string& value, const std::string& was) const {
        switch (change.field) {
            case RowField::Title: return utf8::trimmed(change.value) == mask.text(was);
            case RowField::Info:
            case RowField::Ac:
                return mask.level != mask::Level::Metadata && utf8::trimmed(change.value) == mask.text(was);
            case RowField::Pm:
            case RowField::PmBackup:
                // While people are masked the screen leaves out a PM the guard does not know, so an
                // empty PM and a hidden one look alike; a value is always a person the agent named.
                if (!mask.masks_people()) return value == was;
                return value == was && !was.empty() && mask.known_name(was).has_value();
        }
        return false;
    }

    bool any_row(auto&& matches) const {
        return std::any_of(view.teams.begin(), view.teams.end(), [&](const roadmap::TeamView& team_view) {
            return std::any_of(team_view.rows.begin(), team_view.rows.end(),
                               [&](const roadmap::RowView& row_view) { return matches(row_view.row); });
        });
    }

    // A PM is a person's name, named as the read tools show people: by a person id (a token of
    // the read tools) and, when people show, also by a written name. While people are masked a
    // written name is refused whatever it is, since judging it would hold it against names the
    // agent may not see. Blank clears the PM. The limit counts the value as written.
    core::Result<std::string, ToolError> pm(const std::string& value, std::string_view label) const {
        if (utf8::blank(value)) return std::string();
        const json::Value given(value);
        std::string name;
        if (const auto id = mask.unmask_id(given)) {
            auto known = person(team, cache, *id);
            if (!known) return core::fail(ToolError{mask.refused(given, known.error().message)});
            name = std::move(*known);
        } else if (mask.masks_people()) {
            return core::fail(ToolError{id.error().message});
        } else {
            name = std::string(utf8::trimmed(TRY(mask.unmask_proposal(value))));
        }
        TRY(text_optional(label, value, kLineLimit));
        const auto same = [&](std::string_view other) { return other == name; };
        const bool teammate = std::any_of(team.people.begin(), team.people.end(), [&](const team::Teammate& t) { return same(t.name); });
        const bool me = cache.me && same(cache.me->name);
        const bool member = std::any_of(cache.members.begin(), cache.members.end(), [&](const auto& project) {
            return std::any_of(project.second.begin(), project.second.end(),
                               [&](const model::MemberChoice& m) { return m.active && same(m.name); });
        });
        if (teammate || me || member || any_row([&](const roadmap::Row& r) { return same(r.pm) || same(r.pm_backup); })) {
            return name;
        }
        return core::fail(ToolError{fmt::format(
            "{} is not an active member of the team's projects or a name already on a roadmap row, so it cannot be a {}.",
            utf8::trimmed(value), label)});
    }
};

// The proposal a change makes: its ticket, its row's title, its row id and the change.
struct Planned {
    std::uint64_t issue_id = 0;
    std::string row;
    std::string row_id;
    RoadmapChange change;
};

Planned about(const roadmap::Row& row, RoadmapChange change) {
    return Planned{row.issue_id.value_or(0), row.title, row.id, std::move(change)};
}

core::Result<Planned, ToolError> move(const Checks& checks, const RoadmapArgs& args, const MoveChange& change) {
    const roadmap::Row& row = *TRY(checks.row(args.row_id));
    TRY(checks.span(change.from, change.to));
    if (row.from && change.from == *row.from && change.to == row.to.value_or(*row.from)) {
        return core::fail(ToolError{fmt::format("Row {} is already planned for {}-{}.", row.id, change.from, change.to)});
    }
    return about(row, {RoadmapChange::Move{change.from, change.to, row.from, row.to}});
}

core::Result<Planned, ToolError> reorder(const Checks& checks, const RoadmapArgs& args, const ReorderChange& change) {
    const roadmap::Row& row = *TRY(checks.row(args.row_id));
    const std::string team = TRY(checks.team_named(change.team));
    if (change.before) {
        const std::string& before = *change.before;
        if (before == row.id || !checks.any_row([&](const roadmap::Row& r) { return r.id == before && r.team == team; })) {
            return core::fail(ToolError{fmt::format("Row {} is not another row of team {}. before takes the id of the row to "
                                                    "go above, or null for the end of the team.",
                                                    before, change.team)});
        }
    }
    return about(row, {RoadmapChange::Reorder{team, change.before}});
}

core::Result<Planned, ToolError> link(const Checks& checks, const RoadmapArgs& args, const LinkChange& change) {
    const roadmap::Row& row = *TRY(checks.row(args.row_id));
    TRY(team_only(checks.cache, change.issue_id, "a roadmap link"));
    if (row.issue_id == change.issue_id) {
        return core::fail(ToolError{fmt::format("Row {} is already linked to #{}.", row.id, change.issue_id)});
    }
    Planned planned = about(row, {RoadmapChange::Link{change.issue_id, row.issue_id}});
    planned.issue_id = change.issue_id;
    return planned;
}

core::Result<Planned, ToolError> add(const Checks& checks, const RoadmapArgs& args, const AddChange& change) {
    if (args.row_id) return core::fail(ToolError{"A new row has no rowId yet; leave rowId out for add."});
    std::string team = TRY(checks.team_named(change.team));
    std::string title = TRY(unmasked_required(checks.mask, "title", change.title, kLineLimit));
    if (change.from) {
        TRY(checks.span(*change.from, change.to.value_or(*change.from)));
    } else if (change.to) {
        return core::fail(ToolError{"to needs from: pass from too, or leave both out for an unplanned row."});
    }
    if (change.issue_id) TRY(team_only(checks.cache, *change.issue_id, "a roadmap link"));
    Planned planned{change.issue_id.value_or(0), title, "", {}};
    planned.change = {RoadmapChange::Add{std::move(team), std::move(title), change.from, change.to, change.issue_id}};
    return planned;
}

const std::string& text_of(const roadmap::Row& row, RowField field) {
    switch (field) {
        case RowField::Title: return row.title;
        case RowField::Info: return row.info;
        case RowField::Ac: return row.ac;
        case RowField::Pm: return row.pm;
        case RowField::PmBackup: return row.pm_backup;
    }
    return row.title;
}

core::Result<Planned, ToolError> edit(const Checks& checks, const RoadmapArgs& args, const EditChange& change) {
    const roadmap::Row& row = *TRY(checks.row(args.row_id));
    const std::string_view label = proposals::word(change.field);
    std::string value;
    switch (change.field) {
        case RowField::Title: value = TRY(unmasked_required(checks.mask, label, change.value, kLineLimit)); break;
        case RowField::Info:
        case RowField::Ac:
            value = TRY(unmasked_optional(checks.mask, label, change.value, kDescriptionLimit)).value_or("");
            break;
        case RowField::Pm:
        case RowField::PmBackup: value = TRY(checks.pm(change.value, label)); break;
    }
    const std::string& was = text_of(row, change.field);
    if (checks.shown_as(change, value, was)) return core::fail(ToolError{fmt::format("Row {} already has this {}.", row.id, label)});
    return about(row, {RoadmapChange::Edit{change.field, std::move(value), was}});
}

// The why comes before anything about the roadmap, so a bad reason is what the agent hears first.
ToolResult body(Call& call, const RoadmapArgs& args) {
    const model::Cache& cache = TRY(call.synced());
    const mask::Mask& mask = TRY(call.mask());
    std::string why = TRY(unmasked_required(mask, "why", args.why, kWhyLimit));
    const workdays::Date today = call.today();
    const team::TeamSettings settings = team::resolved(call.team(), cache, today);
    const roadmap::RoadmapFile& file = call.roadmap();
    const roadmap::RoadmapView view = roadmap::view(file, cache, settings.sprint, today);
    Checks checks{cache, call.team(), mask, view, {}};
    for (const roadmap::TeamView& team_view : view.teams) checks.teams.emplace_back(mask.text(team_view.name), team_view.name);

    const Planned planned = TRY(std::visit(
        [&](const auto& change) -> core::Result<Planned, ToolError> {
            using Change = std::decay_t<decltype(change)>;
            if constexpr (std::is_same_v<Change, MoveChange>) return move(checks, args, change);
            else if constexpr (std::is_same_v<Change, ReorderChange>) return reorder(checks, args, change);
            else if constexpr (std::is_same_v<Change, LinkChange>) return link(checks, args, change);
            else if constexpr (std::is_same_v<Change, AddChange>) return add(checks, args, change);
            else return edit(checks, args, change);
        },
        args.change.change));
    proposals::Action action{proposals::Action::Roadmap{planned.row_id, planned.row, planned.change}};
    return store(call, About{planned.issue_id, planned.row}, std::move(why), sent({{"why", args.why}}), std::move(action));
}

}  // namespace

constinit const Tool propose_roadmap_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<RoadmapArgs, body>,
};

}  // namespace mcp
