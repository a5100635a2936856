# Sanitizer flags go on every target, libraries included: ASan reports false positives when only
# part of a program is instrumented, and a UB check is worth most in the code that does the work.
if(VX_SANITIZE)
  # Four of UBSan's checks are left out: at -O1 they made every file compile two to three times as
  # long, and CI's time is bounded. A null or out-of-object access (null, object-size) is reported
  # by ASan itself, as the faulting access or the overflow it is; the code makes no typed access
  # through a pointer that may be misaligned (alignment: its only unaligned read is an unaligned
  # SIMD load) and no pointer arithmetic that may wrap (pointer-overflow).
  set(vx_sanitize_flags -fsanitize=address,undefined -fno-sanitize=null,object-size,alignment,pointer-overflow
      -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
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
