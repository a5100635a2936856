// The arguments of `search_tickets`: the query as given (the tool splits it itself) and an
// optional project filter, where null means no filter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/decode.h"

namespace mcp {

struct SearchArgs {
    std::string query;
    std::optional<std::uint64_t> project_id;
    bool operator==(const SearchArgs&) const = default;
};

}  // namespace mcp

// In the array form both values must be there (the project id may be null): an optional field
// is missing from an array only when it is declared `defaulted`.
template <>
constexpr auto json::fields<mcp::SearchArgs>() {
    return json::record("SearchArgs",
                        json::required("query", &mcp::SearchArgs::query),
                        json::optional("projectId", &mcp::SearchArgs::project_id))
        .refusing_unknown();
}
