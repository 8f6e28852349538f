#!/usr/bin/env bash
# Measures the create command against the floors of plain I/O on sources of
# 10^3, 10^5 and 10^6 pairs, its peak resident and private memory, and both
# commands on the shipped bank as whole processes and in-process.
set -euo pipefail
# Clocks are read from $EPOCHREALTIME, without starting a process; the C
# locale gives its figures a decimal point.
export LC_ALL=C
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"

tools/install-deps.sh
missing=()
for package in libbenchmark-dev; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

cmake --preset native >/dev/null
cmake --build --preset native --target typetest make_source floor peak_memory fill_sheet \
  command_benchmark >/dev/null
bin="$repo/build/native"
typetest="$bin/cli/typetest"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "load average: $(cut -d ' ' -f 1-3 /proc/loadavg)"

# Five rounds, each a run of create and one of the floor program, so that
# both meet the same moments of a busy machine; the shortest time of each
# counts. Every create starts from a folder without an earlier
# questionnaire, as the floor writes a new file: removing the last run's
# outputs is not the command's work. Prints: create floor access_floor.
best_of_five() {  # pairs
  rm -f "$work"/kavopros*
  "$typetest" -C "$work" create >/dev/null
  local written
  written=$(cat "$work"/kavopros* | wc -c)
  for _ in 1 2 3 4 5; do
    rm -f "$work"/kavopros*
    local start=$EPOCHREALTIME
    "$typetest" -C "$work" create >/dev/null
    echo "$start $EPOCHREALTIME $("$bin/bench/floor" "$work/kavtest.dat" "$work/floor.out" \
      "$written" "$1")"
  done | awk '{c=$2-$1} NR==1 || c<a {a=c} NR==1 || $3<b {b=$3} NR==1 || $4<d {d=$4}
              END {print a, b, d}'
}

# floor: read the source four times and write as many bytes as create
# writes, synced, with plain sequential I/O; access floor: that plus one seek
# and one small read per pair. Peak resident memory counts the source's
# mapped pages, which belong to the page cache; peak private memory is the
# command's own (anonymous) memory.
printf '%-8s %9s %11s %8s %6s %14s %6s %13s %16s\n' pairs create_s ns_per_pair floor_s ratio \
  access_floor_s ratio peak_rss_KiB peak_private_KiB
declare -A per_pair
for pairs in 1000 100000 1000000; do
  "$bin/bench/make_source" "$pairs" "$work/kavtest.dat"
  read -r create floor access_floor < <(best_of_five "$pairs")
  rm -f "$work"/kavopros*
  read -r peak_rss peak_private < <("$bin/bench/peak_memory" "$typetest" -C "$work" create)
  per_pair[$pairs]=$(echo "$create $pairs" | awk '{printf "%.1f", $1/$2*1e9}')
  ratio=$(echo "$create $floor" | awk '{printf "%.2f", $1/$2}')
  access_ratio=$(echo "$create $access_floor" | awk '{printf "%.2f", $1/$2}')
  printf '%-8s %9.4f %11s %8.4f %6s %14.4f %6s %13s %16s\n' "$pairs" "$create" \
    "${per_pair[$pairs]}" "$floor" "$ratio" "$access_floor" "$access_ratio" "$peak_rss" \
    "$peak_private"
done
rm -f "$work"/kavopros*
echo "per-pair cost, 10^6 against 10^5: $(echo "${per_pair[1000000]} ${per_pair[100000]}" | awk '{printf "%.2f", $1/$2}')"

# Whole processes on the shipped bank: mean of 100 runs each.
cp data/kavtest.dat "$work/kavtest.dat"
for command in create determine; do
  [ "$command" = determine ] && "$bin/testing/fill_sheet" "$work"
  "$typetest" -C "$work" "$command" >/dev/null
  start=$EPOCHREALTIME
  for _ in $(seq 100); do "$typetest" -C "$work" "$command" >/dev/null; done
  end=$EPOCHREALTIME
  echo "$command as a whole process on the shipped bank: $(echo "$start $end" | awk '{printf "%.2f", ($2-$1)*10}') ms (mean of 100)"
done

"$bin/bench/command_benchmark" --benchmark_min_time=0.5
echo "load average: $(cut -d ' ' -f 1-3 /proc/loadavg)"
