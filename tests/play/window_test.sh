#!/usr/bin/env bash
# The real game in a real window: it draws, takes a click, keeps a second copy out and quits cleanly.
# usage: xvfb-run window_test.sh GAME
set -euo pipefail
game=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The graphics driver keeps its memory to the end of the process.
export ASAN_OPTIONS=detect_leaks=0
fail() { echo "$1" >&2; exit 1; }

DISPLAY= "$game" 2>"$XDG_DATA_HOME/said" && fail "it claimed to run with no display"
[[ $(wc -l <"$XDG_DATA_HOME/said") == 1 ]] || fail "no display should give one line"

"$game" &
pid=$!
trap 'kill -9 $pid 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT
window=$(timeout 60 xdotool search --sync --name Kelvaro | head -n 1)

# The first start asks for consent, and remembers the answer.
answer=$XDG_DATA_HOME/Kelvaro/consent.txt
for _ in $(seq 120); do
    [[ -s $answer ]] && break
    xdotool mousemove --window "$window" 780 490 click 1
    sleep 0.5
done
[[ -s $answer ]] || fail "the consent form took no click"

colours=$(xwd -silent -id "$window" | tail -c 3000000 | od -An -v -tx4 -w4 | awk '!seen[$0]++' | wc -l)
((colours > 200)) || fail "the window shows only $colours colours"

timeout 20 "$game" 2>/dev/null && fail "a second copy ran on the same save"
(($? == 1)) || fail "a second copy did not leave"

kill -TERM $pid
wait $pid || fail "it did not quit cleanly"
