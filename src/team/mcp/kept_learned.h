// The learned-ranking store (plan_learn.<key>.json in the shared directory), kept between calls by
// the kept-file rule (kept_file.h): the day plan reads it at every My plan call, and Velmora
// rewrites it at most once a day. The kept store is shared and never changed: each call works on a
// copy of its own (`working_copy`). Dropped with the kept cache when the process idles.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "core/learn/store.h"
#include "team/mcp/kept_file.h"

namespace mcp {

// The key of the one learned store the server reads: the day plan's.
inline constexpr std::string_view kLearnedKey = "team";

class KeptLearned {
public:
    // The store of the shared directory under the key; the empty store when the file is missing or
    // does not read (such a store is not kept). Never fails.
    std::shared_ptr<const learn::Store> serve(const std::filesystem::path& shared_dir, std::string_view key);
    // A call's own copy of that store.
    learn::Memory working_copy(const std::filesystem::path& shared_dir, std::string_view key);

    bool holds() const { return file_.holds(); }
    void drop() { file_.drop(); }

private:
    KeptFile<learn::Store> file_;
};

}  // namespace mcp
