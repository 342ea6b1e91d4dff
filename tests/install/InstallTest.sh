#!/usr/bin/env bash
# Installs the build folder into a temporary prefix and checks what lands
# there: the two programs, the desktop entry, the icons, the metainfo, the
# manual pages and the documentation, each valid by the desktop's own tools.
#   InstallTest.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 appId=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/tervalo bin/tervalo-sim; do
    [[ -x $prefix/$file ]] || fail "$file is not an installed program"
done
for file in share/applications/$appId.desktop share/metainfo/$appId.metainfo.xml \
    share/man/man1/tervalo.1.gz share/man/man1/tervalo-sim.1.gz \
    share/doc/tervalo/README.md share/doc/tervalo/copyright share/doc/tervalo/changelog.gz; do
    [[ -f $prefix/$file ]] || fail "$file is missing"
done
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$appId.png
    if [[ ! -f $icon ]]; then
        fail "no ${size}x$size icon"
    elif ! file -b "$icon" | grep -q "^PNG image data, $size x $size,"; then
        fail "the ${size}x$size icon is $(file -b "$icon")"
    fi
done

"$prefix/bin/tervalo-sim" --version | grep -q "^tervalo-sim (Tervalo) $version\$" ||
    fail "the installed tervalo-sim does not name version $version"

# Each validator must pass without a warning. desktop-file-validate's one
# hint, that Education and Science are both main categories, is wanted: the
# program belongs in both menus.
desktop=$(desktop-file-validate "$prefix/share/applications/$appId.desktop" 2>&1) ||
    fail "desktop-file-validate refused the desktop entry"
grep -v ': hint: ' <<<"$desktop" | grep . && fail "desktop-file-validate warned"
appstreamcli validate --no-net --strict "$prefix/share/metainfo/$appId.metainfo.xml" ||
    fail "appstreamcli refused the metainfo"
# The whole tree: the metainfo's desktop entry, icon and programs are there.
appstreamcli validate-tree --no-net --strict "$prefix" || fail "appstreamcli refused the tree"
for manual in tervalo tervalo-sim; do
    warnings=$(zcat "$prefix/share/man/man1/$manual.1.gz" | groff -man -Tutf8 -ww -z 2>&1) ||
        fail "groff cannot format $manual(1)"
    [[ -z $warnings ]] || fail "groff on $manual(1): $warnings"
done

if ((failures > 0)); then
    exit 1
fi
echo "The installation holds everything, and it is valid."
