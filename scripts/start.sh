#!/usr/bin/env bash
# Installs what is missing, builds Tamrix and opens its main window.
#
# Without a display (no DISPLAY or WAYLAND_DISPLAY) it runs the program on a virtual display
# instead: it solves X² − 3X + 2 = 0 through the real window, prints what the result fields show
# and saves a screenshot of the window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/tamrix
fi

screenshot="${TMPDIR:-/tmp}/tamrix-main-window.png"
script=$(cat <<STEPS
type Text4 "1"
type Text5 "-3"
type Text6 "2"
click Command2
get Text7
get Text8
screenshot "$screenshot"
STEPS
)
echo "No display: running Tamrix on a virtual display (Xvfb)."
output=$(QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
  build/release/tools/tamrix-drive/tamrix-drive <<<"$script")
field() { sed -n "s/^{\"control\":\"$1\",\"text\":\"\([^\"]*\)\".*/\1/p" <<<"$output"; }
echo "解一元二次方程： 1X² + -3X + 2 = 0"
echo "  X1 = $(field Text7)"
echo "  X2 = $(field Text8)"
[ -s "$screenshot" ] || { echo "no screenshot was saved" >&2; exit 1; }
echo "Screenshot of the window: $screenshot"
