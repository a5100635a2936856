// Reading the habit log entry by entry, and the user's usual reminder times.
#include "core/habits.h"

#include <algorithm>
#include <map>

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

core::Result<Log, shared::IoError> Log::load(const std::filesystem::path& directory) {
    const HabitFile file = TRY(shared::load<HabitFile>(directory, "habits"));
    return Log{split(file.entries).first};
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

}  // namespace habits
