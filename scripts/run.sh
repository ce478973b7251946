#!/usr/bin/env bash
# Installs what is missing, builds Lamellator and starts it. Arguments go to
# the program (a design file to open, or --report FILE, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DLAMELLATOR_BENCH=OFF >/dev/null
cmake --build build --target lamellator
exec build/src/app/lamellator "$@"
