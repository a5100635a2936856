// The tickets the user marked as noted in Velmora (accepted.json in the shared directory), each
// with the id of the ticket's newest journal entry at that moment. Velmora writes the file; the
// server reads it whole, without a lock, whenever a call needs it, and never writes it. A file
// that is there but cannot be read is an error, never a partial map.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "core/json/decode.h"
#include "core/result.h"
#include "core/shared_file.h"

namespace accepted {

using Id = std::uint64_t;

struct Accept {
    Id issue_id = 0;
    Id journal_id = 0;  // 0 when the ticket had no journal entry
    bool operator==(const Accept&) const = default;
};

struct AcceptedFile {
    std::uint32_t version = 1;
    std::vector<Accept> accepted;  // file order
    bool operator==(const AcceptedFile&) const = default;
};

// Ticket id -> noted journal entry id.
using Map = std::map<Id, Id>;

// For a ticket listed more than once the entry last in the file wins, whatever its journal id.
Map to_map(const std::vector<Accept>& marks);

// accepted.json of the directory as a map; empty when the file does not exist.
core::Result<Map, shared::IoError> map(const std::filesystem::path& directory);

}  // namespace accepted

template <>
constexpr auto json::fields<accepted::Accept>() {
    return json::record("Accept",
        json::required("issueId", &accepted::Accept::issue_id),
        json::required("journalId", &accepted::Accept::journal_id))
        .object_only();
}

template <>
constexpr auto json::fields<accepted::AcceptedFile>() {
    return json::record("AcceptedFile",
        json::required("version", &accepted::AcceptedFile::version),
        json::defaulted("accepted", &accepted::AcceptedFile::accepted))
        .object_only();
}
