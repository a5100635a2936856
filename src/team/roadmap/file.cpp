// Reading the roadmap file; the records and their rules are declared in the header.
#include "team/roadmap/file.h"

#include "team/store.h"

namespace roadmap {

RoadmapFile load(const std::filesystem::path& data_dir) { return store::load<RoadmapFile>(data_dir / "roadmap.json"); }

}  // namespace roadmap
