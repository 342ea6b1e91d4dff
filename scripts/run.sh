#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and starts it. The
# first start builds for about a minute; later ones only what changed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "run.sh: there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    echo "Tervalo is a window program: start it in a desktop session (X11 or Wayland)." >&2
    echo "To build it without starting it: bash scripts/build.sh --target tervalo" >&2
    exit 1
fi
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" --target tervalo
exec "$root/build/src/tervalo"
