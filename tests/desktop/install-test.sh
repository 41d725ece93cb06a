#!/bin/sh
# Installs the built tree into a temporary prefix, checks what desktop integration needs there,
# and starts the installed program the way the applications menu does: by the Exec line of its
# desktop entry, under a virtual X server (or offscreen when xvfb-run is missing).
#
#   install-test.sh CMAKE_COMMAND BUILD_DIR
set -u
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix with space"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

id=org.kosha.Kosha
for file in bin/kosha share/kosha/kosha.ttf share/kosha/OFL.txt \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/128x128/apps/$id.png \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/doc/kosha/COPYING share/doc/kosha/COPYING.GPL-2 share/doc/kosha/OFL.txt share/doc/kosha/copyright \
    share/doc/kosha/help/help.md share/doc/kosha/help/typing.md; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/kosha" ] || fail "bin/kosha is not executable"
# The font must be found in the data folder, not beside the executable.
[ ! -e "$prefix/bin/kosha.ttf" ] || fail "the font was installed beside the executable"
grep -q "GNU GENERAL PUBLIC LICENSE" "$prefix/share/doc/kosha/COPYING" || fail "COPYING is not the GPL"
grep -q "Version 3" "$prefix/share/doc/kosha/COPYING" || fail "COPYING is not the GPL version 3"
grep -q "Version 2" "$prefix/share/doc/kosha/COPYING.GPL-2" || fail "COPYING.GPL-2 is not the GPL version 2"
grep -q "SIL OPEN FONT LICENSE Version 1.1" "$prefix/share/kosha/OFL.txt" || fail "OFL.txt is not the OFL 1.1"

python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24); w,h=struct.unpack('>II',d[16:24]); sys.exit(0 if (w,h)==(48,48) else 1)" \
    "$prefix/share/icons/hicolor/48x48/apps/$id.png" || fail "the 48x48 icon is not 48 by 48 pixels"

desktop="$prefix/share/applications/$id.desktop"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
fi
command -v appstreamcli > /dev/null || fail "appstreamcli is missing (scripts/install-deps installs appstream)"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli rejects the metainfo file"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" \
    || fail "the metainfo file does not name the desktop entry"
grep -q "^Icon=$id\$" "$desktop" || fail "the desktop entry does not name the icon $id"

# The Exec line, without field codes, run as the menu would: through the shell, with the installed
# bin folder on PATH. The program saves a picture of its window once shown, then closes itself.
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1 | sed 's/ *%[fFuUdDnNickvm]//g')
[ -n "$exec_line" ] || fail "the desktop entry has no Exec line"
picture="$work/window.png"
export PATH="$prefix/bin:$PATH" KOSHA_SCREENSHOT="$picture" KOSHA_AUTOCLOSE=1
if command -v xvfb-run > /dev/null; then
    platform=xcb
    QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" \
        sh -c "$exec_line" > "$work/run.log" 2>&1
else
    platform=offscreen
    QT_QPA_PLATFORM=offscreen sh -c "$exec_line" > "$work/run.log" 2>&1
fi
code=$?
[ "$code" -eq 0 ] || { cat "$work/run.log" >&2; fail "the installed program ended with code $code, not 0"; }
[ -s "$picture" ] || { cat "$work/run.log" >&2; fail "the installed program showed no window"; }
echo "installed into $prefix, started by '$exec_line' on $platform: ok"
