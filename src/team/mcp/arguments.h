// The checks every tool applies to the agent's free texts (a reason, a comment, a title), so that
// each tool words a refusal the same way and points at the member to mend, and the texts of the
// on-demand fetch that several tools share. Limits count characters, never bytes: a Polish reason
// must not run out of room twice as fast as an English one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/shared_file.h"

namespace mcp {

// The character limits of the agent's texts. Each stands once, for the input schema's "maxLength"
// and for the check of the value, so the two never disagree.
inline constexpr std::uint64_t kWhyLimit = 2000;          // the reason of every proposal
inline constexpr std::uint64_t kDraftLimit = 2000;        // a note, a comment, a hand-off note
inline constexpr std::uint64_t kMessageLimit = 1000;      // a nudge
inline constexpr std::uint64_t kLineLimit = 255;          // a time-entry comment, a title
inline constexpr std::uint64_t kDescriptionLimit = 8000;  // a ticket's description, a roadmap text

// Trims Unicode white space from both ends; nothing left counts as no value. A refusal
// "{name} must be at most {limit} characters" when more than `limit` characters remain.
core::Result<std::optional<std::string>> optional(std::string_view name, std::optional<std::string> value,
                                                  std::uint64_t limit);

// As optional, but no value (or white space only) is the refusal "{name} must not be empty".
core::Result<std::string> required(std::string_view name, std::optional<std::string> value, std::uint64_t limit);

// The on-demand fetch's tool errors, English only. The server word ("Redmine" or "Easy8") is the
// current request's, taken when the text is made.
std::string unread_requests(shared::IoError error);  // a fetch file cannot be read
std::string unsaved_request(shared::IoError error);  // the request cannot be written
std::string gone(std::uint64_t ticket);               // the server refused the ticket
std::string no_answer(std::uint64_t ticket);          // the wait ended, the request taken but unanswered

}  // namespace mcp
