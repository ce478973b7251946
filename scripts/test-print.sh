#!/usr/bin/env bash
# Prints for real: starts a private CUPS scheduler whose default printer is a
# CUPS-PDF queue, builds and runs tests/ui/test_print_cups against it, and
# stops the scheduler and removes everything it set up, on every way out.
#   scripts/test-print.sh [BUILD_DIR]      (BUILD_DIR defaults to build-test)
# With LAMELLATOR_PRINT_KEEP=FOLDER the printed PDF files are copied there.
# Debian 12. Runs as root (as CI does) or through sudo. Needs no systemd and
# leaves any system scheduler alone: the private one listens on a socket of
# its own, which CUPS_SERVER points the test at.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
queue=LamellatorPDF

say() { echo "test-print: $*"; }
fail() { echo "test-print: FAILED: $*" >&2; exit 1; }

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)

# What the set-up needs; scripts/deps.sh --test installs all of it.
missing=()
for p in cups-daemon cups-client printer-driver-cups-pdf poppler-utils libqt6printsupport6; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] || fail "missing Debian packages: ${missing[*]} (install them with scripts/deps.sh --test)"
plugin=$(ls /usr/lib/*/qt6/plugins/printsupport/libcupsprintersupport.so 2>/dev/null | head -n 1 || true)
[[ -n "$plugin" ]] || fail "Qt's CUPS print support plugin (libcupsprintersupport.so, package libqt6printsupport6) is missing"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[[ -f "$ppd" ]] || fail "$ppd is missing (package printer-driver-cups-pdf)"

# The scheduler's private tree, and the queue's output folder. CUPS-PDF's
# AppArmor profile, where one is enforced, lets it write only below
# /var/spool/cups-pdf, so its folders go there.
work=$(mktemp -d /tmp/lamellator-cups.XXXXXX)
"${sudo[@]}" install -d -m 755 /var/spool/cups-pdf
pdfs=$("${sudo[@]}" mktemp -d /var/spool/cups-pdf/lamellator.XXXXXX)
# CUPS-PDF reads the settings of queue NAME (device URI cups-pdf:/NAME) only
# from /etc/cups/cups-pdf-NAME.conf.
pdfconf=/etc/cups/cups-pdf-$queue.conf
log=$(mktemp /tmp/lamellator-print-log.XXXXXX)
cupsd_pid=

cleanup() {
    local status=$?
    if [[ -n "$cupsd_pid" ]]; then
        "${sudo[@]}" kill -TERM "$cupsd_pid" 2>/dev/null || true
        for _ in $(seq 50); do
            ps -p "$cupsd_pid" >/dev/null || break
            sleep 0.2
        done
        "${sudo[@]}" kill -KILL "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    if [[ -n "${LAMELLATOR_PRINT_KEEP:-}" && -d "$pdfs/out" ]]; then
        mkdir -p "$LAMELLATOR_PRINT_KEEP"
        "${sudo[@]}" sh -c "cp '$pdfs'/out/*.pdf '$LAMELLATOR_PRINT_KEEP'/ 2>/dev/null; chown -R $(id -u):$(id -g) '$LAMELLATOR_PRINT_KEEP'" || true
    fi
    if [[ $status -ne 0 && -d "$work/log" ]]; then
        echo "--- end of the scheduler's error log:" >&2
        "${sudo[@]}" tail -n 40 "$work/log/error_log" >&2 2>/dev/null || true
        "${sudo[@]}" sh -c "tail -n 20 '$pdfs'/log/cups-pdf-*_log" >&2 2>/dev/null || true
    fi
    "${sudo[@]}" rm -f "$pdfconf"
    "${sudo[@]}" rm -rf "$work" "$pdfs"
    rm -f "$log"
    exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM

chmod 755 "$work" # the job's filters run as lp and reach the socket through it
"${sudo[@]}" chmod 755 "$pdfs"
"${sudo[@]}" install -d -m 1777 "$pdfs/out"
"${sudo[@]}" install -d -m 755 "$pdfs/log"
"${sudo[@]}" chown -R root:root "$work"
"${sudo[@]}" install -d -m 755 "$work/etc" "$work/etc/ppd" "$work/log"
"${sudo[@]}" install -d -m 710 -g lp "$work/spool" "$work/spool/tmp" "$work/cache" "$work/state"

"${sudo[@]}" tee "$work/etc/cups-files.conf" >/dev/null <<EOF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
SystemGroup root lpadmin
PeerCred on
EOF
# Only the local socket, no browsing, no web pages, no passwords.
"${sudo[@]}" tee "$work/etc/cupsd.conf" >/dev/null <<EOF
LogLevel info
Listen $work/cups.sock
Browsing Off
WebInterface No
DefaultAuthType None
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
"${sudo[@]}" tee "$pdfconf" >/dev/null <<EOF
Out $pdfs/out
Spool $pdfs/spool
Log $pdfs/log
LogType 3
EOF

say "starting a private CUPS scheduler on $work/cups.sock"
"${sudo[@]}" /usr/sbin/cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$work/cups.sock
unset LPDEST PRINTER
for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "scheduler is running" && break
    ps -p "$cupsd_pid" >/dev/null || fail "the scheduler stopped at once"
    sleep 0.2
done
lpstat -r 2>/dev/null | grep -q "scheduler is running" || fail "the scheduler did not answer within 20 s"

say "adding the CUPS-PDF queue $queue as the default printer"
# lpadmin warns that printer drivers are deprecated; that is expected.
added=$("${sudo[@]}" env CUPS_SERVER="$CUPS_SERVER" lpadmin -p "$queue" -v "cups-pdf:/$queue" -P "$ppd" -E 2>&1) \
    || fail "lpadmin could not add $queue: $added"
"${sudo[@]}" env CUPS_SERVER="$CUPS_SERVER" lpadmin -d "$queue"
lpstat -d | grep -q "$queue" || fail "$queue did not become the default printer"
lpstat -p "$queue" | grep -q "enabled" || fail "$queue is not enabled"

say "building test_print_cups in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAMELLATOR_WERROR=ON >/dev/null
cmake --build "$build" --target test_print_cups

say "printing"
set +e
# On the desktop-sized screen of the other widget tests, so the window prints whole.
# In English, as under CTest, so the texts it reads are the program's own.
LC_ALL=C.UTF-8 LANGUAGE= LAMELLATOR_PRINT_OUTPUT="$pdfs/out" LAMELLATOR_PRINT_QUEUE="$queue" \
    QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/data/desktopscreen.json" \
    "$build/tests/ui/test_print_cups" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
[[ $status -eq 0 ]] || fail "test_print_cups exited with $status"
# The set-up is all there, so a skipped case is a fault too.
! grep -q "^SKIP" "$log" || fail "test_print_cups skipped a case"
say "passed: one page came out of $queue"
