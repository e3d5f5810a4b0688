#!/usr/bin/env bash
# Compares the instructions two builds of the benchmarks execute, benchmark by benchmark.
# Instruction counts repeat from run to run where times do not (a busy machine), so this
# is the way to show that a change made nothing slower.
#
#   tools/compare-instructions.sh OLD_BUILD_DIR NEW_BUILD_DIR [FILTER]
#
# Each build dir holds bench/korvane_bench (build it with
# `cmake --build DIR --target korvane_bench`). Every benchmark both builds have and whose name
# matches FILTER (an extended regular expression, default: all but the click and drag
# benchmarks) runs one timed iteration under callgrind; the count is that of the timed loop
# alone (counters zeroed where the loop starts, dumped where it ends), so the chart set-up
# and the application start-up are left out. Prints old and new instructions (Ir) and the
# change in percent; exits 1 when a benchmark got more than 1 percent slower.
set -euo pipefail
old="$(realpath "$1")"
new="$(realpath "$2")"
filter="${3:-.}"
skip='^BM_(Click|Drag)'
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

names() { # BUILD_DIR
  "$1/bench/korvane_bench" --benchmark_list_tests=true | grep -E -- "$filter" | grep -Ev -- "$skip" || true
}

# One line per benchmark run: its name and the instructions of its timed loop.
counts() { # BUILD_DIR NAMES_FILE OUT_DIR
  local bin="$1/bench/korvane_bench" list="$2" out="$3" regex
  mkdir -p "$out"
  regex="^($(sed -e 's/[]$*+?(){}|.^[]/\\&/g' "$list" | paste -sd'|'))\$"
  # A minimum time of 0 runs exactly one iteration of each benchmark.
  (cd "$out" && valgrind --tool=callgrind --callgrind-out-file="$out/cg.%p" \
    --zero-before='benchmark::State::StartKeepRunning()' \
    --dump-before='benchmark::State::FinishKeepRunning()' \
    "$bin" --benchmark_filter="$regex" --benchmark_min_time=0 \
    --benchmark_format=json >"$out/results.json" 2>"$out/valgrind.log")
  # The dumps made where a timed loop ends, in the order the benchmarks ran.
  local parts=() f n=1 base
  base="$(ls "$out"/cg.*.1)"
  base="${base%.1}"
  while f="$base.$n" && [ -e "$f" ]; do
    if grep -q '^desc: Trigger: .*FinishKeepRunning' "$f"; then
      parts+=("$(awk '/^summary:/ {print $2; exit}' "$f")")
    fi
    n=$((n + 1))
  done
  local runs
  mapfile -t runs < <(grep -o '"name": "[^"]*"' "$out/results.json" | sed 's/"name": "\(.*\)"/\1/')
  if [ "${#runs[@]}" -ne "${#parts[@]}" ]; then
    echo "compare-instructions: ${#runs[@]} runs but ${#parts[@]} loop counts in $out" >&2
    exit 2
  fi
  local i
  for i in "${!runs[@]}"; do echo "${runs[$i]} ${parts[$i]}"; done
}

names "$old" | sort >"$work/old.names"
names "$new" | sort >"$work/new.names"
comm -12 "$work/old.names" "$work/new.names" >"$work/both.names"
[ -s "$work/both.names" ] || { echo "compare-instructions: no benchmark in common" >&2; exit 2; }
counts "$old" "$work/both.names" "$work/old" >"$work/old.counts"
counts "$new" "$work/both.names" "$work/new" >"$work/new.counts"

join <(sort "$work/old.counts") <(sort "$work/new.counts") | awk '
  BEGIN { printf "%-40s %16s %16s %8s\n", "benchmark", "old Ir", "new Ir", "change"; worse = 0 }
  { change = ($3 - $2) * 100.0 / $2
    printf "%-40s %16d %16d %+7.2f%%\n", $1, $2, $3, change
    if (change > 1.0) worse = 1 }
  END { exit worse }'
