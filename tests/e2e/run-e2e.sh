#!/usr/bin/env bash
# End-to-end checks of the real program: starts a private Xvfb, drives
# lamellator in it from outside with xdotool (clicks, typing, Enter, the File
# menu and the file dialogs) and checks the screenshots and the written files
# (tests/e2e/e2e.py does the driving and the checking).
#   tests/e2e/run-e2e.sh [PROGRAM]     (PROGRAM defaults to build/src/app/lamellator)
# With LAMELLATOR_E2E_KEEP=1 the folder is kept after a run that passed too.
# Prints one PASS line per check; on the first failed check prints FAIL with
# the check's name, keeps the screenshots and logs and prints their folder,
# and exits 1. Every process it starts is ended on every way out.
# Needs xvfb, xdotool, x11-utils, imagemagick and python3 (scripts/deps.sh --test).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../.."

program=${1:-build/src/app/lamellator}
[[ -x "$program" ]] || { echo "FAIL: the program $program is missing or not executable (build it first)" >&2; exit 1; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

missing=()
for tool in Xvfb xdotool xdpyinfo import stream python3; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "FAIL: cannot run the end-to-end checks: missing ${missing[*]} (install them with scripts/deps.sh --test)" >&2
    exit 1
fi

work=$(mktemp -d /tmp/lamellator-e2e.XXXXXX)
: >"$work/pids"
xvfb_pid=
checks_pid=

# shellcheck disable=SC2317  # run by the trap below
cleanup() {
    local status=$?
    # The checks first: they end the programs they started themselves.
    if [[ -n "$checks_pid" ]]; then
        kill "$checks_pid" 2>/dev/null || true
        wait "$checks_pid" 2>/dev/null || true
    fi
    # The programs the checks started and that still run (a number whose
    # process is no longer the program may have been taken by another one),
    # then the X server.
    local pid
    ours() { [[ "$({ tr '\0' '\n' <"/proc/$1/cmdline"; } 2>/dev/null | head -n 1)" == "$program" ]]; }
    while read -r pid; do
        if ours "$pid"; then kill "$pid" 2>/dev/null || true; fi
    done <"$work/pids"
    while read -r pid; do
        for _ in $(seq 50); do
            ours "$pid" || break
            sleep 0.1
        done
        if ours "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
    done <"$work/pids"
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if [[ $status -eq 0 && -z "${LAMELLATOR_E2E_KEEP:-}" ]]; then
        rm -rf "$work"
    elif [[ $status -ne 0 ]]; then
        echo "end-to-end: screenshots, logs and written files are kept in $work" >&2
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The server takes a free display number itself and writes it out when it
# is ready: no race with another run that starts at the same moment.
# -noreset: the server must not reset between the two runs of the program, when
# it has no client left; a program starting during a reset finds no display.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
number=$(tr -dc '0-9' <"$work/display")
if [[ -z "$number" ]]; then
    echo "FAIL: Xvfb did not start (its output is in $work/xvfb.log)" >&2
    exit 1
fi
export DISPLAY=:${number}
if ! xdpyinfo >/dev/null 2>&1; then
    echo "FAIL: Xvfb said it is ready on $DISPLAY but does not answer (its output is in $work/xvfb.log)" >&2
    exit 1
fi

# Qt needs a runtime folder of its own; the program's dialogs start in $work.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A home and data folders of its own: the recovery copies the checks look at
# are written there, and nothing of the user's own is read or touched.
export HOME=$work/home
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache \
    XDG_STATE_HOME=$HOME/.local/state
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
# The controls' places are checked in pixels at 15 twips each: no scaling.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_STYLE_OVERRIDE
# The checks read the English texts, whatever language the developer speaks.
export LC_ALL=C.UTF-8 LANGUAGE=
# In the background, so that an interrupt reaches the traps above at once.
E2E_WORK=$work E2E_PROGRAM=$program python3 "$here/e2e.py" &
checks_pid=$!
status=0
wait "$checks_pid" || status=$?
checks_pid=
exit "$status"
