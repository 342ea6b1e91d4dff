#!/usr/bin/env bash
# Builds the benchmarks and runs them: the engine, then one display tick
# offscreen and on an X server, where painting reaches the screen as in the
# program. The X run uses $DISPLAY when set, else a private Xvfb (xvfb-run,
# from the xvfb package); without either it is skipped, with a word why.
# Arguments go to every benchmark (--benchmark_repetitions=5, say).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh" --test
bash "$root/scripts/build.sh" -DTERVALO_BENCH=ON --target engine_bench --target display_bench
bench=$root/build/bench

echo "== engine"
"$bench/engine_bench" "$@"
echo "== display tick, offscreen"
QT_QPA_PLATFORM=offscreen "$bench/display_bench" "$@"
echo "== display tick, X server"
if [[ -n ${DISPLAY:-} ]]; then
    env -u QT_QPA_PLATFORM "$bench/display_bench" "$@"
elif command -v xvfb-run >/dev/null; then
    env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1920x1080x24" "$bench/display_bench" "$@"
else
    echo "skipped: no DISPLAY and no xvfb-run (apt-get install xvfb)"
fi
