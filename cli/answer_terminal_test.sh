#!/usr/bin/env bash
# `typetest answer` at a real terminal: tmux runs it in a pane of 80 x 24
# columns, types keys into it and reads the screen back as a person sees
# it. Each run ends in the pane's shell, which records the exit status and
# `stty -g` before and after, so that the test sees the terminal given back
# as it was however the command ended.
set -uo pipefail
typetest="$1"
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
command -v iconv >/dev/null || { echo "iconv is not installed: skipped"; exit 77; }

work=$(mktemp -d)
socket="typetest-answer-$$"
export LC_ALL=C.UTF-8
# The panes run their commands with a plain shell, also inside another tmux.
export SHELL=/bin/sh
unset TMUX
tmux_() { tmux -u -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tmux_ kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

folder="$work/folder"
mkdir "$folder"

# 72 pairs of short statements, so that none wraps on the screen.
new_questionnaire() {
  local code
  for code in $(seq 1 144); do
    printf '%d. Утверждение номер %d\r\n' "$code" "$code"
    [ $((code % 2)) = 0 ] && printf '\r\n'
  done | iconv -f UTF-8 -t CP1251 > "$folder/kavtest.dat"
  rm -f "$folder/kavresult.txt"
  "$typetest" -C "$folder" create --force >/dev/null || fail "create failed"
}

# The statement lines of the sheet in UTF-8, asterisks and all.
statement_lines() {
  iconv -f CP1251 -t UTF-8 "$folder/kavopros.txt" | tr -d '\r' | grep -v -e '^;' -e '^$'
}
statement() { statement_lines | sed -n "${1}p" | sed 's/^ *\*\{0,1\} *//'; }

screen() { tmux_ capture-pane -p -t "$1"; }
# The screen with what scrolled off it: the explanation under a result is
# longer than a screen.
history() { tmux_ capture-pane -p -S -1000 -t "$1"; }

# Waits for `text` on the screen of session $1.
wait_for() {
  local _
  for _ in $(seq 1 200); do
    screen "$1" | grep -qF -- "$2" && return 0
    sleep 0.1
  done
  fail "$1: '$2' never appeared"
  screen "$1"
  return 1
}

# Runs `typetest answer` in a new session named $1 and waits for its first
# screen.
start_answer() {
  rm -f "$work/$1".*
  tmux_ new-session -d -s "$1" -x 80 -y 24 \
    "cd '$folder' && stty -g > '$work/$1.before' && '$typetest' answer;
     echo \$? > '$work/$1.status'; stty -g > '$work/$1.after'; exec sleep 600"
  wait_for "$1" "Пара "
}

# Waits for the run to end, then checks its status and the terminal.
expect_end() {  # session status
  local _
  for _ in $(seq 1 200); do
    [ -s "$work/$1.after" ] && break
    sleep 0.1
  done
  [ "$(cat "$work/$1.status" 2>/dev/null)" = "$2" ] ||
    fail "$1: exit status $(cat "$work/$1.status" 2>/dev/null), wanted $2"
  cmp -s "$work/$1.before" "$work/$1.after" ||
    fail "$1: terminal not restored: $(cat "$work/$1.before") became $(cat "$work/$1.after")"
}

kept_in_pair() {  # pair: which statements keep their asterisk, e.g. "1 2" or "1"
  local pair=$1 kept=""
  statement_lines | sed -n "$((2 * pair - 1))p" | grep -q '^ *\*' && kept="1"
  statement_lines | sed -n "$((2 * pair))p" | grep -q '^ *\*' && kept="${kept:+$kept }2"
  echo "$kept"
}

# The first run: the screen, choosing, keys that do nothing, Backspace, q.
new_questionnaire
start_answer first
screen first | grep -qx "Пара 1 из 72   ░*" || fail "no progress line: $(screen first | head -n 1)"
screen first | grep -qxF "1  $(statement 1)" || fail "statement 1 of pair 1 not shown"
screen first | grep -qxF "2  $(statement 2)" || fail "statement 2 of pair 1 not shown"
screen first | grep -qF "1 или 2 — выбрать,  Backspace — назад,  q — выйти" ||
  fail "keys line not shown"

tmux_ send-keys -t first 1
wait_for first "Пара 2 из 72"
[ "$(kept_in_pair 1)" = 1 ] || fail "pair 1 keeps $(kept_in_pair 1) after 1"
screen first | grep -qxF "2  $(statement 4)" || fail "statement 2 of pair 2 not shown"
sheet=$(md5sum < "$folder/kavopros.txt")
tmux_ send-keys -t first x Up F5 Enter Space
sleep 0.5
screen first | grep -qx "Пара 2 из 72 .*" || fail "another key moved on: $(screen first | head -n 1)"
[ "$(md5sum < "$folder/kavopros.txt")" = "$sheet" ] || fail "another key changed the sheet"
tmux_ send-keys -t first 2
wait_for first "Пара 3 из 72"
[ "$(kept_in_pair 2)" = 2 ] || fail "pair 2 keeps $(kept_in_pair 2) after 2"
tmux_ send-keys -t first BSpace
wait_for first "Пара 2 из 72"
[ "$(kept_in_pair 2)" = 2 ] || fail "pair 2 keeps $(kept_in_pair 2) after Backspace"
screen first | grep -qxF "2* $(statement 4)" || fail "Backspace: the choice made is not marked"
tmux_ send-keys -t first Enter
wait_for first "Пара 3 из 72"
tmux_ send-keys -t first q
expect_end first 0
# The way on names the program as it was started; the pane wraps long lines.
tmux_ capture-pane -p -J -t first |
  grep -qF "Отвечено пар: 2 из 72. Ответы сохранены; продолжить: $typetest answer" ||
  fail "no summary after q: $(screen first)"

# Going on where the first run stopped, to the result.
start_answer second
screen second | grep -qx "Пара 3 из 72 .*" || fail "did not go on at pair 3: $(screen second)"
keys=()
for pair in $(seq 3 72); do keys+=($((pair % 2 + 1))); done
tmux_ send-keys -t second "${keys[@]}"
expect_end second 0
history second | grep -qxF "Соционический тип:" || fail "second: no result"
[ -s "$folder/kavresult.txt" ] || fail "no kavresult.txt"
type_line=$(iconv -f CP1251 -t UTF-8 "$folder/kavresult.txt" | tail -n 1)
history second | grep -qxF "$type_line" || fail "type line '$type_line' not on screen"
for poles in "Рациональность Иррациональность" "Логика Этика" "Сенсорика Интуиция" \
             "Экстраверсия Интроверсия"; do
  set -- $poles
  history second | grep -qE "^ *$1 +[0-9]+% [█░]{21} [0-9]+% $2\$" || fail "no bar for $1 - $2"
done
"$typetest" -C "$folder" determine > "$work/determine.out" || fail "determine after answer failed"
iconv -f CP1251 -t UTF-8 "$folder/kavresult.txt" > "$work/result.txt"; echo >> "$work/result.txt"
cmp -s -n "$(wc -c < "$work/result.txt")" "$work/result.txt" "$work/determine.out" ||
  fail "determine after answer prints another result"

# Escape and Ctrl-C leave as q does.
for key in Escape C-c; do
  new_questionnaire
  start_answer "key-$key"
  tmux_ send-keys -t "key-$key" 2 "$key"
  expect_end "key-$key" 0
  [ "$(kept_in_pair 1)" = 2 ] || fail "$key: pair 1 keeps $(kept_in_pair 1)"
done

# A signal from elsewhere ends the command as it would, the terminal restored.
for signal in TERM INT HUP; do
  new_questionnaire
  start_answer "signal-$signal"
  shell=$(tmux_ display-message -p -t "signal-$signal" '#{pane_pid}')
  pid=$(pgrep -P "$shell" -x typetest)
  [ -n "$pid" ] && kill "-$signal" "$pid"
  expect_end "signal-$signal" $((128 + $(kill -l "$signal")))
done

# The screen's reader goes away: the next answer meets a closed pipe, and
# the command dies of SIGPIPE with the terminal given back.
new_questionnaire
rm -f "$work/pipe".*
tmux_ new-session -d -s pipe -x 80 -y 24 \
  "cd '$folder' && stty -g > '$work/pipe.before' && '$typetest' answer | head -c 20;
   stty -g > '$work/pipe.after'; exec sleep 600"
sleep 1
tmux_ send-keys -t pipe 1
sleep 0.5
tmux_ send-keys -t pipe 2
for _ in $(seq 1 100); do [ -s "$work/pipe.after" ] && break; sleep 0.1; done
[ -s "$work/pipe.after" ] || fail "pipe: the command did not end when its reader went away"
cmp -s "$work/pipe.before" "$work/pipe.after" ||
  fail "pipe: terminal not restored: $(cat "$work/pipe.before") became $(cat "$work/pipe.after")"

# The screen follows the window: too small, it says so in one line; larger
# again, the pair comes back with its progress line on top.
new_questionnaire
start_answer resize
tmux_ resize-window -t resize -x 30 -y 6
wait_for resize "Окно мало: нужно 40×8"
tmux_ resize-window -t resize -x 40 -y 8
wait_for resize "Пара 1 из 72"
screen resize | head -n 1 | grep -q "^Пара 1 из 72" || fail "resize: progress line scrolled away"
screen resize | grep -q "^2  " || fail "resize: statement 2 not in view at 40x8"
tmux_ send-keys -t resize q
expect_end resize 0

# Without cursor codes (TERM=dumb, or the output a file) the pairs follow
# each other down the screen and nothing but text is written.
new_questionnaire
rm -f "$work/dumb".*
tmux_ new-session -d -s dumb -x 80 -y 24 \
  "cd '$folder' && TERM=dumb '$typetest' answer; echo \$? > '$work/dumb.status'; exec sleep 600"
wait_for dumb "Пара 1 из 72"
tmux_ send-keys -t dumb 1
wait_for dumb "Пара 2 из 72"
screen dumb | grep -q "Пара 1 из 72" || fail "TERM=dumb: the screen was cleared"
tmux_ send-keys -t dumb q
wait_for dumb "Отвечено пар: 1 из 72"
tmux_ new-session -d -s file -x 80 -y 24 \
  "cd '$folder' && '$typetest' answer > '$work/file.out'; exec sleep 600"
sleep 1
tmux_ send-keys -t file 2 q
for _ in $(seq 1 100); do grep -q "Отвечено пар" "$work/file.out" 2>/dev/null && break; sleep 0.1; done
grep -q "Пара 2 из 72" "$work/file.out" || fail "output to a file: no pair written"
if grep -q $'\x1b' "$work/file.out"; then fail "output to a file: cursor codes written"; fi

# A terminal set to another encoding reads the text in its own.
if locale -a 2>/dev/null | grep -qix "ru_RU.koi8r"; then
  said=$(cd "$folder" && echo 1 | LC_ALL=ru_RU.KOI8-R "$typetest" answer | iconv -f KOI8-R -t UTF-8)
  case "$said" in "Отвечено пар: "*) ;; *) fail "KOI8-R locale: $said" ;; esac
else
  echo "no ru_RU.KOI8-R locale here: its case skipped"
fi

[ "$failures" = 0 ] && echo "answer at the terminal: all right"
[ "$failures" = 0 ]
