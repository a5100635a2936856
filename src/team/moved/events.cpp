#include "team/moved/events.h"

#include <algorithm>

#include "core/changes.h"

namespace moved {

namespace {

// A ticket's entries by ascending id, each with its time when that parses.
struct Entry {
    const model::Journal* journal = nullptr;
    std::optional<Instant> at;
};

std::vector<Entry> entries_of(const model::Issue& issue) {
    std::vector<Entry> out;
    out.reserve(issue.journals.size());
    for (const model::Journal& journal : issue.journals) {
        const auto parsed = workdays::parse(journal.created_on);
        out.push_back({&journal, parsed ? std::optional<Instant>(parsed->instant) : std::nullopt});
    }
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.journal->id < b.journal->id; });
    return out;
}

bool is_attr(const model::Detail& detail, std::string_view name) { return detail.property == "attr" && detail.name == name; }

std::optional<Id> number(std::optional<std::string_view> value) { return value ? norms::id_of(*value) : std::nullopt; }

std::optional<Id> current_assignee(const model::Issue& issue) {
    return issue.assigned_to ? std::optional<Id>(issue.assigned_to->id) : std::nullopt;
}

// A run of reassignments from a teammate, merged while each starts where the last ended.
struct Chain {
    Id start = 0;
    std::optional<Id> assignee;  // none: unassigned
    std::string by;
    std::string at;
};

Found events_of(const model::Issue& issue, const std::vector<Entry>& entries, const Context& context) {
    Found found;
    const auto& statuses = context.cache.lookups.statuses;
    if (const auto created = workdays::parse(issue.created_on); created && context.period.contains(created->instant)) {
        found.events.emplace_back(Created{std::string(issue.author.name), std::string(issue.created_on)});
        found.last_at = issue.created_on;
    }
    std::vector<StatusStep> steps;
    bool finished = false;
    std::optional<DueMoved> due;
    std::optional<Chain> chain;
    Comments comments;
    for (const Entry& entry : entries) {
        if (!entry.at || !context.period.contains(*entry.at)) continue;
        const model::Journal& journal = *entry.journal;
        const std::string_view by = journal.user.name;
        bool contributed = false;
        if (changes::has_note(journal)) {
            comments.at.emplace_back(journal.created_on);
            contributed = true;
        }
        for (const model::Detail& detail : journal.details) {
            if (is_attr(detail, "status_id")) {
                steps.push_back({std::string(changes::named(detail.old_value, statuses)),
                                 std::string(changes::named(detail.new_value, statuses)), std::string(by),
                                 std::string(journal.created_on)});
                const auto to = number(detail.new_value);
                finished = to && context.closed.contains(*to);
                contributed = true;
            } else if (is_attr(detail, "due_date")) {
                if (!detail.old_value || !detail.new_value) continue;
                if (!due) due = DueMoved{std::string(*detail.old_value), {}, {}, {}};
                due->to = *detail.new_value;
                due->by = by;
                due->at = journal.created_on;
                contributed = true;
            } else if (is_attr(detail, "assigned_to_id")) {
                const auto old_value = number(detail.old_value);
                const auto new_value = number(detail.new_value);
                if (chain && old_value == chain->assignee) {
                    chain->assignee = new_value;
                } else if (old_value && context.team.person(*old_value) != nullptr) {
                    chain = Chain{*old_value, new_value, {}, {}};
                } else {
                    continue;
                }
                chain->by = by;
                chain->at = journal.created_on;
                contributed = true;
            }
        }
        if (contributed) found.last_at = journal.created_on;
    }
    if (!steps.empty()) {
        StatusChanged changed{steps.front().from, steps.back().to, steps.back().by, finished, {}};
        changed.steps = std::move(steps);
        found.events.emplace_back(std::move(changed));
    }
    if (chain && chain->assignee != chain->start) {
        const team::Teammate* from = context.team.person(chain->start);
        std::optional<std::string> to;
        if (chain->assignee) to = context.cache.lookups.user_name(*chain->assignee);
        found.events.emplace_back(HandedOff{from ? from->name : std::string(), std::move(to), chain->by, chain->at});
    }
    if (due && due->to > due->from) found.events.emplace_back(std::move(*due));
    if (!comments.at.empty()) {
        comments.count = static_cast<std::uint32_t>(std::min<std::size_t>(comments.at.size(), UINT32_MAX));
        found.events.emplace_back(std::move(comments));
    }
    return found;
}

