// The user's privacy setting from agents.json (data directory; Velmora writes it, the server only
// reads it). Anything short of a clean file with a known level means `noPeople`: a broken setting
// must never show the agent more than the user chose.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/json/decode.h"

namespace mask {

// How much the agent sees: real people and texts, pseudonyms and texts, or pseudonyms only.
enum class Level : std::uint8_t { Full, NoPeople, Metadata };

// What the agent is told in place of a text the level `metadata` withholds.
inline constexpr std::string_view kHidden = "Hidden by the user's privacy setting.";

// The privacy view of agents.json: its "level" only; other keys (such as "logComment") are skipped.
struct Agents {
    Level level = Level::NoPeople;
    bool operator==(const Agents&) const = default;

    // agents.json of the data directory, read afresh; the default on any failure.
    static Agents load(const std::filesystem::path& data_dir);
};

}  // namespace mask

template <>
constexpr auto json::variants<mask::Level>() {
    return json::enumeration<mask::Level>(
        "Level", {{"full", mask::Level::Full}, {"noPeople", mask::Level::NoPeople}, {"metadata", mask::Level::Metadata}});
}

template <>
constexpr auto json::fields<mask::Agents>() {
    return json::record("Agents", json::defaulted("level", &mask::Agents::level)).object_only();
}
