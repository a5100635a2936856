// The reminder menu as the user knows it from Velmora, usual time first.
#include "team/reminded.h"

#include "core/habits.h"

namespace reminded {
namespace {

// A time of day counts as the user's usual one once chosen this many times.
constexpr std::size_t kUsualAfter = 3;

}  // namespace

std::vector<ticket_reminders::Preset> presets_with(const ticket_reminders::Store& store, const workdays::Timestamp& now) {
    auto log = habits::Log::load(store.habits());
    const std::vector<habits::Entry> none;
    const auto usual = habits::usual_times(log ? log->entries() : none, kUsualAfter);
    std::vector<ticket_reminders::Preset> menu;
    if (auto usual_time = ticket_reminders::learned(now, usual)) menu.push_back(*usual_time);
    for (auto& preset : ticket_reminders::presets(now)) menu.push_back(preset);
    return menu;
}

}  // namespace reminded
