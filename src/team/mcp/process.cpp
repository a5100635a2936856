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
    if (!kept.holds() && !habits.holds() && !learned.holds() && !history.holds()) return;
    // What derives from the cache goes with it: the store belongs to the kept read.
    kept.drop();
    habits.drop();
    learned.drop();
    history.drop();
    give_back_memory();
}

}  // namespace mcp
