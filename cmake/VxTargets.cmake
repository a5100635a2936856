# Helpers shared by every section of the build.

# Our own code builds warning-free; third-party headers are system headers and are not held to it.
# Warnings are errors only in the test builds (test.sh turns VX_WERROR on): a user's build with
# whatever flags and build type must not stop at a false warning an optimiser raises (GCC 12 at -O3).
function(vx_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VX_WERROR)
    # GCC 12 at -O3 warns of overlapping copies inside std::string's own operator+ when a string
    # goes before a temporary one ("x" + std::to_string(n), a + b.substr(..)): its bug 105329, a
    # warning about the library's code, not ours. The calls it warned of append to the string
    # instead, so a build raises none; one that new code brings back stays visible but not
    # fatal. Which calls it warns of depends on its inlining, and so on the order the headers
    # come in; with the precompiled headers first it reports the same copy as an overflow too.
    target_compile_options(${target} PRIVATE -Werror -Wno-error=restrict -Wno-error=stringop-overflow)
  endif()
endfunction()

# Globs sources (recursively, re-checked on every build) into <out_var>. A target must have at
# least one source, so while a directory is still empty it gets a generated empty file instead;
# it disappears by itself once a real source is added.
function(vx_glob_sources out_var target pattern)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${pattern}")
  if(NOT sources)
    set(placeholder "${PROJECT_BINARY_DIR}/placeholder/${target}.cpp")
    file(CONFIGURE OUTPUT "${placeholder}"
         CONTENT "// Generated: ${pattern} matches no file yet, and a target needs a source.\n")
    set(sources "${placeholder}")
  endif()
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()

# Most of a source's compile time goes to parsing the headers it includes, and most sources include
# the same ones, so each target compiles its sources in batches (CMake's unity build): one compiler
# run per batch parses those headers once. A file-local name (anonymous namespace or static) is
# then shared by every file of its batch, so a helper two files need has one home in a header, not
# a copy in each; files that follow a convention of equal local names opt out with
# vx_compile_alone(). Off (-DVX_UNITY=OFF), every source compiles on its own, as before.
option(VX_UNITY "Compile each target's sources in batches" ON)
set(VX_UNITY_BATCH 8 CACHE STRING "Sources per batch when VX_UNITY is on")

function(vx_unity target)
  if(VX_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VX_UNITY_BATCH})
  endif()
endfunction()

# Sources compiled one by one even in a batched target.
function(vx_compile_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Beside the batches, the headers nearly every source includes (the standard library, fmt, and the
# records a call reaches) are compiled once per build (cmake/precompiled/): once for core, once for
# the server's library and all that is built with its flags, once for the tests. Off
# (-DVX_PCH=OFF), every compiler run parses and instantiates them itself.
option(VX_PCH "Compile the headers nearly every source includes once per build" ON)

# <target> compiles cmake/precompiled/<header> for its sources.
function(vx_precompile target header)
  if(VX_PCH)
    target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/precompiled/${header}")
  endif()
endfunction()

# <target> loads the headers <owner> compiled: it must be compiled with the same language, warning
# and optimisation flags, or the compiler refuses them (and -Werror makes that an error).
function(vx_precompiled_from target owner)
  if(VX_PCH)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()
