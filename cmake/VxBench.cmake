# Benchmarks: every bench/*_bench.cpp becomes executable bench_<name>, linking vx_team and
# benchmark::benchmark. Rule: each file brings its own main, BENCHMARK_MAIN() for Google Benchmark
# or a plain main() for a hand-timed run. Benchmarks are built with the normal build but not run
# by the tests.
find_package(benchmark REQUIRED CONFIG)

file(GLOB vx_bench_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/bench/*_bench.cpp")
foreach(source IN LISTS vx_bench_sources)
  get_filename_component(stem "${source}" NAME_WE)
  string(REGEX REPLACE "_bench$" "" name "${stem}")
  add_executable(bench_${name} "${source}")
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bench")
  target_link_libraries(bench_${name} PRIVATE vx_team benchmark::benchmark)
  # The benchmarks that run the server over a pipe find it here.
  target_compile_definitions(bench_${name} PRIVATE "VX_MCP_EXE=\"$<TARGET_FILE:vx-mcp>\"")
  add_dependencies(bench_${name} vx-mcp)
  vx_warnings(bench_${name})
  # Only the standard headers: a benchmark's own helpers are named as freely as a test's, and the
  # server library's headers in front of them would clash with them (a function writings() and
  # the namespace writings).
  vx_precompiled_from(bench_${name} vx_core)
endforeach()
