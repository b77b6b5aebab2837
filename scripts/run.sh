#!/usr/bin/env bash
# Set-up and build, then start the program from the build folder, where its
# language file and the German Qt catalogue lie beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cd build
exec ./quendra "$@"
