#!/usr/bin/env bash
# Runs one fuzz target for a while. libFuzzer comes with clang only, so fuzzing gets its own
# clang-built tree, build-fuzz/, next to the g++ ones; the corpus it grows is kept there between runs.
# A dictionary fuzz/<prefix>.dict and seeds in fuzz/seeds/<prefix>/ are used for every target whose
# name starts with that prefix (fuzz/json.dict for fuzz_json_reader and fuzz_json_differential).
# Usage: fuzz/run.sh fuzz_<name> <seconds>
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ]; then
  echo "usage: $0 fuzz_<name> <seconds>" >&2
  exit 2
fi
target=$1
seconds=$2

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_FUZZ=ON -DVX_BENCH=OFF
cmake --build build-fuzz --target "$target"

corpus=build-fuzz/corpus/$target
artifacts=build-fuzz/artifacts/$target
mkdir -p "$corpus" "$artifacts"
name=${target#fuzz_}
extra=()
for dict in fuzz/*.dict; do
  [ -e "$dict" ] || continue
  prefix=$(basename "$dict" .dict)
  case $name in "$prefix"*) extra+=("-dict=$dict") ;; esac
done
seeds=()
for dir in fuzz/seeds/*/; do
  [ -d "$dir" ] || continue
  prefix=$(basename "$dir")
  case $name in "$prefix"*) seeds+=("$dir") ;; esac
done
# The guard must read any text in time linear in its length. A reading that restarts from each
# match, or one cost per word that is never bounded, only shows at the lengths real descriptions
# reach: libFuzzer's default 4 KB inputs finish in milliseconds even when quadratic, and its default
# time limit is twenty minutes. So texts go up to 64 KB, and an input that takes more than two
# seconds is a failure: a linear pass over 64 KB takes a fraction of that even in this instrumented
# build, and each quadratic reading found so far took several times as long. libFuzzer otherwise
# lets its inputs grow from a few bytes over the run, and a five-minute run ends below a hundred, so
# lengths are not held back (-len_control=0).
limits=()
case $target in
  fuzz_mask_text) limits=(-max_len=65536 -len_control=0 -timeout=2) ;;
esac
# New inputs go to the first corpus directory; the checked-in seeds are only read.
"build-fuzz/fuzz/$target" -max_total_time="$seconds" -artifact_prefix="$artifacts/" "${limits[@]}" "${extra[@]}" "$corpus" "${seeds[@]}"
