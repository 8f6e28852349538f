#!/usr/bin/env bash
# Whatever size the sheet in the folder has, determine and answer read only
# its pairs: a 1 GB sheet (sparse, so it costs no disk) is scored or refused
# at once, in a few MiB of address space.
set -uo pipefail
typetest="$1"
bank="$2"
limit_kib="${3:-}"  # empty where the build cannot run under an address-space limit
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# Runs the command in $work/folder with the limits; its output in $said.
bounded() {
  said=$(cd "$work/folder" && (
    [ -z "$limit_kib" ] || ulimit -v "$limit_kib"
    timeout 5 "$@"
  ) 2>&1)
}

mkdir "$work/folder"
cp "$bank" "$work/folder/kavtest.dat"
(cd "$work/folder" && "$typetest" create >/dev/null && cp kavopros.txt "$work/unanswered" && printf '1\n%.0s' {1..72} | "$typetest" answer >/dev/null) ||
  fail "the questionnaire could not be made and answered"
cp "$work/folder/kavresult.txt" "$work/result"
rm "$work/folder/kavresult.txt"
truncate -s 1G "$work/folder/kavopros.txt"

bounded "$typetest" determine || fail "determine on a 1 GB sheet: $said"
cmp -s "$work/folder/kavresult.txt" "$work/result" || fail "determine on a 1 GB sheet scored otherwise"

sheet=$(sha256sum < "$work/folder/kavopros.txt")
bounded bash -c "echo 2 | '$typetest' answer"
case "$said" in *"слишком велик"*) ;; *) fail "answer on a 1 GB sheet: $said" ;; esac
[ "$(sha256sum < "$work/folder/kavopros.txt")" = "$sheet" ] || fail "answer changed the 1 GB sheet"

# A sheet with a long tail is answered, the tail copied a part at a time.
cp "$work/unanswered" "$work/folder/kavopros.txt"
truncate -s 50M "$work/folder/kavopros.txt"
bounded bash -c "echo 1 | '$typetest' answer" || fail "answer on a 50 MB sheet: $said"
case "$said" in "Отвечено пар: 1 из 72."*) ;; *) fail "answer on a 50 MB sheet: $said" ;; esac
# One asterisk less.
[ "$(stat -c %s "$work/folder/kavopros.txt")" = $(((50 << 20) - 1)) ] || fail "answer cut the 50 MB sheet"
[ "$(tail -c 1000 "$work/folder/kavopros.txt" | tr -d '\0' | wc -c)" = 0 ] ||
  fail "answer changed the 50 MB sheet's tail"

# What a power cut can leave: a sheet of zeros alone.
rm "$work/folder/kavopros.txt"
truncate -s 1G "$work/folder/kavopros.txt"
bounded "$typetest" determine
case "$said" in *"повреждён"*) ;; *) fail "determine on 1 GB of zeros: $said" ;; esac

[ "$failures" -eq 0 ] && echo "large sheets: all passed"
exit $((failures > 0))
