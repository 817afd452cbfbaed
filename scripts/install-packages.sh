#!/usr/bin/env bash
# Installs the Debian packages DORNIKA needs to build, run and test.
# Skips apt entirely when everything is already there.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-serialport-dev qt6-svg-dev qt6-multimedia-dev libgl-dev
  libqt6sql6-sqlite libqt6sql6-odbc
  # libraries behind our platform layers
  libzint-dev libxlsxwriter-dev libfreexl-dev libminizip-dev
  unixodbc-dev tdsodbc libsqlite3-dev
  # fonts the report designs map to
  fonts-liberation fonts-dejavu-core
  # tests: PDF text, barcode decoding, workbook parts; benchmarks; a virtual display for the run
  poppler-utils zbar-tools unzip libbenchmark-dev xvfb xauth
  # tests: the standard SQLite shell on the shop file, keys typed at an X server
  sqlite3 xdotool
  # tests: .xls workbooks are written by a small Python script
  python3-xlwt
  # Qt's own dialogs (print, file, colour) in Turkish
  qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
