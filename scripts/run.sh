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

# DORNIKA's own message boxes may sit on a screen nobody looks at yet: when it
# ends within moments of starting, the terminal says so and why.
run_dornika() {
  local started rc
  started=$(date +%s)
  set +e
  "$root/build/app/DORNIKA" 2>&1 | tee "$errors"
  rc=${PIPESTATUS[0]}
  set -e
  if [ $(( $(date +%s) - started )) -lt 10 ]; then
    echo "DORNIKA ended at once (exit code $rc)." >&2
    if grep -q "Program kullanımda" "$errors" 2> /dev/null; then
      echo "Another DORNIKA is already running for $(whoami): end it first (ÇIKIŞ), then start again." >&2
    elif [ -s "$errors" ]; then
      echo "Its last words:" >&2
      tail -n 5 "$errors" >&2
    fi
  fi
  return $rc
}
errors=$(mktemp)

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  trap 'rm -f "$errors"' EXIT
  run_dornika
  exit $?
fi

# No desktop: DORNIKA runs on a virtual screen, shown to a VNC viewer that must
# give a password: a random one made at the first run, kept readable by this
# user only. The screen itself admits only clients that show its random
# cookie, kept in an X authority file readable by this user only (DORNIKA and
# x11vnc read it): other accounts of the machine cannot see or type into it.
if ! command -v x11vnc > /dev/null; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends x11vnc
fi
config="${XDG_CONFIG_HOME:-$HOME/.config}/QOVA"
passfile="$config/vnc-parola"
mkdir -p "$config"
chmod 700 "$config"
if [ ! -s "$passfile" ]; then
  # VNC reads eight characters of a password
  ( umask 077; head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | cut -c1-8 > "$passfile" )
fi
chmod 600 "$passfile"
password=$(head -n 1 "$passfile")

num=99
while [ -e "/tmp/.X11-unix/X$num" ] || [ -e "/tmp/.X$num-lock" ]; do num=$((num + 1)); done
size="${DORNIKA_SCREEN:-1366x768}"
port="${DORNIKA_VNC_PORT:-5900}"
xvfb= vnc= xauthority=
# runs twice after Ctrl+C (the signal, then the exit): a process already gone
# must not end it (set -e) before the files are removed
cleanup() {
  [ -z "$vnc" ] || kill "$vnc" 2> /dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2> /dev/null || true
  rm -f "$errors" ${xauthority:+"$xauthority"}
}
trap cleanup EXIT INT TERM
xauthority=$(mktemp "$config/xauthority.XXXXXX")   # mode 0600
xauth -q -f "$xauthority" add ":$num" . "$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')"
Xvfb ":$num" -auth "$xauthority" -screen 0 "${size}x24" -nolisten tcp > /dev/null 2>&1 & xvfb=$!
sleep 1
x11vnc -display ":$num" -auth "$xauthority" -localhost -rfbport "$port" -forever -shared -passwdfile "$passfile" \
  -quiet > /dev/null 2>&1 & vnc=$!
cat <<TXT
No desktop found: DORNIKA runs on a virtual screen ($size, display :$num).
To see and use it, point a VNC viewer at port $port of this machine and give
the password $password. It was made at the first start and is kept in
    $passfile
(delete that file for a new one). The port listens on this machine only:
from another computer, tunnel it first, e.g.
    ssh -L $port:localhost:$port $(whoami)@$(hostname)
and open localhost:$port in the viewer. To stop DORNIKA, use its ÇIKIŞ
command in the viewer, or press Ctrl+C here.
TXT
DISPLAY=":$num" XAUTHORITY="$xauthority" run_dornika
