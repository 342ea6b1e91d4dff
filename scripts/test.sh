#!/usr/bin/env bash
# Installs what is missing, builds Tervalo with its tests and benchmarks and
# runs every test, headless. Arguments go to ctest (-R NAME, say).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh" --test
bash "$root/scripts/build.sh" -DBUILD_TESTING=ON -DTERVALO_BENCH=ON
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
ctest --output-on-failure --timeout 600 "$@"
