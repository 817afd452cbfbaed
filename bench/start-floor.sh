#!/usr/bin/env bash
# The program's start beside its floor: start-to-screen on the real program
# (to its sales screen painted) and on start-floor (a bare full-screen window
# with a label and a line edit), one run of each in turn, RUNS times, so both
# see the same load. Prints each pair's painted times and the medians with
# their ratio. Run it from a shop folder, as start-to-screen, on the display
# in $DISPLAY (Xvfb -br):
#   DISPLAY=:57 DORNIKA_LOCK_DIR=... DORNIKA_SETTINGS_DIR=... bench/start-floor.sh build/bench build/app/DORNIKA [RUNS]
set -eu
bench=$1 program=$2 runs=${3:-9}
painted() { "$@" | awk 'NR == 2 {print $2}'; }
: > /tmp/start-floor.$$
for _ in $(seq "$runs"); do
    p=$(painted "$bench/start-to-screen" DORNIKA -- "$program")
    f=$(painted "$bench/start-to-screen" start-floor -- "$bench/start-floor")
    echo "$p $f" | tee -a /tmp/start-floor.$$
done
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
p=$(cut -d' ' -f1 /tmp/start-floor.$$ | median)
f=$(cut -d' ' -f2 /tmp/start-floor.$$ | median)
awk -v p="$p" -v f="$f" 'BEGIN {printf "median: program %.1f ms, floor %.1f ms, %.2fx\n", p, f, p / f}'
rm -f /tmp/start-floor.$$
