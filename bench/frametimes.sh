#!/bin/sh
# Frame times of the real game in a real window at its busiest moments, under Xvfb.
#
#   bench/frametimes.sh [BUILD_DIR]          (default: build)
#
# For each moment (bench/scripts/MOMENT.tob) the walkthrough is played headless up to the moment
# and saved; the game then continues that save in a window (bench/scripts/continue.tob, then the
# moment's script) with --frame-times, once per renderer and window size. The moment's script
# dumps begin.json and end.json around the moment; the frames drawn between their clock times are
# counted. Prints the median and the 99th percentile, in milliseconds, of the canvas's drawing
# calls (our own work before present), of the drawing up to the end of present, and of the whole
# pass of the loop (see platform/FrameTimeLog.h).
#
# Settings (environment):
#   MOMENTS="collect gate rack"   SIZES="800x480 1920x1080"   RENDERERS="opengl software"
#   RUNS=1 (runs of each case; their frames are pooled)   DISPLAY_NUM=71
#   OUT=/tmp/tobrisen-frametimes (saves/ and runs/ are made anew there)
#   VSYNC=0: present does not wait for the display (SDL_RENDER_VSYNC; under Xvfb SDL would
#   simulate a 60 Hz wait inside present, which is no work); VSYNC=1 measures as the game runs
#   SHOTS=MS: instead of timing, take pictures: from the moment's start, every wait is cut into
#   steps of at most MS ms of game time, each followed by a screenshot of the window
#   (RUN_DIR/shot-NNN.png, the same moments in every run); bench/compare_shots.py compares two
#   such runs pixel by pixel. The pictures cost time, so frame times of such a run mean nothing
#   CHECK=1: the game draws every frame that uses the still backdrop once more directly
#   (--check-frames) and the script counts, per case, the frames whose two pictures were the
#   same and prints those that were not; frame times of such a run mean nothing either
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
game=$build/tobrisen
walkthrough=$root/tests/walkthrough/walkthrough.tob
MOMENTS=${MOMENTS:-collect gate rack}
SIZES=${SIZES:-800x480 1920x1080}
RENDERERS=${RENDERERS:-opengl software}
RUNS=${RUNS:-1}
DISPLAY_NUM=${DISPLAY_NUM:-71}
OUT=${OUT:-/tmp/tobrisen-frametimes}
VSYNC=${VSYNC:-0}
SHOTS=${SHOTS:-0}
CHECK=${CHECK:-0}

[ -x "$game" ] || { echo "frametimes: no game binary at $game" >&2; exit 2; }
saves=$OUT/saves runs=$OUT/runs
rm -rf "$saves" "$runs"
mkdir -p "$saves" "$runs"

# Where each moment's save ends: the walkthrough's lines before the first line matching STOP
# (counted from the first line matching AFTER, when given).
cut_walkthrough() {  # MOMENT -> prints the walkthrough's first part
  case $1 in
    collect) after='' stop='^tap gameMc\.p_49\.obj$' ;;
    rack) after='^tap gameMc\.inventary\.i3$' stop='^tap gameMc\.pz3\.hits$' ;;
    gate) after='' stop='^reveal gameMc\.inventary\.i48 ' ;;
    *) echo "frametimes: no save point for the moment '$1'" >&2; return 2 ;;
  esac
  awk -v after="$after" -v stop="$stop" \
    'after == "" || $0 ~ after { armed = 1 } armed && $0 ~ stop { found = 1; exit } { print } END { exit !found }' \
    "$walkthrough"
}

# The moment's script as it is, or with SHOTS: screenshots from `dump begin.json` on, at the
# end of every step of at most SHOTS ms of its waits.
with_shots() {
  awk -v step="$SHOTS" '
    function shot() { printf "screenshot shot-%03d.png\n", ++n }
    step > 0 && armed && $1 == "wait" && $2 ~ /^[0-9]+$/ {
      for (left = $2 + 0; left > 0; left -= d) { d = left < step ? left : step; print "wait " d; shot() }
      next
    }
    { print }
    step > 0 && $0 == "dump begin.json" { armed = 1; shot() }'
}

# Every run plays without network and without advertisements, with the same random draws.
common="--ads none --seed 7 --feed-url http://127.0.0.1:9/"
check=
[ "$CHECK" = 1 ] && check=--check-frames

Xvfb ":$DISPLAY_NUM" -screen 0 1920x1080x24 -nolisten tcp >"$runs/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT INT TERM
sleep 1
kill -0 $xvfb 2>/dev/null || { echo "frametimes: Xvfb :$DISPLAY_NUM did not start (see $runs/xvfb.log)" >&2; exit 2; }

