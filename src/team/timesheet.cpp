// Reading the user's week of logged hours; the records themselves are declared in the header.
#include "team/timesheet.h"

#include "team/store.h"

namespace timesheet {

std::optional<MyWeek> load_my_week(const std::filesystem::path& data_dir) {
    return store::load<std::optional<MyWeek>>(data_dir / "my_week.json");
}

}  // namespace timesheet
