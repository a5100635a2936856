// One row of a secret rule table: a pattern, the check that confirms its match, the label a
// credential is shown as, and the kind of value. The fixed table (rules.h) and the table of
// vendors' formats (credentials/token_formats.h) are both written in it, so the row type stands
// below both and knows neither.
#pragma once

#include <optional>
#include <string_view>

#include "team/secrets/numbers/checks.h"
#include "team/secrets/vault.h"

namespace secrets {

struct Rule {
    std::string_view pattern;
    Check check = any;
    std::optional<std::string_view> label;  // absent for personal numbers: the vault numbers them
    Kind kind = Kind::Secret;
};

}  // namespace secrets
