// Stored times: whole seconds for "createdAt", exactly three digits of milliseconds for
// "revisedAt", always UTC with "Z", cut (not rounded) to the unit.
#include "core/proposals/timestamp.h"

#include <gtest/gtest.h>

namespace proposals {
namespace core_proposals_timestamp_test {

using namespace std::chrono;

TEST(Timestamp, SecondsAndMilliseconds) {
    struct Case {
        system_clock::time_point when;
        const char* seconds;
        const char* milliseconds;
    };
    const Case cases[] = {
        {sys_days{year{2025} / 3 / 4} + 9h + 15min + 2s + 999ms, "2025-03-04T09:15:02Z", "2025-03-04T09:15:02.999Z"},
        {sys_days{year{2025} / 3 / 4} + 9h + 20min + 41s + 7ms + 900us, "2025-03-04T09:20:41Z", "2025-03-04T09:20:41.007Z"},
        {sys_days{year{2024} / 12 / 31} + 23h + 59min + 59s, "2024-12-31T23:59:59Z", "2024-12-31T23:59:59.000Z"},
        {sys_days{year{1969} / 12 / 31} + 23h + 59min + 59s + 500ms, "1969-12-31T23:59:59Z", "1969-12-31T23:59:59.500Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utc_seconds(c.when), c.seconds);
        EXPECT_EQ(utc_milliseconds(c.when), c.milliseconds);
    }
}

}  // namespace
}  // namespace proposals
