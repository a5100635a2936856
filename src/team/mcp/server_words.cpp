// The server kind of the current request, in words.
#include "team/mcp/server_words.h"

namespace mcp {

// Until the request's server kind is read from instance.json, every request counts as the
// default kind, Easy8.
ServerWords ServerWords::current() { return easy8(); }

}  // namespace mcp
