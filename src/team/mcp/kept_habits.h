// The user's habit log (habits.json in the shared directory) with its per-ticket index, kept
// between calls by the kept-file rule (kept_file.h): the day plan asks it about every candidate
// ticket at every call, and the log only grows. Dropped with the kept cache when the process idles.
#pragma once

#include <filesystem>
#include <memory>

#include "core/habits.h"
#include "core/result.h"
#include "core/shared_file.h"
#include "team/mcp/kept_file.h"

namespace mcp {

class KeptHabits {
public:
    // The log of the shared directory: empty when habits.json is missing; the reading error when
    // it is there and does not read as a log.
    core::Result<std::shared_ptr<const habits::Log>, shared::IoError> serve(const std::filesystem::path& shared_dir);

    bool holds() const { return file_.holds(); }
    void drop() { file_.drop(); }

private:
    KeptFile<habits::Log> file_;
};

}  // namespace mcp
