// Instants written back as text: the shortest fraction that holds them exactly, in UTC or in the
// offset a timestamp was read with.
#include "core/model/instant.h"

#include <gtest/gtest.h>

#include <string>

namespace core_model_instant_test {

TEST(Instant, FractionAndOwnOffset) {
    struct Case {
        std::string stored;
        std::string written;
    };
    // Fractions grow in groups of three digits: .12 is padded to .120 and .1234 to .123400, while
    // .000 disappears. An offset is kept as read, except that +00:00 is written as Z. The
    // lower-case t in the last case comes back as T.
    const Case cases[] = {
        {"2026-03-05T08:00:00Z", "2026-03-05T08:00:00Z"},
        {"2026-03-05T08:00:00.000Z", "2026-03-05T08:00:00Z"},
        {"2026-03-05T08:00:00.12Z", "2026-03-05T08:00:00.120Z"},
        {"2026-03-05T08:00:00.1234Z", "2026-03-05T08:00:00.123400Z"},
        {"2026-03-05T08:00:00.000001+01:00", "2026-03-05T08:00:00.000001+01:00"},
        {"2026-03-05T08:00:00.5-05:30", "2026-03-05T08:00:00.500-05:30"},
        {"2026-03-05T08:00:00+00:00", "2026-03-05T08:00:00Z"},
        {"2026-03-05t23:59:59.999999+14:00", "2026-03-05T23:59:59.999999+14:00"},
    };
    for (const Case& c : cases) {
        const auto parsed = workdays::parse(c.stored);
        // Stops on a refused text, because the next line dereferences the result.
        ASSERT_TRUE(parsed) << c.stored;
        EXPECT_EQ(model::rfc3339_in_offset(*parsed), c.written) << c.stored;
    }
    // The dot belongs to the fraction, so zero gives an empty string and not a lone dot.
    EXPECT_EQ(model::fraction(std::chrono::nanoseconds(0)), "");
    EXPECT_EQ(model::fraction(std::chrono::nanoseconds(120'000'000)), ".120");
    EXPECT_EQ(model::fraction(std::chrono::nanoseconds(1)), ".000000001");
}

}  // namespace
