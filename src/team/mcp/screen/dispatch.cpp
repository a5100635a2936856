// The one table from a kind of screen description to its builder. Every kind names one: a kind
// without a builder does not compile, so no call can meet a screen this version lacks.
#include "team/mcp/screen/dispatch.h"

#include <type_traits>
#include <variant>

#include "team/mcp/screen/builders.h"

namespace mcp::screen {

namespace {

// Declared, never defined: only the kinds below have a builder.
template <class Kind>
struct BuilderOf;

template <>
struct BuilderOf<ask::Stuck> {
    static constexpr Builder<ask::Stuck> builder = stuck_screen;
};
template <>
struct BuilderOf<ask::Moved> {
    static constexpr Builder<ask::Moved> builder = moved_screen;
};
template <>
struct BuilderOf<ask::Standup> {
    static constexpr Builder<ask::Standup> builder = standup_screen;
};
template <>
struct BuilderOf<ask::History> {
    static constexpr Builder<ask::History> builder = history_screen;
};
template <>
struct BuilderOf<ask::Roadmap> {
    static constexpr Builder<ask::Roadmap> builder = roadmap_screen;
};
template <>
struct BuilderOf<ask::Notes> {
    static constexpr Builder<ask::Notes> builder = notes_screen;
};
template <>
struct BuilderOf<ask::Stash> {
    static constexpr Builder<ask::Stash> builder = stash_screen;
};
template <>
struct BuilderOf<ask::Time> {
    static constexpr Builder<ask::Time> builder = time_screen;
};
template <>
struct BuilderOf<ask::Plan> {
    static constexpr Builder<ask::Plan> builder = plan_screen;
};
template <>
struct BuilderOf<ask::Search> {
    static constexpr Builder<ask::Search> builder = search_screen;
};
template <>
struct BuilderOf<ask::Proposals> {
    static constexpr Builder<ask::Proposals> builder = proposals_screen;
};
template <>
struct BuilderOf<ask::Team> {
    static constexpr Builder<ask::Team> builder = team_screen;
};

}  // namespace

ToolResult build(Screen& screen, const ask::View& view, Budget& budget) {
    return std::visit(
        [&](const auto& fields) -> ToolResult {
            using Kind = std::decay_t<decltype(fields)>;
            if constexpr (kBudgeted<Kind>) {
                return BuilderOf<Kind>::builder(screen, fields, budget);
            } else {
                return BuilderOf<Kind>::builder(screen, fields);
            }
        },
        view.value);
}

}  // namespace mcp::screen
