#!/usr/bin/env bash
# Faults at the command level on the real file system: what stands where an
# output must go, a full disk (a shell's file-size limit), full standard
# output, files this user may not replace, another run in the same folder,
# a source that shrinks while it is read, and the process killed at random
# moments. After each, the earlier files are byte for byte as before or a
# complete new set stands in their place, no side file is left, and the
# message is the program's own.
set -uo pipefail
typetest="$1"
make_source="$2"
check_questionnaire="$3"
fill_sheet="$4"
failures=0
work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
  chattr -R -i "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

side_files() { ls "$1" | grep -E '\.typetest-(new|old|record)$'; }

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
  side_files "$2" >/dev/null && fail "$1: side file left: $(ls "$2")"
  return 0
}

# Either the earlier set or one complete new set.
expect_whole() {  # name folder
  (cd "$2" && sha256sum --quiet -c "$work/$1.sums" >/dev/null 2>&1) && return 0
  "$check_questionnaire" "$2" || fail "$1: the files in place are neither the old set nor one new set"
}

# The program's own message comes first; the command line's line on what to
# do follows it.
expect_error() {  # name status stderr expected-message
  [ "$2" = 1 ] || fail "$1: exit status $2, wanted 1"
  [ "$(echo "$3" | head -n 1)" = "$4" ] || fail "$1: said '$3', wanted '$4' first"
  [ "$(echo "$3" | wc -l)" = 2 ] || fail "$1: said '$3', wanted a second line"
}

create_error="Ошибка: не могу создать опросник"
source_error="Ошибка: плохой исходный файл с вопросами"

folder=$(fresh_folder code-file-is-a-folder)
rm "$folder/kavopros.bin"; mkdir "$folder/kavopros.bin"
(cd "$folder" && sha256sum kavopros.txt kavopros_h.txt > "$work/code-file-is-a-folder.sums")
err=$("$typetest" -C "$folder" create 2>&1 >/dev/null); status=$?
expect_error code-file-is-a-folder "$status" "$err" "$create_error"
case "$err" in *"на месте kavopros.bin стоит папка"*) ;; *) fail "code-file-is-a-folder: no cause in '$err'" ;; esac
expect_untouched code-file-is-a-folder "$folder"

# The names that side files once had are nobody's business now: a link or a
# pipe there is neither followed nor waited for, and stays.
folder=$(fresh_folder old-side-names)
ln -s "$work/elsewhere" "$folder/kavopros.txt.tmp"
mkfifo "$folder/kavopros_h.txt.tmp"
timeout 20 "$typetest" -C "$folder" create >/dev/null 2>&1 || fail "old-side-names: create failed"
"$check_questionnaire" "$folder" || fail "old-side-names: no complete new set"
[ -L "$folder/kavopros.txt.tmp" ] && [ -p "$folder/kavopros_h.txt.tmp" ] && [ ! -e "$work/elsewhere" ] ||
  fail "old-side-names: what stood there was touched"

for limit_kib in 1 64 200; do
  folder=$(fresh_folder "disk-full-$limit_kib" 5000)
  # A plain shell: the size limit's signal is at its default.
  err=$(cd "$folder" && ulimit -f "$limit_kib" && "$typetest" create 2>&1 >/dev/null); status=$?
  expect_error "disk-full-$limit_kib" "$status" "$err" "$create_error"
  expect_untouched "disk-full-$limit_kib" "$folder"
done

"$typetest" --help >/dev/full 2>/dev/null && fail "full standard output: --help said it succeeded"

