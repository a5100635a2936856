// Reading the not-delayed marks and testing one ticket against them.
#include "team/not_delayed.h"

#include <string_view>

#include "team/store.h"

namespace not_delayed {

std::map<Id, std::string> load(const std::filesystem::path& data_dir) {
    return store::load<std::map<Id, std::string>>(data_dir / "not-delayed.json");
}

bool marked(const std::map<Id, std::string>& marks, const model::Issue& ticket) {
    const auto mark = marks.find(ticket.id);
    return mark != marks.end() && std::string_view(mark->second) == std::string_view(ticket.updated_on);
}

}  // namespace not_delayed
