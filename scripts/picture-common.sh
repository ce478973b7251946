# Shared by the scripts that take the README's pictures; sourced, not run.

# The pictures show the program's own English texts and number forms
# whatever the developer's desktop language is.
export LC_ALL=C.UTF-8 LANGUAGE=

# Sets $program to PROGRAM, or to build/src/app/lamellator, built when missing.
choose_program() {
    program=${1:-build/src/app/lamellator}
    if [[ ! -x "$program" ]]; then
        cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DLAMELLATOR_BENCH=OFF >/dev/null
        cmake --build build --target lamellator
        program=build/src/app/lamellator
    fi
}

# Starts a virtual X server of the screen size given (1024x768x24) on a
# display number that no other server holds; exports DISPLAY and sets
# $xvfb_pid for the caller's clean-up.
start_xvfb() {
    local number=90
    while [[ -e /tmp/.X${number}-lock || -e /tmp/.X11-unix/X${number} ]]; do
        number=$((number + 1))
    done
    export DISPLAY=:${number}
    Xvfb "$DISPLAY" -screen 0 "$1" -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb did not start" >&2
    exit 1
}

# Prints the id of the first visible window whose name matches the pattern,
# waiting up to ten seconds for it.
find_window() {
    local found=
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [[ -n "$found" ]] && break
        sleep 0.1
    done
    [[ -n "$found" ]] || { echo "no window named $1 opened" >&2; exit 1; }
    echo "$found"
}

# Makes $home, a home of its own for the program, so that neither its
# settings nor the recovery copy of the design it is ended with reach the
# user's next start; on exit ends the program ($app_pid) and Xvfb
# ($xvfb_pid) and removes it.
make_private_home() {
    xvfb_pid=
    app_pid=
    home=$(mktemp -d)
    trap end_picture_run EXIT
}

end_picture_run() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$home"
}

# Starts $program with the arguments given in $home on the virtual X
# server; sets $app_pid.
start_program() {
    HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
        QT_QPA_PLATFORM=xcb "$program" "$@" &
    app_pid=$!
}

# Writes the part of the screen that the window with the id given covers
# to the file given.
capture_window() {
    # The geometry stays the function's own, the caller's names untouched.
    # shellcheck disable=SC2034
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
    echo "wrote $2 (${WIDTH} x ${HEIGHT})"
}
