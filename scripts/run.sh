#!/usr/bin/env bash
# Installs what is needed, builds, prepares the shop folder and starts DORNIKA
# there. The shop folder ($DORNIKA_SHOP, default ~/DORNIKA) holds the database
# "veritabani.db" (created on first start) and the themes in TEMALAR.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-packages.sh"
bash "$root/scripts/build.sh" -DDORNIKA_TESTS=OFF

shop="${DORNIKA_SHOP:-$HOME/DORNIKA}"
mkdir -p "$shop/TEMALAR"
if compgen -G "$root/themes/*.asz" > /dev/null; then
  cp -n "$root"/themes/*.asz "$shop/TEMALAR/"
fi
cd "$shop"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting DORNIKA on a virtual X display (Xvfb)."
  exec xvfb-run -a -s "-screen 0 1366x768x24" "$root/build/app/DORNIKA"
fi
exec "$root/build/app/DORNIKA"
