#!/usr/bin/env bash
# Takes docs/metric.png: the main window with examples/metric-stripe.lmt
# open, a millimetre design whose measurement boxes show "mm" beside them,
# drawn in a virtual X server of its own with settings of its own.
#   scripts/metric-picture.sh [PROGRAM]
# PROGRAM defaults to build/src/app/lamellator, built here when missing.
# Needs xvfb, xdotool, x11-utils and imagemagick (scripts/deps.sh --test).
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/picture-common.sh
choose_program "${1:-}"
output=docs/metric.png

xvfb_pid=
app_pid=
# A home of its own: neither the user's settings nor the recovery copy of
# the design it is ended with reach the user's next start.
home=$(mktemp -d)
cleanup() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT

start_xvfb 1024x768x24

# English whatever the developer's locale: the README shows the texts as written.
LC_ALL=C.UTF-8 LANGUAGE='' \
    HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    QT_QPA_PLATFORM=xcb "$program" examples/metric-stripe.lmt &
app_pid=$!

window=$(find_window '^Lamellator')
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
# Off the controls, so that no button shows the pointer's hover.
xdotool mousemove --window "$window" 5 $((HEIGHT - 5))
sleep 0.5

import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "wrote $output (${WIDTH} x ${HEIGHT})"
