#!/usr/bin/env bash
# Takes docs/cutting-diagram.png: the boards of the Cut List window of
# examples/classic-stripe.lmt planned onto a small lumber list (a maple board
# on hand, maple, walnut and cherry from the yard) for three boards, drawn in a virtual X server of
# its own with settings and data of its own.
#   scripts/cutting-diagram-picture.sh [PROGRAM]
# PROGRAM defaults to build/src/app/lamellator, built here when missing.
# Needs xvfb, xdotool, x11-utils and imagemagick (scripts/deps.sh --test).
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/picture-common.sh
choose_program "${1:-}"
output=docs/cutting-diagram.png

work=$(mktemp -d)
mkdir -p "$work/config/Lamellator" "$work/data/Lamellator"
# Three boards to make, so that the lumber is shared.
printf '[shop]\nboards=3\n' >"$work/config/Lamellator/Lamellator.ini"
cat >"$work/data/Lamellator/lumber.csv" <<'CSV'
species,thickness,surfacing,width,length,count,price,onhand
Maple,8/4,rough,6.5,30,1,,1
Maple,8/4,rough,5,48,,9,0
Walnut,8/4,rough,6,48,,12,0
Cherry,8/4,surfaced,5.5,36,,8.5,0
CSV

xvfb_pid=
app_pid=
cleanup() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb 1280x1600x24

HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb \
    "$program" examples/classic-stripe.lmt &
app_pid=$!

main=$(find_window '^Lamellator')
sleep 0.5
# Tools > Cut List... by the keyboard.
xdotool windowfocus --sync "$main"
xdotool key --window "$main" alt+t
sleep 0.3
xdotool key c
list=$(find_window '^Cut List$')
# Tall enough for the buy list, the steps and every board.
xdotool windowsize --sync "$list" 820 1500
# The plan runs beside the window; give it its time limit and more.
sleep 3
import -window "$list" "$work/window.png"
# The boards' part of the window: from the "Boards" heading to the plan's
# quality, above the Plan section and the buttons (heights in pixels of
# the window at its default fonts).
width=$(identify -format %w "$work/window.png")
convert "$work/window.png" -gravity South -crop "${width}x${BOARDS_HEIGHT:-470}+0+${BELOW_HEIGHT:-150}" +repage \
    "$output"
echo "wrote $output"
