#!/usr/bin/env bash
# A long random walk through the real program: tests/walk/long.sh [STEPS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset dev >/dev/null
cmake --build --preset dev --target tamrix_random_walk tamrix-drive
QT_QPA_PLATFORM=offscreen build/dev/tests/walk/tamrix_random_walk \
  build/dev/tools/tamrix-drive/tamrix-drive "${1:-5000}" "${2:-$RANDOM}"
