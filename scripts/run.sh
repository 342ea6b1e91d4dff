#!/usr/bin/env bash
# Installs what is missing, builds Tervalo in Release and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
if [[ -x "$root/build/src/tervalo" ]]; then
    exec "$root/build/src/tervalo"
fi
# Until the window program is built, show what the engine does: ten seconds
# of "U238 / U234" at gain 10, the channels around the U-234 lines.
"$root/build/tools/tervalo-sim/tervalo-sim" start:u238:10:0:100 | sed -n '1335,1375p'
