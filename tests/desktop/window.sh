#!/usr/bin/env bash
# The game's window on a real X display (Xvfb, 1920x1080, no window manager): it carries the
# game's icon, its default size is the largest 5:3 window in 80 % of the screen, and a --size
# larger than the screen is made smaller to stay on it. Skipped (exit 0, with the reason) where
# Xvfb or xprop are not installed.
# Usage: tests/desktop/window.sh GAME
set -euo pipefail
game=$1
for tool in Xvfb xprop xwininfo; do
  command -v "$tool" > /dev/null || { echo "window: skipped: $tool is not installed"; exit 0; }
done
tmp=$(mktemp -d)
xvfb='' pid=''
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2> /dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2> /dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "window: $*" >&2; exit 1; }

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3> "$tmp/display" > "$tmp/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=":$(cat "$tmp/display")"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy

# Starts the game with the arguments given and prints its window's inside size, once it is shown.
open_window() {
  "$game" --ads none --store "$tmp/s.db" "$@" > "$tmp/game.log" 2>&1 &
  pid=$!
  local id=''
  for _ in $(seq 200); do
    id=$(xwininfo -root -children 2> /dev/null | awk '/"Tobrisen"/ {print $1; exit}')
    [ -n "$id" ] && xwininfo -id "$id" | grep -q 'Map State: IsViewable' && break
    kill -0 "$pid" 2> /dev/null || fail "the game ended: $(cat "$tmp/game.log")"
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window appeared: $(cat "$tmp/game.log")"
  sleep 0.5
  local icon
  icon=$(xprop -id "$id" _NET_WM_ICON)
  [[ "$icon" == *"Icon (128 x 128)"* ]] || fail "the window has no icon"
  xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                            /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}'
  kill "$pid"
  wait "$pid" || true
  pid=''
}

size=$(open_window)
[ "${size%%+*}" = 1440x864 ] || fail "the default window is $size, not 1440x864 (5:3 in 80 % of 1920x1080)"
size=$(open_window --size 4000x3000)
[ "$size" = 1440x1080+240+0 ] || fail "a 4000x3000 window is $size, not 1440x1080+240+0 (on the screen, 4:3 kept)"
echo "window ok: icon, 1440x864 by default, 4000x3000 shown as $size"
