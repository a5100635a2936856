// The learned store served kept or read anew.
#include "team/mcp/kept_learned.h"

#include "core/shared_file.h"

namespace mcp {

std::shared_ptr<const learn::Store> KeptLearned::serve(const std::filesystem::path& shared_dir, std::string_view key) {
    auto served = file_.serve(shared::data_file(shared_dir, learn::Memory::stem(key)),
                              [](json::Buffer& bytes) { return learn::Memory::read(bytes); });
    // A file that is there but does not read is the empty store; KeptFile keeps no such read.
    if (!served) return std::make_shared<const learn::Store>();
    return std::move(served).value();
}

learn::Memory KeptLearned::working_copy(const std::filesystem::path& shared_dir, std::string_view key) {
    return learn::Memory{*serve(shared_dir, key)};
}

}  // namespace mcp
