#!/usr/bin/env bash
# Faults at the command level, as root sees them (permission bits stop
# nothing): a folder where an output must go, a disk that fills up part-way,
# and the process killed at random moments. After each, the earlier files are
# byte for byte as before (or, after a kill, each file is its old or its new
# complete self), no temporary file is left after a reported failure, and the
# message is the program's own.
set -uo pipefail
typetest="$1"
make_source="$2"
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# A folder holding an earlier questionnaire made from a one-pair source.
fresh_folder() {
  local folder="$work/$1"
  rm -rf "$folder"; mkdir -p "$folder"
  printf '1. Old first\r\n2. Old second\r\n' > "$folder/kavtest.dat"
  "$typetest" -C "$folder" create >/dev/null
  "$make_source" "${2:-2000}" "$folder/kavtest.dat"
  (cd "$folder" && sha256sum kavopros.txt kavopros.bin kavopros_h.txt > "$work/$1.sums")
  echo "$folder"
}

expect_untouched() {  # name folder
  (cd "$2" && sha256sum --quiet -c "$work/$1.sums") || fail "$1: earlier files changed"
  ls "$2" | grep -q '\.tmp$' && fail "$1: temporary file left: $(ls "$2")"
  return 0
}

# The program's own message comes first; the command line's line on what to
# do follows it.
expect_error() {  # name status stderr expected-message
  [ "$2" = 1 ] || fail "$1: exit status $2, wanted 1"
  [ "$(echo "$3" | head -n 1)" = "$4" ] || fail "$1: said '$3', wanted '$4' first"
  [ "$(echo "$3" | wc -l)" = 2 ] || fail "$1: said '$3', wanted a second line"
}

create_error="Ошибка: не могу создать опросник"

folder=$(fresh_folder code-file-is-a-folder)
rm "$folder/kavopros.bin"; mkdir "$folder/kavopros.bin"
(cd "$folder" && sha256sum kavopros.txt kavopros_h.txt > "$work/code-file-is-a-folder.sums")
err=$("$typetest" -C "$folder" create 2>&1 >/dev/null); status=$?
expect_error code-file-is-a-folder "$status" "$err" "$create_error"
case "$err" in *"на месте kavopros.bin стоит папка"*) ;; *) fail "code-file-is-a-folder: no cause in '$err'" ;; esac
expect_untouched code-file-is-a-folder "$folder"

folder=$(fresh_folder temporary-name-taken)
mkdir "$folder/kavopros_h.txt.tmp"
err=$("$typetest" -C "$folder" create 2>&1 >/dev/null); status=$?
expect_error temporary-name-taken "$status" "$err" "$create_error"
(cd "$folder" && sha256sum --quiet -c "$work/temporary-name-taken.sums") || fail "temporary-name-taken: earlier files changed"
[ -d "$folder/kavopros_h.txt.tmp" ] || fail "temporary-name-taken: the folder in the way was removed"
[ "$(ls "$folder" | grep -c '\.tmp$')" = 1 ] || fail "temporary-name-taken: temporary file left"

for limit_kib in 1 64 200; do
  folder=$(fresh_folder "disk-full-$limit_kib" 5000)
  err=$(cd "$folder" && trap '' XFSZ && ulimit -f "$limit_kib" && "$typetest" create 2>&1 >/dev/null); status=$?
  expect_error "disk-full-$limit_kib" "$status" "$err" "$create_error"
  expect_untouched "disk-full-$limit_kib" "$folder"
done

