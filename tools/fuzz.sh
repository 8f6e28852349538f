#!/usr/bin/env bash
# Runs every fuzz target for a bounded time (FUZZ_SECONDS, default 60) from
# its corpus, and fails on any finding. New inputs go to a scratch corpus so
# the committed one stays small; a finding is saved under build/fuzz/findings
# and belongs in fuzz/corpus/<target>/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

findings=build/fuzz/findings
mkdir -p "$findings"
status=0
for target in $(ls fuzz/corpus); do
  scratch=$(mktemp -d)
  echo "== $target: ${seconds}s"
  if ! "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
       -print_final_stats=0 -artifact_prefix="$findings/$target-" \
       "$scratch" "fuzz/corpus/$target" 2>"build/fuzz/$target.log"; then
    tail -n 40 "build/fuzz/$target.log"
    status=1
  else
    grep -E '^#[0-9]+ *DONE' "build/fuzz/$target.log" || tail -n 2 "build/fuzz/$target.log"
  fi
  rm -rf "$scratch"
done
exit $status
