// proposal-numbers.json (shared directory, beside proposals.json): what the server keeps of each
// pending proposal that proposals.json, Velmora's file, has no place for. The entry of a proposal
// is the server's own (the numbers it gave the values the agent typed there); this layer only keeps
// it by id, writes it under the proposals' lock and drops it once the proposal is gone.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "core/json/decode.h"
#include "core/json/value.h"

namespace proposals {

inline constexpr std::string_view kNumbersStem = "proposal-numbers";

struct Numbers {
    std::map<std::uint64_t, json::Value> entries;  // by proposal id
    bool operator==(const Numbers&) const = default;
};

}  // namespace proposals

template <>
constexpr auto json::fields<proposals::Numbers>() {
    return json::record("Numbers", json::defaulted("proposals", &proposals::Numbers::entries)).object_only();
}
