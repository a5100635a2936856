// One user of the project-management server as Velmora records it: the signed-in user of the
// cache ("me") and each person of people.json. The server only reads these records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/decode.h"

namespace model {

struct Me {
    std::uint64_t id = 0;
    std::string login;
    std::string name;
    bool operator==(const Me&) const = default;
};

// The whole of people.json.
using People = std::vector<Me>;

}  // namespace model

// All three keys are required; other keys are skipped. The generic readers of std::optional and
// std::vector make the optional "me" of the cache and the list of people.json from this one.
template <>
constexpr auto json::fields<model::Me>() {
    return json::record("Me",
        json::required("id", &model::Me::id),
        json::required("login", &model::Me::login),
        json::required("name", &model::Me::name));
}
