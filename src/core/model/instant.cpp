// Writing an instant back as UTC text.
#include "core/model/instant.h"

namespace model {

std::string rfc3339(Instant instant) { return workdays::format(workdays::Timestamp{instant, std::chrono::minutes(0)}); }

}  // namespace model
