// Reading the habit log entry by entry, its per-ticket index, and the questions the day plan and
// the reminder presets ask of it.
#include "core/habits.h"

#include <algorithm>
#include <map>

#include "core/data_buffer.h"
#include "core/json/fast_reader.h"

namespace habits::detail {

// An entry as the one pass reads it: the keys it does not name are read as values too, so that
// a value nested too deep refuses the file here as it does where the entries are read as values.
struct Read {
    HabitKind kind = HabitKind::Opened;
    std::uint64_t issue_id = 0;
    workdays::Timestamp at;
    std::optional<std::string> extra;
    json::Value others = json::Value::object();
};

}  // namespace habits::detail

template <>
constexpr auto json::fields<habits::detail::Read>() {
    using habits::detail::Read;
    auto declaration = json::record("Entry",
        json::required("kind", &Read::kind),
        json::required("issueId", &Read::issue_id),
        json::required("at", &Read::at),
        json::defaulted("extra", &Read::extra));
    declaration.rest.member = &Read::others;  // the array form stays
    return declaration;
}

namespace habits::detail {

// "entries": each element read straight into an entry; where that says no (a key given twice,
// whose last value counts, or no entry at all), the element is read as a value and that value as
// an entry, as split does. An element that is no entry is left out; one that is no value refuses
// the file.
struct EntriesCodec {
    static constexpr std::string_view expecting() { return "a sequence"; }
    template <class N>
    static bool decode(N node, std::vector<Entry>& out, json::Context& context) {
        using Ops = json::NodeOps<N>;
        if (Ops::kind(node) != json::Kind::Array) return json::wrong_type(node, expecting(), context);
        if (!json::enter(node, context)) return false;
        out.clear();
        Read read;
        const bool ok = Ops::elements(node, [&](N item) {
            const json::Kind kind = Ops::kind(item);
            if (kind == json::Kind::Object || kind == json::Kind::Array) {
                json::Context own;
                own.depth = context.depth;
                read.others = json::Value::object();
                read.extra.reset();
                if (json::Codec<Read>::decode(item, read, own)) {
                    out.push_back(Entry{read.kind, read.issue_id, read.at, std::move(read.extra)});
                    return true;
                }
            }
            json::Value value;
            if (!json::Codec<json::Value>::decode(item, value, context)) return false;
            if (kind != json::Kind::Object && kind != json::Kind::Array) return true;
            if (auto entry = json::decode<Entry>(value)) out.push_back(std::move(entry).value());
            return true;
        });
        --context.depth;
        return ok;
    }
    static json::Value encode(const std::vector<Entry>& entries) { return json::Codec<std::vector<Entry>>::encode(entries); }
};

struct File {
    std::uint32_t version = 1;
    std::vector<Entry> entries;
    json::Value others = json::Value::object();
};

}  // namespace habits::detail

template <>
constexpr auto json::fields<habits::detail::File>() {
    using habits::detail::File;
    return json::record("HabitFile",
        json::required("version", &File::version),
        json::defaulted("entries", &File::entries).with_codec<habits::detail::EntriesCodec>())
        .keeping_rest(&File::others);
}

