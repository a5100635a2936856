// The one list of which screens this version builds. Adding a screen is one line here: its slot
// below names its builder instead of nullptr (builders.h declares all twelve).
#include "team/mcp/screen/dispatch.h"

#include <type_traits>
#include <variant>

#include <fmt/format.h>

#include "team/mcp/screen/builders.h"

namespace mcp::screen {

namespace {

template <class Kind>
constexpr Builder<Kind> kBuilder = nullptr;

template <>
constexpr Builder<ask::Stuck> kBuilder<ask::Stuck> = nullptr;

template <>
constexpr Builder<ask::Moved> kBuilder<ask::Moved> = nullptr;

template <>
constexpr Builder<ask::Standup> kBuilder<ask::Standup> = nullptr;

template <>
constexpr Builder<ask::History> kBuilder<ask::History> = nullptr;

template <>
constexpr Builder<ask::Roadmap> kBuilder<ask::Roadmap> = nullptr;

template <>
constexpr Builder<ask::Notes> kBuilder<ask::Notes> = nullptr;

template <>
constexpr Builder<ask::Stash> kBuilder<ask::Stash> = nullptr;

template <>
constexpr Builder<ask::Time> kBuilder<ask::Time> = nullptr;

template <>
constexpr Builder<ask::Plan> kBuilder<ask::Plan> = nullptr;

template <>
constexpr Builder<ask::Search> kBuilder<ask::Search> = search_screen;

template <>
constexpr Builder<ask::Proposals> kBuilder<ask::Proposals> = nullptr;

template <>
constexpr Builder<ask::Team> kBuilder<ask::Team> = team_screen;

}  // namespace

ToolResult build(Screen& screen, const ask::View& view, Budget& budget) {
    return std::visit(
        [&](const auto& fields) -> ToolResult {
            using Kind = std::decay_t<decltype(fields)>;
            // Compared when the call runs: a sanitized build does not take a function's address as
            // known at compile time.
            const Builder<Kind> builder = kBuilder<Kind>;
            if (builder == nullptr) {
                return core::fail(ToolError{
                    fmt::format("The {} screen is not available yet in this version of the vx server.", ask::kind_name(view))});
            }
            if constexpr (kBudgeted<Kind>) {
                return builder(screen, fields, budget);
            } else {
                return builder(screen, fields);
            }
        },
        view.value);
}

}  // namespace mcp::screen
