// The character limits of the agent's texts. Each stands once, for the input schema's "maxLength"
// and for the check of the value, so the two never disagree. Limits count characters, never
// bytes: a Polish reason must not run out of room twice as fast as an English one.
#pragma once

#include <cstdint>

namespace mcp {

inline constexpr std::uint64_t kWhyLimit = 2000;          // the reason of every proposal
inline constexpr std::uint64_t kDraftLimit = 2000;        // a note, a comment, a hand-off note
inline constexpr std::uint64_t kMessageLimit = 1000;      // a nudge
inline constexpr std::uint64_t kLineLimit = 255;          // a time-entry comment, a title
inline constexpr std::uint64_t kDescriptionLimit = 8000;  // a ticket's description, a roadmap text

}  // namespace mcp
