#!/usr/bin/env bash
# The one command that says whether the tree is good: the normal build's tests, then the same tests
# again under AddressSanitizer + UBSan in a build of their own, both with warnings as errors.
# The normal build has a plain release build's flags (the compiler's defaults for Release) and adds
# only -Werror, so it shows as well that a user's release build succeeds: compiling the library a
# third time for that alone cost CI a fifth of its run on two cores. The tests' own code compiles
# for its compile time (cmake/VxTests.cmake).
# CMAKE_BUILD_PARALLEL_LEVEL, when set, bounds the builds and the test runs alike.
#
# CI gives this script a fixed time on a machine that may have two cores, so each stage reports its
# wall-clock and processor time: the stage that grew shows in the log before the limit is reached.
set -euo pipefail
cd "$(dirname "$0")"

jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs"

stage() {
  local label="$1"
  shift
  local TIMEFORMAT="test.sh: ${label}: %0R s wall clock, %0U s user + %0S s system processor time"
  echo "test.sh: ${label}: $*" >&2
  time "$@"
}

stage setup ./setup.sh
stage build cmake --build build
stage tests ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"

# Optimised a little, so that the instrumented code builds and runs in a fraction of a debug
# build's time; line tables and frame pointers keep the sanitizers' stack traces exact, and
# NDEBUG stays unset so that assertions are checked too.
stage sanitizer-configure cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g1" -DVX_SANITIZE=ON -DVX_BENCH=OFF -DVX_WERROR=ON
stage sanitizer-build cmake --build build-asan
stage sanitizer-tests env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs"
