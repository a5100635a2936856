// Reading stash.json through the data directory's store: any failure is an empty stash.
#include "team/stash.h"

#include "team/store.h"

namespace stash {

Stash load(const std::filesystem::path& data_dir) { return store::load<Stash>(data_dir / kStashFile); }

}  // namespace stash
