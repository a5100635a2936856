// A text's secrets turned into what the agent sees: credentials into their labels, personal
// numbers into numbered placeholders from the process's vault. Every free text shown to the agent
// passes through here; none of these fails, and a text the engine could not search comes out as
// "[secret]" as a whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "team/secrets/scan.h"
#include "team/secrets/vault.h"

namespace secrets {

// An accepted replacement of the bytes [start, end). A list of them is ascending and disjoint.
struct Found {
    std::string replacement;
    std::size_t start = 0;
    std::size_t end = 0;
    bool operator==(const Found&) const = default;
};

// The secrets of the text with their replacements; personal numbers are held in the vault.
std::vector<Found> find_beside(std::string_view text, const Vault& vault, Source source, Keywords keywords);
// The rest of a link's credential that the link's line end cut off: how much of `next`, the line
// after the link's, goes on with the value the link's own masking replaces at its end, and what
// replaces that rest; none when the line does not continue it.
std::optional<Found> link_rest_beside(std::string_view link, std::string_view next, const Vault& vault);
// One piece of free text, masked.
std::string mask_beside(std::string_view text, const Vault& vault, Keywords keywords);
// The text with every Found span replaced, the bytes between them copied unchanged.
std::string apply(std::string_view text, const std::vector<Found>& found);

}  // namespace secrets
