// The one list of which screens this version builds. Adding a screen is one line here: its slot
// below names its builder instead of not_built (builders.h declares all twelve).
#include "team/mcp/screen/dispatch.h"

#include <type_traits>
#include <variant>

#include <fmt/format.h>

#include "team/mcp/screen/builders.h"

namespace mcp::screen {

namespace {

ToolResult unavailable(std::string_view kind) {
    return core::fail(ToolError{fmt::format("The {} screen is not available yet in this version of the vx server.", kind)});
}

// The builder of a kind this version does not build yet.
template <class Kind>
ToolResult not_built(Screen&, const Kind& fields, Budget&) {
    return unavailable(ask::kind_name(ask::View{fields}));
}
template <class Kind>
ToolResult not_built(Screen&, const Kind& fields) {
    return unavailable(ask::kind_name(ask::View{fields}));
}

template <class Kind>
constexpr Builder<Kind> kBuilder = not_built<Kind>;

template <>
constexpr Builder<ask::Stuck> kBuilder<ask::Stuck> = not_built<ask::Stuck>;

template <>
constexpr Builder<ask::Moved> kBuilder<ask::Moved> = not_built<ask::Moved>;

template <>
constexpr Builder<ask::Standup> kBuilder<ask::Standup> = not_built<ask::Standup>;

template <>
constexpr Builder<ask::History> kBuilder<ask::History> = not_built<ask::History>;

template <>
constexpr Builder<ask::Roadmap> kBuilder<ask::Roadmap> = not_built<ask::Roadmap>;

template <>
constexpr Builder<ask::Notes> kBuilder<ask::Notes> = not_built<ask::Notes>;

template <>
constexpr Builder<ask::Stash> kBuilder<ask::Stash> = not_built<ask::Stash>;

template <>
constexpr Builder<ask::Time> kBuilder<ask::Time> = not_built<ask::Time>;

template <>
constexpr Builder<ask::Plan> kBuilder<ask::Plan> = not_built<ask::Plan>;

template <>
constexpr Builder<ask::Search> kBuilder<ask::Search> = search_screen;

template <>
constexpr Builder<ask::Proposals> kBuilder<ask::Proposals> = not_built<ask::Proposals>;

template <>
constexpr Builder<ask::Team> kBuilder<ask::Team> = team_screen;

}  // namespace

ToolResult build(Screen& screen, const ask::View& view, Budget& budget) {
    return std::visit(
        [&](const auto& fields) -> ToolResult {
            using Kind = std::decay_t<decltype(fields)>;
            if constexpr (kBudgeted<Kind>) {
                return kBuilder<Kind>(screen, fields, budget);
            } else {
                return kBuilder<Kind>(screen, fields);
            }
        },
        view.value);
}

}  // namespace mcp::screen
