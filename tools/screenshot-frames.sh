#!/usr/bin/env bash
# Photographs a frame with menu 1000 and the please-wait dialog inside it, under a
# virtual X display, for a person to compare with the resource tables. Not a CI test.
#   tools/screenshot-frames.sh [build-dir]
# Writes <build-dir>/screenshots/frames.png (the window with the please-wait dialog)
# and <build-dir>/screenshots/frames-file-menu.png (the same with the File menu open).
# Installs xvfb and imagemagick first when they are missing (as root, or through sudo).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
case "$build" in /*) ;; *) build=$root/$build ;; esac
out=$build/screenshots
demo=$build/tests/app/frames/frames_screenshot_demo

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v import >/dev/null || missing+=(imagemagick)
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    echo "installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -d "$build" ]; then cmake -S "$root" -B "$build" >/dev/null; fi
cmake --build "$build" --target frames_screenshot_demo -j 4 >/dev/null
mkdir -p "$out"

# A display number nobody uses.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

shoot() { # shoot <file> [demo options]
    local file=$1
    shift
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$demo" 4 "$@" >/dev/null 2>&1 &
    local app=$!
    sleep 2
    DISPLAY=":$display" import -window root "$file"
    wait $app || true
    echo "wrote $file"
}

shoot "$out/frames.png"
shoot "$out/frames-file-menu.png" --file-menu
