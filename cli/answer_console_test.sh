#!/usr/bin/env bash
# `typetest-cli.exe answer` under Wine with its answers from a file, as a
# script on Windows gives them (CR LF line ends): a run cut short and then
# continued to the result, which is determine's, and a line that is no
# answer.
set -uo pipefail
exe="$1"
. "$(dirname "$0")/../tools/wine-env.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# The program's standard output and error, without the CRs of text mode.
run() {  # input-file arguments...
  local input="$1"
  shift
  (cd "$work" && wine "$exe" "$@" < "$input" > out 2> err)
  local status=$?
  tr -d '\r' < "$work/out" > "$work/said"
  tr -d '\r' < "$work/err" > "$work/complained"
  return "$status"
}

new_questionnaire() {
  local code
  for code in $(seq 1 144); do
    printf '%d. Утверждение номер %d\r\n' "$code" "$code"
    [ $((code % 2)) = 0 ] && printf '\r\n'
  done | iconv -f UTF-8 -t CP1251 > "$work/kavtest.dat"
  rm -f "$work/kavresult.txt"
  run /dev/null create --force || fail "create: $(cat "$work/complained")"
}

for pair in $(seq 1 72); do printf '%d\r\n' $((pair % 3 % 2 + 1)); done > "$work/answers"

new_questionnaire
head -n 30 "$work/answers" > "$work/first"
# The way on names the program as it was started, as help does.
run /dev/null --help
typed=$(sed -n '1s/^Использование: \(.*\) \[-C.*/\1/p' "$work/said")
case "$typed" in *typetest-cli*) ;; *) fail "help names the program '$typed'" ;; esac
run "$work/first" answer; status=$?
[ "$status" = 0 ] || fail "first 30 answers: exit status $status: $(cat "$work/complained")"
[ "$(cat "$work/said")" = "Отвечено пар: 30 из 72. Ответы сохранены; продолжить: $typed answer" ] ||
  fail "first 30 answers said: $(cat "$work/said")"
[ -e "$work/kavresult.txt" ] && fail "a result after 30 answers"

tail -n 42 "$work/answers" > "$work/rest"
run "$work/rest" answer; status=$?
[ "$status" = 0 ] || fail "the rest: exit status $status: $(cat "$work/complained")"
cp "$work/said" "$work/answer-said"
run /dev/null determine || fail "determine after answer: $(cat "$work/complained")"
cmp -s "$work/said" "$work/answer-said" || fail "answer said $(cat "$work/answer-said")"
head -n 1 "$work/said" | grep -qx "Соционический тип:" || fail "no result: $(cat "$work/said")"

new_questionnaire
printf '1\r\n\r\n2\r\nx\r\n1\r\n' > "$work/bad"
run "$work/bad" answer; status=$?
[ "$status" = 1 ] || fail "bad line: exit status $status"
[ "$(cat "$work/complained")" = "Ошибка: строка 4 ввода: ожидается 1 или 2" ] ||
  fail "bad line complained: $(cat "$work/complained")"
grep -qF "Отвечено пар: 2 из 72." "$work/said" || fail "bad line said: $(cat "$work/said")"

[ "$failures" = 0 ] && echo "answer in the Windows console program from a script: all right"
[ "$failures" = 0 ]
