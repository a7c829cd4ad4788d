#!/bin/bash
# Records a regression session again: plays NAME.steps in a real window under Xvfb, driven by
# xdotool, and writes NAME.vrec. Usage: tests/recordings/record.sh NAME [GAME]
# (GAME defaults to the ci build). Look at the screenshots it leaves in $SHOTS (default
# /tmp/velmorra-recording-NAME) before committing the new recording.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
name=$1
game=${2:-$here/../../build/ci/src/app/velmorra}
export SHOTS=${SHOTS:-/tmp/velmorra-recording-$name}
[ -f "$here/$name.steps" ] || { echo "no $here/$name.steps" >&2; exit 2; }
rm -rf "$SHOTS" && mkdir -p "$SHOTS"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
# The steps begin in Chinese: a machine speaking none of the game's languages would be asked.
export LANG=zh_CN.UTF-8 LANGUAGE=zh_CN
export SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$here/../lsan.supp"
"$game" --data-dir "$SHOTS/data" --record "$here/$name.vrec" --window-size 1280x720 \
  --content "$here/../../content" > "$SHOTS/game.log" 2>&1 &
PID=$!
for _ in $(seq 100); do
  WID=$(xdotool search --pid $PID 2>/dev/null | head -1 || true)
  [ -n "$WID" ] && break
  sleep 0.2
done
[ -n "$WID" ] || { echo "the game opened no window" >&2; kill $PID; exit 1; }
hold() { xdotool keydown --window "$WID" "$1"; sleep "$2"; xdotool keyup --window "$WID" "$1"; sleep 0.2; }
press() { xdotool key --window "$WID" --delay 120 "$1"; sleep "${2:-0.6}"; }
click() {
  xdotool mousemove --window "$WID" "$1" "$2"; sleep 0.1
  xdotool mousedown 1; sleep 0.12; xdotool mouseup 1; sleep "${3:-0.8}"
}
shot() { import -window root "$SHOTS/$1.png"; }
# shellcheck source=/dev/null
source "$here/$name.steps"
kill -TERM $PID
wait $PID || true
tail -1 "$here/$name.vrec"
