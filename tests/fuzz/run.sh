#!/usr/bin/env bash
# Builds the fuzzer and runs it for the given number of seconds (default 60) on a copy of the seed
# corpus. Whatever it finds is left in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_panels
work=build/fuzz/corpus
mkdir -p "$work" build/fuzz/findings
cp -n tests/fuzz/corpus/* "$work"/
log=build/fuzz/last-run.log
# The program's own heap stays flat from input to input; what grows in a long run is
# AddressSanitizer's: its quarantine of freed blocks (256 MB unless told) and the freed memory its
# allocator keeps from the system. A smaller quarantine still catches a use after free of the
# recent blocks, and the allocator gives memory back.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32:allocator_release_to_os_interval_ms=1000}"
status=0
build/fuzz/tests/fuzz/fuzz_panels -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/findings/ "$work" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log"
  echo "The fuzzer failed; the input is in build/fuzz/findings/." >&2
  exit "$status"
fi
grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log"
