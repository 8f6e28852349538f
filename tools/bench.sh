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

printf '%-9s %10s %12s %10s %8s %12s\n' pairs create_s ns_per_pair floor_s ratio peak_KiB
declare -A per_pair
for pairs in 1000 100000 1000000; do
  "$bin/bench/make_source" "$pairs" "$work/kavtest.dat"
  create=$(best_of_three "$typetest" -C "$work" create)
  peak=$( { /usr/bin/time -f '%M' "$typetest" -C "$work" create >/dev/null; } 2>&1 | tail -n 1)
  written=$(cat "$work/kavopros.txt" "$work/kavopros.bin" "$work/kavopros_h.txt" | wc -c)
  floor=$(best_of_three "$bin/bench/floor" "$work/kavtest.dat" "$work/floor.out" "$written")
  per_pair[$pairs]=$(echo "$create $pairs" | awk '{printf "%.1f", $1/$2*1e9}')
  ratio=$(echo "$create $floor" | awk '{printf "%.2f", $1/$2}')
  printf '%-9s %10.4f %12s %10.4f %8s %12s\n' "$pairs" "$create" "${per_pair[$pairs]}" "$floor" "$ratio" "$peak"
done
echo "per-pair cost, 10^6 against 10^5: $(echo "${per_pair[1000000]} ${per_pair[100000]}" | awk '{printf "%.2f", $1/$2}')"

# Whole processes on the shipped bank: mean of 100 runs each.
cp data/kavtest.dat "$work/kavtest.dat"
"$typetest" -C "$work" create >/dev/null
"$bin/bench/command_benchmark" --fill-sheet "$work"
for command in create determine; do
  start=$(now)
  for _ in $(seq 100); do "$typetest" -C "$work" "$command" >/dev/null; done
  end=$(now)
  echo "$command as a whole process on the shipped bank: $(echo "$start $end" | awk '{printf "%.2f", ($2-$1)*10}') ms"
done

"$bin/bench/command_benchmark" --benchmark_min_time=0.5