# Files this user may not replace, tried as a user who is not root.
if command -v setpriv >/dev/null && [ "$(id -u)" = 0 ]; then
  as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
  folder=$(fresh_folder read-only-code-file)
  chown -R nobody "$folder"; chmod 444 "$folder/kavopros.bin"
  err=$(as_nobody "$typetest" -C "$folder" create 2>&1 >/dev/null); status=$?
  expect_error read-only-code-file "$status" "$err" "$create_error"
  expect_untouched read-only-code-file "$folder"

  folder=$(fresh_folder read-only-sheet)
  chown -R nobody "$folder"; chmod 400 "$folder/kavopros.txt"
  err=$(as_nobody "$typetest" -C "$folder" create 2>&1 >/dev/null); status=$?
  expect_error read-only-sheet "$status" "$err" "$create_error"
  expect_untouched read-only-sheet "$folder"

  # Another user's sheet in a sticky folder: it may be written but not moved.
  folder=$(fresh_folder sticky-folder)
  chmod 1777 "$folder"; chmod 666 "$folder"/kavopros*; chown nobody "$folder/kavopros.bin" "$folder/kavopros_h.txt"
  err=$(as_nobody "$typetest" -C "$folder" create 2>&1 >/dev/null); status=$?
  expect_error sticky-folder "$status" "$err" "$create_error"
  expect_untouched sticky-folder "$folder"
fi

folder=$(fresh_folder immutable-code-file)
if chattr +i "$folder/kavopros.bin" 2>/dev/null; then
  err=$("$typetest" -C "$folder" create 2>&1 >/dev/null); status=$?
  chattr -i "$folder/kavopros.bin"
  expect_error immutable-code-file "$status" "$err" "$create_error"
  expect_untouched immutable-code-file "$folder"
fi

folder=$(fresh_folder permission-bits)
chmod 640 "$folder/kavopros.txt"; chmod 600 "$folder/kavopros.bin"
"$typetest" -C "$folder" create >/dev/null || fail "permission-bits: create failed"
[ "$(stat -c %a "$folder/kavopros.txt") $(stat -c %a "$folder/kavopros.bin") $(stat -c %a "$folder/kavopros_h.txt")" = "640 600 644" ] ||
  fail "permission-bits: $(stat -c '%n %a' "$folder"/kavopros*)"

# Two runs at once in one folder, again and again: they take turns, and the
# files in place always come from one run.
folder=$(fresh_folder two-at-once 100000)
for round in $(seq 1 8); do
  "$typetest" -C "$folder" create >/dev/null 2>"$work/first" & first=$!
  "$typetest" -C "$folder" create >/dev/null 2>"$work/second" & second=$!
  wait "$first" || fail "two-at-once (round $round): first run: $(cat "$work/first")"
  wait "$second" || fail "two-at-once (round $round): second run: $(cat "$work/second")"
  "$check_questionnaire" "$folder" || fail "two-at-once (round $round): a mixed set"
  side_files "$folder" && fail "two-at-once (round $round): side file left"
done

# Two scripted answer runs at once on one sheet, one keeping the first
# statement of every pair and one the second: each answer a run saved stays
# in the sheet. A run whose pair was answered by the other meanwhile stops at
# that input line, and saved exactly the lines before it.
kept_counts() {  # folder: "<pairs keeping 1> <pairs keeping 2>"
  tr -d '\r' < "$1/kavopros.txt" | LC_ALL=C grep -a -v -e '^;' -e '^[[:space:]]*$' |
    awk '{ marked[NR % 2] = ($0 ~ /^[[:space:]]*\*/) }
         NR % 2 == 0 { if (marked[1] && !marked[0]) one++; if (marked[0] && !marked[1]) two++ }
         END { print one + 0, two + 0 }'
}
saved_by() {  # status stderr: the answers a run saved, or "all" when it finished
  if [ "$1" = 0 ]; then echo all; return; fi
  local line
  line=$(sed -n 's/^Строка \([0-9]*\) ввода: kavopros.txt изменился в другом месте.*/\1/p' <<< "$2")
  [ -n "$line" ] && echo $((line - 1)) || echo "failed"
}
# Paced, so that the two runs' answers interleave rather than one run
# finishing before the other has begun.
# A run that is done reads no more: the rest of its input goes unwritten.
paced() {
  trap '' PIPE
  for _ in $(seq 1 72); do echo "$1" 2>/dev/null || return 0; sleep 0.005; done
}
folder="$work/two-answers"
mkdir "$folder"
cp "$(dirname "$0")/../data/kavtest.dat" "$folder/"
for round in $(seq 1 6); do
  "$typetest" -C "$folder" create --force >/dev/null || fail "two-answers: create failed"
  paced 1 | "$typetest" -C "$folder" answer >/dev/null 2>"$work/ones" & ones=$!
  paced 2 | "$typetest" -C "$folder" answer >/dev/null 2>"$work/twos" & twos=$!
  wait "$ones"; ones_status=$?
  wait "$twos"; twos_status=$?
  read -r kept_one kept_two <<< "$(kept_counts "$folder")"
  saved_one=$(saved_by "$ones_status" "$(cat "$work/ones")")
  saved_two=$(saved_by "$twos_status" "$(cat "$work/twos")")
  [ "$((kept_one + kept_two))" = 72 ] || fail "two-answers (round $round): $kept_one + $kept_two pairs answered"
  for run in "ones $saved_one $kept_one" "twos $saved_two $kept_two"; do
    set -- $run
    [ "$2" = all ] || [ "$2" = "$3" ] ||
      fail "two-answers (round $round): run $1 saved $2 answers, the sheet keeps $3 of them: $(cat "$work/$1")"
  done
