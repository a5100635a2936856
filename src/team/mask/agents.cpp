// agents.json through the data-directory store: one strict read, the default on any failure.
#include "team/mask/agents.h"

#include "team/store.h"

namespace mask {

Agents Agents::load(const std::filesystem::path& data_dir) { return store::load<Agents>(data_dir / "agents.json"); }

}  // namespace mask