std::optional<Id> assignee_at_in(const model::Issue& issue, const std::vector<Entry>& entries, Instant at) {
    for (const Entry& entry : entries) {
        if (!entry.at || *entry.at < at) continue;
        for (const model::Detail& detail : entry.journal->details) {
            if (is_attr(detail, "assigned_to_id")) return number(detail.old_value);
        }
    }
    return current_assignee(issue);
}

std::optional<Id> last_teammate_of(const std::vector<Entry>& entries, const Context& context) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!entry->at || !context.period.contains(*entry->at)) continue;
        if (context.team.person(entry->journal->user.id) != nullptr) return entry->journal->user.id;
    }
    return std::nullopt;
}

std::string status_at_in(const model::Issue& issue, const std::vector<Entry>& entries, Instant at, const model::Cache& cache) {
    const auto& statuses = cache.lookups.statuses;
    const model::Detail* first = nullptr;
    const model::Detail* last_before = nullptr;
    for (const Entry& entry : entries) {
        if (!entry.at) continue;
        for (const model::Detail& detail : entry.journal->details) {
            if (!is_attr(detail, "status_id")) continue;
            if (first == nullptr) first = &detail;
            if (*entry.at < at) last_before = &detail;
        }
    }
    if (first == nullptr) return std::string(issue.status.name);
    if (last_before != nullptr) return std::string(changes::named(last_before->new_value, statuses));
    return std::string(changes::named(first->old_value, statuses));
}

}  // namespace

Found events_in(const model::Issue& issue, const Context& context) { return events_of(issue, entries_of(issue), context); }

std::optional<Id> assignee_at(const model::Issue& issue, Instant at) { return assignee_at_in(issue, entries_of(issue), at); }

std::optional<Id> last_teammate_in(const model::Issue& issue, const Context& context) {
    return last_teammate_of(entries_of(issue), context);
}

std::string status_at(const model::Issue& issue, Instant at, const model::Cache& cache) {
    return status_at_in(issue, entries_of(issue), at, cache);
}

std::optional<Stay> stay_of(const model::Issue& issue, const Context& context) {
    norms::UsualToday today(context.norms, context.now);
    return stay_in(issue, context, today);
}

std::optional<Stay> stay_in(const model::Issue& issue, const Context& context, norms::UsualToday& today) {
    if (context.closed.contains(issue.status.id)) return std::nullopt;
    Stay stay;
    if (const auto since = workdays::parse(norms::status_since(issue))) stay.days = today.working_days_since(since->instant);
    const std::uint32_t drag = context.team.drag_days;
    // The usual's own stay is this stay, so it is counted once.
    std::optional<norms::Usual> usual = today.usual_in(issue.project.id, issue.status.id);
    if (usual) {
        usual->status = issue.status.name;
        usual->now = stay.days;
    }
    const auto beyond = [&](std::uint32_t allowed) { return stay.days > allowed ? stay.days - allowed : 0u; };
    if (!usual) {
        stay.over = beyond(drag);
        return stay;
    }
    stay.norm = usual->note(usual->slow > drag);
    stay.over = beyond(std::max(drag, usual->slow));
    return stay;
}

