#!/usr/bin/env bash
# screenshot-app.sh [--window-manager] [BUILD_DIR] [OUT_DIR]
#
# A person's look at the tool (not a test): starts it on a virtual X display (Xvfb) on
# the sample database, types a query, connects through the database list dialog
# (Ctrl+C, Enter, Enter on the message box), runs the query (F10) and saves screenshots:
#   OUT_DIR/list.png       the database list dialog
#   OUT_DIR/connected.png  the query window with the connect message
#   OUT_DIR/screen.png     the whole screen with both windows
#   OUT_DIR/query.png      the query window
#   OUT_DIR/results.png    the results window
# Then F3 closes the tool. With --window-manager the display runs openbox, so the
# screenshots show the frames' title bars as a desktop would, and the script prints
# where each frame lies. Installs xvfb, xdotool, imagemagick (and openbox, x11-utils) when they
# are missing (as root). OUT_DIR defaults to .run/screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
window_manager=
if [ "${1:-}" = "--window-manager" ]; then
    window_manager=openbox
    shift
fi
build=${1:-build}
case "$build" in
    /*) ;;
    *) build="$root/$build" ;;
esac
out=${2:-$root/.run/screenshots}
tool="$build/src/app/talmoran"
if [ ! -x "$tool" ]; then
    echo "The tool is not built yet ($tool is missing); run make build first." >&2
    exit 1
fi

# The programs this script drives the tool with.
missing=()
command -v Xvfb >/dev/null 2>&1 || missing+=(xvfb)
command -v xdotool >/dev/null 2>&1 || missing+=(xdotool)
[ -x /usr/bin/import ] || missing+=(imagemagick)
[ -z "$window_manager" ] || command -v openbox >/dev/null 2>&1 || missing+=(openbox)
[ -z "$window_manager" ] || command -v xprop >/dev/null 2>&1 || missing+=(x11-utils)
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "missing: ${missing[*]} (run as root to install them)" >&2
        exit 1
    fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

mkdir -p "$out"
out=$(cd "$out" && pwd)
run_dir=$(mktemp -d /tmp/talmoran-screenshot.XXXXXX)
"$root/tools/make-sample.sh" "$run_dir"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x960x24 -nolisten tcp >"$run_dir/xvfb.log" 2>&1 &
xvfb=$!
tool_pid=
wm_pid=
cleanup() {
    [ -n "$tool_pid" ] && kill "$tool_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$run_dir"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 1 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
if [ -n "$window_manager" ]; then
    openbox --sm-disable >"$run_dir/openbox.log" 2>&1 &
    wm_pid=$!
    # openbox names its theme on the root window once it has started up.
    for _ in $(seq 1 100); do
        xprop -root _OB_THEME 2>/dev/null | grep -q '=' && break
        sleep 0.1
    done
fi

# Prints where a frame's title bar and client area lie on the screen.
frame_position() {
    local name=$1 id=$2 x y dx dy
    x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    dx=$(xwininfo -id "$id" | awk '/Relative upper-left X/ {print $4}')
    dy=$(xwininfo -id "$id" | awk '/Relative upper-left Y/ {print $4}')
    echo "$name: frame at ($((x - dx)),$((y - dy))), client area at ($x,$y)"
}

# Waits for a window whose title matches and prints its id.
window() {
    xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}
# Gives the window the keyboard focus (there is no window manager to do it).
focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    sleep 0.3
}

(cd "$run_dir" && ODBCINI="$run_dir/odbc.ini" QT_QPA_PLATFORM=xcb exec "$tool") &
tool_pid=$!

query=$(timeout 30 bash -c "$(declare -f window); window '^Query Window$'")
focus "$query"
xdotool type --delay 15 "SELECT EMPNO, FIRSTNAME, LASTNAME, DEPTNO, SALARY FROM EMPLOYEE ORDER BY EMPNO"

xdotool key ctrl+c
list=$(timeout 30 bash -c "$(declare -f window); window '^List of Available Databases$'")
focus "$list"
sleep 0.3
import -window root "$out/list.png"
xdotool key Return
# The message box carries the query window's new title: wait for the second window of it.
box=
for _ in $(seq 1 300); do
    box=$(xdotool search --onlyvisible --name '^Query Window connected to Database : SAMPLE$' 2>/dev/null |
        grep -vx "$query" | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.1
done
if [ -z "$box" ]; then
    echo "the connect message did not appear" >&2
    exit 1
fi
sleep 0.5
import -window root "$out/connected.png"
focus "$box"
xdotool key Return
sleep 0.5

focus "$query"
xdotool key F10
results=$(timeout 60 bash -c "$(declare -f window); window '^Results Window$'")
sleep 1
import -window root "$out/screen.png"
import -window "$query" "$out/query.png"
import -window "$results" "$out/results.png"
if [ -n "$window_manager" ]; then
    frame_position "query window" "$query"
    frame_position "results window" "$results"
fi

focus "$results"
xdotool key F3
for _ in $(seq 1 50); do
    kill -0 "$tool_pid" 2>/dev/null || break
    sleep 0.1
done
if wait "$tool_pid"; then status=0; else status=$?; fi
tool_pid=
echo "screenshots in $out (the tool ended with exit code $status)"
