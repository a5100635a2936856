// The tickets below a ticket through the parent links of the cached tickets, at any depth. A
// proposed parent among them would close a loop of subtasks. Only cached tickets are seen: a
// subtask that is not cached hides everything below it.
#pragma once

#include <cstdint>
#include <set>

#include "core/model/tickets.h"

namespace reply {

// The ids below `root`, `root` itself not included (also when the links loop back to it). One
// index from parent to children and one walk down it, so a long chain costs its length once
// whatever order its tickets come in.
std::set<model::Id> descendants(const model::Tickets& tickets, model::Id root);

}  // namespace reply
