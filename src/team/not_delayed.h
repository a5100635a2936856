// The tickets the user marked as not delayed (not-delayed.json in the data directory): each with
// the ticket's updated_on text at the moment of the mark. A mark holds only while the ticket has not
// changed since, so any change on the server lets the ticket be judged again without anybody
// removing the mark. The server only reads the file; one that is missing or does not read means no
// marks and never fails a tool.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "core/model/cache.h"

namespace not_delayed {

using Id = std::uint64_t;

// The marks of the data directory's not-delayed.json; empty on any failure.
std::map<Id, std::string> load(const std::filesystem::path& data_dir);

// Whether the marks (as `load` gives them) hold for the ticket: its updated_on is byte for byte the
// marked text.
bool marked(const std::map<Id, std::string>& marks, const model::Issue& ticket);

}  // namespace not_delayed
