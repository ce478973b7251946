#!/usr/bin/env bash
# Takes docs/modern.png: the modern window on examples/classic-stripe.lmt,
# drawn in a virtual X server of its own.
#   scripts/modern-screenshot.sh [PROGRAM]
# PROGRAM defaults to build/src/app/lamellator, built here when missing.
# Needs xvfb, xdotool, x11-utils and imagemagick (scripts/deps.sh --test).
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/picture-common.sh
choose_program "${1:-}"
output=${LAMELLATOR_OUTPUT:-docs/modern.png}

xvfb_pid=
app_pid=
# A home of its own: neither the layout chosen nor a recovery copy reaches
# the user's own settings.
home=$(mktemp -d)
cleanup() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT

start_xvfb "${LAMELLATOR_SCREEN:-1400x900x24}"

HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    QT_QPA_PLATFORM=xcb "$program" --layout modern examples/classic-stripe.lmt &
app_pid=$!

window=$(find_window 'classic-stripe')
sleep 1
# Off the controls, so that no button shows the pointer's hover.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove "$((X + WIDTH / 2))" "$((Y + HEIGHT - 5))"
sleep 0.5

import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "wrote $output (${WIDTH} x ${HEIGHT})"
