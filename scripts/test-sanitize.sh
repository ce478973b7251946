#!/usr/bin/env bash
# Builds Lamellator and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole suite. Any report (memory
# error, undefined behaviour, leak) fails it, also one from a program that a
# test starts and whose failure the test might not notice.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test

build=build-asan
jobs=$(nproc)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The build type and warnings of the first stage: scripts/test-print.sh
# configures the folder it is given that way, and so rebuilds nothing here.
# Optimised less and with line tables only: the sanitizers find the same
# faults and name the same lines, and the instrumented build costs less.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAMELLATOR_WERROR=ON \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
    -DLAMELLATOR_SANITIZE=ON -DLAMELLATOR_BENCH=OFF -DBUILD_TESTING=ON -DLAMELLATOR_PCH=ON \
    -DLAMELLATOR_LINKER=lld >/dev/null
cmake --build "$build" -j "$jobs"

# ASan and LSan reports go to files as well as stopping the process: a test
# that runs the program and expects it to fail must not hide one. UBSan beside
# ASan ignores log_path; its reports abort the process (the build does not
# recover from them) and are searched for in the tests' output.
reports=$work/reports
mkdir "$reports"
common=halt_on_error=1:abort_on_error=1:log_path=$reports/report
export ASAN_OPTIONS=$common:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=$common:print_stacktrace=1

# The printing test needs a CUPS queue, which only scripts/test-print.sh sets
# up: it runs there, in this build, after the others.
status=0
ctest --test-dir "$build" --output-on-failure -j "$jobs" -E '^test_print_cups$' || status=$?
echo "-- printing on a CUPS-PDF queue in the sanitizer build"
printlog=$work/print.log
scripts/test-print.sh "$build" 2>&1 | tee "$printlog" || status=1

found=0
for report in "$reports"/report*; do
    [[ -f $report ]] || continue
    found=1
    echo "---- sanitizer report $(basename "$report")" >&2
    cat "$report" >&2
done
# Every test's output, whether it passed or not.
pattern='runtime error:|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer'
for testlog in "$build/Testing/Temporary/LastTest.log" "$printlog"; do
    if grep -Eq "$pattern" "$testlog"; then
        found=1
        echo "---- sanitizer reports in the tests' output ($testlog)" >&2
        grep -E -A 12 "$pattern" "$testlog" >&2
    fi
done
[[ $found -eq 0 ]] || { echo "test-sanitize: the sanitizers reported faults (above)" >&2; exit 1; }
[[ $status -eq 0 ]] || { echo "test-sanitize: tests failed in the sanitizer build" >&2; exit 1; }
echo "sanitizer test passed: every test ran under ASan and UBSan without a report"
