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

make_private_home
start_xvfb 1024x768x24
start_program examples/metric-stripe.lmt

window=$(find_window '^Lamellator')
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
# Off the controls, so that no button shows the pointer's hover.
xdotool mousemove --window "$window" 5 $((HEIGHT - 5))
sleep 0.5

capture_window "$window" "$output"
