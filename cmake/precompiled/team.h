// The precompiled headers of everything built on the server's library (its own sources, the
// executables, the benchmarks and the tests' helper programs). Most of a tool's compile time went to
// the headers a call reaches: the records of the cache, the proposals, the team and the side files
// are declared with the JSON codec, and every compiler run instantiated those declarations again.
// A change to one of them recompiles everything, which the sources including them did already.
#include "library.h"

#include "team/mcp/call.h"
