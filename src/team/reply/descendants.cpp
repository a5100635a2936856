// The walk down the parent links, over one sorted list of (parent, child) pairs: one allocation
// for the whole index, read in order.
#include "team/reply/descendants.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace reply {

std::set<model::Id> descendants(const model::Tickets& tickets, model::Id root) {
    std::vector<std::pair<model::Id, model::Id>> children;  // (parent, child), by parent
    children.reserve(tickets.size());
    for (const auto& [id, ticket] : tickets) {
        if (ticket.parent) children.emplace_back(ticket.parent->id, id);
    }
    std::sort(children.begin(), children.end());
    std::set<model::Id> below;
    std::vector<model::Id> waiting = {root};
    while (!waiting.empty()) {
        const model::Id parent = waiting.back();
        waiting.pop_back();
        auto at = std::lower_bound(children.begin(), children.end(), std::pair<model::Id, model::Id>{parent, 0});
        for (; at != children.end() && at->first == parent; ++at) {
            if (at->second != root && below.insert(at->second).second) waiting.push_back(at->second);
        }
    }
    return below;
}

}  // namespace reply
