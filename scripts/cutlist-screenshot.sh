#!/usr/bin/env bash
# Takes docs/cutlist-plan.png: the Cut List window of
# examples/wide-flipped.lmt with its Plan section (an 8 in planer and an
# end-grain board of at least 16 in wanted), drawn in a virtual X server of
# its own with settings of its own.
#   scripts/cutlist-screenshot.sh [PROGRAM]
# PROGRAM defaults to build/src/app/lamellator, built here when missing.
# Needs xvfb, xdotool, x11-utils and imagemagick (scripts/deps.sh --test).
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/picture-common.sh
choose_program "${1:-}"
output=docs/cutlist-plan.png

work=$(mktemp -d)
mkdir -p "$work/config/Lamellator"
printf '[shop]\nplanerwidth=8\n' >"$work/config/Lamellator/Lamellator.ini"

xvfb_pid=
app_pid=
cleanup() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb 1280x1024x24

HOME="$work" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$program" examples/wide-flipped.lmt &
app_pid=$!

main=$(find_window '^Lamellator')
sleep 0.5
# Tools > Cut List... by the keyboard.
xdotool windowfocus --sync "$main"
xdotool key --window "$main" alt+t
sleep 0.3
xdotool key c
list=$(find_window '^Cut List$')
# Tall enough for the whole buy list.
xdotool windowsize --sync "$list" 760 600
sleep 0.5
# The wanted length: Alt+W goes to its box, Enter asks for the suggestion.
xdotool windowfocus --sync "$list"
xdotool key --window "$list" alt+w
xdotool type --window "$list" --delay 30 "16"
xdotool key --window "$list" Return
# Tab takes the focus on to the button, so that no cursor blinks in the box.
xdotool key --window "$list" Tab
sleep 0.5

import -window "$list" "$output"
echo "wrote $output"
