#!/bin/sh
# Makes the Debian package with cpack and checks what it holds and what it asks for.
#
#   package-test.sh CPACK_COMMAND BUILD_DIR
set -u
cpack=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build" && "$cpack" -G DEB -B "$work" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { cat "$work/cpack.log" >&2; fail "cpack made no .deb"; }

dpkg-deb --info "$deb" > "$work/info" || fail "dpkg-deb cannot read $deb"
grep -q "^ Package: kosha$" "$work/info" || fail "the package is not called kosha"
grep -q "^ Depends:.*libqt6widgets6" "$work/info" || fail "the package does not depend on Qt 6 Widgets"
grep -q "^ Depends:.*qt6-qpa-plugins" "$work/info" || fail "the package does not depend on the Qt platform plugins"

dpkg-deb --contents "$deb" | awk '{print $6}' > "$work/contents"
for file in ./usr/bin/kosha ./usr/share/kosha/kosha.ttf ./usr/share/kosha/OFL.txt \
    ./usr/share/applications/org.kosha.Kosha.desktop ./usr/share/metainfo/org.kosha.Kosha.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/org.kosha.Kosha.png ./usr/share/icons/hicolor/scalable/apps/org.kosha.Kosha.svg \
    ./usr/share/doc/kosha/copyright ./usr/share/doc/kosha/COPYING; do
    grep -qx "$file" "$work/contents" || fail "the package lacks $file"
done
echo "$(basename "$deb"): ok"