namespace habits {

std::pair<std::vector<Entry>, std::vector<json::Value>> split(const std::vector<json::Value>& raw) {
    std::pair<std::vector<Entry>, std::vector<json::Value>> out;
    for (const json::Value& value : raw) {
        auto entry = json::decode<Entry>(value);
        if (entry) out.first.push_back(std::move(entry).value());
        else out.second.push_back(value);
    }
    return out;
}

Log::Log(std::vector<Entry> entries) : entries_(std::move(entries)) {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed;
    keyed.reserve(entries_.size());
    for (std::uint32_t at = 0; at < entries_.size(); ++at) keyed.emplace_back(entries_[at].issue_id, at);
    std::sort(keyed.begin(), keyed.end());  // by ticket, then position: log order within a ticket
    positions_.reserve(keyed.size());
    for (const auto& [issue_id, at] : keyed) {
        if (tickets_.empty() || tickets_.back().issue_id != issue_id) {
            const auto begin = static_cast<std::uint32_t>(positions_.size());
            tickets_.push_back({issue_id, begin, begin});
        }
        positions_.push_back(at);
        ++tickets_.back().end;
    }
}

std::span<const std::uint32_t> Log::of_ticket(std::uint64_t issue_id) const {
    const auto found = std::lower_bound(tickets_.begin(), tickets_.end(), issue_id,
                                        [](const Ticket& ticket, std::uint64_t id) { return ticket.issue_id < id; });
    if (found == tickets_.end() || found->issue_id != issue_id) return {};
    return std::span<const std::uint32_t>(positions_).subspan(found->begin, found->end - found->begin);
}

core::Result<Log, json::ReadError> Log::read(json::Buffer& bytes) {
    auto file = TRY(json::read_fast<detail::File>(bytes));
    return Log(std::move(file.entries));
}

// Read in one pass: the file grows with every action of the user, and the day plan reads it at
// each call. Where that pass says no, the strict reader decides, so both accept the same.
core::Result<Log, shared::IoError> Log::load(const std::filesystem::path& directory) {
    const std::filesystem::path path = shared::data_file(directory, "habits");
    auto whole = TRY(shared::read_buffer(path));
    if (!whole) return Log{};
    json::Buffer& buffer = *whole;
    auto log = read(buffer);
    if (!log) return core::fail(shared::rejected(std::move(log).error()));
    return std::move(log).value();
}

std::vector<std::string> usual_times(const std::vector<Entry>& entries, std::size_t minimum) {
    std::map<std::string, std::size_t> counts;  // byte order, which breaks ties below
    for (const Entry& entry : entries) {
        if (entry.kind == HabitKind::ReminderAt && entry.extra) ++counts[*entry.extra];
    }
    std::vector<std::pair<std::string, std::size_t>> kept;
    for (auto& [text, count] : counts) {
        if (count >= minimum) kept.emplace_back(text, count);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> out;
    out.reserve(kept.size());
    for (auto& [text, count] : kept) out.push_back(std::move(text));
    return out;
}

namespace detail {

std::optional<std::vector<Entry>> one_pass(json::Buffer& bytes) {
    bytes.pad();
    File file;
    json::Context context;
    if (!json::read_one_pass(bytes.text(), file, context)) return std::nullopt;
    return std::move(file.entries);
}

core::Result<std::vector<Entry>, json::ReadError> strict(std::string_view text) {
    const HabitFile file = TRY(json::read<HabitFile>(text));
    return split(file.entries).first;
}

}  // namespace detail

const Entry* last(const Log& log, HabitKind kind, std::uint64_t issue_id) {
    const Entry* out = nullptr;
    for (const std::uint32_t at : log.of_ticket(issue_id)) {
        const Entry& entry = log.entries()[at];
        if (entry.kind == kind && (out == nullptr || !(entry.at.instant < out->at.instant))) out = &entry;
    }
    return out;
}

std::optional<Instant> last_journal_by(const model::Issue& ticket, std::uint64_t user_id) {
    std::optional<Instant> out;
    for (const model::Journal& journal : ticket.journals) {
        if (journal.user.id != user_id) continue;
        const auto written = workdays::parse(journal.created_on);
        if (written && (!out || *out < written->instant)) out = written->instant;
    }
    return out;
}

std::vector<workdays::Date> workdays_before(workdays::Date date) {
    const workdays::Date day_before{std::chrono::sys_days{date} - std::chrono::days{1}};
    if (!date.ok() || !day_before.ok()) return {};
    return workdays::workdays_back(day_before, 10);
}

Carry carry(const Log& log, std::uint64_t issue_id, std::optional<Instant> since, const workdays::Timestamp& now) {
    const std::span<const std::uint32_t> mine = log.of_ticket(issue_id);
    Carry out;
    if (mine.empty()) return out;
    const std::vector<workdays::Date> window = workdays_before(workdays::local_date(now.instant));
    const auto after_since = [&](const Entry& entry) { return !since || *since < entry.at.instant; };

    if (window.empty()) return out;
    // No zone is a day or more off UTC, so an instant two days or more outside the window's dates
    // has no local date in it: such entries are passed over without asking the zone.
    const Instant earliest = std::chrono::sys_days{window.back()} - std::chrono::days{2};
    const Instant latest = std::chrono::sys_days{window.front()} + std::chrono::days{3};
    std::vector<workdays::Date> carried;
    for (const std::uint32_t at : mine) {
        const Entry& entry = log.entries()[at];
        if (entry.kind != HabitKind::Skipped && entry.kind != HabitKind::Picked) continue;
        if (!after_since(entry) || entry.at.instant < earliest || entry.at.instant >= latest) continue;
        const workdays::Date day = workdays::local_date(entry.at.instant);
        if (std::find(window.begin(), window.end(), day) != window.end()) carried.push_back(day);
    }
    std::sort(carried.begin(), carried.end());
    carried.erase(std::unique(carried.begin(), carried.end()), carried.end());
    out.days = static_cast<std::uint32_t>(carried.size());
    if (!carried.empty()) out.first = carried.front();

    const workdays::Date previous = window.front();
    const Entry* const skip = habits::last(log, HabitKind::Skipped, issue_id);
    for (const std::uint32_t at : mine) {
        const Entry& entry = log.entries()[at];
        if (entry.kind != HabitKind::Picked || !after_since(entry) || entry.at.instant < earliest || entry.at.instant >= latest) continue;
        if (skip != nullptr && !(skip->at.instant < entry.at.instant)) continue;
        if (workdays::local_date(entry.at.instant) == previous) {
            out.picked_last_workday = true;
            break;
        }
    }
    return out;
}

std::vector<HabitKind> kinds_on(const Log& log, std::uint64_t issue_id, workdays::Date day) {
    std::vector<HabitKind> out;
    for (const std::uint32_t at : log.of_ticket(issue_id)) {
        const Entry& entry = log.entries()[at];
        if (workdays::local_date(entry.at.instant) == day) out.push_back(entry.kind);
    }
    return out;
}

}  // namespace habits
