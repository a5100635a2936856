#!/usr/bin/env bash
# The one command that says whether the tree is good: the normal build's tests, then the same tests
# again under AddressSanitizer + UBSan in a Debug build of their own.
set -euo pipefail
cd "$(dirname "$0")"

./setup.sh
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=ON -DVX_BENCH=OFF
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$(nproc)"
