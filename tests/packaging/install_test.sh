#!/usr/bin/env bash
# install_test.sh BUILD_DIR OUT_DIR
# Installs the build into a temporary prefix, checks that every file a desktop needs is in its
# freedesktop place and passes the validators, then starts the installed program.
set -euo pipefail
build=$1 out=$2
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
expect() { [ -e "$prefix/$1" ] || { echo "not installed: $1" >&2; status=1; }; }
expect bin/tamrix
expect share/applications/org.tamrix.Tamrix.desktop
expect share/metainfo/org.tamrix.Tamrix.metainfo.xml
expect share/icons/hicolor/scalable/apps/tamrix.svg
expect share/doc/tamrix/copyright
for size in 16 32 48 64 128 256; do
  icon=share/icons/hicolor/${size}x$size/apps/tamrix.png
  expect "$icon"
  [ -e "$prefix/$icon" ] || continue
  actual=$(identify -format '%m %wx%h' "$prefix/$icon")
  [ "$actual" = "PNG ${size}x$size" ] || { echo "$icon is $actual" >&2; status=1; }
done
[ $status -eq 0 ] || exit 1

desktop-file-validate "$prefix/share/applications/org.tamrix.Tamrix.desktop"
# Checks the metainfo together with the desktop entry it launches.
appstreamcli validate-tree --no-net --strict "$prefix"

mkdir -p "$out"
"$here/show_window.sh" "$prefix/bin/tamrix" "$out/installed-window.png"