std::vector<PersonMoved> moved(const std::vector<const model::Issue*>& issues, const Context& context, std::optional<Id> only) {
    std::vector<PersonMoved> people;
    people.reserve(context.team.people.size());
    for (const team::Teammate& teammate : context.team.people) people.push_back({teammate.id, teammate.name, {}});
    norms::UsualToday today(context.norms, context.now);
    const auto credited = [&](Id user) {
        return std::find_if(people.begin(), people.end(), [user](const PersonMoved& person) { return person.id == user; });
    };
    for (const model::Issue* issue : issues) {
        const std::vector<Entry> entries = entries_of(*issue);
        // The holder at the period's end when a teammate, else the teammate who wrote last in it.
        auto person = people.end();
        if (const auto holder = assignee_at_in(*issue, entries, context.period.to)) person = credited(*holder);
        if (person == people.end()) {
            if (const auto writer = last_teammate_of(entries, context)) person = credited(*writer);
        }
        if (person == people.end() || (only && person->id != *only)) continue;
        Found found = events_of(*issue, entries, context);
        if (found.events.empty()) continue;
        person->tickets.push_back({issue->id, std::string(issue->subject), std::string(issue->status.name),
                                   status_at_in(*issue, entries, context.period.from, context.cache), std::move(found.events),
                                   std::move(found.last_at), stay_in(*issue, context, today)});
    }
    std::erase_if(people, [](const PersonMoved& person) { return person.tickets.empty(); });
    for (PersonMoved& person : people) {
        std::stable_sort(person.tickets.begin(), person.tickets.end(),
                         [](const MovedTicket& a, const MovedTicket& b) { return a.id < b.id; });
    }
    return people;
}

Activity activity_of(const model::Cache& cache) {
    Activity out;
    std::uint32_t position = 0;
    for (const auto& [id, issue] : cache.issues) {
        const auto take = [&](std::string_view text) {
            if (const auto parsed = workdays::parse(text)) out.moments.emplace_back(parsed->instant, position);
        };
        take(issue.created_on);
        for (const model::Journal& journal : issue.journals) take(journal.created_on);
        ++position;
    }
    std::sort(out.moments.begin(), out.moments.end());
    return out;
}

std::vector<std::uint32_t> Activity::active_in(const Period& period) const {
    const auto first = std::lower_bound(moments.begin(), moments.end(), period.from,
                                        [](const auto& moment, Instant at) { return moment.first < at; });
    const auto last = std::lower_bound(first, moments.end(), period.to,
                                       [](const auto& moment, Instant at) { return moment.first < at; });
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(last - first));
    for (auto moment = first; moment != last; ++moment) out.push_back(moment->second);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

json::Value to_json(const Event& event) {
    json::Value out = json::Value::object();
    const auto text = [](const std::string& value) { return json::Value(value); };
    std::visit(
        [&](const auto& kind) {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, Created>) {
                out.push("kind", json::Value("created"));
                out.push("by", text(kind.by));
                out.push("at", text(kind.at));
            } else if constexpr (std::is_same_v<Kind, StatusChanged>) {
                out.push("kind", json::Value("status"));
                out.push("from", text(kind.from));
                out.push("to", text(kind.to));
                out.push("by", text(kind.by));
                out.push("finished", json::Value(kind.finished));
                json::Value steps = json::Value::array();
                for (const StatusStep& step : kind.steps) {
                    json::Value one = json::Value::object();
                    one.push("from", text(step.from));
                    one.push("to", text(step.to));
                    one.push("by", text(step.by));
                    one.push("at", text(step.at));
                    steps.push(std::move(one));
                }
                out.push("steps", std::move(steps));
            } else if constexpr (std::is_same_v<Kind, HandedOff>) {
                out.push("kind", json::Value("handoff"));
                out.push("from", text(kind.from));
                out.push("to", kind.to ? text(*kind.to) : json::Value());
                out.push("by", text(kind.by));
                out.push("at", text(kind.at));
            } else if constexpr (std::is_same_v<Kind, DueMoved>) {
                out.push("kind", json::Value("dueMoved"));
                out.push("from", text(kind.from));
                out.push("to", text(kind.to));
                out.push("by", text(kind.by));
                out.push("at", text(kind.at));
            } else {
                out.push("kind", json::Value("comments"));
                out.push("count", json::Value(std::uint64_t{kind.count}));
                json::Value times = json::Value::array();
                for (const std::string& at : kind.at) times.push(text(at));
                out.push("at", std::move(times));
            }
        },
        event);
    return out;
}

json::Value to_json(const Stay& stay) {
    json::Value out = json::Value::object();
    out.push("days", json::Value(std::uint64_t{stay.days}));
    out.push("over", json::Value(std::uint64_t{stay.over}));
    out.push("norm", stay.norm ? json::encode(*stay.norm) : json::Value());
    return out;
}

}  // namespace moved
