#!/usr/bin/env bash
# Builds everything and runs every test: natively with g++, again with clang
# under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets,
# then the Windows build under Wine on a virtual display. Each stage says
# what it does before it starts; the whole takes 25 to 35 minutes on 2 cores.
set -euo pipefail
cd "$(dirname "$0")/.."

stage() { printf '\n==> %s\n' "$*"; }

tools/install-deps.sh

stage "Checking the layout of every source file with clang-format"
git ls-files -z '*.cc' '*.h' | xargs -0 clang-format --dry-run -Werror

stage "Building natively with g++ (build/native)"
cmake --preset native
cmake --build --preset native
stage "Testing the native build"
ctest --preset native

stage "Building with clang under AddressSanitizer and UndefinedBehaviorSanitizer (build/asan)"
cmake --preset asan
cmake --build --preset asan
stage "Testing the sanitizer build"
ctest --preset asan

# Fuzz targets: their corpora as regression tests, then a bounded fuzz run.
stage "Building the fuzz targets (build/fuzz)"
cmake --preset fuzz
cmake --build --preset fuzz
stage "Replaying the fuzz corpora"
ctest --preset fuzz
stage "Fuzzing each target for ${FUZZ_SECONDS:-60} seconds"
tools/fuzz.sh

stage "Cross-building for Windows with MinGW-w64 (build/windows)"
cmake --preset windows
cmake --build --preset windows
stage "Testing the Windows build under Wine on a virtual display (the first start makes a Wine prefix)"
xvfb-run -a ctest --preset windows
stage "All tests passed"
