#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tamrix need, if any are missing.
set -euo pipefail

packages=(
  # build; exact arithmetic: GMP's C++ classes, Arb on FLINT
  cmake ninja-build g++ pkg-config clang-format libgmp-dev libflint-dev libflint-arb-dev
  # toolkit, its Chinese translation, and the fonts that stand in for 宋体 and 隶书
  qt6-base-dev libgl-dev qt6-translations-l10n
  fonts-noto-cjk fonts-liberation2 fonts-arphic-uming fonts-arphic-ukai
  # the driver's JSON
  nlohmann-json3-dev
  # tests: GoogleTest, the multiple-precision references, a virtual display, a window manager and
  # the tools that send it requests, the sources of a locale with a decimal comma
  libgtest-dev libmpfr-dev xvfb xauth openbox wmctrl x11-utils locales
  # tests of what assistive technology meets: Qt's platform interface, a session bus, the AT-SPI bus
  # and its Python client
  qt6-base-private-dev dbus-daemon at-spi2-core python3-pyatspi
  # the desktop files' validators, the package, the screenshots (one in GTK's dark scheme)
  desktop-file-utils appstream dpkg-dev file imagemagick librsvg2-bin xdotool qt6-gtk-platformtheme
  # the fuzzer: clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
  # the developers' measure of function sizes (scripts/function_sizes.sh)
  pmccabe
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
