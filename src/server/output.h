// Raw writes to the standard streams: no stdio buffer, so nothing is left unwritten when the
// process replaces itself, and a failed write is seen at once.
#pragma once

#include <string_view>

#include "core/result.h"

namespace server {

// Writes every byte to the descriptor, retrying short writes; the failure is the platform's text.
core::Status<> write_all(int descriptor, std::string_view bytes);

// One line on standard error (the line end is added). A failure to write it is ignored.
void warn(std::string_view line);

}  // namespace server
