// Stand-in until the calendar work lands: one user of the server (the cache's "me", people.json).
#pragma once

#include <cstdint>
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

using People = std::vector<Me>;

}  // namespace model

template <>
constexpr auto json::fields<model::Me>() {
    return json::record("Me",
        json::required("id", &model::Me::id),
        json::required("login", &model::Me::login),
        json::required("name", &model::Me::name));
}
