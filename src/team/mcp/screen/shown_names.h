// Names the agent passes in a screen description to pick what a screen shows (a Stuck cell's
// projects, the Roadmap's teams), held against the real names the screen picks from. The agent
// names a thing as it was shown at its level ("Mobile (Person-2)", "Infolinia [phone 1]"), Velmora's
// own description by its real name; any other writing counts as what the guard masks it to, with
// numbers of its own, so a guess at a hidden value or name picks no more than the shown name does
// and never tells a right guess from a wrong one.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "team/mask/mask.h"

namespace mcp::screen {

class ShownNames {
public:
    // Both must outlive this object.
    ShownNames(const mask::Mask& mask, const std::vector<std::string>& names) : mask_(mask), names_(names) {}

    // Whether one of the names names `real`. Each real name is judged once.
    bool hold(std::string_view real) const;

private:
    bool judge(std::string_view real) const;

    const mask::Mask& mask_;
    const std::vector<std::string>& names_;
    mutable std::map<std::string, bool, std::less<>> verdicts_;
};

}  // namespace mcp::screen
