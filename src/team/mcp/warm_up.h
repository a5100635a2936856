// What every server process builds once, whatever its files hold: the guard's compiled rule sets,
// the hunspell dictionaries, the tables of words and names, the HTML cleaner's settings and ICU's
// data. Each is built the first time anything asks for it, under its own once-flag, so it is built
// once whoever asks first. Started as the server starts, the warm-up asks for them in the order a
// first call needs them while the client is still at its handshake, so that the first call finds
// them ready; a call that comes before waits only for those it uses, and the process never waits
// for the warm-up to end.
#pragma once

namespace mcp {

// Builds each of them now, on the calling thread; reads no data file and writes nothing.
void warm_up();

// Runs warm_up on a thread of its own, which the process never joins. Without a thread to spare,
// nothing: the first call builds what it needs, as it always could.
void start_warm_up();

}  // namespace mcp