done

# A source that shrinks while create reads it: either create finished first,
# or the source error with the earlier files untouched; never a crash.
folder=$(fresh_folder shrinking-source 1000000)
cp "$folder/kavtest.dat" "$work/big-source"
for round in $(seq 1 6); do
  cp "$work/big-source" "$folder/kavtest.dat"
  "$typetest" -C "$folder" create >/dev/null 2>"$work/err" & pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 300)))"
  truncate -s 1000 "$folder/kavtest.dat"
  wait "$pid"; status=$?
  if [ "$status" = 0 ]; then
    (cd "$folder" && sha256sum kavopros.txt kavopros.bin kavopros_h.txt > "$work/shrinking-source.sums")
    continue
  fi
  expect_error "shrinking-source (round $round)" "$status" "$(cat "$work/err")" "$source_error"
  expect_untouched shrinking-source "$folder"
done

# Killed at random moments: the set is whole once the next command has run.
folder=$(fresh_folder killed 200000)
for round in $(seq 1 12); do
  "$typetest" -C "$folder" create >/dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 400)))"
  kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  "$typetest" -C "$folder" determine >/dev/null 2>&1
  expect_whole killed "$folder"
  side_files "$folder" && fail "killed (round $round): side file left after the next command"
  (cd "$folder" && sha256sum kavopros.txt kavopros.bin kavopros_h.txt > "$work/killed.sums")
done

