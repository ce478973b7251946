#!/usr/bin/env bash
# Takes docs/screenshot.png: the main window with a five-layer design of
# three species, drawn in a virtual X server of its own.
#   scripts/screenshot.sh [PROGRAM]
# PROGRAM defaults to build/src/app/lamellator, built here when missing.
# Needs xvfb, xdotool, x11-utils and imagemagick (scripts/deps.sh --test).
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/picture-common.sh
choose_program "${1:-}"
output=docs/screenshot.png

xvfb_pid=
app_pid=
# The program runs in a home of its own: the recovery copy of the design it is
# ended with must not be offered at the user's own next start.
home=$(mktemp -d)
cleanup() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT

start_xvfb 1024x768x24

HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    QT_QPA_PLATFORM=xcb "$program" &
app_pid=$!

window=$(find_window '^Lamellator')
sleep 0.5

# The window's place on the screen; the client area is 822 x 700 pixels at
# start and the menu bar takes the rest of the height.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 700))

# "Add Additional Layer" stands at 2280, 480 twips, 1215 x 495: its middle in pixels.
add_x=$(((2280 + 1215 / 2) / 15))
add_y=$((menu + (480 + 495 / 2) / 15))
for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$window" "$add_x" "$add_y" click 1
    sleep 0.3
done
# Some species besides the default one: typed into the species boxes of
# rows 2 to 4, which stand at 650 twips and 1300 + 400 i from the top.
species=("" "" "Maple" "Walnut" "Maple" "")
for row in 2 3 4; do
    xdotool mousemove --window "$window" $((700 / 15)) $((menu + (1300 + 400 * row) / 15 + 10)) click 1
    xdotool key --window "$window" ctrl+a
    xdotool type --window "$window" --delay 30 "${species[$row]}"
    sleep 0.2
done
# Off the controls, so that no button shows the pointer's hover.
xdotool mousemove --window "$window" 5 $((HEIGHT - 5))
sleep 0.5

import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "wrote $output (${WIDTH} x ${HEIGHT})"
