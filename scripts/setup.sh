#!/usr/bin/env bash
# Installs the Debian packages that are missing.
#   setup.sh program   what building and running the program needs
#   setup.sh tests     that, and what the tests, the package checks and the format script need
#   setup.sh bench     that, and what the benchmarks need
set -euo pipefail
what="${1:-tests}"

PROGRAM=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools qt6-translations-l10n
  nlohmann-json3-dev libxlsxwriter-dev libglib2.0-dev
  fonts-liberation2 fonts-dejavu-core
  qt6-wayland
)
TESTS=(
  libgtest-dev libgmock-dev googletest
  clang-14 libclang-rt-14-dev clang-format
  xvfb xauth xdotool x11-utils openbox imagemagick librsvg2-bin poppler-utils mupdf-tools
  desktop-file-utils appstream util-linux file lintian shared-mime-info
  sway libwayland-dev wayland-protocols libwayland-bin
  dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
  python3-openpyxl libreoffice-calc-nogui
)
BENCH=(
  libbenchmark-dev
)

case "$what" in
  program) PACKAGES=("${PROGRAM[@]}") ;;
  tests) PACKAGES=("${PROGRAM[@]}" "${TESTS[@]}") ;;
  bench) PACKAGES=("${PROGRAM[@]}" "${TESTS[@]}" "${BENCH[@]}") ;;
  *) echo "usage: setup.sh [program|tests|bench]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
