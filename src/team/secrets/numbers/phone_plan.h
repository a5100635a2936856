// Whether nine digits can be a Polish telephone number by the numbering plan. The checksums of the
// personal numbers live with the rule table's checks (checks.h).
#pragma once

#include <string_view>

namespace secrets {

// Nine digits (ASCII) a Polish telephone number could have: a mobile range or one of the
// two-digit area codes in use, then seven digits.
bool phone_plan(std::string_view nine);
// The first two of nine digits are a mobile range.
bool mobile_range(std::string_view nine);
// The first two of nine digits are an area code in use.
bool area_code(std::string_view nine);

}  // namespace secrets
