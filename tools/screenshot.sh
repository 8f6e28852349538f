#!/bin/sh
# Takes a picture of the main dialog, as Wine draws it on a private X display,
# into screenshot.png in the current folder (the README's picture only when
# asked: tools/screenshot.sh TypeTest.exe docs/screenshot.png). Builds
# TypeTest.exe when it is not there yet; needs wine, xvfb-run and imagemagick,
# which tools/install-deps.sh installs.
#   tools/screenshot.sh [TypeTest.exe [picture.png]]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/windows/app/TypeTest.exe}
if [ ! -e "$exe" ] && [ -z "${1:-}" ]; then
  echo "==> Building TypeTest.exe in build/windows first (several minutes the first time)"
  "$root/tools/install-deps.sh"
  (cd "$root" && cmake --preset windows >/dev/null && cmake --build --preset windows --target TypeTest)
fi
[ -e "$exe" ] || { echo "no program at $exe" >&2; exit 1; }
exe=$(realpath "$exe")
picture=$(realpath -m "${2:-screenshot.png}")

# A prefix of its own, so that ending Wine here ends nothing else.
export WINEPREFIX="$root/build/screenshot-wineprefix"
. "$root/tools/wine-env.sh"

if [ "$TYPETEST_ON_DISPLAY" != 1 ]; then
  "$root/tools/wine-prefix.sh" "$WINEPREFIX"
  TYPETEST_ON_DISPLAY=1 exec xvfb-run -a -s "-screen 0 800x600x24" "$0" "$exe" "$picture"
fi

folder=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$folder"' EXIT
cp "$root/data/kavtest.dat" "$folder/"
cd "$folder"
# Wine's own desktop window draws frames and captions; a bare X server has
# no window manager to do it.
wine explorer /desktop=main,800x600 "$exe" &
sleep "${TYPETEST_SCREENSHOT_DELAY:-6}"
import -window root "$picture"
echo "wrote $picture"
