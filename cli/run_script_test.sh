#!/usr/bin/env bash
# tools/run.sh run twice on one folder, with the answers filled in between:
# the second run keeps them and says what to run next, and the answers are
# then scored.
set -uo pipefail
typetest="$1"
run_script="$2"
fill_sheet="$3"
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/answers here"

fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
run() { env -u DISPLAY TYPETEST_PROGRAM="$typetest" bash "$run_script" "$folder" 2>&1; }

said=$(run) || fail "first run: $said"
[ -s "$folder/kavopros.txt" ] && [ -s "$folder/kavtest.dat" ] || fail "first run made no sheet: $(ls "$folder")"
case "$said" in *"determine"*) ;; *) fail "first run did not say what to run next: $said" ;; esac

"$fill_sheet" "$folder" || fail "the sheet could not be filled in"
answers=$(sha256sum < "$folder/kavopros.txt")

said=$(run) || fail "second run: $said"
[ "$(sha256sum < "$folder/kavopros.txt")" = "$answers" ] || fail "second run changed the answers"
case "$said" in
  *"already has a questionnaire"*"determine"*"create --force"*) ;;
  *) fail "second run did not say what is there and what to run next: $said" ;;
esac
"$typetest" -C "$folder" determine >/dev/null || fail "the kept answers were not scored"

if [ "$failures" = 0 ]; then
  echo "run script: the answers survive a second run"
  exit 0
fi
exit 1
