// The my_day tool through the request handler on a fixed day in the user's time zone: the day
// object as the agent gets it, the strict date and the record's refusals.
#include "team/mcp/tools/my_day.h"

#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/reminders.h"
#include "helpers/local_clock.h"
#include "team/mcp/harness.h"
#include "team/mcp/tools/session.h"

namespace team_mcp_tools_my_day_test {

using testing_session::Session;

// A Wednesday outside the saved week, so that the day without a date is one the week lacks.
TEST(MyDay, ShowsTheDayAndRefusesADateThatIsNone) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    Session session;
    session.cache("");
    const std::string today = "2025-07-02";
    const bool workday = reminders::is_workday(*dates::parse(today));
    testing_session::write(session.data() / "my_week.json",
                           R"({"monday":"2025-06-09","updatedAt":"2025-06-11T08:00:00+02:00","usualDay":7.5,)"
                           R"("days":[{"day":"2025-06-11","logged":3}]})");
    testing_harness::Harness harness(session.data(), session.shared(), testing_clock::local(today + "T10:00:00").instant);
    const testing_harness::Step steps[] = {
        {"my_day", R"({"date": " 2025-06-11 "})",
         R"(value {"day":"2025-06-11","workday":true,"logged":3.0,"usualDay":7.5,"proposed":0.0,"left":4.5,)"
         R"("updatedAt":"2025-06-11T08:00:00+02:00","note":"Hours as of 2025-06-11T08:00:00+02:00; open My )"
         R"(time in Velmora to refresh."})"},
        {"my_day", R"({})",
         fmt::format(R"(value {{"day":"{}","workday":{},"logged":null,"usualDay":7.5,)"
                     R"("proposed":0.0,"left":null,"updatedAt":"2025-06-11T08:00:00+02:00",)"
                     R"("note":"Velmora keeps hours only for the week of 2025-06-09; ask the )"
                     R"(user what is logged on {}."}})",
                     today, workday, today)},
        {"my_day", R"({"date": "2025-02-30"})", "tool error: date must be YYYY-MM-DD, like " + today},
        {"my_day", R"({"day": "2025-06-11"})", "rpc -32602: Invalid params: unknown field `day`, expected `date`"},
    };
    harness.run(steps);
}

}  // namespace
