# Sanitizer flags go on every target, libraries included: ASan reports false positives when only
# part of a program is instrumented, and a UB check is worth most in the code that does the work.
if(VX_SANITIZE)
  set(vx_sanitize_flags -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${vx_sanitize_flags})
  add_link_options(${vx_sanitize_flags})
  # GCC's flow analysis sees the instrumented code, and at -O1 it reports maybe-uninitialized
  # values inside the standard library (std::regex, std::function) that are not there; the
  # uninstrumented builds keep the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()

# A fuzz build instruments all code for coverage, but only the fuzz executables take libFuzzer's main.
if(VX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VX_FUZZ needs clang (libFuzzer); use fuzz/run.sh, which configures build-fuzz with it")
  endif()
  set(vx_fuzz_flags -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${vx_fuzz_flags})
  add_link_options(-fsanitize=address,undefined)
endif()
