#!/usr/bin/env bash
# Installs what is missing, builds Tervalo in Release and makes its Debian
# package, build/tervalo_VERSION_ARCH.deb.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh" --package
bash "$root/scripts/build.sh"
cd "$root/build"
cpack -G DEB
