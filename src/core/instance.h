// Which project-management server Velmora is signed in to, from instance.json in the shared
// directory: its kind (Redmine or Easy8, which decides the wording of every text), its address,
// and an optional override of the resolved status. The server never writes the file; a missing
// or unusable file means Easy8 wording, no address and no override, and is never reported.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/decode.h"

namespace instance {

enum class Kind { Easy8, Redmine };

// The file as Velmora writes it. Keys other than "url" and "kind" travel along in `others`.
struct InstanceFile {
    std::optional<std::string> url;
    Kind kind = Kind::Easy8;
    json::Value others = json::Value::object();
    bool operator==(const InstanceFile&) const = default;
};

// The kind that instance.json names; Easy8 when the file is missing, unreadable or malformed.
Kind kind(const std::filesystem::path& shared_dir);

// The kind of the request being handled, stored by the request handler before the method runs.
// Easy8 until the first request stores one.
void set_current(Kind kind);
Kind current();

// The normalised address of the server, or none when the file gives no usable one.
std::optional<std::string> load(const std::filesystem::path& shared_dir);

// An address as the user entered it, reduced to scheme, host, port and the path before the
// server's own pages ("https://host/redmine"); none when it is not an http or https address.
std::optional<std::string> normalize(std::string_view address);

// "resolvedStatusId" of the file when it is an unsigned 64-bit integer.
std::optional<std::uint64_t> resolved_override(const std::filesystem::path& shared_dir);

// What a tool call takes of the file, from one reading of it: the normalised address and the
// resolved-status override.
struct Connection {
    std::optional<std::string> address;
    std::optional<std::uint64_t> resolved_override;
    bool operator==(const Connection&) const = default;
};
Connection connection(const std::filesystem::path& shared_dir);

}  // namespace instance

template <>
constexpr auto json::variants<instance::Kind>() {
    return json::enumeration<instance::Kind>("Kind", {{"easy8", instance::Kind::Easy8}, {"redmine", instance::Kind::Redmine}});
}

template <>
constexpr auto json::fields<instance::InstanceFile>() {
    return json::record("InstanceFile",
        json::optional("url", &instance::InstanceFile::url),
        json::defaulted("kind", &instance::InstanceFile::kind))
        .keeping_rest(&instance::InstanceFile::others);
}
