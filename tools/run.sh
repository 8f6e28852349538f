#!/usr/bin/env bash
# Runs TypeTest in a working folder (default: work/ in this checkout), which
# gets a copy of the statement bank when it has none. With a display it
# starts the dialog program under Wine; without one it creates the
# questionnaire with the command line and says how to go on.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
folder="$(realpath -m "${1:-$repo/work}")"

if [ -n "${DISPLAY:-}" ]; then
  exec "$repo/tools/run-dialog.sh" "$folder"
fi

"$repo/tools/install-deps.sh"
cd "$repo"
cmake --preset native >/dev/null
cmake --build --preset native --target typetest >/dev/null
typetest="$repo/build/native/cli/typetest"

mkdir -p "$folder"
if [ ! -e "$folder/kavtest.dat" ]; then
  cp "$repo/data/kavtest.dat" "$folder/kavtest.dat"
fi

echo "Working folder: $folder (no display: using the command line)"
"$typetest" -C "$folder" create
cat <<TEXT

Next: keep the asterisk before one statement of each pair in
$folder/kavopros.txt (a Windows-1251 text), then run
  $typetest -C $folder determine
For the dialog program, run this script with a display, or under xvfb-run -a.
TEXT
