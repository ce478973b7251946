#!/usr/bin/env bash
# Checks the translations in translations/*.ts against the sources, without a
# build: lupdate reads src/ into temporary copies of the .ts files (the
# repository's are left alone) and the check fails, naming each text, when
#   - a text of the code is missing from a .ts (lupdate would add it),
#   - an entry is unfinished or its translation is empty,
#   - an entry remains whose text has gone from the code (vanished or obsolete),
#   - a translation lacks a %1 of its text or has one the text has not.
# Brings the .ts files up to date: cmake --build build --target lamellator_lupdate
# (then translate what it added, e.g. with Qt Linguist).
#   scripts/check-translations.sh
set -euo pipefail
cd "$(dirname "$0")/.."

languages=(de fr es nl)

lupdate=
for candidate in "${LUPDATE:-}" /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [[ -n "$candidate" && -x "$candidate" ]]; then
        lupdate=$candidate
        break
    fi
done
if [[ -z "$lupdate" ]]; then
    echo "FAIL: Qt's lupdate is missing (install qt6-l10n-tools: scripts/deps.sh)" >&2
    exit 1
fi

work=$(mktemp -d /tmp/lamellator-translations.XXXXXX)
trap 'rm -rf "$work"' EXIT

status=0
for language in "${languages[@]}"; do
    ts=translations/lamellator_$language.ts
    if [[ ! -f "$ts" ]]; then
        echo "FAIL: $ts is missing"
        status=1
        continue
    fi
    cp "$ts" "$work/before_$language.ts"
    cp "$ts" "$work/after_$language.ts"
    # The options of the lamellator_lupdate target but one: the entries of
    # texts that have gone are kept, marked, to be told.
    if ! "$lupdate" -silent -locations none -extensions cpp,h -source-language en -target-language "$language" \
        src -ts "$work/after_$language.ts" >"$work/lupdate_$language.log" 2>&1; then
        cat "$work/lupdate_$language.log" >&2
        echo "FAIL: lupdate could not read the sources into $ts"
        status=1
        continue
    fi
    python3 - "$ts" "$work/before_$language.ts" "$work/after_$language.ts" <<'PY' || status=1
import re
import sys
import xml.etree.ElementTree as ET

name, before_path, after_path = sys.argv[1:4]


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        context_name = context.findtext("name", "")
        for message in context.iter("message"):
            key = (context_name, message.findtext("source", ""), message.findtext("comment", ""))
            found[key] = message
    return found


def shown(key):
    context, source, comment = key
    text = source.replace("\n", "\\n")
    return f'{context}: "{text}"' + (f" ({comment})" if comment else "")


def translations(message):
    translation = message.find("translation")
    if translation is None:
        return [""]
    forms = translation.findall("numerusform")
    return [form.text or "" for form in forms] if forms else [translation.text or ""]


def translated(message):
    return all(text.strip() for text in translations(message))


def placeholders(text):
    return sorted(set(re.findall(r"%(\d+)", text)))


before = messages(before_path)
after = messages(after_path)
missing, unfinished, gone, misplaced = [], [], [], []
for key, message in after.items():
    kind = message.find("translation").get("type", "") if message.find("translation") is not None else ""
    if kind in ("vanished", "obsolete"):
        gone.append(key)
    elif key not in before:
        missing.append(key)
    elif kind == "unfinished" or not translated(message):
        unfinished.append(key)
    elif any(placeholders(text) != placeholders(key[1]) for text in translations(message)):
        misplaced.append(key)

for title, keys in (("missing (lupdate would add them)", missing), ("unfinished or empty", unfinished),
                    ("no longer in the code (vanished or obsolete)", gone),
                    ("whose translation has other %1, %2... than the text", misplaced)):
    if keys:
        print(f"FAIL: {name}: {len(keys)} text(s) {title}:")
        for key in keys:
            print(f"    {shown(key)}")
sys.exit(1 if missing or unfinished or gone or misplaced else 0)
PY
done

if [[ $status -eq 0 ]]; then
    echo "PASS: every text of the code is translated in ${languages[*]}"
fi
exit $status
