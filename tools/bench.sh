#!/usr/bin/env bash
# Measures the create command against the floor of plain sequential I/O on
# sources of 10^3, 10^5 and 10^6 pairs, its peak memory, and both commands on
# the shipped bank as whole processes and in-process.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"

tools/install-deps.sh
missing=()
for package in time libbenchmark-dev; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

cmake --preset native >/dev/null
cmake --build --preset native --target typetest make_source floor command_benchmark >/dev/null
bin="$repo/build/native"
typetest="$bin/cli/typetest"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
best_of_three() {  # prints the shortest wall time of three runs of "$@"
  local best=""
  for _ in 1 2 3; do
    local start end
    start=$(now); "$@" >/dev/null; end=$(now)
    best=$(echo "$start $end ${best:-1e9}" | awk '{t=$2-$1; print (t<$3)?t:$3}')
  done
  echo "$best"
}

# Best of three runs each. floor: plain sequential I/O of the same volume;
# access floor: that plus one seek and small read per pair.
printf '%-8s %9s %11s %8s %6s %14s %6s %9s\n' \
  pairs create_s ns_per_pair floor_s ratio access_floor_s ratio peak_KiB
best_floors() {  # the smaller of three runs, for each of the two floors
  for _ in 1 2 3; do "$bin/bench/floor" "$@"; done |
    awk 'NR==1 || $1<a {a=$1} NR==1 || $2<b {b=$2} END {print a, b}'
}

declare -A per_pair
for pairs in 1000 100000 1000000; do
  "$bin/bench/make_source" "$pairs" "$work/kavtest.dat"
  create=$(best_of_three "$typetest" -C "$work" create)
  peak=$( { /usr/bin/time -f '%M' "$typetest" -C "$work" create >/dev/null; } 2>&1 | tail -n 1)
  written=$(cat "$work/kavopros.txt" "$work/kavopros.bin" "$work/kavopros_h.txt" | wc -c)
  read -r floor access_floor < <(best_floors "$work/kavtest.dat" "$work/floor.out" "$written" "$pairs")
  per_pair[$pairs]=$(echo "$create $pairs" | awk '{printf "%.1f", $1/$2*1e9}')
  ratio=$(echo "$create $floor" | awk '{printf "%.2f", $1/$2}')
  access_ratio=$(echo "$create $access_floor" | awk '{printf "%.2f", $1/$2}')
  printf '%-8s %9.4f %11s %8.4f %6s %14.4f %6s %9s\n' "$pairs" "$create" "${per_pair[$pairs]}" \
    "$floor" "$ratio" "$access_floor" "$access_ratio" "$peak"
done
echo "per-pair cost, 10^6 against 10^5: $(echo "${per_pair[1000000]} ${per_pair[100000]}" | awk '{printf "%.2f", $1/$2}')"

# Whole processes on the shipped bank: mean of 100 runs each.
cp data/kavtest.dat "$work/kavtest.dat"
for command in create determine; do
  [ "$command" = determine ] && "$bin/bench/command_benchmark" --fill-sheet "$work"
  "$typetest" -C "$work" "$command" >/dev/null
  start=$(now)
  for _ in $(seq 100); do "$typetest" -C "$work" "$command" >/dev/null; done
  end=$(now)
  echo "$command as a whole process on the shipped bank: $(echo "$start $end" | awk '{printf "%.2f", ($2-$1)*10}') ms (mean of 100)"
done

"$bin/bench/command_benchmark" --benchmark_min_time=0.5
