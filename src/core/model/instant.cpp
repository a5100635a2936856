// Writing an instant back as UTC text.
#include "core/model/instant.h"

#include <fmt/format.h>

namespace model {

std::string rfc3339(Instant instant) { return workdays::format(workdays::Timestamp{instant, std::chrono::minutes(0)}); }

std::string rfc3339_exact(ExactInstant instant) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(instant);
    std::string out = rfc3339(Instant(seconds));
    out.pop_back();  // the "Z", put back after the fraction
    return out + fraction(instant - seconds) + "Z";
}

std::string fraction(std::chrono::nanoseconds subsecond) {
    auto nanos = subsecond.count();
    if (nanos == 0) return "";
    int width = 9;
    // Three digits at a time while the dropped ones are zeros: 3, 6 or 9 in all.
    while (width > 3 && nanos % 1000 == 0) {
        nanos /= 1000;
        width -= 3;
    }
    return fmt::format(".{:0{}}", nanos, width);
}

std::string rfc3339_in_offset(const workdays::Timestamp& timestamp) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(timestamp.instant);
    std::string out = workdays::format(workdays::Timestamp{seconds, timestamp.offset});
    // The offset ends the text: "Z", or a sign and "HH:MM"; the fraction goes before it.
    const std::size_t offset = timestamp.offset.count() == 0 ? 1 : 6;
    out.insert(out.size() - offset, fraction(timestamp.instant - seconds));
    return out;
}

}  // namespace model
