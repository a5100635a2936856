// The command line of vx-mcp: only `--data <dir>` and `--shared <dir>`, each optional, the last
// one given winning. Values are taken as they are; anything else is a usage error.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace command_line {

inline constexpr std::string_view kUsage = "usage: vx-mcp [--data <dir>] [--shared <dir>]";

struct Options {
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> shared;
    bool operator==(const Options&) const = default;
};

// The arguments after the program name; nothing when they do not fit the usage.
std::optional<Options> read(std::span<const std::string> arguments);

}  // namespace command_line
