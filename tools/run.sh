#!/usr/bin/env bash
# Runs TypeTest in a working folder (default: work/ in this checkout), which
# gets a copy of the statement bank when it has none. It builds the command
# line program and creates a questionnaire, but only when the folder has no
# answer sheet yet: a sheet that is there may hold answers, so the script
# then says what is there and what to run next. With a display it also says
# how to start the dialog program under Wine (tools/run-dialog.sh).
#
# TYPETEST_PROGRAM=path/to/typetest runs that command line program as it is,
# with nothing installed or built and no dialog (the tests do this).
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
folder="$(realpath -m "${1:-$repo/work}")"

stage() { echo "==> $*"; }

# The dialog program is the Windows build under Wine: offered, not started,
# so that the command line is ready first whatever happens to Wine.
offer_dialog() {
  if [ -n "${DISPLAY:-}" ]; then
    printf '\nA display is here: the dialog program (TypeTest.exe under Wine; building\nit takes a few minutes the first time) works on the same folder:\n  bash %q %q\n' \
      "$repo/tools/run-dialog.sh" "$folder"
  fi
}

if [ -n "${TYPETEST_PROGRAM:-}" ]; then
  typetest="$TYPETEST_PROGRAM"
else
  "$repo/tools/install-deps.sh"
  stage "Building the command line program in build/native (one to three minutes the first time)"
  cd "$repo"
  cmake --preset native >/dev/null
  cmake --build --preset native --target typetest
  typetest="$repo/build/native/cli/typetest"
fi

mkdir -p "$folder"
if [ ! -e "$folder/kavtest.dat" ]; then
  cp "$repo/data/kavtest.dat" "$folder/kavtest.dat"
fi

sheet="$folder/kavopros.txt"
# Commands as they can be typed, with spaces in the names quoted.
typed() { printf '%q -C %q %s' "$typetest" "$folder" "$*"; }

if [ ! -e "$sheet" ]; then
  stage "Creating a questionnaire in $folder (no display: using the command line)"
  "$typetest" -C "$folder" create
  cat <<TEXT

Next:
  1. Answer pair by pair at the terminal (1 or 2 a pair, q to stop; the
     type is determined when the last pair is answered):
       $(typed answer)
  2. Or edit the sheet yourself, keeping the asterisk before the statement
     you agree with more in each pair of
       $sheet
     (Windows-1251 text; on Linux see "Editing the answer sheet on Linux"
     in README.md), then determine the type:
       $(typed determine)
Running this script again keeps your answers. To see the dialog program
without a display, tools/screenshot.sh takes a picture of it.
TEXT
  offer_dialog
  exit 0
fi

# The folder already has a questionnaire: say what is there, change nothing.
describe() {  # name what
  if [ -e "$folder/$1" ]; then printf '  %-15s %s\n' "$1" "$2"; fi
}
echo "$folder already has a questionnaire; this script leaves it as it is:"
describe kavopros.txt "the answer sheet"
describe kavopros.bin "its code file"
describe kavopros_h.txt "the printable questionnaire"
if [ -e "$folder/kavresult.txt" ]; then
  type_line=$(tail -n 1 "$folder/kavresult.txt" | iconv -f CP1251 -t UTF-8 2>/dev/null || true)
  describe kavresult.txt "the last result: $type_line"
fi
if [ ! -e "$folder/kavopros.bin" ]; then
  echo "  kavopros.bin is missing: without it the answers cannot be read."
fi
cat <<TEXT

Next:
  To answer:      $(typed answer)
                  (or keep one asterisk in each pair of $sheet: Windows-1251
                  text; on Linux see "Editing the answer sheet on Linux" in
                  README.md)
  To determine:   $(typed determine)
  To start over:  $(typed create --force)
                  (a new questionnaire in place of the sheet and its answers)
TEXT
offer_dialog
