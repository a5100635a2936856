// Merging the two files of logins. Either file may be missing or broken without hiding the other.
#include "core/logins.h"

#include "core/shared_file.h"

namespace logins {

Logins everyone(const std::filesystem::path& shared_dir) {
    auto merged = shared::load<Logins>(shared_dir, kLoginsStem);
    Logins result = merged ? std::move(merged).value() : Logins{};
    const auto people = shared::load<model::People>(shared_dir, kPeopleStem);
    if (people) {
        for (const model::Me& person : *people) result.insert_or_assign(person.id, person.login);
    }
    return result;
}

}  // namespace logins
