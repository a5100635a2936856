// The tests' precompiled headers: the library's, the test framework every test file includes, and
// the headers the tests of calls and of the process share. Compiled for the tests alone: they are
// optimised otherwise than the library (not at all under the sanitizers), and the compiler refuses
// a precompiled header made with or without optimisation where the other is asked for.
#include "library.h"

#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "team/mcp/call.h"
#include "team/mcp/process.h"
