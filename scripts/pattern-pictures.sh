#!/usr/bin/env bash
# Makes the README's pictures of the patterns from the templates, as the
# program exports them: docs/brick.png (the end grain of the brick
# template) and docs/second-glue-up.png (the final board of the
# checkerboard of checkerboards).
#   scripts/pattern-pictures.sh [PROGRAM]
# PROGRAM defaults to build/src/app/lamellator, built here when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/picture-common.sh
choose_program "${1:-}"

# The exports need no display and no settings of the user's.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
run() { env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$program" "$@"; }
run --export-end docs/brick.png templates/brick.lmt
run --export-final docs/second-glue-up.png templates/checkerboard-of-checkerboards.lmt
echo "wrote docs/brick.png and docs/second-glue-up.png"
