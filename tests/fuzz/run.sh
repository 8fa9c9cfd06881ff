#!/usr/bin/env bash
# Builds the fuzzers and runs them for the given number of seconds in all (default 60): the panels'
# target for half of them, then the typed equations' target (输入方程) for the rest, each on a copy
# of its seed corpus. Whatever they find is left in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
panels_seconds=$(((seconds + 1) / 2))
typed_seconds=$((seconds - panels_seconds))

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_panels fuzz_typed
mkdir -p build/fuzz/findings
# The program's own heap stays flat from input to input; what grows in a long run is
# AddressSanitizer's: its quarantine of freed blocks (256 MB unless told) and the freed memory its
# allocator keeps from the system. A smaller quarantine still catches a use after free of the
# recent blocks, and the allocator gives memory back.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32:allocator_release_to_os_interval_ms=1000}"

# fuzz TARGET SEEDS SECONDS: inputs up to 4096 bytes from the start (-len_control=0), so that
# coefficient texts and equations of thousands of characters are tried, not only short ones.
fuzz() {
  local target=$1 seeds=$2 time=$3
  local work=build/fuzz/$seeds log=build/fuzz/last-run-$target.log status=0
  mkdir -p "$work"
  cp -n tests/fuzz/"$seeds"/* "$work"/
  build/fuzz/tests/fuzz/"$target" -max_total_time="$time" -max_len=4096 -len_control=0 \
    -timeout=10 -print_final_stats=1 -artifact_prefix=build/fuzz/findings/ "$work" >"$log" 2>&1 ||
    status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "The fuzzer $target failed; the input is in build/fuzz/findings/." >&2
    exit "$status"
  fi
  echo "$target:"
  grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log"
}

fuzz fuzz_panels corpus "$panels_seconds"
if [ "$typed_seconds" -gt 0 ]; then fuzz fuzz_typed corpus_typed "$typed_seconds"; fi
