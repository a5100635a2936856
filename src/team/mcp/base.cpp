// Server::base: is Velmora connected, and to the server whose data cache.json holds? The recorded
// address is compared byte for byte with the normalised instance address: a cache from another
// address (even one that differs only by a trailing "/") is not trusted to belong to this server.
#include "team/mcp/base.h"

#include "core/instance.h"
#include "core/lang.h"
#include "team/mcp/call.h"
#include "team/mcp/server.h"
#include "team/mcp/server_words.h"

namespace mcp {

const lang::Text kNotConnected = {
    "Velmora is not connected to {} server. Open Velmora and connect it.",
    "Velmora nie ma połączenia z serwerem {}. Otwórz Velmora i połącz się z serwerem.",
};

std::string not_connected(const std::filesystem::path& data_dir) {
    const lang::Lang lang = lang::load(data_dir);
    return lang::format(lang, kNotConnected, ServerWords::current().with_article_in(lang));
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
