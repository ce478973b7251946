#!/usr/bin/env bash
# Builds the Debian package as a user would get it, checks the desktop
# integration files it installs, installs it on this machine, runs the
# installed program once and removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test

build=build-pkg
appid=io.github.lamellator.Lamellator
jobs=$(nproc)

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
# Another apt run on the machine (scripts/deps.sh of a parallel build) holds
# the dpkg lock for a while; wait for it rather than fail.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)

work=$(mktemp -d)
installed=0
cleanup() {
    if [[ $installed -eq 1 ]]; then
        echo "Removing the lamellator package again"
        "${apt[@]}" remove -y lamellator >/dev/null || echo "warning: could not remove the lamellator package" >&2
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "test-package: $*" >&2
    exit 1
}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF -DLAMELLATOR_BENCH=OFF -DLAMELLATOR_PCH=ON >/dev/null
cmake --build "$build" -j "$jobs"

echo "-- installing into a staging folder"
stage=$work/stage
DESTDIR=$stage cmake --install "$build" >/dev/null
share=$stage/usr/share
for f in \
    "$stage/usr/bin/lamellator" \
    "$share/applications/$appid.desktop" \
    "$share/icons/hicolor/scalable/apps/$appid.svg" \
    "$share/metainfo/$appid.metainfo.xml" \
    "$share/mime/packages/lamellator.xml" \
    "$share/lamellator/examples/classic-stripe.lmt" \
    "$share/lamellator/templates/index.txt" \
    "$share/doc/lamellator/copyright"; do
    [[ -f $f ]] || fail "cmake --install did not install ${f#"$stage"}"
done
# Every template of the source tree, and every one its index names.
for f in templates/*.lmt templates/index.txt; do
    cmp -s "$f" "$share/lamellator/$f" || fail "cmake --install did not install $f as it is"
done
while read -r name _; do
    [[ -z $name || $name == \#* ]] && continue
    [[ -f $share/lamellator/templates/$name ]] || fail "the template index names $name, which is not installed"
done <templates/index.txt

echo "-- validating the desktop entry, the metainfo and the MIME type"
desktop-file-validate "$share/applications/$appid.desktop"
grep -qx 'Exec=lamellator %f' "$share/applications/$appid.desktop" || fail "the desktop entry does not start lamellator with the file"
appstreamcli validate --no-net "$share/metainfo/$appid.metainfo.xml"
if command -v xmllint >/dev/null; then
    xmllint --noout "$share/mime/packages/lamellator.xml" "$share/icons/hicolor/scalable/apps/$appid.svg"
else
    echo "xmllint is not installed: the XML files are checked by update-mime-database only"
fi
# update-mime-database compiles a copy of the type into a private database
# (on the data path, or it warns that nothing would find it):
# the glob and the magic must come out of it.
mkdir -p "$work/mime/packages"
cp "$share/mime/packages/lamellator.xml" "$work/mime/packages/"
XDG_DATA_DIRS=$work update-mime-database "$work/mime" 2>"$work/mime.log" || { cat "$work/mime.log" >&2; fail "update-mime-database refused lamellator.xml"; }
[[ -s $work/mime.log ]] && { cat "$work/mime.log" >&2; fail "update-mime-database complained about lamellator.xml"; }
grep -q '^[0-9]*:application/x-lamellator:\*\.lmt$' "$work/mime/globs2" || fail "the MIME database has no *.lmt glob"
grep -aq 'Lamellator|' "$work/mime/magic" || fail "the MIME database has no magic for design files"
# The file manager finds the program through the desktop database.
mkdir -p "$work/applications"
cp "$share/applications/$appid.desktop" "$work/applications/"
update-desktop-database "$work/applications"
grep -qx "application/x-lamellator=$appid.desktop;" "$work/applications/mimeinfo.cache" \
    || fail "the desktop database does not open application/x-lamellator with Lamellator"

echo "-- building the Debian package"
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
debs=("$work"/deb/lamellator_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single lamellator_*.deb"
deb=${debs[0]}
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ -n $depends ]] || fail "the package has no Depends"
[[ $depends == *libqt6* ]] || fail "the package's Depends name no Qt 6 library"
[[ $depends == *libglpk* ]] || fail "the package's Depends name no GLPK library (the cutting plan's solver)"
[[ $depends == *qt6-translations-l10n* ]] || fail "the package's Depends name no Qt translations (Qt's own texts)"
for field in Maintainer Section Description; do
    [[ -n $(dpkg-deb -f "$deb" "$field") ]] || fail "the package has no $field"
done
# The listing is read from a file: grep -q stops at the first match, and
# dpkg-deb writing into the closed pipe would fail the check (pipefail).
contents=$work/contents.txt
dpkg-deb -c "$deb" >"$contents"
grep -q "./usr/share/mime/packages/lamellator.xml$" "$contents" || fail "the package lacks the MIME type"
for f in templates/*.lmt templates/index.txt; do
    grep -q "./usr/share/lamellator/$f$" "$contents" || fail "the package lacks $f"
done

echo "-- installing $(basename "$deb") on this machine"
if dpkg-query -W -f='${Status}' lamellator 2>/dev/null | grep -q "install ok installed"; then
    echo "A lamellator package is installed already: it is replaced by this build and removed afterwards"
fi
cp "$deb" "$work/lamellator.deb"
chmod a+r "$work" "$work/lamellator.deb" # apt's sandbox user reads it
installed=1
"${apt[@]}" install -y --reinstall "$work/lamellator.deb" >/dev/null

# The package's triggers registered the type and the menu entry.
[[ -f /usr/share/mime/application/x-lamellator.xml ]] || fail "the system MIME database does not know application/x-lamellator"
grep -q "application/x-lamellator=.*$appid.desktop" /usr/share/applications/mimeinfo.cache \
    || fail "the system desktop database does not open application/x-lamellator with Lamellator"

echo "-- running the installed program"
example=/usr/share/lamellator/examples/classic-stripe.lmt
status=0
# A report needs no display: prove it by taking the display away.
env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 LANGUAGE= /usr/bin/lamellator --report "$example" >"$work/report.txt" 2>&1 || status=$?
cat "$work/report.txt"
lines=$(wc -l <"$work/report.txt")
[[ $status -eq 0 ]] || fail "lamellator --report $example exited with $status"
[[ $lines -ge 9 ]] || fail "lamellator --report printed $lines lines, fewer than the nine result texts"

# An installed template with a second glue-up reads and evaluates: its
# report has the final board's six lines after the first nine.
template=/usr/share/lamellator/templates/checkerboard-of-checkerboards.lmt
status=0
env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 LANGUAGE= /usr/bin/lamellator --report "$template" >"$work/template.txt" 2>&1 || status=$?
cat "$work/template.txt"
[[ $status -eq 0 ]] || fail "lamellator --report $template exited with $status"
[[ $(wc -l <"$work/template.txt") -ge 15 ]] || fail "lamellator --report $template printed no final board"

echo "package test passed: $(basename "$deb")"
