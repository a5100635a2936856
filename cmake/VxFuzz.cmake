# Fuzz targets (clang only, VX_FUZZ=ON): every fuzz/*_fuzz.cpp becomes executable fuzz_<name>.
# Each file defines LLVMFuzzerTestOneInput and no main; libFuzzer supplies it. Run one with
# fuzz/run.sh fuzz_<name> <seconds>.
file(GLOB vx_fuzz_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/fuzz/*_fuzz.cpp")
foreach(source IN LISTS vx_fuzz_sources)
  get_filename_component(stem "${source}" NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" name "${stem}")
  add_executable(fuzz_${name} "${source}")
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/fuzz")
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE vx_team)
  vx_warnings(fuzz_${name})
endforeach()
