// Personal numbers in a stored proposal text shown back to the agent. Sealed values already came
// back as placeholders; what remains to catch are numbers the agent or user wrote bare: nine
// digits (a phone number) and valid NIPs.
#pragma once

#include <string_view>
#include <vector>

#include "team/secrets/scan.h"

namespace secrets {

// The bare numbers of the text, ascending and disjoint; like `scan`, the whole text as one secret
// when the engine could not search it.
std::vector<Hit> bare_numbers(std::string_view text, const Scanner& scanner = Scanner::get());

}  // namespace secrets
