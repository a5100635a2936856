// The files of the day plan beside the cache. The habit log is the one of them kept between calls
// (it only grows, and the plan asks it about every candidate ticket); the others are small and
// read anew for each call.
#include "team/mcp/call.h"
#include "team/mcp/process.h"

namespace mcp {

core::Result<std::reference_wrapper<const ticket_reminders::ReminderFile>, shared::IoError> Call::reminder_file() {
    if (!reminders_) reminders_ = TRY(ticket_reminders::Store(process_.shared_dir).load());
    return std::cref(*reminders_);
}

core::Result<std::vector<briefing::Skip>, shared::IoError> Call::active_skips() {
    return briefing::Skips(process_.shared_dir).active_skips(today());
}

core::Result<std::vector<std::uint64_t>, shared::IoError> Call::picks() { return briefing::Skips(process_.shared_dir).picked(today()); }

std::shared_ptr<const habits::Log> Call::habits() {
    if (!habits_) {
        auto served = process_.habits.serve(process_.shared_dir);
        habits_ = served ? std::move(served).value() : std::make_shared<const habits::Log>();
    }
    return habits_;
}

}  // namespace mcp
