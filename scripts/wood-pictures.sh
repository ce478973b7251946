#!/usr/bin/env bash
# Makes docs/wood-look.png and docs/board-3d.png: the end-grain picture of
# examples/classic-stripe.lmt in the wood look (drawn at the viewing scale of
# 1000, where the grain shows best) beside the same board oiled, and the
# board in 3D, as the README shows them. No display is needed.
#   scripts/wood-pictures.sh [PROGRAM]
# PROGRAM defaults to build/src/app/lamellator, built here when missing.
# Needs imagemagick (scripts/deps.sh --test).
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/picture-common.sh
choose_program "${1:-}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The design's second line holds the viewing scale as its fourth field.
sed '2s/^\([^`]*`[^`]*`[^`]*`\)[0-9]*`/\11000`/' examples/classic-stripe.lmt >"$work/board.lmt"
"$program" --export-end "$work/wood.png" --look wood "$work/board.lmt"
"$program" --export-end "$work/oiled.png" --look oiled "$work/board.lmt"
convert "$work/wood.png" "$work/oiled.png" -background white -splice 12x0 +append -chop 12x0 docs/wood-look.png
"$program" --export-3d "$work/3d.png" --look oiled examples/classic-stripe.lmt
convert "$work/3d.png" -resize 800x600 docs/board-3d.png
echo "wrote docs/wood-look.png and docs/board-3d.png"
