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
case "$said" in *" answer"*"determine"*) ;; *) fail "first run did not say what to run next: $said" ;; esac

"$fill_sheet" "$folder" || fail "the sheet could not be filled in"
answers=$(sha256sum < "$folder/kavopros.txt")

said=$(run) || fail "second run: $said"
[ "$(sha256sum < "$folder/kavopros.txt")" = "$answers" ] || fail "second run changed the answers"
case "$said" in
  *"already has a questionnaire"*" answer"*"determine"*"create --force"*) ;;
  *) fail "second run did not say what is there and what to run next: $said" ;;
esac
"$typetest" -C "$folder" determine >/dev/null || fail "the kept answers were not scored"

# With a display the command line comes first all the same, and the dialog
# is offered beside it, not started.
said=$(env DISPLAY=:99 TYPETEST_PROGRAM="$typetest" bash "$run_script" "$work/with display" 2>&1) ||
  fail "with a display: $said"
[ -s "$work/with display/kavopros.txt" ] || fail "with a display: no questionnaire made"
case "$said" in *" answer"*"run-dialog.sh"*) ;; *) fail "with a display: no answer step or dialog offer: $said" ;; esac

# The README's way back from an edited UTF-8 copy, as the README writes it:
# with a byte-order mark iconv stops and the sheet stays whole; without one
# the sheet is replaced.
readme="$(dirname "$run_script")/../README.md"
recipe=$(sed -n '/^    iconv -f UTF-8 -t CP1251/,/^      mv /p' "$readme")
[ -n "$recipe" ] || fail "README: no conversion back to Windows-1251 found"
mkdir -p "$work/convert/work"
sheet="$work/convert/work/kavopros.txt"
cp "$folder/kavopros.txt" "$sheet"
iconv -f CP1251 -t UTF-8 "$sheet" > "$work/utf8"
{ printf '\xEF\xBB\xBF'; cat "$work/utf8"; } > "$work/convert/work/answers.txt"
(cd "$work/convert" && bash -c "$recipe") 2>/dev/null
cmp -s "$sheet" "$folder/kavopros.txt" || fail "README's conversion changed the sheet on a byte-order mark"
cp "$work/utf8" "$work/convert/work/answers.txt"
printf '\r\n' >> "$work/convert/work/answers.txt"
(cd "$work/convert" && bash -c "$recipe") || fail "README's conversion failed on a clean copy"
[ "$(wc -c < "$sheet")" = $(($(wc -c < "$folder/kavopros.txt") + 2)) ] ||
  fail "README's conversion did not replace the sheet"

if [ "$failures" = 0 ]; then
  echo "run script: the answers survive a second run"
  exit 0
fi
exit 1
