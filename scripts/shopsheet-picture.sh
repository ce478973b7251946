#!/usr/bin/env bash
# Makes docs/shopsheet.png: the shop sheet of examples/classic-stripe.lmt,
# its pages side by side, as the README shows it.
#   scripts/shopsheet-picture.sh [PROGRAM]
# PROGRAM defaults to build/src/app/lamellator, built here when missing.
# Needs poppler-utils and imagemagick (scripts/deps.sh --test).
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/picture-common.sh
choose_program "${1:-}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The default shop settings, not the user's.
mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    "$program" --export-sheet "$work/sheet.pdf" examples/classic-stripe.lmt
pdftoppm -r 60 -png "$work/sheet.pdf" "$work/page"
convert "$work"/page-*.png -bordercolor '#999999' -border 1 -background white -splice 12x0 +append -chop 12x0 \
    docs/shopsheet.png
echo "wrote docs/shopsheet.png"
