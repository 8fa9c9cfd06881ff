#!/usr/bin/env bash
# deb_test.sh BUILD_DIR VERSION OUT_DIR
# Builds the Debian package with CPack, checks its control fields, unpacks it into a temporary root
# and starts the program from there.
set -euo pipefail
build=$1 version=$2 out=$3
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb=$work/cpack/tamrix_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no package $deb" >&2; ls "$work/cpack" >&2; exit 1; }

status=0
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tamrix ] || { echo "Package: $(field Package)" >&2; status=1; }
[ "$(field Version)" = "$version" ] || { echo "Version: $(field Version)" >&2; status=1; }
depends=$(field Depends)
echo "Depends: $depends"
# The fonts of the window's font fallbacks, Qt's Chinese translation, and the libraries that
# dpkg-shlibdeps finds in the binary.
for package in fonts-noto-cjk fonts-liberation2 fonts-arphic-uming fonts-arphic-ukai \
  qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libc6 libgmp10 libflint17 \
  libflint-arb2; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || { echo "Depends lacks $package" >&2; status=1; }
done
[ $status -eq 0 ] || exit 1

dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/tamrix usr/share/applications/org.tamrix.Tamrix.desktop \
  usr/share/metainfo/org.tamrix.Tamrix.metainfo.xml usr/share/icons/hicolor/32x32/apps/tamrix.png; do
  [ -e "$work/root/$file" ] || { echo "not in the package: $file" >&2; status=1; }
done
[ $status -eq 0 ] || exit 1

mkdir -p "$out"
"$here/show_window.sh" "$work/root/usr/bin/tamrix" "$out/deb-window.png"
