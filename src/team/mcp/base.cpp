// Server::base: is Velmora connected, and to the server whose data cache.json holds? The recorded
// address is compared byte for byte with the normalised instance address: a cache from another
// address (even one that differs only by a trailing "/") is not trusted to belong to this server.
#include "team/mcp/base.h"

#include <fmt/format.h>

#include "core/instance.h"
#include "core/lang.h"
#include "team/mcp/call.h"
#include "team/mcp/server.h"

namespace mcp {

std::string not_connected(const std::filesystem::path& data_dir) {
    const bool redmine = instance::current() == instance::Kind::Redmine;
    if (lang::load(data_dir) == lang::Lang::Pl) {
        return fmt::format("Velmora nie ma połączenia z serwerem {}. Otwórz Velmora i połącz się z serwerem.",
                           redmine ? "Redmine" : "Easy8");
    }
    return fmt::format("Velmora is not connected to {} server. Open Velmora and connect it.",
                       redmine ? "a Redmine" : "an Easy8");
}

core::Result<std::string, ToolError> Server::base(Call& call) const {
    const Snapshot& snapshot = call.snapshot();
    if (!snapshot.address) return core::fail(ToolError{not_connected(data_dir)});
    if (snapshot.recorded && *snapshot.recorded != *snapshot.address) return core::fail(ToolError{not_connected(data_dir)});
    return *snapshot.address;
}

core::Result<std::string, ToolError> Server::base() {
    Call call(*this);
    return base(call);
}

}  // namespace mcp
