#!/usr/bin/env bash
# Makes the Debian package from the build folder and checks its control data
# and contents: the library dependencies that dpkg-shlibdeps found, the two
# packages named by hand, and the files Debian wants in every package.
#   PackageTest.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 appId=$2 version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
deb=$out/tervalo_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || {
    echo "FAIL: no $(basename "$deb") among: $(ls "$out")"
    exit 1
}

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqcustomplot \
    libjpeg62-turbo fonts-liberation fonts-dejavu-core qt6-translations-l10n; do
    [[ $depends == *"$package"* ]] || fail "Depends does not name $package"
done
[[ $(dpkg-deb -f "$deb" Package Version) == "Package: tervalo"$'\n'"Version: $version" ]] ||
    fail "the package is not tervalo $version: $(dpkg-deb -I "$deb")"

contents=$(dpkg-deb -c "$deb")
for file in usr/bin/tervalo usr/bin/tervalo-sim usr/share/applications/$appId.desktop \
    usr/share/metainfo/$appId.metainfo.xml usr/share/icons/hicolor/256x256/apps/$appId.png \
    usr/share/man/man1/tervalo.1.gz usr/share/man/man1/tervalo-sim.1.gz \
    usr/share/doc/tervalo/copyright \
    usr/share/doc/tervalo/changelog.gz usr/share/doc/tervalo/README.md; do
    grep -q " \./$file\$" <<<"$contents" || fail "the package lacks /$file"
done
owners=$(awk '{print $2}' <<<"$contents" | sort -u)
[[ $owners == root/root ]] || fail "files belong to $owners"

# The changelog's and the metainfo's newest entries name this version.
dpkg-deb -x "$deb" "$out/root"
head=$(zcat "$out/root/usr/share/doc/tervalo/changelog.gz" | head -n 1)
[[ $head == "tervalo ($version) "* ]] || fail "the changelog begins with: $head"
grep -q "<release version=\"$version\"" "$out/root/usr/share/metainfo/$appId.metainfo.xml" ||
    fail "the metainfo has no release $version"

if ((failures > 0)); then
    exit 1
fi
echo "$(basename "$deb") is complete."
