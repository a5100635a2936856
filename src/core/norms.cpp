// Learning the status norms in one pass over the cached tickets, and reading them for one ticket.
#include "core/norms.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "core/calendar.h"
#include "core/workdays.h"

namespace norms {

namespace {

using model::Instant;
using workdays::Date;

// The new value of the journal's status change, when it has one: only its first status detail
// counts. Null when the journal changes no status.
const model::Detail* status_change(const model::Journal& journal) {
    using namespace std::string_view_literals;
    for (const model::Detail& detail : journal.details) {
        // Both parts must match: a detail named status_id under another property does not count as
        // a status change.
        if (std::string_view(detail.name) == "status_id"sv && std::string_view(detail.property) == "attr"sv) return &detail;
    }
    return nullptr;
}

// An absent value and text that is no id both come out as nullopt, so callers need a single test.
std::optional<Id> id_in(const std::optional<std::string_view>& value) {
    return value ? id_of(*value) : std::nullopt;
}

// A stay's start as an instant and its local date (computed once: each start ends one stay).
struct Moment {
    Instant instant;
    Date date;
};

// Text that does not parse gives nullopt instead of an error; `collect_in_order` then treats that
// end of a stay as unknown and goes on with the journals after it.
std::optional<Moment> moment(std::string_view text, workdays::DayCounter& counter) {
    const auto parsed = workdays::parse(text);
    if (!parsed) return std::nullopt;
    return Moment{parsed->instant, counter.local_date(parsed->instant)};
}

// Days since 1970-01-01, so 1970-01-02 gives 1; `date_of` is the inverse. Plain numbers keep the
// stored dates small and let `open_days` compare them directly.
std::int32_t serial(Date date) { return static_cast<std::int32_t>(std::chrono::sys_days{date}.time_since_epoch().count()); }
Date date_of(std::int32_t serial) { return Date{std::chrono::sys_days{std::chrono::days{serial}}}; }

struct Collected {
    std::vector<Exit> exits;
    // The instant comes first in the pair, so sorting pairs orders them by start time and moves
    // each date along with its instant.
    std::vector<std::pair<Instant, std::int32_t>> open;  // with its local date
};

using Collecting = std::unordered_map<Key, Collected, KeyHash>;

// Walks one ticket's journals in id order (`journal(i)` is the i-th of them), telling `exit` each
// completed stay and `open` the running one.
template <class Nth, class Exits, class Open>
void collect_in_order(const model::Issue& ticket, workdays::DayCounter& counter, Nth&& journal, Exits&& exit, Open&& open) {
    const std::size_t count = ticket.journals.size();
    // The replay runs forward, so it needs the status the ticket began in. That is the old value
    // of the first status change. With no change, or when that old value is no id, the ticket's
    // present status stands in.
    Id current = ticket.status.id;
    for (std::size_t i = 0; i < count; ++i) {
        if (const model::Detail* change = status_change(journal(i))) {
            if (const auto entry = id_in(change->old_value)) current = *entry;
            break;
        }
    }

    std::optional<Moment> start = moment(ticket.created_on, counter);
    for (std::size_t i = 0; i < count; ++i) {
        const model::Detail* change = status_change(journal(i));
        if (change == nullptr) continue;
        const auto next = id_in(change->new_value);
        // A new value that is no id, or a change to the status already held, ends nothing: `start`
        // stays put and the running stay goes on across that journal.
        if (!next || *next == current) continue;
        std::optional<Moment> at = moment(journal(i).created_on, counter);
        // A stay is told only when both ends are known. The status still advances below, so one
        // unreadable time costs the two stays touching it and no others: if the second of three
        // changes has no readable time, the stays before and after it are dropped, and the one
        // starting at the third counts.
        if (start && at) {
            const std::uint32_t days = counter.between(start->date, at->date);
            exit(Key{ticket.project.id, current}, Exit{*next, days});
        }
        start = at;
        current = *next;
    }
    if (start) open(Key{ticket.project.id, current}, start->instant, start->date);
}

// The journals in id order, file order kept for equal ids. Usually they are sorted already and
// the ticket's own list serves without a copy.
template <class Exits, class Open>
void collect(const model::Issue& ticket, workdays::DayCounter& counter, Exits&& exit, Open&& open) {
    const auto by_id = [](const model::Journal& a, const model::Journal& b) { return a.id < b.id; };
    if (std::is_sorted(ticket.journals.begin(), ticket.journals.end(), by_id)) {
        collect_in_order(ticket, counter, [&](std::size_t i) -> const model::Journal& { return ticket.journals[i]; }, exit, open);
        return;
    }
    // Pointers avoid copying journals; they point into the ticket's own list, which does not
    // change during this call.
    std::vector<const model::Journal*> sorted;
    sorted.reserve(ticket.journals.size());
    for (const model::Journal& journal : ticket.journals) sorted.push_back(&journal);
    std::stable_sort(sorted.begin(), sorted.end(), [](const model::Journal* a, const model::Journal* b) { return a->id < b->id; });
    collect_in_order(ticket, counter, [&](std::size_t i) -> const model::Journal& { return *sorted[i]; }, exit, open);
}

// Turns what was collected for one status into its norm and fills `open_dates` in step with
// `norm.open`. Sorts the collected running stays in place. The counts sit in an ordered map
// because `ranked` relies on ascending ids to settle ties.
StatusNorm settle(Collected& collected, std::vector<std::int32_t>& open_dates) {
    StatusNorm norm;
    std::map<Id, std::uint64_t> counts;
    norm.days.reserve(collected.exits.size());
    for (const Exit& exit : collected.exits) {
        norm.days.push_back(exit.days);
        ++counts[exit.to];
    }
    std::sort(norm.days.begin(), norm.days.end());
    norm.next = ranked(counts);
    norm.samples = collected.exits.size();
    // Sorted once here, so that a call walks the running stays newest first without sorting.
    std::sort(collected.open.begin(), collected.open.end());
    norm.open.reserve(collected.open.size());
    open_dates.reserve(collected.open.size());
    // Both lists grow together, so index i means the same stay in each; `open_days` depends on
    // that pairing.
    for (const auto& [instant, date] : collected.open) {
        norm.open.push_back(instant);
        open_dates.push_back(date);
    }
    return norm;
}

// Working days from each running stay's start to today, in ascending order; a start after today
// counts as today. Learned norms hold the starts ascending with their dates, so the walk from the
// newest gives the counts in order and asks the zone nothing; norms made otherwise are sorted here.
std::vector<std::uint32_t> open_days(const StatusNorm& norm, const std::vector<std::int32_t>* dates, Date today,
                                     workdays::DayCounter& counter) {
    const std::size_t count = norm.open.size();
    // The stored dates are used only when there is one for each running stay; otherwise each date
    // is worked out from its instant through the counter.
    const bool dated = dates != nullptr && dates->size() == count;
    const std::int32_t last = serial(today);
    std::vector<std::uint32_t> values;
    values.reserve(count);
    // A later start gives no more days than an earlier one, so walking from the back yields
    // ascending counts. The test comes before the decrement, which keeps the unsigned index from
    // wrapping when the list is empty.
    for (std::size_t i = count; i-- > 0;) {
        const std::int32_t day = dated ? (*dates)[i] : serial(counter.local_date(norm.open[i]));
        values.push_back(day >= last ? 0 : counter.between(date_of(day), today));
    }
    if (!std::is_sorted(values.begin(), values.end())) std::sort(values.begin(), values.end());
    return values;
}

}  // namespace

std::optional<StayNote> Usual::note(bool show_up_to) const {
    // Strictly less: with `slow` 5, a stay of 5 days is still within the usual and one of 6 is
    // Longer.
    if (slow < now) return StayNote{StayNote::Kind::Longer, *this};
    if (show_up_to) return StayNote{StayNote::Kind::UpTo, *this};
    return std::nullopt;
}

void Gathering::push(Stay stay) {
    // A new chunk starts only when the last is full, so all chunks but the last hold exactly
    // `kChunk` stays. `stay` relies on this to find an index by division: 2500 lies in chunk 2 at
    // place 452.
    if (stays_.empty() || stays_.back().size() == kChunk) {
        stays_.emplace_back();
        stays_.back().reserve(kChunk);
    }
    stays_.back().push_back(stay);
    ++count_;
}

// The stays pushed during one call lie next to each other, so the reading needs just the first
// index and a count. A ticket added again gets a second reading here; `norms` decides which one
// holds.
void Gathering::add(Id ticket, const model::Issue& issue) {
    const std::size_t first = count_;
    // Made once and kept, so the calendar in force at the first ticket serves the whole gathering.
    if (!counter_) counter_.emplace(calendar_ ? calendar_ : calendar::current());
    // Both kinds of stay share the `value` field: the next status id for a completed one, the
    // start's tick count for a running one. The `open` flag tells `norms` which way to read it
    // back.
    collect(
        issue, *counter_,
        [this](Key key, Exit exit) { push(Stay{key.status, static_cast<std::int64_t>(exit.to), exit.days, 0, false}); },
        [this](Key key, Instant since, Date date) { push(Stay{key.status, since.time_since_epoch().count(), 0, serial(date), true}); });
    readings_.push_back(Reading{ticket, issue.project.id, first, static_cast<std::uint32_t>(count_ - first)});
}

std::size_t Gathering::tickets() const {
    const auto ascending = [](const Reading& a, const Reading& b) { return a.ticket >= b.ticket; };
    // The predicate looks for a neighbour that does not ascend. If there is none, the ids strictly
    // ascend, so none repeats and the number of readings is the answer. Otherwise a sorted copy is
    // counted: 7, 9, 7 gives 2.
    if (std::adjacent_find(readings_.begin(), readings_.end(), ascending) == readings_.end()) return readings_.size();
    std::vector<Id> ids;
    ids.reserve(readings_.size());
    for (const Reading& reading : readings_) ids.push_back(reading.ticket);
    std::sort(ids.begin(), ids.end());
    return static_cast<std::size_t>(std::unique(ids.begin(), ids.end()) - ids.begin());
}

Norms Gathering::norms() && {
    // The last reading of each ticket, in ascending ticket order (usually the order they came in).
    std::vector<std::size_t> order(readings_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto by_ticket = [this](std::size_t a, std::size_t b) { return readings_[a].ticket < readings_[b].ticket; };
    // Stability matters: readings of one ticket keep the order they came in, so the last of a run
    // is the latest. Tickets 5, 3, 5 give the order 1, 0, 2, and the loop below skips index 0
    // because index 2 reads the same ticket. The earlier reading goes whole, even if the later one
    // has no stays.
    if (!std::is_sorted(order.begin(), order.end(), by_ticket)) std::stable_sort(order.begin(), order.end(), by_ticket);
    Collecting collecting;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Reading& reading = readings_[order[k]];
        if (k + 1 < order.size() && readings_[order[k + 1]].ticket == reading.ticket) continue;  // read again later
        for (std::size_t i = reading.first; i < reading.first + reading.count; ++i) {
            const Stay& one = stay(i);
            Collected& collected = collecting[Key{reading.project, one.status}];
            if (one.open) collected.open.emplace_back(Instant{std::chrono::microseconds{one.value}}, one.date);
            else collected.exits.push_back(Exit{static_cast<Id>(one.value), one.days});
        }
    }
    Norms norms;
    norms.stays.reserve(collecting.size());
    for (auto& [key, collected] : collecting) {
        // A status with running stays alone gets neither a norm nor an entry in `open_dates`.
        if (collected.exits.empty()) continue;
        norms.stays.emplace(key, settle(collected, norms.open_dates.days[key]));
    }
    return norms;
}

const StatusNorm* Norms::stay(Id project, Id status) const {
    const auto found = stays.find(Key{project, status});
    // Unknown and too thinly sampled look the same to callers. The pointer leads into `stays`, so
    // it lasts only as long as that entry does.
    if (found == stays.end() || found->second.samples < kMinSamples) return nullptr;
    return &found->second;
}

std::optional<Usual> Norms::usual(const model::Issue& ticket, Instant now) const {
    std::optional<Usual> usual = usual_in(ticket.project.id, ticket.status.id, now);
    if (!usual) return std::nullopt;
    usual->status = ticket.status.name;
    // If the start text does not parse, `now` stays 0, and `note` then cannot report the stay as
    // longer.
    if (const auto since = workdays::parse(status_since(ticket))) {
        usual->now = workdays::working_days_except(since->instant, now, {});
    }
    return usual;
}

std::optional<Usual> Norms::usual_in(Id project, Id status, Instant now) const {
    // Checked first so that no counter is built for a status without a usable norm.
    if (stay(project, status) == nullptr) return std::nullopt;
    workdays::DayCounter counter;
    return usual_in(project, status, counter.local_date(now), counter);
}

std::optional<Usual> Norms::usual_in(Id project, Id status, Date today, workdays::DayCounter& counter) const {
    const StatusNorm* norm = stay(project, status);
    if (norm == nullptr) return std::nullopt;
    const auto dates = open_dates.days.find(Key{project, status});
    const std::vector<std::uint32_t> open = open_days(*norm, dates == open_dates.days.end() ? nullptr : &dates->second, today, counter);
    const Survival median = survival(norm->days, open, 0.5);
    // With many long running stays the share may never fall to half; there is then no usual stay
    // to tell.
    if (!median.found) return std::nullopt;
    Usual usual;
    usual.samples = norm->samples;
    usual.median = median.day;
    // The slow threshold is the length by which at most a fifth of the stays are still running.
    if (const Survival slow = survival(norm->days, open, 0.2); slow.found) {
        usual.slow = slow.day;
    } else {
        // The share never fell to a fifth, so the longest stay seen, completed or running, serves
        // instead. Both lists ascend, so their last entries are the longest.
        usual.slow = norm->days.empty() ? 0 : norm->days.back();
        if (!open.empty()) usual.slow = std::max(usual.slow, open.back());
    }
    return usual;
}

std::optional<Id> Norms::resolved_status(const model::Lookups& lookups) const {
    if (!lookups.closed_status_ids) return std::nullopt;
    const std::set<Id>& closed = *lookups.closed_status_ids;
    const std::optional<Id> initial = lookups.initial_status_id;

    // Summed over all projects, as only the key's status is used. `entries` counts arrivals from
    // any status, `worked_entries` those from a status neither closed nor initial.
    struct Tally {
        std::uint64_t leaving = 0;
        std::uint64_t leaving_to_closed = 0;
        std::uint64_t entries = 0;
        std::uint64_t worked_entries = 0;
    };
    std::map<Id, Tally> tallies;
    for (const auto& [key, norm] : stays) {
        Tally& from = tallies[key.status];
        // Reads the norms directly instead of through `stay`, so those below `kMinSamples` add to
        // the tallies too.
        from.leaving += norm.samples;
        const bool worked = !closed.contains(key.status) && key.status != initial;
        for (const auto& [to, count] : norm.next) {
            if (closed.contains(to)) from.leaving_to_closed += count;
            // May insert into the map, which leaves the reference `from` valid because map nodes
            // do not move.
            Tally& into = tallies[to];
            into.entries += count;
            if (worked) into.worked_entries += count;
        }
    }

    std::optional<Id> best;
    const Tally* best_tally = nullptr;
    for (const auto& [status, tally] : tallies) {
        // Both shares must reach 60 percent, tested in whole numbers: 6 of 10 passes (60 against
        // 60), 5 of 9 does not (50 against 54). `leaving` must not be 0, since 0 against 0 would
        // pass. Without a known initial status, the comparison with it holds for every status.
        const bool candidate = !closed.contains(status) && tally.entries >= kMinSamples && status != initial &&
                               tally.worked_entries * 10 >= tally.entries * 6 && tally.leaving != 0 &&
                               tally.leaving_to_closed * 10 >= tally.leaving * 6;
        if (!candidate) continue;
        if (best_tally != nullptr) {
            // Larger share of worked entries first, then more entries; ascending ids keep the
            // smaller id on a full tie.
            const auto share = static_cast<unsigned __int128>(tally.worked_entries) * best_tally->entries;
            // Cross-multiplying compares the two shares without rounding: 9 of 10 against a best
            // of 16 of 20 is 180 against 160, so the new one wins. The products of two 64-bit
            // counts need 128 bits.
            const auto best_share = static_cast<unsigned __int128>(best_tally->worked_entries) * tally.entries;
            if (share < best_share || (share == best_share && tally.entries <= best_tally->entries)) continue;
        }
        best = status;
        best_tally = &tally;
    }
    return best;
}

std::optional<Id> Norms::learn_resolved(model::Lookups& lookups) const {
    if (lookups.resolved_status_id || lookups.resolved_override) {
        lookups.learned_resolved_status_id.reset();
    } else if (!lookups.learned_resolved_status_id) {
        // May store nothing when no status qualifies; a later call then tries again.
        lookups.learned_resolved_status_id = resolved_status(lookups);
    }
    return lookups.learned_resolved_status_id;
}

std::string status_since(const model::Issue& ticket) {
    const std::string current = std::to_string(ticket.status.id);
    const model::Journal* newest = nullptr;
    for (const model::Journal& journal : ticket.journals) {
        const bool sets_current = std::any_of(journal.details.begin(), journal.details.end(), [&](const model::Detail& detail) {
            return detail.property == "attr" && detail.name == "status_id" && detail.new_value == current;
        });
        // The journals need not be sorted, and of equal ids the later in the list wins.
        if (sets_current && (newest == nullptr || journal.id >= newest->id)) newest = &journal;
    }
    return std::string(newest != nullptr ? newest->created_on : ticket.created_on);
}

std::uint32_t nearest_rank(std::span<const std::uint32_t> values, std::uint32_t p) {
    // Adding 99 rounds the rank up: the 50th percentile of 8 values has rank 4, index 3. The lower
    // bound of 1 below keeps the index from wrapping at rank 0.
    const std::uint64_t rank = (std::uint64_t{p} * values.size() + 99) / 100;
    return values[std::max<std::uint64_t>(rank, 1) - 1];
}

// `days` must ascend, since equal lengths are taken as one run. For days 2, 2, 5 and one running
// stay of 3, four are at risk at day 2 and two end, leaving a share of 0.5. At day 5 only one is
// at risk and it ends, leaving 0.
Survival survival(std::span<const std::uint32_t> days, std::span<const std::uint32_t> open, double x) {
    if (days.empty()) return {};
    std::vector<std::uint32_t> sorted_open(open.begin(), open.end());
    if (!std::is_sorted(sorted_open.begin(), sorted_open.end())) std::sort(sorted_open.begin(), sorted_open.end());
    double still_running = 1.0;
    Survival result;
    for (std::size_t at = 0; at < days.size();) {
        const std::uint32_t day = days[at];
        std::size_t end = at;
        while (end < days.size() && days[end] == day) ++end;
        const auto ended = static_cast<double>(end - at);
        // Running stays at least this long still count as at risk; shorter ones have dropped out
        // without counting as ended.
        const auto open_at_risk = sorted_open.end() - std::lower_bound(sorted_open.begin(), sorted_open.end(), day);
        const auto at_risk = static_cast<double>(days.size() - at) + static_cast<double>(open_at_risk);
        still_running *= 1.0 - ended / at_risk;
        result.day = day;
        // The small slack keeps rounding in the product from missing a share that should equal x
        // exactly.
        if (x + 1e-9 >= still_running) {
            result.found = true;
            return result;
        }
        at = end;
    }
    // Reached when running stays keep the share above x: one completed stay of 2 days beside two
    // running for 4 leaves two thirds.
    return result;
}

std::vector<std::pair<Id, std::uint64_t>> ranked(const std::map<Id, std::uint64_t>& counts) {
    std::vector<std::pair<Id, std::uint64_t>> out(counts.begin(), counts.end());
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return out;
}

std::optional<Id> id_of(std::string_view text) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    // Also catches a lone "+", which is empty once the sign is removed.
    if (text.empty()) return std::nullopt;
    Id value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<Id>(c - '0');
        // Tests before multiplying, so the value cannot wrap: 18446744073709551615 is accepted and
        // the next number up is refused.
        if (value > (std::numeric_limits<Id>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace norms
