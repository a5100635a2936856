// The proposals tool's view of the answers: counts per kind and two ratios.
#include "core/signals.h"

#include <algorithm>
#include <cmath>
#include <compare>

#include "core/data_buffer.h"
#include "core/json/fast_reader.h"

namespace signals {

// The offset is added before rounding down to a day: 23:30 UTC written with an offset of two hours
// belongs to the next day. Flooring, unlike truncation, also keeps times before 1970 on their own
// day.
Date Signal::date() const {
    return Date{std::chrono::floor<std::chrono::days>(at.instant + at.offset)};
}

// Read in one pass: the file holds every answer the user ever gave, and the proposals tool reads
// it at each call. Where that pass says no, the strict reader decides, so both accept the same.
core::Result<Log, shared::IoError> Log::load(const std::filesystem::path& directory) {
    const std::filesystem::path path = shared::data_file(directory, "signals");
    auto whole = TRY(shared::read_buffer(path));
    if (!whole) return Log{};
    json::Buffer& buffer = *whole;
    auto read = json::read_fast<File>(buffer);
    if (!read) return core::fail(shared::rejected(std::move(read).error()));
    File file = std::move(read).value();
    Log log;
    // Only the entries go on into the log; the file's version is read but not compared here.
    log.signals = std::move(file.entries);
    return log;
}

std::vector<Rate> rates(const Log& log, Feature feature, Date since) {
    std::vector<Rate> out;
    for (const Signal& signal : log.signals) {
        if (signal.feature != feature || signal.date() < since) continue;
        auto rate = std::find_if(out.begin(), out.end(), [&](const Rate& r) { return r.kind == signal.kind; });
        // insert may reallocate the vector, so its returned iterator replaces the old one and the
        // counting below works for new and known kinds alike.
        if (rate == out.end()) rate = out.insert(out.end(), Rate{signal.kind, 0, 0});
        ++rate->answered;
        if (signal.outcome == Outcome::Accepted) ++rate->accepted;
    }
    // Each kind occurs once in the list, so the tie on kind makes the order independent of the
    // log's order.
    std::sort(out.begin(), out.end(), [](const Rate& a, const Rate& b) {
        return a.answered != b.answered ? a.answered > b.answered : a.kind < b.kind;
    });
    return out;
}

std::vector<std::pair<Id, double>> proposed(const Log& log, std::string_view kind, Date since) {
    std::vector<std::pair<Id, double>> out;
    for (const Signal& signal : log.signals) {
        if (signal.feature != Feature::Proposal || signal.kind != kind || signal.date() < since) continue;
        // Written as a negated comparison so that NaN is dropped along with zero and negative
        // amounts.
        if (!signal.value || !(*signal.value > 0)) continue;
        out.emplace_back(signal.issue_id, *signal.value);
    }
    return out;
}

std::optional<double> hours_ratio(const Log& log, const std::map<Id, std::map<Date, double>>& logged, Date today,
                                  Date since) {
    std::map<std::pair<Id, Date>, double> proposed_hours;
    for (const Signal& signal : log.signals) {
        if (signal.feature != Feature::Proposal || signal.kind != "logTime" || signal.date() < since) continue;
        // Here the day the hours were for must lie before today, while `since` above is compared
        // with the day of the answer.
        if (!signal.value || !(*signal.value > 0) || !signal.on || !(*signal.on < today)) continue;
        // Proposals of 2 and 3 hours for one ticket and day add up to 5; with 4 hours logged the
        // ratio is 0.8.
        proposed_hours[{signal.issue_id, *signal.on}] += *signal.value;
    }
    std::vector<double> ratios;
    for (const auto& [key, hours] : proposed_hours) {
        const auto ticket = logged.find(key.first);
        // A ticket or day absent from `logged` gives no ratio at all, whereas a day present with 0
        // hours counts as 0.
        if (ticket == logged.end()) continue;
        const auto day = ticket->second.find(key.second);
        if (day == ticket->second.end()) continue;
        ratios.push_back(day->second == 0 ? 0.0 : day->second / hours);
    }
    return median(std::move(ratios));
}

std::optional<double> median(std::vector<double> values) {
    if (values.size() < 3) return std::nullopt;
    // A total order over doubles: with a plain less-than, a NaN would break what std::sort
    // requires of its comparison.
    std::sort(values.begin(), values.end(), [](double a, double b) { return std::strong_order(a, b) < 0; });
    const std::size_t n = values.size();
    // An even count takes the mean of the middle two: 0.5, 0.8, 1.0 and 1.25 give 0.9.
    const double middle = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return std::round(middle * 100) / 100;
}

}  // namespace signals
