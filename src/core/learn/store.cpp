// Reading the store, its equality, the (day, ticket) index, and the calendar numbers the
// learning counts with.
#include "core/learn/store.h"

#include <cmath>

#include <fmt/format.h>

#include "core/data_buffer.h"
#include "core/json/fast_reader.h"
#include "core/shared_file.h"

namespace learn {

namespace {

// 0001-01-01 lies this many days before 1970-01-01, less one (it is day 1).
constexpr std::int64_t kEpochDay = 719163;

}  // namespace

const Features& Example::features() const {
    static const Features kNone;
    return x ? *x : kNone;
}

bool Example::operator==(const Example& other) const {
    return on == other.on && issue_id == other.issue_id && features() == other.features() && unshown == other.unshown &&
           row == other.row && rank == other.rank && outcome == other.outcome;
}

bool Store::operator==(const Store& other) const {
    return version == other.version && bias == other.bias && weights == other.weights && examples == other.examples &&
           days == other.days && names == other.names;
}

void Store::index_examples() {
    index_.clear();
    index_.reserve(examples.size() * 2);
    // emplace keeps the first of two examples of one ticket on one day, as a walk of the list finds it.
    for (std::size_t i = 0; i < examples.size(); ++i) index_.emplace(Key{day_number(examples[i].on), examples[i].issue_id}, i);
    indexed_ = examples.size();
    index_valid_ = true;
}

Example* Store::find(Date day, std::uint64_t issue_id) {
    if (!index_valid_ || indexed_ != examples.size()) index_examples();
    const auto found = index_.find(Key{day_number(day), issue_id});
    return found == index_.end() ? nullptr : &examples[found->second];
}

std::string Memory::stem(std::string_view key) { return fmt::format("plan_learn.{}", key); }

core::Result<Store, json::ReadError> Memory::read(json::Buffer& bytes) { return json::read_fast<Store>(bytes); }

Memory Memory::load(const std::filesystem::path& shared_dir, std::string_view key) {
    auto whole = shared::read_buffer(shared::data_file(shared_dir, stem(key)));
    if (!whole || !*whole) return Memory{};
    auto read = Memory::read(**whole);
    if (!read) return Memory{};
    return Memory{std::move(read).value()};
}

std::int64_t day_number(Date day) { return std::chrono::sys_days{day}.time_since_epoch().count() + kEpochDay; }

std::int64_t days_between(Date from, Date to) { return (std::chrono::sys_days{to} - std::chrono::sys_days{from}).count(); }

double decay(Date on, Date today) { return std::exp2(-static_cast<double>(days_between(on, today)) / 14.0); }

}  // namespace learn
