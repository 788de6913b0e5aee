#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Varnel 32 need, and any
# further packages named as arguments (scripts/fuzz.sh passes clang's).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libqt6svg6 qt6-gtk-platformtheme
  libgl-dev libxkbcommon-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2 fontconfig
  poppler-utils
  libqpdf-dev qpdf
  shared-mime-info
  xvfb xauth
  cups cups-ipp-utils printer-driver-cups-pdf
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
