// The habit log served kept or read anew.
#include "team/mcp/kept_habits.h"

namespace mcp {

core::Result<std::shared_ptr<const habits::Log>, shared::IoError> KeptHabits::serve(const std::filesystem::path& shared_dir) {
    return file_.serve(shared::data_file(shared_dir, "habits"), [](json::Buffer& bytes) { return habits::Log::read(bytes); });
}

}  // namespace mcp
