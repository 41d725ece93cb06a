#!/bin/sh
# Whole-program tests of the main window's ending: they run the real executable.
#
#   run-program-test.sh KOSHA_EXECUTABLE close|quit-button
#
# close:        the close request (as the close box sends it) ends the program with code 0.
# quit-button:  under a virtual X server, Enter and Escape typed into the query box close
#               nothing; then pointing at banner button 4 and clicking ends the program at once
#               with code 1.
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
*)
    fail "unknown case $case"
    ;;
esac
echo "ok: $case"
