#!/usr/bin/env bash
# The include check on its own: no build needed. Exits 1 on an include from a
# lower layer to a higher one or on an include circle, naming each.
set -euo pipefail
exec python3 "$(dirname "$0")/check-layers.py" "$(cd "$(dirname "$0")/.." && pwd)"
