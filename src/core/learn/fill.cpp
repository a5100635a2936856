// Labelling, pruning, the mode, today's day record, interleaving and the fill.
#include "core/learn/fill.h"

#include <algorithm>
#include <unordered_set>

#include "core/local_zone.h"

namespace learn {

namespace {

// Examples are kept while younger than this many days, day records likewise.
constexpr std::int64_t kExampleDays = 60;
constexpr std::int64_t kDayRecordDays = 15;
// Days 1 to 14 back are compared. Records are dropped only once they are 15 days old, so the
// oldest compared day still has its record; raising this value means raising kDayRecordDays with
// it.
constexpr std::int64_t kComparedDays = 14;

constexpr double kFirmWeight = 3.0;    // logged time, a pick, an act or a skip
constexpr double kOpenedWeight = 1.0;  // only opened

// A shown ticket the user did nothing with counts less the lower it stood; in f64, so that no
// stored row can wrap.
double unanswered_weight(std::optional<std::size_t> row) {
    // Row 0 gives 1.0, row 4 gives 1 / (1 + 1) = 0.5, and a missing row counts in full like the
    // top one.
    return row ? 1.0 / (0.25 * static_cast<double>(*row) + 1.0) : 1.0;
}

// Rounds towards minus infinity, where plain division would round towards zero: -3 gives -2, not
// -1. Odd day numbers two apart therefore give seeds one apart on both sides of day 0.
std::int64_t floor_half(std::int64_t n) { return n >= 0 ? n / 2 : -((-n + 1) / 2); }

}  // namespace

const Labeller::Range& Labeller::range(Date day) {
    // The range runs from one local day start to the next, so it stays right on a day that a clock
    // change makes longer or shorter than 24 hours. The returned reference survives later calls,
    // because an unordered_map keeps its elements in place when it grows.
    const std::int64_t key = day_number(day);
    if (const auto found = ranges_.find(key); found != ranges_.end()) return found->second;
    const Date next{std::chrono::sys_days{day} + std::chrono::days{1}};
    return ranges_.emplace(key, Range{local_zone::day_start(day).instant, local_zone::day_start(next).instant}).first->second;
}

bool Labeller::active(Date day) {
    const std::int64_t key = day_number(day);
    if (const auto known = active_.find(key); known != active_.end()) return known->second;
    // An empty instants_ doubles as the sign that nothing was copied yet; the second test keeps an
    // empty log from being treated as work to do.
    if (instants_.empty() && !habits_.entries().empty()) {
        instants_.reserve(habits_.entries().size());
        for (const habits::Entry& entry : habits_.entries()) instants_.push_back(entry.at.instant);
    }
    const Range& bounds = range(day);
    bool found = std::any_of(instants_.begin(), instants_.end(), [&](Instant at) { return at >= bounds.begin && at < bounds.end; });
    if (!found) {
        // The hours of all tickets are searched only when no habit entry falls on the day. A
        // stored 0 hours is no activity.
        found = std::any_of(hours_.begin(), hours_.end(), [&](const auto& ticket) {
            const auto hours = ticket.second.find(day);
            return hours != ticket.second.end() && hours->second > 0;
        });
    }
    active_.emplace(key, found);
    return found;
}

// Evidence is taken in a fixed order: logged hours, then a pick or act, then a skip, then a mere
// opening. Hours settle the label before the habit log is read.
std::optional<Outcome> Labeller::outcome(std::uint64_t issue_id, Date day) {
    if (const auto ticket = hours_.find(issue_id); ticket != hours_.end()) {
        const auto hours = ticket->second.find(day);
        if (hours != ticket->second.end() && hours->second > 0) return Outcome{true, kFirmWeight};
    }
    const Range& bounds = range(day);
    // The flags are gathered over the whole day before one is chosen, so the order of entries does
    // not matter: a ticket skipped in the morning and picked later is a firm positive.
    bool picked = false, acted = false, skipped = false, opened = false;
    for (const std::uint32_t at : habits_.of_ticket(issue_id)) {
        const habits::Entry& entry = habits_.entries()[at];
        if (entry.at.instant < bounds.begin || entry.at.instant >= bounds.end) continue;
        picked |= entry.kind == habits::HabitKind::Picked;
        acted |= entry.kind == habits::HabitKind::Acted;
        skipped |= entry.kind == habits::HabitKind::Skipped;
        opened |= entry.kind == habits::HabitKind::Opened;
    }
    if (picked || acted) return Outcome{true, kFirmWeight};
    if (skipped) return Outcome{false, kFirmWeight};
    if (opened) return Outcome{true, kOpenedWeight};
    // No label is not a negative. Store::start decides what silence means, since that depends on
    // whether the ticket was shown.
    return std::nullopt;
}

// Builds a Labeller for one question, so nothing found is kept; a caller with many questions
// should hold one Labeller, as fill does.
bool active(const habits::Log& habits, const Hours& hours, Date day) { return Labeller(habits, hours).active(day); }

std::optional<Outcome> outcome(const habits::Log& habits, const Hours& hours, std::uint64_t issue_id, Date day) {
    return Labeller(habits, hours).outcome(issue_id, day);
}

void Store::start(const habits::Log& habits, const Hours& hours, Date today) {
    Labeller labels(habits, hours);
    start(labels, today);
}

Mode Store::mode(const habits::Log& habits, const Hours& hours, Date today) {
    Labeller labels(habits, hours);
    return mode(labels, today);
}

// The steps build on each other: examples are labelled, then those that stayed unlabelled are
// pruned, then names without an example go, and training runs on what is left.
void Store::start(Labeller& labels, Date today) {
    for (Example& example : examples) {
        // Today's examples wait, as the day is not over. On a day without any activity silence
        // says nothing about the tickets, so its examples get no label here and are pruned below.
        if (example.outcome || !(example.on < today) || !labels.active(example.on)) continue;
        example.outcome = labels.outcome(example.issue_id, example.on);
        // A ticket that was shown and left alone becomes a weak negative. One that was never shown
        // stays unlabelled, as the user had no chance to answer it.
        if (!example.outcome && !example.unshown) example.outcome = Outcome{false, unanswered_weight(example.row)};
    }
    std::erase_if(examples, [&](const Example& example) {
        return (!example.outcome && example.on < today) || days_between(example.on, today) >= kExampleDays;
    });
    // Erasing shifts the positions of the remaining examples, and the index refers to examples by
    // position.
    index_valid_ = false;
    std::erase_if(days, [&](const Day& day) { return days_between(day.on, today) >= kDayRecordDays; });

    // A name stays while some example still has its key.
    std::vector<std::string_view> unused;
    // Starts with every key as a suspect and strikes out those that some example still uses. The
    // views point at the keys held by names, so the map must not change during the search.
    for (const auto& [key, name] : names) unused.push_back(key);
    for (const Example& example : examples) {
        if (unused.empty()) break;
        const Features& x = example.features();
        std::erase_if(unused, [&](std::string_view key) { return x.find(key) != x.end(); });
    }
    for (const std::string_view key : unused) names.erase(names.find(key));

    train(today);
}

// Gives Cold below 20 labelled examples. Otherwise the model keeps the order unless the rules beat
// it clearly on the days when both were mixed: 6 of 10 against 5 of 10 gives Rules, while 11 of 20
// against 10 of 20 stays within the margin and gives Model.
Mode Store::mode(Labeller& labels, Date today) {
    if (labelled() < kLabelledNeeded) return Mode::Cold;
    struct Side {
        std::size_t items = 0, acted = 0;
        double rate() const { return items == 0 ? 0.0 : static_cast<double>(acted) / static_cast<double>(items); }
    };
    // A ticket may have several examples on one day (only an edited file has them): any shown one
    // counts it as shown.
    std::unordered_set<Key, KeyHash> shown;
    for (const Example& example : examples) {
        if (!example.unshown) shown.insert(Key{day_number(example.on), example.issue_id});
    }
    Side model_side, rules_side;
    for (const Day& day : days) {
        const std::int64_t ago = days_between(day.on, today);
        // Leaves out today and later days (ago below 1), and days without activity, which would
        // count every shown ticket against its side.
        if (!day.checked || ago < 1 || ago > kComparedDays || !labels.active(day.on)) continue;
        const auto tally = [&](Side& side, const std::vector<std::uint64_t>& ids) {
            for (const std::uint64_t id : ids) {
                // An id credited to a side but never shown, for example because the slots ran out,
                // must not lower that side's rate.
                if (!shown.contains(Key{day_number(day.on), id})) continue;
                ++side.items;
                // Skipped and unanswered tickets still count as items, so they pull the rate down.
                const std::optional<Outcome> label = labels.outcome(id, day.on);
                if (label && label->acted) ++side.acted;
            }
        };
        tally(model_side, day.model);
        tally(rules_side, day.rules);
    }
    const bool compared = model_side.items >= kComparedNeeded && rules_side.items >= kComparedNeeded;
    return compared && rules_side.rate() - model_side.rate() > kRulesMargin ? Mode::Rules : Mode::Model;
}

Day Store::day(Date today, Mode mode, std::span<const Scored> scored, std::span<const briefing::Entry> candidates,
               const FeatureMaps& maps, std::size_t free) const {
    Day out;
    out.on = today;
    out.mode = mode;
    // An empty order is the signal to fill that the candidates are to be taken in rule order.
    if (mode == Mode::Cold) return out;
    const std::int64_t number = day_number(today);
    std::vector<std::uint64_t> by_model;
    by_model.reserve(scored.size());
    for (const Scored& one : scored) by_model.push_back(one.id);
    // Odd days mix both orders whatever the mode. This comes before the Rules case, so the
    // comparison goes on and the model can win its place back.
    if (number % 2 != 0) {
        std::vector<std::uint64_t> by_rules;
        by_rules.reserve(candidates.size());
        for (const briefing::Entry& candidate : candidates) by_rules.push_back(candidate.id);
        // Halving makes the seed rise by one between comparison days, so the side that opens
        // alternates: day 5 gives seed 2 and the model starts, day 7 gives seed 3 and the rules
        // start.
        Interleaved mixed = interleave(by_model, by_rules, floor_half(number));
        out.order = std::move(mixed.order);
        out.model = std::move(mixed.a);
        out.rules = std::move(mixed.b);
        out.checked = true;
        return out;
    }
    if (mode == Mode::Rules) return out;
    out.order = std::move(by_model);
    if (number % 4 == 0) {
        out.explored = explore(scored, candidates, maps, free, today);
        if (out.explored) {
            std::erase(out.order, *out.explored);
            // The explored ticket takes the last free slot: with 5 free it goes to index 4.
            // explore returns nothing when free is below 3, so free - 1 cannot wrap.
            const std::size_t at = std::min(free - 1, out.order.size());
            out.order.insert(out.order.begin() + static_cast<std::ptrdiff_t>(at), *out.explored);
        }
    }
    return out;
}

// With a = 1, 2, 3, b = 2, 4, 1 and seed 0, side a takes 1, b takes 2, b wins the next tie and
// takes 4, and a takes 3. The order is 1, 2, 4, 3, credited as a = 1, 3 and b = 2, 4.
Interleaved interleave(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b, std::int64_t seed) {
    Interleaved out;
    std::unordered_set<std::uint64_t> taken;
    taken.reserve(a.size() + b.size());
    std::size_t next_a = 0, next_b = 0;
    // The first id of a list not taken yet, the list's place kept past those taken.
    const auto first_free = [&](std::span<const std::uint64_t> list, std::size_t& next) -> std::optional<std::uint64_t> {
        while (next < list.size() && taken.contains(list[next])) ++next;
        if (next == list.size()) return std::nullopt;
        return list[next];
    };
    while (true) {
        const std::size_t picks_a = out.a.size(), picks_b = out.b.size();
        bool turn_b = picks_b < picks_a;
        if (picks_a == picks_b) turn_b = (seed + static_cast<std::int64_t>(picks_a)) % 2 != 0;
        std::optional<std::uint64_t> id = turn_b ? first_free(b, next_b) : first_free(a, next_a);
        // When the side whose turn it is has run out, the other one picks, so the result holds
        // every id of both lists once.
        if (!id) {
            turn_b = !turn_b;
            id = turn_b ? first_free(b, next_b) : first_free(a, next_a);
        }
        if (!id) break;
        taken.insert(*id);
        out.order.push_back(*id);
        (turn_b ? out.b : out.a).push_back(*id);
    }
    return out;
}

void fill(briefing::Plan& plan, const briefing::RankContext& context, const workdays::Timestamp& now, std::size_t slots,
          Memory& memory) {
    Store& store = memory.store;
    const Date today = workdays::local_date(now.instant);
    // Guards the unsigned subtraction: a plan that already has more entries than slots has 0 free.
    const std::size_t free = slots > plan.entries.size() ? slots - plan.entries.size() : 0;
    const std::vector<briefing::Entry> candidates = briefing::ranked(plan, context, now);

    std::unordered_map<std::uint64_t, const model::Issue*> issues;
    issues.reserve(context.tickets.size());
    for (const model::Issue* ticket : context.tickets) issues.emplace(ticket->id, ticket);
    FeatureMaps maps;
    maps.reserve(candidates.size());
    std::unordered_map<std::uint64_t, std::size_t> rank_of;
    for (std::size_t j = 0; j < candidates.size(); ++j) {
        const std::uint64_t id = candidates[j].id;
        rank_of.emplace(id, j);
        // Every candidate must be among the context's tickets, or at() throws. The features are
        // shared by pointer between the scoring and the recorded examples.
        maps.emplace(id, std::make_shared<const Features>(features(*issues.at(id), context, now)));
    }

    std::optional<std::vector<Scored>> scored;
    const auto scores = [&]() -> const std::vector<Scored>& {
        // Scores are computed on first use and then kept. On a new day that first use must come
        // after store.start, which retrains the weights.
        if (!scored) scored = store.scored(candidates, maps);
        return *scored;
    };
    Day record;
    if (const auto stored = std::find_if(store.days.begin(), store.days.end(), [&](const Day& day) { return day.on == today; });
        stored != store.days.end()) {
        // Velmora already saved today's decision: it stands, learned from nothing new.
        record = *stored;
    } else if (free == 0) {
        // This record is not stored, so a later call on the same day that finds free slots still
        // makes the day's decision.
        record.on = today;
    } else {
        Labeller labels(context.habits, context.hours_by_day);
        // start must precede mode, which counts the labels that start sets; both share one
        // Labeller and so its cached days.
        store.start(labels, today);
        const Mode mode = store.mode(labels, today);
        record = store.day(today, mode, scores(), candidates, maps, free);
        store.days.push_back(record);
    }

    std::vector<std::size_t> taken;  // places in candidates
    if (record.order.empty()) {
        for (std::size_t j = 0; j < candidates.size() && j < free; ++j) taken.push_back(j);
    } else {
        std::unordered_set<std::uint64_t> seen;
        const auto take = [&](std::uint64_t id) {
            const auto place = rank_of.find(id);
            // A recorded ticket may no longer be a candidate, and an id may come up again in the
            // scores; both are passed over without using a slot.
            if (place == rank_of.end() || !seen.insert(id).second) return;
            taken.push_back(place->second);
        };
        for (std::size_t i = 0; i < record.order.size() && taken.size() < free; ++i) take(record.order[i]);
        // Slots that the recorded order cannot fill go to the best scored candidates not yet
        // taken.
        for (std::size_t i = 0; i < scores().size() && taken.size() < free; ++i) take(scores()[i].id);
    }

    const model::Lookups& lookups = context.cache.lookups;
    const std::size_t before = plan.entries.size();
    // The filled entries first, so that they stay shown.
    for (std::size_t k = 0; k < taken.size(); ++k) {
        const briefing::Entry& entry = candidates[taken[k]];
        // taken[k] is the place in the rule order, before + k the row the entry will have in the
        // plan. With 2 entries already there, the first filled one stands at row 2.
        store.observe(today, *issues.at(entry.id), maps.at(entry.id), lookups, taken[k], true, before + k);
    }
    for (std::size_t j = 0; j < candidates.size(); ++j) {
        store.observe(today, *issues.at(candidates[j].id), maps.at(candidates[j].id), lookups, j, false, std::nullopt);
    }
    for (const std::size_t j : taken) plan.entries.push_back(candidates[j]);
}

}  // namespace learn
