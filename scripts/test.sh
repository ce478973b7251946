#!/usr/bin/env bash
# Installs what is missing, checks that includes keep to the layers, builds
# Lamellator with warnings as errors and runs every test; then the same tests
# under the sanitizers, a bounded fuzzing run of the design file reader, and
# the Debian package installed and tried.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh --test

# Each stage's wall time and the processor time of its commands, so that a
# run on a small machine shows where its time goes.
ticks=$(getconf CLK_TCK)
stage_name=""
stage_start=0
stage_cpu=0
children_cpu() {
    local stat
    read -r -a stat </proc/$$/stat
    echo $((stat[15] + stat[16]))
}
end_stage() {
    [[ -n $stage_name ]] || return 0
    local cpu=$(($(children_cpu) - stage_cpu))
    echo "-- $stage_name: $((SECONDS - stage_start)) s, processor $((cpu / ticks)) s"
}
stage() {
    end_stage
    stage_name=$1
    stage_start=$SECONDS
    stage_cpu=$(children_cpu)
    echo "== $1"
}
trap end_stage EXIT

stage "includes: no upward include between layers, no include circle"
scripts/check-layers.sh

jobs=$(nproc)

stage "build (benchmarks too) and unit tests"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAMELLATOR_WERROR=ON -DLAMELLATOR_BENCH=ON \
    -DLAMELLATOR_PCH=ON -DLAMELLATOR_LINKER=lld >/dev/null
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

stage "style: clang-format layout and clang-tidy names"
scripts/check-style.sh build-test

stage "printing on a CUPS-PDF queue"
scripts/test-print.sh build-test

stage "sanitizers: the unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/test-sanitize.sh

stage "fuzzing the design file reader"
scripts/test-fuzz.sh

stage "package: install, desktop integration, Debian package"
scripts/test-package.sh

stage "end-to-end tests in a real X server"
tests/e2e/run-e2e.sh build-test/src/app/lamellator

# Last, so that the stages above run while the translations are being written.
echo "== translations: every text of the code translated, none missing, none left over"
scripts/check-translations.sh
