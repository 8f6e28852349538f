#!/usr/bin/env bash
# Runs TypeTest in a working folder (default: work/ in this checkout), which
# gets a copy of the statement bank when it has none.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-$repo/work}"

"$repo/tools/install-deps.sh"
cmake --preset native -S "$repo" >/dev/null
cmake --build --preset native >/dev/null

mkdir -p "$folder"
if [ ! -e "$folder/kavtest.dat" ]; then
  cp "$repo/data/kavtest.dat" "$folder/kavtest.dat"
fi

echo "Working folder: $folder"
"$repo/build/native/cli/typetest" -C "$folder" create
