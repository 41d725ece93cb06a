#!/bin/sh
# Whole-program tests of the main window's ending: they run the real executable.
#
#   run-program-test.sh KOSHA_EXECUTABLE close|quit-button
#
# close:        the close request (as the close box sends it) ends the program with code 0.
# quit-button:  under a virtual X server, Enter and Escape typed into the query box close
#               nothing; then pointing at banner button 4 and clicking ends the program at once
#               with code 1.
# resize:       under a virtual X server of 1366 x 768, the window opens over the whole screen; then it is
#               resized from outside, as a window manager does, to smaller and larger sizes, and each time
#               the list's scroll bar, its last column (the category) and the footer must be on screen: the
#               same pixels as at the first size, at the same distance from the window's right and lower
#               edges. Ctrl+Q then ends the program with code 0.
set -u
kosha=$1
case=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of its own, so that nothing of the user's is read or written.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

case "$case" in
close)
    QT_QPA_PLATFORM=offscreen KOSHA_AUTOCLOSE=1 "$kosha" > "$work/log" 2>&1
    code=$?
    [ "$code" -eq 0 ] || { cat "$work/log" >&2; fail "the close request ended the program with code $code, not 0"; }
    ;;
quit-button)
    command -v xvfb-run > /dev/null || fail "xvfb-run is missing (scripts/install-deps installs it)"
    command -v xdotool > /dev/null || fail "xdotool is missing (scripts/install-deps installs it)"
    cat > "$work/drive.sh" <<'DRIVE'
#!/bin/sh
set -u
kosha=$1
QT_QPA_PLATFORM=xcb "$kosha" > "$HOME/kosha.log" 2>&1 &
pid=$!
# Wait for the main window (its title starts with the program's name).
window=""
i=0
while [ -z "$window" ] && [ $i -lt 150 ]; do
    window=$(xdotool search --onlyvisible --name '^Kosha' 2>/dev/null | head -n 1)
    i=$((i + 1))
    sleep 0.2
done
[ -n "$window" ] || { echo "no main window" >&2; kill $pid; exit 90; }
sleep 1
# Enter and Escape typed into the query box (which has the focus) must close nothing.
xdotool mousemove --sync 150 300
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key Return Escape KP_Enter Escape Return
sleep 1
kill -0 $pid 2>/dev/null || { wait $pid; echo "Enter or Escape ended the program with code $?" >&2; exit 91; }
# Point at button 4 (x 212 to 259, y 15 to 55) and click.
xdotool mousemove --sync 230 30
xdotool mousemove --sync 236 35
sleep 0.3
xdotool click 1
i=0
while kill -0 $pid 2>/dev/null && [ $i -lt 50 ]; do
    i=$((i + 1))
    sleep 0.2
done
if kill -0 $pid 2>/dev/null; then
    echo "the program still runs after the quit button" >&2
    kill $pid
    exit 92
fi
wait $pid
exit $?
DRIVE
    chmod +x "$work/drive.sh"
    xvfb-run -a -s "-screen 0 1024x768x24" "$work/drive.sh" "$kosha" > "$work/xvfb.log" 2>&1
    code=$?
    [ "$code" -eq 1 ] || { cat "$work/xvfb.log" "$work/kosha.log" >&2 2>/dev/null; fail "the quit button ended the program with code $code, not 1"; }
    ;;
resize)
    command -v xvfb-run > /dev/null || fail "xvfb-run is missing (scripts/install-deps installs it)"
    command -v xdotool > /dev/null || fail "xdotool is missing (scripts/install-deps installs it)"
    command -v import > /dev/null || fail "import is missing (scripts/install-deps installs imagemagick)"
    cat > "$work/drive.sh" <<'DRIVE'
#!/bin/sh
set -u
kosha=$1
shots=$2
QT_QPA_PLATFORM=xcb "$kosha" > "$HOME/kosha.log" 2>&1 &
pid=$!
window=""
i=0
while [ -z "$window" ] && [ $i -lt 150 ]; do
    window=$(xdotool search --onlyvisible --name '^Kosha' 2>/dev/null | head -n 1)
    i=$((i + 1))
    sleep 0.2
done
[ -n "$window" ] || { echo "no main window" >&2; kill $pid; exit 90; }
sleep 1.5
size() {
    xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}
[ "$(size)" = "1366x768" ] || { echo "the window opened at $(size), not over the 1366x768 screen" >&2; kill $pid; exit 91; }
import -window "$window" "$shots/start.png"
W0=1366
H0=768
# The same pixels at the same distance from the window's right and lower edges: a block of the footer, the
# lower end of the vertical scroll bar (at the list's right, above the 30 pixels of the footer) and the
# category cells of the first rows (the last column, right of the meaning column).
same() { # name width height dx-from-right dy (from the bottom when negative) in the picture of size W x H
    name=$1 pw=$2 ph=$3 fromRight=$4 y=$5 W=$6 H=$7
    if [ "$y" -lt 0 ]; then y0=$((H0 + y)); y1=$((H + y)); else y0=$y; y1=$y; fi
    if [ "$fromRight" -lt 0 ]; then x0=0; x1=0; else x0=$((W0 - fromRight)); x1=$((W - fromRight)); fi
    convert "$shots/start.png" -crop "${pw}x${ph}+${x0}+${y0}" +repage "$shots/a.png"
    convert "$shots/$W.png" -crop "${pw}x${ph}+${x1}+${y1}" +repage "$shots/b.png"
    differ=$(compare -metric AE -fuzz 8% "$shots/a.png" "$shots/b.png" null: 2>&1)
    [ "$differ" = "0" ] || { echo "at ${W}x${H} the $name is not on screen as it was ($differ pixels differ)" >&2; return 1; }
}
for wanted in 1000x700 800x600 640x480 1300x740 1366x768; do
    W=${wanted%x*}
    H=${wanted#*x}
    xdotool windowsize "$window" "$W" "$H"
    sleep 1.2
    [ "$(size)" = "$wanted" ] || { echo "the window took $(size), not $wanted" >&2; kill $pid; exit 92; }
    import -window "$window" "$shots/$W.png"
    same "footer" 240 20 -1 -20 "$W" "$H" &&
        same "scroll bar" 10 10 13 -42 "$W" "$H" &&
        same "last column" 90 66 125 145 "$W" "$H" || { kill $pid; exit 93; }
done
kill -0 $pid 2>/dev/null || { wait $pid; echo "the program ended while being resized (code $?)" >&2; exit 94; }
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --window "$window" ctrl+q
i=0
while kill -0 $pid 2>/dev/null && [ $i -lt 50 ]; do
    i=$((i + 1))
    sleep 0.2
done
if kill -0 $pid 2>/dev/null; then
    echo "Ctrl+Q did not end the program" >&2
    kill $pid
    exit 95
fi
wait $pid
exit $?
DRIVE
    chmod +x "$work/drive.sh"
    mkdir -p "$work/shots"
    xvfb-run -a -s "-screen 0 1366x768x24" "$work/drive.sh" "$kosha" "$work/shots" > "$work/xvfb.log" 2>&1
    code=$?
    [ "$code" -eq 0 ] || { cat "$work/xvfb.log" "$work/kosha.log" >&2 2>/dev/null; fail "the resize run ended with code $code"; }
    ;;
*)
    fail "unknown case $case"
    ;;
esac
echo "ok: $case"
