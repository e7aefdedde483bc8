#!/bin/sh
# Memory over a whole play in a real window, under Xvfb: the walkthrough replayed in real time
# from a new game to the closing screen, once per window size.
#
#   bench/longplay.sh [BUILD_DIR]          (default: build)
#
# The game's resident memory (VmRSS) and its peak (VmHWM) are read from /proc every second. At
# the script's end the game dumps end.json; its clock against the wall time elapsed tells whether
# the replay kept real time. Prints, per size: RSS at 2 s, 30 s, 60 s and at the end, the peak,
# how much the peak grew after the first minute, the game clock and the wall time.
#
# Settings (environment):
#   SIZES="800x480 1920x1080"   DISPLAY_NUM=72   OUT=/tmp/tobrisen-longplay
#   HEAPTRACK=1: run the game under heaptrack (much slower) and print the game's own heap peak
#   and the biggest allocations still held at the end; without it, the RSS figures are the game's
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
game=${GAME:-$build/tobrisen}
SIZES=${SIZES:-800x480 1920x1080}
DISPLAY_NUM=${DISPLAY_NUM:-72}
OUT=${OUT:-/tmp/tobrisen-longplay}
HEAPTRACK=${HEAPTRACK:-0}

[ -x "$game" ] || { echo "longplay: no game binary at $game" >&2; exit 2; }
rm -rf "$OUT"
mkdir -p "$OUT"
script=$OUT/play.tob
cat "${WALKTHROUGH:-$root/tests/walkthrough/walkthrough.tob}" >"$script"
echo "dump end.json" >>"$script"

Xvfb ":$DISPLAY_NUM" -screen 0 1920x1080x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT INT TERM
sleep 1
kill -0 $xvfb 2>/dev/null || { echo "longplay: Xvfb :$DISPLAY_NUM did not start (see $OUT/xvfb.log)" >&2; exit 2; }

status() {  # PID FIELD -> the field's kB, or nothing
  awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status" 2>/dev/null || true
}

failed=0
for size in $SIZES; do
  dir=$OUT/$size
  mkdir -p "$dir"
  run="$game"
  [ "$HEAPTRACK" = 1 ] && run="heaptrack -o $dir/heap $game"
  start=$(date +%s.%N)
  DISPLAY=:$DISPLAY_NUM SDL_AUDIODRIVER=dummy $run --windowed --size "$size" ${ASSETS:+--assets "$ASSETS"} --ads none --seed 7 \
    --feed-url http://127.0.0.1:9/ --store "$dir/save" --script "$script" --out "$dir" >"$dir/game.log" 2>&1 &
  launched=$!
  pid=$launched
  if [ "$HEAPTRACK" = 1 ]; then  # the game is heaptrack's child
    sleep 2
    pid=$(pgrep -P $launched -n || echo $launched)
  fi
  : >"$dir/rss.txt"
  t=0
  while [ ! -s "$dir/end.json" ] && kill -0 $pid 2>/dev/null && [ $t -lt 3600 ]; do
    sleep 1
    t=$((t + 1))
    echo "$t $(status $pid VmRSS) $(status $pid VmHWM)" >>"$dir/rss.txt"
  done
  wall=$(echo "$(date +%s.%N) - $start" | bc)
  sleep 0.5
  kill -TERM $pid 2>/dev/null || true
  wait $launched 2>/dev/null || true
  if [ ! -s "$dir/end.json" ]; then
    echo "longplay: $size did not reach the end (see $dir/game.log)" >&2
    failed=1
    continue
  fi
  echo "$wall" >"$dir/wall.txt"
done

python3 - "$OUT" $SIZES <<'PY'
import json, os, sys
out = sys.argv[1]
print("%-10s %8s %8s %8s %8s %8s %14s %9s %9s" % ("size", "rss 2s", "30s", "60s", "end", "peak",
      "peak after 60s", "clock s", "wall s"))
for size in sys.argv[2:]:
    d = os.path.join(out, size)
    try:
        rows = [[int(v) for v in l.split()] for l in open(os.path.join(d, "rss.txt")) if len(l.split()) == 3]
        clock = json.load(open(os.path.join(d, "end.json")))["time"] / 1000
        wall = float(open(os.path.join(d, "wall.txt")).read())
    except (OSError, ValueError, KeyError):
        continue
    def at(s):
        r = [x for x in rows if x[0] <= s]
        return (r[-1] if r else rows[0])[1] / 1024
    peak = rows[-1][2] / 1024
    minute = at(60) if rows[-1][0] > 60 else peak
    hwm60 = [x for x in rows if x[0] <= 60][-1][2] / 1024
    print("%-10s %7.0fM %7.0fM %7.0fM %7.0fM %7.0fM %+13.1fM %9.1f %9.1f" % (size, at(2), at(30), at(60),
          rows[-1][1] / 1024, peak, peak - hwm60, clock, wall))
PY
if [ "$HEAPTRACK" = 1 ]; then
  for size in $SIZES; do
    for f in "$OUT/$size"/heap*; do
      [ -f "$f" ] || continue
      echo "== $size: $f"
      heaptrack_print -f "$f" -p 0 -a 0 -l 0 -T 1 -n 8 2>/dev/null | sed -n '/^peak heap memory/,$p' | head -40
    done
  done
fi
exit $failed
