// The files of a call beside the cache, each read once, when first asked for. Velmora replaces
// each by renaming, so one read sees a whole file.
#include "core/proposals/store.h"
#include "team/mcp/call.h"
#include "team/mcp/process.h"
#include "team/mcp/propose/texts.h"

namespace mcp {

// A failed read is not remembered: accepted_ stays empty, the caller gets the error, and the next
// request tries the file again. The reference given out points into this Call and must not outlive
// it.
Part<accepted::Map> Call::accepted() {
    if (!accepted_) {
        auto map = accepted::map(process_.shared_dir);
        if (!map) return core::fail(unreadable("accepted", map.error().message));
        accepted_ = std::move(map).value();
    }
    return std::cref(*accepted_);
}

const team::SideFiles& Call::sides() {
    if (!sides_) sides_ = team::read_side_files(process_.data_dir, process_.shared_dir);
    return *sides_;
}

Part<std::vector<proposals::Proposal>> Call::pending() {
    if (!pending_) pending_ = TRY(proposals::list(process_.shared_dir).map_error(store_error));
    return std::cref(*pending_);
}

// Puts the list just written in place of the one read, so later steps of the call see it without
// another read. The numbers are dropped and read again on demand. References taken earlier from
// pending() or kept_numbers() must not be used across this.
void Call::stored(std::vector<proposals::Proposal> written) {
    pending_ = std::move(written);
    kept_numbers_.reset();
}

// Unlike pending(), a failed read here is no error: it counts as no numbers, and that stands for
// the rest of the call or until stored().
const proposals::Numbers& Call::kept_numbers() {
    if (!kept_numbers_) {
        auto loaded = proposals::numbers(process_.shared_dir);
        kept_numbers_ = loaded ? std::move(loaded).value() : proposals::Numbers{};
    }
    return *kept_numbers_;
}

// Two layers of optional: the outer says whether the file was asked for, the inner whether there
// is a week, so a missing week is not looked up twice.
const std::optional<timesheet::MyWeek>& Call::week() {
    if (!week_) week_ = timesheet::load_my_week(process_.data_dir);
    return *week_;
}

const notes::Notes& Call::notes() {
    if (!notes_) notes_ = notes::load(process_.data_dir);
    return *notes_;
}

const notes::FreeNotes& Call::free_notes() {
    if (!free_notes_) free_notes_ = notes::load_free(process_.data_dir);
    return *free_notes_;
}

const stash::Stash& Call::stash() {
    if (!stash_) stash_ = stash::load(process_.data_dir);
    return *stash_;
}

Part<ticket_reminders::ReminderFile> Call::reminders() {
    if (!reminders_) {
        auto file = ticket_reminders::Store(process_.shared_dir).load();
        if (!file) return core::fail(unreadable("reminders", file.error().message));
        reminders_ = std::move(file).value();
    }
    return std::cref(*reminders_);
}

const roadmap::RoadmapFile& Call::roadmap() {
    if (!roadmap_) roadmap_ = roadmap::load(process_.data_dir);
    return *roadmap_;
}

// A log that cannot be read counts as an empty one, where reminders() would end with an error.
const signals::Log& Call::signals() {
    if (!signals_) {
        auto loaded = signals::Log::load(process_.shared_dir);
        signals_ = loaded ? std::move(loaded).value() : signals::Log{};
    }
    return *signals_;
}

// Not kept by the call: each request asks the process for a new working copy.
learn::Memory Call::learned() { return process_.learned.working_copy(process_.shared_dir, kLearnedKey); }

}  // namespace mcp
