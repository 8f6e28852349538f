#!/usr/bin/env bash
# Builds the Windows package: build/windows/package/TypeTest-<version>-win64.zip
# Only the two programs are built for it, with the build tool's progress
# lines: a few minutes on a fresh machine, seconds once they are built.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
echo "==> Building TypeTest.exe, TypeTestAnswer.exe and typetest-cli.exe in build/windows"
cmake --preset windows >/dev/null
cmake --build --preset windows --target TypeTest TypeTestAnswer typetest
echo "==> Packing"
(cd build/windows && cpack --config CPackConfig.cmake)
ls build/windows/package/*.zip
