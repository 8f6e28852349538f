#!/usr/bin/env bash
# Builds the Windows package: build/windows/package/TypeTest-<version>-win64.zip
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows
(cd build/windows && cpack --config CPackConfig.cmake)
ls build/windows/package/*.zip
