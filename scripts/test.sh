#!/usr/bin/env bash
# Installs what is missing, checks that includes keep to the layers, builds
# Lamellator with warnings as errors and runs every test; then the same tests
# under the sanitizers, a bounded fuzzing run of the design file reader, and
# the Debian package installed and tried.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh --test

echo "== includes: no upward include between layers, no include circle"
scripts/check-layers.sh

jobs=$(nproc)

echo "== build (benchmarks too) and unit tests"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAMELLATOR_WERROR=ON -DLAMELLATOR_BENCH=ON >/dev/null
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

echo "== style: clang-format layout and clang-tidy names"
scripts/check-style.sh build-test

echo "== printing on a CUPS-PDF queue"
scripts/test-print.sh build-test

echo "== sanitizers: the unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/test-sanitize.sh

echo "== fuzzing the design file reader"
scripts/test-fuzz.sh

echo "== package: install, desktop integration, Debian package"
scripts/test-package.sh

echo "== end-to-end tests in a real X server"
tests/e2e/run-e2e.sh build-test/src/app/lamellator

# Last, so that the stages above run while the translations are being written.
echo "== translations: every text of the code translated, none missing, none left over"
scripts/check-translations.sh
