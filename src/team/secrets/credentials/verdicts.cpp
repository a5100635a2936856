/*
 * Hashes a question by its value's address and length, not its characters, just as equality
 * compares it.
 */
#include "team/secrets/credentials/verdicts.h"

#include <functional>

namespace secrets {

std::size_t Verdicts::QuestionHash::operator()(const Question& question) const {
    std::size_t hash = std::hash<const void*>()(question.value);
    hash = hash * 31 + question.size;
    hash = hash * 31 + std::hash<std::string_view>()(question.key);
    // Flags fill the low eight bits, the judge those above.
    return hash * 31 + (static_cast<std::size_t>(question.judge) << 8 | question.flags);
}

}  // namespace secrets
