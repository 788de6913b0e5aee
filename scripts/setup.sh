#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Varnel 32 need, and any
# further packages named as arguments (scripts/fuzz.sh passes clang's).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  # Qt, its offscreen platform for the tests, and the OpenGL headers its CMake files look for.
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libqt6svg6
  libgl-dev
  libgtest-dev libbenchmark-dev
  # The print fonts ("Arial" and "Courier New" resolve to Liberation).
  fonts-liberation2 fontconfig
  # The tests read PDFs back (pdftotext, pdfinfo, pdftoppm; qpdf --check and qpdf's library), check
  # the MIME types (update-mime-database) and print through a CUPS scheduler of their own (cupsd,
  # lpadmin, ipptool).
  poppler-utils
  libqpdf-dev qpdf
  shared-mime-info
  cups cups-ipp-utils
  # A "PDF" printer queue on this machine's own CUPS, to try printing to a real queue by hand.
  printer-driver-cups-pdf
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
