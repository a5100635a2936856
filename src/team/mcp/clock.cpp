// The one place a tool learns the time: the Server's clock read in this computer's time zone, so a
// test that fixes the clock fixes every date and minute a tool compares with.
#include <chrono>

#include "core/local_zone.h"
#include "team/mcp/server.h"

namespace mcp {

workdays::Timestamp Server::now() const {
    return local_zone::at(std::chrono::time_point_cast<std::chrono::microseconds>(clock()));
}

workdays::Date Server::today() const { return local_zone::date(now()); }

}  // namespace mcp
