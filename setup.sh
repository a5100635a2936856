#!/usr/bin/env bash
# Installs what the build, tests, benchmarks and fuzz targets need, configures the build directory
# (the normal test build, which ./test.sh goes on to build whole), builds the server alone, and lays
# the demo into build/demo with its dates moved to the present.
# Safe to run again: apt and npm skip what is already there, cmake reuses the build directory, and
# build/demo is laid afresh (what the server wrote there is dropped).
#
# Usage: setup.sh [--dry-run]   (--dry-run: print the packages it would install, and stop)
set -euo pipefail
cd "$(dirname "$0")"

dry_run=false
if [ "${1:-}" = "--dry-run" ]; then dry_run=true; fi

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# The pattern engine's headers and archive come from either of two packages that conflict: the
# original, built for amd64 alone, and its portable fork with the same API for every architecture.
# Whichever is installed is kept (asking for the other would remove it); a machine with neither
# gets the original where it exists, so that amd64 builds stay as they were, and the fork elsewhere.
engine_package() {
  if installed libvectorscan-dev; then echo libvectorscan-dev; return; fi
  if installed libhyperscan-dev; then echo libhyperscan-dev; return; fi
  if [ "$(dpkg --print-architecture)" = amd64 ]; then echo libhyperscan-dev; else echo libvectorscan-dev; fi
}

packages=(
  build-essential g++ cmake ninja-build pkg-config
  libsimdjson-dev nlohmann-json3-dev libicu-dev libre2-dev libfmt-dev
  libhowardhinnant-date-dev libgumbo-dev libcurl4-openssl-dev
  libhunspell-dev hunspell-pl hunspell-en-us
  "$(engine_package)"
  tzdata
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-dev
  nodejs
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
# Debian's npm is a package of its own; a nodejs that bundles npm conflicts with it, so it is asked
# for only when no npm is on the path.
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ "$dry_run" = true ]; then
  if [ ${#missing[@]} -eq 0 ]; then
    echo "setup.sh: nothing to install"
  else
    echo "setup.sh: would install: ${missing[*]}"
  fi
  exit 0
fi
if [ ${#missing[@]} -gt 0 ]; then
  if [ ${#sudo_cmd[@]} -gt 0 ] && ! command -v sudo >/dev/null 2>&1; then
    echo "setup.sh: installing ${missing[*]} needs root, and there is no sudo here: run ./setup.sh as root" >&2
    exit 1
  fi
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# From npm's cache when it holds the pinned versions, so a run without network does not wait on the
# registry; only the first run needs it.
if [ -f tests/interop/package-lock.json ]; then
  (cd tests/interop && npm ci --prefer-offline --no-audit --no-fund --loglevel=warn)
fi

# A plain release build's flags (CMake's own for GCC, named so that a build directory configured
# earlier with others takes them again) plus -Werror: the test build is then also the proof that a
# user's release build succeeds.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG" -DVX_WERROR=ON
cmake --build build --target vx-mcp dated-demo
build/dated-demo examples/demo build/demo
