/*
 * Reads the load record with one call to the store.
 */
#include "team/loads/load_file.h"

#include "team/store.h"

namespace loads {

LoadFile read(const std::filesystem::path& path) { return store::load<LoadFile>(path); }

}  // namespace loads
