#!/usr/bin/env bash
# Installs the Debian packages that Tervalo needs, when any is missing; does
# nothing when all are there. Uses sudo when not run as root.
#   setup.sh            what building and running the program needs
#   setup.sh --package  and what making the Debian package needs
#   setup.sh --test     and what the tests and benchmarks need
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libqcustomplot-dev libjpeg-dev
    fonts-liberation fonts-dejavu-core qt6-translations-l10n
)
package_packages=(dpkg-dev file)
test_packages=(libgtest-dev libbenchmark-dev desktop-file-utils appstream groff-base)

case ${1:-} in
"") ;;
--package) packages+=("${package_packages[@]}") ;;
--test) packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: setup.sh [--package | --test]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
    sudo=()
elif command -v sudo >/dev/null; then
    sudo=(sudo)
else
    echo "Tervalo needs these Debian packages: ${missing[*]}" >&2
    echo "There is no sudo here; run as root: apt-get install ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
# env carries DEBIAN_FRONTEND through sudo, which would drop it; the lock
# timeout waits for another package manager (an unattended upgrade, say)
# rather than failing at once.
apt_get=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive
    apt-get -q -o DPkg::Lock::Timeout=600)
"${apt_get[@]}" update
"${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
