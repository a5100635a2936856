#!/usr/bin/env bash
# The one command that says whether the tree is good: the normal build's tests, then the same tests
# again under AddressSanitizer + UBSan in a Debug build of their own (both with warnings as errors),
# then a plain release build with the compiler's default flags, as a user makes one, which must
# build too. CMAKE_BUILD_PARALLEL_LEVEL, when set, bounds the builds and the test runs alike.
set -euo pipefail
cd "$(dirname "$0")"

jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

./setup.sh
cmake --build build
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=ON -DVX_BENCH=OFF -DVX_WERROR=ON
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs"

# The server alone: the tests and benchmarks were built twice above, and CI's time is bounded.
cmake -S . -B build-plain -DCMAKE_BUILD_TYPE=Release
cmake --build build-plain --parallel "$jobs" --target vx-mcp
