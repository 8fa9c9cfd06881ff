#!/usr/bin/env bash
# show_window.sh PROGRAM SHOT
# Starts PROGRAM on a virtual X display of its own, checks that it is still running after two
# seconds, saves a screenshot of the whole display as SHOT and checks that the main window is on
# it: the light grey of the coefficient fields (#E0E0E0, a fixed colour of the design) must cover
# at least the area of ten fields, where a blank or black display has none.
set -euo pipefail
program=$1 shot=$2

QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  "$1" & pid=$!
  sleep 2
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" && code=0 || code=$?
    echo "the program ended within two seconds (exit code $code)" >&2
    exit 1
  fi
  import -window root "$2"
  kill "$pid"
  wait "$pid" || true' show_window "$program" "$shot"

grey=$(convert "$shot" -alpha off -fill black +opaque '#E0E0E0' -fill white -opaque '#E0E0E0' \
  -format '%[fx:round(mean*w*h)]' info:)
echo "$shot: $grey pixels of the coefficient fields' grey"
if [ "$grey" -lt 5000 ]; then
  echo "the main window is not on the screenshot" >&2
  exit 1
fi
