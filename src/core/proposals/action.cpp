// The kind names live in the union's declaration; this only looks them up.
#include "core/proposals/action.h"

namespace proposals {

std::string_view kind_name(const Action& action) { return json::Codec<Action>::name_of(action); }

}  // namespace proposals
