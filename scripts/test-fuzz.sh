#!/usr/bin/env bash
# Fuzzes the design file reader for a bounded time with libFuzzer, under
# AddressSanitizer and UndefinedBehaviorSanitizer. Any crash, hang, leak or
# sanitizer report fails the run; the input that caused it is kept in
# build-fuzz/artifacts/.
#   LAMELLATOR_FUZZ_SECONDS  how long to fuzz (60 unless told)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test

build=build-fuzz
seconds=${LAMELLATOR_FUZZ_SECONDS:-60}
fuzzer=$build/fuzz/fuzz_designfile
artifacts=$build/artifacts

work=$(mktemp -d)
pid=
cleanup() {
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DLAMELLATOR_FUZZ=ON -DBUILD_TESTING=OFF -DLAMELLATOR_BENCH=OFF >/dev/null
# Only the target and the two libraries it links: the window is not needed.
cmake --build "$build" -j "$(nproc)" --target fuzz_designfile

rm -rf "$artifacts"
mkdir -p "$artifacts" "$work/corpus"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# What the fuzzer finds goes into the first folder, a temporary one: the seeds
# in fuzz/corpus and examples/ stay as they are.
log=$work/fuzz.log
echo "Fuzzing the design file reader for $seconds seconds"
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1 \
    -dict=fuzz/designfile.dict -artifact_prefix="$artifacts/" \
    "$work/corpus" fuzz/corpus examples >"$log" 2>&1 &
pid=$!
wait "$pid" || status=$?
pid=

reported=0
grep -Eq 'ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:|ERROR: libFuzzer' "$log" && reported=1
if [[ $status -ne 0 || $reported -ne 0 ]]; then
    tail -n 60 "$log" >&2
    for input in "$artifacts"/*; do
        [[ -f $input ]] || continue
        echo "input that failed, kept as $input:" >&2
        od -A d -c "$input" | head -n 20 >&2
    done
    echo "test-fuzz: the fuzzer found a fault (exit status $status)" >&2
    exit 1
fi

grep -E '^Done [0-9]+ runs|^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "$log"
echo "fuzz test passed: $(grep -oE '^Done [0-9]+ runs' "$log" | grep -oE '[0-9]+') inputs run, no crash, hang or sanitizer report"
