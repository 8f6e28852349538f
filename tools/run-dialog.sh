#!/usr/bin/env bash
# Starts the dialog program TypeTest.exe under Wine in a working folder
# (default: work/ in this checkout), which gets a copy of the statement bank
# when it has none. Needs a display; without one, tools/screenshot.sh takes
# a picture of the dialog instead. Wine keeps its files in
# build/dialog-wineprefix, so removing build/ removes them too.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
folder="$(realpath -m "${1:-$repo/work}")"

if [ -z "${DISPLAY:-}" ]; then
  echo "No display: the dialog program needs one. Without a display," >&2
  echo "tools/screenshot.sh takes a picture of it, and tools/run.sh uses the command line." >&2
  exit 1
fi

"$repo/tools/install-deps.sh"
echo "==> Building the dialog program in build/windows (a few minutes the first time)"
cd "$repo"
cmake --preset windows >/dev/null
cmake --build --preset windows --target TypeTest

mkdir -p "$folder"
if [ ! -e "$folder/kavtest.dat" ]; then
  cp "$repo/data/kavtest.dat" "$folder/kavtest.dat"
fi

echo "==> Starting TypeTest.exe under Wine in $folder (the first start sets Wine up)"
cd "$folder"
export WINEPREFIX="${WINEPREFIX:-$repo/build/dialog-wineprefix}"
. "$repo/tools/wine-env.sh"
# No menu entries or file associations are made for the user's desktop.
WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d" wine "$repo/build/windows/app/TypeTest.exe" ||
  true
typed() { printf '%q -C %q %s' "$repo/build/native/cli/typetest" "$folder" "$*"; }
cat <<TEXT

The dialog program has closed; its files are in $folder.
Next (after bash tools/run.sh, which builds the command line program):
  To answer at the terminal:  $(typed answer)
  To see or change answers:   $(typed answer --all)
  To determine the type:      $(typed determine)
Or start the dialog again:    bash $0 $(printf '%q' "$folder")
TEXT
