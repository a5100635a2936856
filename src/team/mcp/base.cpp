// Server::base: is Velmora connected, and to the server whose data cache.json holds? The recorded
// address is compared byte for byte with the normalised instance address: a cache from another
// address (even one that differs only by a trailing "/") is not trusted to belong to this server.
#include "team/mcp/base.h"

#include "core/instance.h"
#include "team/mcp/server.h"
#include "team/mcp/server_words.h"
#include "team/store.h"

namespace mcp {

const lang::Text kNotConnected = {
    "Velmora is not connected to {} server. Open Velmora and connect it.",
    "Velmora nie ma połączenia z serwerem {}. Otwórz Velmora i połącz się z serwerem.",
};

std::string not_connected(const std::filesystem::path& data_dir) {
    const lang::Lang lang = lang::load(data_dir);
    return lang::format(lang, kNotConnected, ServerWords::current().with_article_in(lang));
}

core::Result<std::string, ToolError> Server::base() const {
    auto address = instance::load(shared_dir);
    if (!address) return core::fail(ToolError{not_connected(data_dir)});
    // cache.json can run to tens of megabytes and is read at every tool call: the fast front end
    // accepts exactly what the strict reader does, at a fraction of the cost.
    json::FastReader reader;
    const auto recorded = store::load_fast<Recorded>(data_dir / "cache.json", reader);
    if (recorded.base_url && *recorded.base_url != *address) return core::fail(ToolError{not_connected(data_dir)});
    return std::move(*address);
}

}  // namespace mcp
