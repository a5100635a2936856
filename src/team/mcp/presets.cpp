// What the catalogue shows that depends on the user's own data: the quick reminder times at this
// moment, and whether a log-time proposal may carry a comment (agents.json's "logComment").
#include "team/mcp/presets.h"

#include <fmt/format.h>

#include "core/local_zone.h"
#include "team/mcp/process.h"
#include "team/reminded.h"
#include "team/store.h"

namespace mcp {
namespace {

using ticket_reminders::Preset;
using ticket_reminders::PresetKind;

// The preset's time of day as "%H:%M" in its own offset.
std::string clock(const Preset& preset) {
    const auto seconds = local_zone::time_of_day(preset.at).count();
    return fmt::format("{:02}:{:02}", seconds / 3600, seconds / 60 % 60);
}

std::string phrase(const Preset& preset) {
    switch (preset.kind) {
        case PresetKind::Hour: return "in an hour = now plus one hour";
        case PresetKind::Afternoon: return fmt::format("afternoon = today at {}", clock(preset));
        case PresetKind::Morning:
        case PresetKind::MondayMorning: return fmt::format("morning = the next workday at {}", clock(preset));
        case PresetKind::NextWeek: return fmt::format("next week = next Monday at {}", clock(preset));
        case PresetKind::UsualTime:
            return fmt::format("their usual time = {} on the next workday, or today if it is still ahead", clock(preset));
    }
    return {};
}

}  // namespace

std::string reminder_phrases(const std::vector<Preset>& presets) {
    std::string out;
    for (const Preset& preset : presets) {
        if (!out.empty()) out += ", ";
        out += phrase(preset);
    }
    return out;
}

std::string Process::reminder_times() const {
    return reminder_phrases(reminded::presets_with(ticket_reminders::Store(shared_dir), now()));
}

bool log_comment_of(const json::Value& agents) {
    const json::Value* switch_value = agents.find("logComment");
    if (switch_value == nullptr || !switch_value->is_bool()) return true;
    return switch_value->as_bool();
}

bool Process::log_comment() const { return log_comment_of(store::load<json::Value>(data_dir / "agents.json")); }

}  // namespace mcp
