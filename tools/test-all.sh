#!/usr/bin/env bash
# Builds everything and runs every test: natively with g++, again with clang
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the Windows
# build under Wine on a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

cmake --preset native
cmake --build --preset native
ctest --preset native

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

# Fuzz targets: their corpora as regression tests, then a bounded fuzz run.
cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz
tools/fuzz.sh

cmake --preset windows
cmake --build --preset windows
xvfb-run -a ctest --preset windows
