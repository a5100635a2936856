// A row of the user's tickets in progress, as the user's plan lists them beside the day's entries.
// Its texts point into the cache the row was made from.
#pragma once

#include <cstdint>
#include <string_view>

namespace view {

struct InProgressRow {
    std::uint64_t id = 0;
    std::string_view subject;
    std::string_view status;  // the status name
    std::uint32_t days = 0;   // working days since the ticket entered its status; 0 when not known
    bool operator==(const InProgressRow&) const = default;
};

}  // namespace view
