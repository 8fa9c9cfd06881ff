#!/usr/bin/env bash
# Installs what is missing, builds Tamrix and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
echo "== fuzz (a short run) =="
bash tests/fuzz/run.sh 60
for preset in dev asan; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
