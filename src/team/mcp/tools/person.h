// The argument of `person`: the person as the read tools show people (a pseudonym token or a user
// id); turning it into a user id is the tool's job, so any JSON value is taken here.
#pragma once

#include "core/json/borrowed.h"
#include "core/json/decode.h"
#include "core/json/value.h"

namespace mcp {

struct PersonArgs {
    json::Borrowed person_id;
    bool operator==(const PersonArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::PersonArgs>() {
    return json::record("PersonArgs", json::required("personId", &mcp::PersonArgs::person_id)).refusing_unknown();
}
