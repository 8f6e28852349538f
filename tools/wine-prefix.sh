#!/bin/sh
# Creates the Wine prefix that the Windows tests run in, once per build folder.
set -e
export WINEPREFIX="$1"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init >/dev/null 2>&1 || true
fi
wineserver -w
test -f "$WINEPREFIX/system.reg"
