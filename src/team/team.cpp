// Looking a teammate up.
#include "team/team.h"

namespace team {

const Teammate* TeamSettings::person(Id id) const {
    for (const Teammate& teammate : people) {
        if (teammate.id == id) return &teammate;
    }
    return nullptr;
}

}  // namespace team
