// What the process does outside any call: the clock read in this computer's time zone (so a test
// that fixes the clock fixes every date and minute), and the idle drop of the kept cache.
#include "team/mcp/process.h"

#include <chrono>

#include "core/local_zone.h"

namespace mcp {

workdays::Timestamp Process::now() const {
    return local_zone::at(std::chrono::time_point_cast<std::chrono::microseconds>(clock()));
}

workdays::Date Process::today() const { return local_zone::date(now()); }

void Process::idle() {
    const bool derived = activity.holds() || holdings.holds() || quiet.holds() || trails.holds();
    if (!kept.holds() && !habits.holds() && !learned.holds() && !derived) return;
    kept.drop();
    habits.drop();
    activity.drop();
    holdings.drop();
    written.drop();
    learned.drop();
    // What derives from the cache outlives the cache itself unless it goes with it.
    activity.drop();
    holdings.drop();
    quiet.drop();
    trails.drop();
    give_back_memory();
}

}  // namespace mcp
