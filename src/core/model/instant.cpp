// Writing an instant back as UTC text.
#include "core/model/instant.h"

#include <fmt/format.h>

namespace model {

std::string rfc3339(Instant instant) { return workdays::format(workdays::Timestamp{instant, std::chrono::minutes(0)}); }

std::string rfc3339_exact(ExactInstant instant) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(instant);
    std::string out = rfc3339(Instant(seconds));
    out.pop_back();  // the "Z", put back after the fraction
    auto nanos = (instant - seconds).count();
    if (nanos != 0) {
        int width = 9;
        // Three digits at a time while the dropped ones are zeros: 3, 6 or 9 in all.
        while (width > 3 && nanos % 1000 == 0) {
            nanos /= 1000;
            width -= 3;
        }
        out += fmt::format(".{:0{}}", nanos, width);
    }
    return out + "Z";
}

}  // namespace model
