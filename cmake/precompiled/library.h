// The standard and third-party headers most of our sources include, compiled once per build and
// loaded by every compiler run instead of parsed again by each (cmake/VxTargets.cmake,
// vx_precompile). Every source still includes what it uses: this file only makes the first include
// of each cheap, and a build without it (-DVX_PCH=OFF) compiles the same sources.
//
// Seen by every source of vx_core too, so only what core may include: nothing of team.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
