#!/bin/sh
# Creates the Wine prefix that the Windows tests run in, once per build folder.
set -e
export WINEPREFIX="$1"
. "$(dirname "$0")/wine-env.sh"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init >/dev/null 2>&1 || true
fi
# Windows are not handed to an X window manager. The tests run on a bare
# Xvfb, which has none, and there Wine waits two seconds for one at every
# window that closes.
if ! grep -q '"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
fi
wineserver -w
test -f "$WINEPREFIX/system.reg"
