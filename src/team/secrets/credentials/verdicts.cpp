#include "team/secrets/credentials/verdicts.h"

#include <functional>

#include "team/secrets/credentials/credential_key.h"

namespace secrets {

namespace {

enum : std::uint8_t { kStandsForNone, kCredential };

}  // namespace

std::size_t Verdicts::AskedHash::operator()(const Asked& asked) const {
    std::size_t hash = std::hash<const void*>()(asked.value);
    hash = hash * 31 + asked.size;
    hash = hash * 31 + std::hash<std::string_view>()(asked.key);
    return hash * 31 + (std::size_t{asked.judge} << 8 | asked.flags);
}

template <typename Judge>
bool Verdicts::once(const Asked& asked, Judge judge) {
    if (const auto said = said_.find(asked); said != said_.end()) return said->second;
    const bool verdict = judge();
    if (said_.size() < kMostKept) said_.emplace(asked, verdict);
    return verdict;
}

bool Verdicts::stands_for_none(std::string_view value, std::string_view key, bool quoted) {
    const Asked asked{value.data(), value.size(), key, kStandsForNone, static_cast<std::uint8_t>(quoted)};
    return once(asked, [&] { return secrets::stands_for_none(value, key, quoted); });
}

bool Verdicts::credential(std::string_view word, Family family, Place place, bool alone) {
    const auto flags = static_cast<std::uint8_t>(static_cast<unsigned>(family) << 4 | static_cast<unsigned>(place) << 1 |
                                                 static_cast<unsigned>(alone));
    const Asked asked{word.data(), word.size(), {}, kCredential, flags};
    return once(asked, [&] { return secrets::credential(word, family, place, alone); });
}

}  // namespace secrets
