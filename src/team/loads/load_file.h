// loads.json: the number of open tickets each person held on each recorded working day, as
// Velmora writes it into the data directory, and the days the server rebuilds in memory where the
// record has none (`backfilled`, never read from or written to a file). Read only; a file that
// is missing or does not read whole (no "version", a key that is not a date or a person id, a
// count that is no unsigned 32-bit number) is the default record.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>

#include "core/json/decode.h"
#include "core/model/cache.h"

namespace loads {

using Id = std::uint64_t;
using Date = std::chrono::year_month_day;
// Per date, per person: a count.
using Days = std::map<Date, std::map<Id, std::uint32_t>>;

struct LoadFile {
    std::uint32_t version = 1;
    Days days;    // recorded by Velmora
    Days active;  // read and held; nothing here uses it
    // Filled in memory for days the record lacks; a recorded count always wins over it.
    Days backfilled;
    bool operator==(const LoadFile&) const = default;
};

LoadFile read(const std::filesystem::path& path);

}  // namespace loads

template <>
constexpr auto json::fields<loads::LoadFile>() {
    using loads::LoadFile;
    return json::record("LoadFile",
        json::required("version", &LoadFile::version),
        json::defaulted("days", &LoadFile::days),
        json::defaulted("active", &LoadFile::active));
}
