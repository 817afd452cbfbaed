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
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build/app/DORNIKA"
fi

# No desktop: DORNIKA runs on a virtual screen, shown to a VNC viewer.
if ! command -v x11vnc > /dev/null; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends x11vnc
fi
num=99
while [ -e "/tmp/.X11-unix/X$num" ] || [ -e "/tmp/.X$num-lock" ]; do num=$((num + 1)); done
size="${DORNIKA_SCREEN:-1366x768}"
port="${DORNIKA_VNC_PORT:-5900}"
Xvfb ":$num" -screen 0 "${size}x24" -nolisten tcp > /dev/null 2>&1 & xvfb=$!
vnc=
cleanup() { [ -n "$vnc" ] && kill "$vnc" 2> /dev/null; kill "$xvfb" 2> /dev/null; true; }
trap cleanup EXIT INT TERM
sleep 1
x11vnc -display ":$num" -localhost -rfbport "$port" -forever -shared -nopw -quiet > /dev/null 2>&1 & vnc=$!
cat <<TXT
No desktop found: DORNIKA runs on a virtual screen ($size, display :$num).
To see and use it, point a VNC viewer at port $port of this machine. The port
listens on this machine only: from another computer, tunnel it first, e.g.
    ssh -L $port:localhost:$port $(whoami)@$(hostname)
and open localhost:$port in the viewer. To stop DORNIKA, use its ÇIKIŞ
command in the viewer, or press Ctrl+C here.
TXT
DISPLAY=":$num" "$root/build/app/DORNIKA"
