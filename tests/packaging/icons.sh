#!/usr/bin/env bash
# icons.sh DATA_ICONS_DIR WINDOW_ICONS_DIR
# The hicolor PNGs: each has its size; the 16 and 32 pixel ones are the window icon pixel for pixel,
# in at most 16 colours; the larger ones are the scalable SVG as rsvg-convert renders it.
set -euo pipefail
icons=$1 window_icons=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for size in 16 32 48 64 128 256; do
  png=$icons/tamrix-$size.png
  actual=$(identify -format '%m %wx%h' "$png")
  [ "$actual" = "PNG ${size}x$size" ] || { echo "$png is $actual" >&2; status=1; continue; }
  if [ "$size" -le 32 ]; then
    # compare prints the number of differing pixels and exits 1 when there are any.
    differing=$(compare -metric AE "$window_icons/tamrix$size.xpm" "$png" null: 2>&1) || true
    [ "$differing" = 0 ] || { echo "$png differs from the window icon in $differing pixels" >&2; status=1; }
    colours=$(identify -format '%k' "$png")
    [ "$colours" -le 16 ] || { echo "$png has $colours colours" >&2; status=1; }
  else
    rsvg-convert -w "$size" -h "$size" "$icons/tamrix.svg" -o "$work/svg-$size.png"
    differing=$(compare -metric AE -fuzz 10% "$work/svg-$size.png" "$png" null: 2>&1) || true
    [ "$differing" = 0 ] || { echo "$png differs from tamrix.svg in $differing pixels" >&2; status=1; }
  fi
done
exit $status
