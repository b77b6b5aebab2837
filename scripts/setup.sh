#!/usr/bin/env bash
# Installs what the build needs on Debian (only what is missing) and configures
# and builds the program, its tests and benchmarks in build/.
# With --tests it also installs what the tests use: LibreOffice, which reads
# the generated RTF and CSV files as a real reader, Liberation Sans, with which
# it lays out the profiles' Arial as Arial would, pdftotext (poppler-utils),
# which reads back the PDF it makes of them, Python for a CSV parser, and a
# bare X server (Xvfb) with xdotool and xmessage, on which the real program
# is driven with real pointer and key input.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake qt6-base-dev qt6-translations-l10n libgl1-mesa-dev
          googletest libgtest-dev libbenchmark-dev fonts-dejavu-core)
if [ "${1:-}" = "--tests" ]; then
  packages+=(libreoffice-writer-nogui libreoffice-calc-nogui fonts-liberation2 poppler-utils python3
             xvfb xdotool x11-utils)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
