// Building the display row of a ticket.
#include "team/view/ticket.h"

#include <fmt/format.h>

namespace view {

std::string issue_url(std::string_view base, std::uint64_t id) { return fmt::format("{}/issues/{}", base, id); }

}  // namespace view
