#!/usr/bin/env bash
# Starts the real game in a real window, clicks a button with the mouse and checks that the game saved what followed.
# Usage, inside an X server of 1280x720: window_test.sh PATH_TO_ZAVOZODER
set -euo pipefail
game=$(readlink -f "$1")
data=$(mktemp -d)
cd "$data"

# Where the driver says that a button is.
read -r x y < <(printf 'until button btnAcceptOnClick\nwait 1\nui\n' | "$game-drive" --adverts manual 2> /dev/null |
    sed -nE 's/.*"btnAcceptOnClick"[^[]*\[([^]]*)\].*/\1/p' | awk -F, '{printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2}')

SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" --data-dir "$data" --size 1280x720 2> log &
pid=$!
trap 'kill $pid 2> /dev/null || true; cat log; rm -rf "$data"' EXIT

consent_saved() { cat save.db* 2> /dev/null | grep -a ConsentAppTracking > /dev/null; }

window=$(timeout 120 xdotool search --sync --onlyvisible --name Zavozoder)
sleep 2
if consent_saved; then echo "Consent was saved before anything was clicked"; exit 1; fi
for _ in $(seq 120); do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 1
    if consent_saved; then break; fi
done
consent_saved || { echo "The click did nothing"; exit 1; }

# A resize must not upset it, and asked to stop it must leave cleanly.
xdotool windowsize "$window" 900 640
sleep 1
kill -TERM $pid
wait $pid
if grep -qE '^(error|exception)' log; then exit 1; fi
