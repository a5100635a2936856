# Helpers shared by every section of the build.

# Our own code builds warning-free; third-party headers are system headers and are not held to it.
# Warnings are errors only in the test builds (test.sh turns VX_WERROR on): a user's build with
# whatever flags and build type must not stop at a false warning an optimiser raises (GCC 12 at -O3).
function(vx_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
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