for m in $MOMENTS; do
  cut_walkthrough "$m" >"$saves/$m.tob" || { echo "frametimes: the walkthrough has no save point for $m" >&2; exit 2; }
  { cat "$here/scripts/continue.tob"; with_shots <"$here/scripts/$m.tob"; } >"$saves/$m-window.tob"
  if ! SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --headless $common --store "$saves/$m.db" \
      --script "$saves/$m.tob" --out "$saves/$m" >"$saves/$m.log" 2>&1; then
    echo "frametimes: the walkthrough up to $m failed (see $saves/$m.log)" >&2
    exit 1
  fi
done

# One window run: RENDERER SIZE MOMENT RUN, in $runs/MOMENT-SIZE-RENDERER-RUN/ (frames.txt,
# begin.json, end.json, game.log).
window_run() {
  case=$3-$2-$1-$4
  dir=$runs/$case
  mkdir -p "$dir"
  for f in "$saves/$3.db"*; do cp "$f" "$dir/save${f#"$saves/$3.db"}"; done
  DISPLAY=:$DISPLAY_NUM SDL_RENDER_DRIVER=$1 SDL_RENDER_VSYNC=$VSYNC SDL_AUDIODRIVER=dummy "$game" --windowed --verbose --size "$2" $common \
    --store "$dir/save" --script "$saves/$3-window.tob" --out "$dir" --frame-times "$dir/frames.txt" $check \
    >"$dir/game.log" 2>&1 &
  pid=$!
  waited=0
  while [ ! -s "$dir/end.json" ] && kill -0 $pid 2>/dev/null && [ $waited -lt 1200 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  sleep 0.5
  # The game stays open after its script: SIGTERM closes it as closing the window would.
  kill -TERM $pid 2>/dev/null || true
  code=0
  wait $pid || code=$?
  if [ ! -s "$dir/end.json" ]; then
    echo "frametimes: $case did not reach its end (exit $code, see $dir/game.log)" >&2
    return 1
  fi
}

failed=0
for r in $RENDERERS; do
  for s in $SIZES; do
    for m in $MOMENTS; do
      n=1
      while [ $n -le "$RUNS" ]; do
        window_run "$r" "$s" "$m" $n || failed=1
        n=$((n + 1))
      done
    done
  done
done

python3 - "$runs" <<'EOF'
import glob, json, math, os, re, sys

cases, checks = {}, {}
for d in sorted(glob.glob(os.path.join(sys.argv[1], "*-*-*-*"))):
    try:
        begin = json.load(open(os.path.join(d, "begin.json")))["time"]
        end = json.load(open(os.path.join(d, "end.json")))["time"]
        lines = open(os.path.join(d, "frames.txt")).read().split("\n")[1:]
        log = open(os.path.join(d, "game.log")).read()
    except (OSError, ValueError, KeyError):
        continue
    renderer = re.search(r"renderer: (\S+)", log)
    moment, size, _, _ = os.path.basename(d).split("-")
    key = (moment, size, renderer.group(1) if renderer else "?")
    for found in re.findall(r"frame check: (.*)", log):
        checks.setdefault(key, []).append(found)
    for line in lines:
        if line.strip():
            clock, *times = (int(v) for v in line.split())
            if begin <= clock <= end:
                cases.setdefault(key, []).append(times)

def pct(values, p):  # nearest rank, in ms
    values = sorted(values)
    return values[max(0, math.ceil(p / 100 * len(values)) - 1)] / 1000

print("render: the canvas's drawing calls; draw: start of drawing to end of present; step: the loop's pass")
print("%-8s %-10s %-9s %6s %17s %17s %17s" % ("moment", "size", "renderer", "frames", "render p50 / p99", "draw p50 / p99", "step p50 / p99"))
for (moment, size, renderer), frames in sorted(cases.items()):
    cols = ["%7.2f / %7.2f" % (pct([f[i] for f in frames], 50), pct([f[i] for f in frames], 99)) for i in range(3)]
    print("%-8s %-10s %-9s %6d %17s %17s %17s" % (moment, size, renderer, len(frames), *cols))
for (moment, size, renderer), found in sorted(checks.items()):
    differ = [f for f in found if not f.endswith(", same")]
    print("check %s %s %s: %d frames through the backdrop, %d the same as drawn directly" %
          (moment, size, renderer, len(found), len(found) - len(differ)))
    for f in differ:
        print("  " + f)
EOF
exit $failed
