#!/usr/bin/env bash
# Configures and builds Tervalo in Release into build/ beside the sources.
#   build.sh [--target NAME]... [CMAKE_OPTION]...
# Without --target it builds everything configured. A build folder keeps the
# generator it was first configured with; a new one uses Ninja.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build

targets=()
options=()
while (($# > 0)); do
    case $1 in
    --target)
        targets+=(--target "$2")
        shift 2
        ;;
    *)
        options+=("$1")
        shift
        ;;
    esac
done

generator=()
if [[ ! -f $build/CMakeCache.txt ]]; then
    generator=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
cmake --build "$build" --parallel "${targets[@]}"