# The determine command: a filled sheet, then faults at the result file.
result_error="Ошибка: не могу создать файл с результатом"
filled_folder() {  # name: a folder with a filled sheet and an earlier result
  local folder="$work/$1"
  rm -rf "$folder"; mkdir -p "$folder"
  "$make_source" 72 "$folder/kavtest.dat"
  "$typetest" -C "$folder" create >/dev/null
  "$fill_sheet" "$folder"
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
both=$(cd "$folder" && ulimit -f 0 && "$typetest" determine 2>&1); status=$?
expect_error result-disk-full "$status" "$(echo "$both" | head -n 2)" "$result_error"
[ "$(echo "$both" | grep -c '^Соционический тип:')" = 1 ] || fail "result-disk-full: no result shown: $both"
[ "$(cat "$folder/kavresult.txt")" = "an earlier result" ] || fail "result-disk-full: earlier result changed"
side_files "$folder" && fail "result-disk-full: side file left"

folder=$(filled_folder result-mode)
chmod 600 "$folder/kavresult.txt"
"$typetest" -C "$folder" determine >/dev/null || fail "result-mode: determine failed"
[ "$(stat -c %a "$folder/kavresult.txt")" = 600 ] || fail "result-mode: kavresult.txt is now $(stat -c %a "$folder/kavresult.txt")"
"$typetest" -C "$folder" determine >/dev/full 2>/dev/null && fail "result-mode: full standard output said it succeeded"

folder=$(filled_folder unedited-sheet)
"$typetest" -C "$folder" create >/dev/null 2>&1 && fail "unedited-sheet: create replaced a filled sheet"
"$typetest" -C "$folder" create --force >/dev/null
out=$("$typetest" -C "$folder" determine 2>"$work/err"); status=$?
[ "$status" = 1 ] && [ -z "$out" ] || fail "unedited-sheet: status $status, output '$out'"
[ "$(head -n 1 "$work/err")" = "Ошибка: неверно заполнен опросник" ] || fail "unedited-sheet: said $(cat "$work/err")"
[ "$(cat "$folder/kavresult.txt")" = "an earlier result" ] || fail "unedited-sheet: earlier result changed"

# determine while create replaces the questionnaire: it reads the filled
# sheet with its own code file, or the new unanswered sheet, never a mix.
folder=$(filled_folder determine-racing-create)
"$typetest" -C "$folder" determine > "$work/expected" || fail "determine-racing-create: filled sheet refused"
mkdir "$work/filled"; cp "$folder"/kavopros.txt "$folder"/kavopros.bin "$work/filled/"
"$make_source" 100000 "$folder/kavtest.dat"
for round in $(seq 1 10); do
  cp "$work/filled"/* "$folder/"
  "$typetest" -C "$folder" create --force >/dev/null 2>&1 & pid=$!
  for attempt in 1 2 3 4 5; do
    if "$typetest" -C "$folder" determine > "$work/got" 2>/dev/null; then
      cmp -s "$work/got" "$work/expected" || fail "determine-racing-create (round $round): named another type: $(tail -n 1 "$work/got")"
    fi
  done
  wait "$pid"
  sleep 1  # the next create orders the pairs anew
done

# determine beside create --force on the bank the sheet was made from: the
# sheet and its code file are read together under the lock, so determine
# never takes the filled sheet and a new code file for two questionnaires.
folder=$(filled_folder determine-beside-create)
rm -rf "$work/filled"; mkdir "$work/filled"; cp "$folder"/kavopros.txt "$folder"/kavopros.bin "$work/filled/"
sleep 1  # every create from now on orders the pairs anew
for round in $(seq 1 20); do
  cp "$work/filled"/* "$folder/"
  (for i in 1 2 3 4 5; do "$typetest" -C "$folder" create --force >/dev/null 2>&1; done) & pid=$!
  for attempt in 1 2 3 4 5; do
    "$typetest" -C "$folder" determine >/dev/null 2>"$work/err"
    if grep -q "от разных опросников" "$work/err"; then
      fail "determine-beside-create (round $round): refused the sheet: $(cat "$work/err")"
    fi
  done
  wait "$pid"
done

# Input without end or that cannot be read: answer stops at once with an
# error, the sheet as it was.
folder=$(filled_folder endless-input)
"$typetest" -C "$folder" create --force >/dev/null
before=$(md5sum < "$folder/kavopros.txt")
head -c 50000000 /dev/zero | timeout 10 "$typetest" -C "$folder" answer >/dev/null 2>"$work/err"
status=$?
[ "$status" = 1 ] || fail "endless-input: status $status"
grep -q "^Ошибка: строка 1 ввода" "$work/err" || fail "endless-input: said $(cat "$work/err")"
"$typetest" -C "$folder" answer <&- >/dev/null 2>"$work/err"; status=$?
[ "$status" = 1 ] && grep -q "^Ошибка: ввод не читается" "$work/err" ||
  fail "closed-input: status $status, said $(cat "$work/err")"
[ "$(md5sum < "$folder/kavopros.txt")" = "$before" ] || fail "endless-input: the sheet changed"

folder=$(filled_folder determined)
"$typetest" -C "$folder" determine >/dev/null || fail "determined: a filled sheet was not accepted"
head -c 34 "$folder/kavresult.txt" | iconv -f CP1251 -t UTF-8 | grep -q "^Соционический тип:" ||
  fail "determined: result file holds $(cat "$folder/kavresult.txt")"

if [ "$failures" = 0 ]; then
  echo "fault injection: all cases passed"
  exit 0
fi
exit 1
