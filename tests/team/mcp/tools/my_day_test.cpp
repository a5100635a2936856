// The my_day tool through the executable, dated from the real today in the user's time zone: the
// day object as the agent gets it, the strict date and the record's refusals.
#include "team/mcp/tools/my_day.h"

#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/reminders.h"
#include "team/mcp/tools/session.h"

namespace {

using testing_session::Session;

TEST(MyDay, ShowsTheDayAndRefusesADateThatIsNone) {
    Session session;
    session.cache("");
    const std::string today = Session::day();
    const bool workday = reminders::is_workday(*dates::parse(today));
    testing_session::write(session.data() / "my_week.json",
                           R"({"monday":"2025-06-09","updatedAt":"2025-06-11T08:00:00+02:00","usualDay":7.5,)"
                           R"("days":[{"day":"2025-06-11","logged":3}]})");
    const auto outcomes = session.calls({
        {"my_day", R"({"date": " 2025-06-11 "})"},
        {"my_day", R"({})"},
        {"my_day", R"({"date": "2025-02-30"})"},
        {"my_day", R"({"day": "2025-06-11"})"},
    });
    EXPECT_EQ(outcomes[0],
              R"(value {"day":"2025-06-11","workday":true,"logged":3.0,"usualDay":7.5,"proposed":0.0,"left":4.5,)"
              R"("updatedAt":"2025-06-11T08:00:00+02:00","note":"Hours as of 2025-06-11T08:00:00+02:00; open My )"
              R"(time in Velmora to refresh."})");
    EXPECT_EQ(outcomes[1], fmt::format(R"(value {{"day":"{}","workday":{},"logged":null,"usualDay":7.5,)"
                                       R"("proposed":0.0,"left":null,"updatedAt":"2025-06-11T08:00:00+02:00",)"
                                       R"("note":"Velmora keeps hours only for the week of 2025-06-09; ask the )"
                                       R"(user what is logged on {}."}})",
                                       today, workday, today));
    EXPECT_EQ(outcomes[2], "tool error: date must be YYYY-MM-DD, like " + today);
    EXPECT_EQ(outcomes[3], "rpc -32602: Invalid params: unknown field `day`, expected `date`");
}

}  // namespace
