#!/usr/bin/env bash
# Layout and names of the code: clang-format in check mode over src/, tests/,
# bench/ and fuzz/, then clang-tidy's naming rules (.clang-tidy, and
# tests/.clang-tidy for the test slots) over every src/, tests/ and bench/
# file of a build's compile_commands.json. Usage: scripts/check-style.sh [BUILD_FOLDER]
# (default build; configured first when it has no compile_commands.json).
# Runs both and exits 1 when either finds something.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}

for tool in clang-format clang-tidy; do
    if ! command -v "$tool" >/dev/null; then
        echo "check-style: $tool is not installed (apt-get install clang-format clang-tidy)" >&2
        exit 2
    fi
done

status=0
echo "-- clang-format"
git ls-files -z 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'fuzz/*.cpp' |
    xargs -0 clang-format --dry-run --Werror || status=1

echo "-- clang-tidy"
if [ ! -f "$build/compile_commands.json" ]; then
    cmake -S . -B "$build" -G Ninja >/dev/null
fi
# The generated headers (moc, uic, version.h) must exist for the sources to parse.
cmake --build "$build" --target lamellator >/dev/null
# clang cannot read gcc's precompiled headers (LAMELLATOR_PCH): clang-tidy
# reads the compile commands without them, each source with only what it
# includes itself.
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
python3 - "$build/compile_commands.json" "$database/compile_commands.json" <<'PY'
import json
import re
import sys

commands = json.load(open(sys.argv[1]))
for entry in commands:
    entry["command"] = re.sub(r" -Winvalid-pch| -include \S*/cmake_pch\.hxx(?= )", "", entry["command"])
json.dump(commands, open(sys.argv[2], "w"), indent=1)
PY
if command -v run-clang-tidy >/dev/null; then
    run-clang-tidy -quiet -j 4 -p "$database" "^$root/(src|tests|bench)/" || status=1
else
    git ls-files -z 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' | xargs -0 -n 8 -P 4 clang-tidy --quiet -p "$database" || status=1
fi
exit $status
