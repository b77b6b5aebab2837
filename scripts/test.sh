#!/usr/bin/env bash
# Set-up and build as scripts/setup.sh does, then every test. Widget tests run
# on Qt's offscreen platform; no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
