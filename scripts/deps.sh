#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing, through sudo when not root.
#   scripts/deps.sh         what building and running needs
#   scripts/deps.sh --test  that, and what the whole test suite needs
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
    qt6-l10n-tools qt6-translations-l10n
    libglpk-dev
    fonts-dejavu-core fonts-liberation
)
if [[ "${1:-}" == "--test" ]]; then
    packages+=(
        clang libclang-rt-14-dev clang-format clang-tidy lld
        xvfb xdotool x11-utils imagemagick python3
        cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
        desktop-file-utils appstream shared-mime-info dpkg-dev file libxml2-utils
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