# Killed at random moments: every file is either as it was or complete.
folder=$(fresh_folder killed 200000)
reference="$work/reference"; mkdir "$reference"
cp "$folder/kavtest.dat" "$reference/"
"$typetest" -C "$reference" create >/dev/null || fail "killed: reference run"
for round in $(seq 1 12); do
  "$typetest" -C "$folder" create >/dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 400)))"
  kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  for name in kavopros.txt kavopros.bin kavopros_h.txt; do
    old=$(grep " $name\$" "$work/killed.sums" | cut -d' ' -f1)
    now=$(sha256sum "$folder/$name" | cut -d' ' -f1)
    [ "$now" = "$old" ] && continue
    # Same source, another order: a complete file has the reference's size,
    # and a text file begins with the same header.
    [ "$(wc -c < "$folder/$name")" = "$(wc -c < "$reference/$name")" ] &&
      { [ "$name" = kavopros.bin ] || cmp -s -n 100 "$folder/$name" "$reference/$name"; } ||
      fail "killed (round $round): $name is neither old nor complete ($(wc -c < "$folder/$name") bytes, complete: $(wc -c < "$reference/$name"))"
  done
done
"$typetest" -C "$folder" create >/dev/null || fail "killed: create after the kills"
ls "$folder" | grep -q '\.tmp$' && fail "killed: temporary file left after a good run"

# The determine command: a filled sheet, then faults at the result file.
result_error="Ошибка: не могу создать файл с результатом"
filled_folder() {  # name: a folder with a filled sheet and an earlier result
  local folder="$work/$1"
  rm -rf "$folder"; mkdir -p "$folder"
  "$make_source" 72 "$folder/kavtest.dat"
  "$typetest" -C "$folder" create >/dev/null
  # Keep the first statement of every pair.
  awk '/^\* / { if (kept++ % 2) sub(/^\* /, "  ") } { print }' "$folder/kavopros.txt" > "$folder/sheet"
  mv "$folder/sheet" "$folder/kavopros.txt"
  printf 'an earlier result' > "$folder/kavresult.txt"
  echo "$folder"
}

folder=$(filled_folder result-is-a-folder)
rm "$folder/kavresult.txt"; mkdir "$folder/kavresult.txt"
out=$("$typetest" -C "$folder" determine 2>"$work/err"); status=$?
expect_error result-is-a-folder "$status" "$(cat "$work/err")" "$result_error"
case "$out" in "Соционический тип:"*) ;; *) fail "result-is-a-folder: no result shown: $out" ;; esac
[ -d "$folder/kavresult.txt" ] || fail "result-is-a-folder: the folder was replaced"

folder=$(filled_folder result-disk-full)
# Both streams through a pipe: the size limit would stop a file too.
both=$(cd "$folder" && trap '' XFSZ && ulimit -f 0 && "$typetest" determine 2>&1); status=$?
expect_error result-disk-full "$status" "$(echo "$both" | head -n 2)" "$result_error"
[ "$(echo "$both" | sed -n 3p)" = "Соционический тип:" ] || fail "result-disk-full: no result shown: $both"
[ "$(cat "$folder/kavresult.txt")" = "an earlier result" ] || fail "result-disk-full: earlier result changed"
ls "$folder" | grep -q '\.tmp$' && fail "result-disk-full: temporary file left"

folder=$(filled_folder unedited-sheet)
"$typetest" -C "$folder" create >/dev/null 2>&1 && fail "unedited-sheet: create replaced a filled sheet"
"$typetest" -C "$folder" create --force >/dev/null
out=$("$typetest" -C "$folder" determine 2>"$work/err"); status=$?
[ "$status" = 1 ] && [ -z "$out" ] || fail "unedited-sheet: status $status, output '$out'"
[ "$(head -n 1 "$work/err")" = "Ошибка: неверно заполнен опросник" ] || fail "unedited-sheet: said $(cat "$work/err")"
[ "$(cat "$folder/kavresult.txt")" = "an earlier result" ] || fail "unedited-sheet: earlier result changed"

folder=$(filled_folder determined)
"$typetest" -C "$folder" determine >/dev/null || fail "determined: a filled sheet was not accepted"
head -c 34 "$folder/kavresult.txt" | iconv -f CP1251 -t UTF-8 | grep -q "^Соционический тип:" ||
  fail "determined: result file holds $(cat "$folder/kavresult.txt")"

if [ "$failures" = 0 ]; then
  echo "fault injection: all cases passed"
  exit 0
fi
exit 1
