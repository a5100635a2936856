// The walk down the parent links.
#include "team/reply/descendants.h"

#include <unordered_map>
#include <vector>

namespace reply {

std::set<model::Id> descendants(const model::Tickets& tickets, model::Id root) {
    std::unordered_map<model::Id, std::vector<model::Id>> children;
    for (const auto& [id, ticket] : tickets) {
        if (ticket.parent) children[ticket.parent->id].push_back(id);
    }
    std::set<model::Id> below;
    std::vector<model::Id> waiting = {root};
    while (!waiting.empty()) {
        const model::Id parent = waiting.back();
        waiting.pop_back();
        const auto found = children.find(parent);
        if (found == children.end()) continue;
        for (const model::Id child : found->second) {
            if (child != root && below.insert(child).second) waiting.push_back(child);
        }
    }
    return below;
}

}  // namespace reply
