#!/usr/bin/env bash
# CPU the real program spends per scan: DORNIKA on the X display in $DISPLAY,
# started in the current folder (a shop folder), gets SCANS of the shop's
# barcodes typed by xdotool (13 digits and Enter, as a scanner sends them),
# then the same digits typed and erased without Enter. The CPU time of all its
# threads (/proc/PID/task/*/schedstat) is read around each run, less what the
# idle program spends over the same time (its clock, its cursor's blink and
# its alerts), measured for 8 seconds before the scans and 8 after them: a
# short look at the idle program mistakes its timers' phase for its cost. Run
# it from a shop folder made from the large shop (its open sale empty), with
# lock and settings folders of its own, and again with build/bench/scan-floor,
# a bare line edit, for the floor:
#   DISPLAY=:57 DORNIKA_LOCK_DIR=... DORNIKA_SETTINGS_DIR=... bench/scan-cpu.sh build/app/DORNIKA [SCANS]
set -eu
program=$1 scans=${2:-20}
barcodes=$(sqlite3 veritabani.db "SELECT SeriNumarasi FROM Urunler WHERE length(SeriNumarasi) = 13 ORDER BY random() LIMIT $scans")
n=$(echo "$barcodes" | wc -w)
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 & pid=$!
# the shop is free for the next run once the program has ended
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null || true' EXIT
sleep 5
cpu() { cat /proc/$pid/task/*/schedstat | awk '{s += $1} END {printf "%d", s}'; }
now() { date +%s%N; }
t0=$(now) c0=$(cpu)
sleep 8
t1=$(now) c1=$(cpu)
for code in $barcodes; do xdotool type --delay 8 "$code"; xdotool key Return; sleep 0.3; done
sleep 1
t2=$(now) c2=$(cpu)
for code in $barcodes; do
    xdotool type --delay 8 "$code"
    for _ in $(seq ${#code}); do xdotool key BackSpace; done
    sleep 0.3
done
sleep 1
t3=$(now) c3=$(cpu)
sleep 8
t4=$(now) c4=$(cpu)
awk -v t0="$t0" -v t1="$t1" -v t2="$t2" -v t3="$t3" -v t4="$t4" -v c0="$c0" -v c1="$c1" -v c2="$c2" -v c3="$c3" -v c4="$c4" -v n="$n" 'BEGIN {
    idle = ((c1 - c0) + (c4 - c3)) / ((t1 - t0) + (t4 - t3))
    scan = ((c2 - c1) - idle * (t2 - t1)) / n / 1e6
    typed = ((c3 - c2) - idle * (t3 - t2)) / n / 1e6
    printf "%d scans: %.2f ms CPU a scan; 13 digits typed and erased %.2f ms CPU; idle %.2f ms CPU a second\n",
           n, scan, typed, idle * 1e3 }'
