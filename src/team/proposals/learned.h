// What the user's earlier answers teach about each kind of proposal: how many of that kind the
// user accepted and dismissed in the window, and whether the user mostly dismisses it ("quiet"),
// so the agent stops proposing what is rarely wanted. Counting stays in signals::rates; this only
// judges the counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/value.h"
#include "core/signals.h"

namespace proposals {

// The answers of one kind; `answered` counts the accepted ones too.
struct KindRate {
    std::string kind;
    std::uint64_t accepted = 0;
    std::uint64_t answered = 0;
    bool quiet = false;
    bool operator==(const KindRate&) const = default;
};

// Below this smoothed share of acceptance, with at least kQuietAnswers answers, a kind is quiet.
inline constexpr std::uint64_t kQuietAnswers = 4;
inline constexpr double kQuietShare = 0.25;

// One KindRate per rate, in the rates' order. Quiet when answered >= 4 and
// (accepted + 1) / (answered + 2) < 0.25: one early dismissal never silences a kind.
std::vector<KindRate> learned(const std::vector<signals::Rate>& rates);

// {"<kind>": {"accepted", "dismissed", "quiet"}, ...} in the rates' order.
json::Value history(const std::vector<KindRate>& rates);

}  // namespace proposals
