// A small record for the tests of the shared-file protocol and for the helper process that edits
// it, so both sides read and write the same format.
#pragma once

#include <cstdint>
#include <vector>

#include "core/json/decode.h"

namespace testing_records {

struct Entries {
    std::vector<std::uint64_t> items;
    bool operator==(const Entries&) const = default;
};

}  // namespace testing_records

template <>
constexpr auto json::fields<testing_records::Entries>() {
    return json::record("Entries", json::required("items", &testing_records::Entries::items));
}
