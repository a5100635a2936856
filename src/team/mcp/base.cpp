// Call::base: is Velmora connected, and to the server whose data cache.json holds? The recorded
// address is compared byte for byte with the normalised instance address: a cache from another
// address (even one that differs only by a trailing "/") is not trusted to belong to this server.
#include "team/mcp/base.h"

#include "core/lang.h"
#include "team/mcp/call.h"
#include "team/mcp/server_words.h"

namespace mcp {

const lang::Text kNotConnected = {
    "Velmora is not connected to {} server. Open Velmora and connect it.",
    "Velmora nie ma połączenia z serwerem {}. Otwórz Velmora i połącz się z serwerem.",
};

std::string not_connected(lang::Lang lang, const ServerWords& words) {
    return lang::format(lang, kNotConnected, words.with_article_in(lang));
}

std::string not_connected(const std::filesystem::path& data_dir) {
    return not_connected(lang::load(data_dir), ServerWords::current());
}

core::Result<std::string, ToolError> Call::base() {
    const Snapshot& snapshot = this->snapshot();
    const bool connected = snapshot.address && (!snapshot.recorded || *snapshot.recorded == *snapshot.address);
    if (!connected) return core::fail(ToolError{not_connected(lang(), words())});
    return *snapshot.address;
}

}  // namespace mcp
