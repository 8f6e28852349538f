#!/usr/bin/env bash
# Starts the dialog program TypeTest.exe under Wine in a working folder
# (default: work/ in this checkout), which gets a copy of the statement bank
# when it has none. Needs a display; without one, run it under xvfb-run.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
folder="$(realpath -m "${1:-$repo/work}")"

"$repo/tools/install-deps.sh"
cd "$repo"
cmake --preset windows >/dev/null
cmake --build --preset windows --target TypeTest >/dev/null

mkdir -p "$folder"
if [ ! -e "$folder/kavtest.dat" ]; then
  cp "$repo/data/kavtest.dat" "$folder/kavtest.dat"
fi

if [ -z "${DISPLAY:-}" ]; then
  echo "No display: set DISPLAY, or run: xvfb-run -a $0 $*" >&2
  exit 1
fi

echo "Working folder: $folder"
cd "$folder"
# Wine draws the dialog's Cyrillic only in a Russian locale.
LC_ALL=ru_RU.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
  wine "$repo/build/windows/app/TypeTest.exe"
