#!/usr/bin/env bash
# Renders the hicolor PNGs of the program's icon, which are committed beside this script.
#
# The 16 and 32 pixel images are the window icon itself (app/view/icons/*.xpm, 16 colours), turned
# into PNG pixel for pixel; the larger sizes are rendered from tamrix.svg, which is drawn on the
# 32 pixel image's grid. Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert
# (imagemagick); neither is needed to build or install.
set -euo pipefail
cd "$(dirname "$0")"

for size in 16 32; do
  convert "../../app/view/icons/tamrix$size.xpm" -define png:color-type=3 "PNG8:tamrix-$size.png"
done
for size in 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" tamrix.svg -o "tamrix-$size.png"
done
