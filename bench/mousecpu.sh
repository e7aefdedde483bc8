#!/bin/sh
# CPU of the game in a real window on a still scene, under Xvfb: resting 10 s, then 10 s with the
# mouse moving over the scene (1000 moves, xdotool), several runs.
#
#   bench/mousecpu.sh [BUILD_DIR]          (default: build)
#
# A short game is played headless and saved; the game continues it in a window
# (bench/scripts/continue.tob: the game page, the first scene), the script ends, and the game
# rests there. CPU is utime + stime of the game's process (all its threads, the GL driver's
# included) from /proc/PID/stat. The mouse sweeps back and forth across the middle of the
# window, over the scene's objects, in steps of a few pixels, one every 10 ms.
#
# Settings (environment):
#   SIZE=1200x720   RUNS=3   MOVES=1000   DISPLAY_NUM=73   OUT=/tmp/tobrisen-mousecpu
#   VSYNC=1 (SDL_RENDER_VSYNC; 0: present does not wait for the display)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
game=$build/tobrisen
SIZE=${SIZE:-1200x720}
RUNS=${RUNS:-3}
MOVES=${MOVES:-1000}
DISPLAY_NUM=${DISPLAY_NUM:-73}
OUT=${OUT:-/tmp/tobrisen-mousecpu}
VSYNC=${VSYNC:-1}
command -v xdotool >/dev/null || { echo "mousecpu: needs xdotool (apt-get install xdotool)" >&2; exit 2; }
[ -x "$game" ] || { echo "mousecpu: no game binary at $game" >&2; exit 2; }
rm -rf "$OUT"
mkdir -p "$OUT"
common="--ads none --seed 7 --feed-url http://127.0.0.1:9/"

# The save: the walkthrough's opening up to the first item taken.
awk '{ print } /^expect flag.t1 true$/ { exit }' "$root/tests/walkthrough/walkthrough.tob" >"$OUT/save.tob"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --headless $common --store "$OUT/save.db" \
  --script "$OUT/save.tob" --out "$OUT/save" >"$OUT/save.log" 2>&1 || { echo "mousecpu: the save failed" >&2; exit 1; }
{ cat "$here/scripts/continue.tob"; echo "wait 1000"; echo "dump ready.json"; } >"$OUT/window.tob"

Xvfb ":$DISPLAY_NUM" -screen 0 1920x1080x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT INT TERM
sleep 1
kill -0 $xvfb 2>/dev/null || { echo "mousecpu: Xvfb :$DISPLAY_NUM did not start" >&2; exit 2; }
export DISPLAY=:$DISPLAY_NUM

cpu() {  # PID -> utime + stime in clock ticks
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}
hz=$(getconf CLK_TCK)
w=${SIZE%x*} h=${SIZE#*x}

# The mouse's path: MOVES points sweeping across the middle third of the window and back.
moves=$OUT/moves.txt
python3 - "$w" "$h" "$MOVES" >"$moves" <<'PY'
import sys
w, h, n = (int(v) for v in sys.argv[1:])
for i in range(n):
    f = (i % 200) / 100
    f = f if f <= 1 else 2 - f
    print("mousemove --window %%W %d %d sleep 0.01" % (int(w * (0.1 + 0.8 * f)), int(h * (0.35 + 0.3 * ((i // 200) % 2)))))
PY

run=1
while [ $run -le "$RUNS" ]; do
  dir=$OUT/run$run
  mkdir -p "$dir"
  for f in "$OUT/save.db"*; do cp "$f" "$dir/save${f#"$OUT/save.db"}"; done
  SDL_RENDER_VSYNC=$VSYNC SDL_AUDIODRIVER=dummy "$game" --windowed --size "$SIZE" $common --store "$dir/save" \
    --script "$OUT/window.tob" --out "$dir" --frame-times "$dir/frames.txt" >"$dir/game.log" 2>&1 &
  pid=$!
  t=0
  while [ ! -s "$dir/ready.json" ] && kill -0 $pid 2>/dev/null && [ $t -lt 600 ]; do sleep 0.1; t=$((t + 1)); done
  [ -s "$dir/ready.json" ] || { echo "mousecpu: run $run did not reach the scene (see $dir/game.log)" >&2; kill $pid; exit 1; }
  win=$(xdotool search --sync --pid $pid --name Tobrisen | head -1)
  sleep 2
  a=$(cpu $pid); sleep 10; b=$(cpu $pid)
  xdotool $(sed "s/%W/$win/" "$moves" | tr '\n' ' ') &
  mover=$!
  c0=$(date +%s.%N); c=$(cpu $pid); f0=$(wc -l <"$dir/frames.txt")
  wait $mover
  d=$(cpu $pid); c1=$(date +%s.%N); f1=$(wc -l <"$dir/frames.txt")
  kill -TERM $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  echo "$run $(echo "scale=2; ($b - $a) / $hz" | bc) $(echo "scale=2; ($d - $c) / $hz" | bc) $(echo "$c1 - $c0" | bc) $((f1 - f0))" >>"$OUT/cpu.txt"
  run=$((run + 1))
done

echo "run  still 10 s (CPU s)  mouse moving (CPU s)  moving for (s)  frames drawn meanwhile"
awk '{ printf "%-4s %20s %21s %15.1f %22s\n", $1, $2, $3, $4, $5 }' "$OUT/cpu.txt"
sort -n -k3 "$OUT/cpu.txt" | awk '{ v[NR] = $3 } END { printf "median while moving: %s s of CPU\n", v[int((NR + 1) / 2)] }'
