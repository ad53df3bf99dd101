#!/usr/bin/env bash
# The window end to end in a virtual X server: its default size, the picture at 4:3 between
# black bars after a resize, the mouse cursor, keys and a click reaching the program as BIOS
# keys and 640x350 pixels, and closing the window ending the run normally.
#   window_test.sh DEMO    exits 77 (skipped) without xvfb-run, xdotool or ImageMagick
set -u
demo=$1
here=$(cd "$(dirname "$0")" && pwd)

if [ "${2:-}" != --inside ]; then
    for tool in xvfb-run xdotool import convert; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$demo" --inside
fi

export LSAN_OPTIONS="suppressions=$here/window_lsan.supp:${LSAN_OPTIONS:-}"
work=$(mktemp -d)
failed=0
fail() { echo "FAIL: $*"; failed=1; }
finish() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ -s "$work/stderr" ] && { echo "--- the demo's stderr:"; cat "$work/stderr"; }
    rm -rf "$work"
}

"$demo" --dir "$work" --no-speech --mute 2>"$work/stderr" &
pid=$!
trap finish EXIT

find_window() {
    wid=
    for _ in $(seq 100); do
        wid=$(xdotool search --name '^Quillbrook$' 2>/dev/null | head -1)
        [ -n "$wid" ] && return
        sleep 0.1
    done
    fail "no window titled Quillbrook"
    exit 1
}
# Waits up to ten seconds for the demo to end and checks that it ended normally.
ended_normally() {
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "the demo did not end $1"
        return
    fi
    wait "$pid"
    local status=$?
    [ "$status" = 0 ] || fail "the demo ended with status $status $1"
}

find_window

# Where the picture lies in the window as it is now: 4:3, as large as fits, centred.
measure() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    if [ $((WIDTH * 3)) -gt $((HEIGHT * 4)) ]; then
        picture_w=$((HEIGHT * 4 / 3)) picture_h=$HEIGHT
    else
        picture_w=$WIDTH picture_h=$((WIDTH * 3 / 4))
    fi
    left=$(((WIDTH - picture_w) / 2)) top=$(((HEIGHT - picture_h) / 2))
}
# The screen point at the middle of the EGA pixel X Y.
sx() { echo $((X + left + (2 * $1 + 1) * picture_w / 1280)); }
sy() { echo $((Y + top + (2 * $1 + 1) * picture_h / 700)); }
point_to() {
    xdotool mousemove "$(sx "$1")" "$(sy "$2")"
    sleep 0.4
}
shoot() { import -window root "$work/shot.png"; }
expect_colour() {
    local got
    got=$(convert "$work/shot.png" -format "%[hex:p{$(sx "$1"),$(sy "$2")}]" info:-)
    [ "$got" = "$3" ] || fail "$shot: EGA pixel ($1,$2) shows $got, not $3 ($4)"
}
# The yellow box 100..299 x 100..199, and the arrow with its hot spot at 400,300.
expect_picture() {
    for point in "110 110" "290 110" "110 190" "290 190" "200 150"; do
        expect_colour $point FFFF55 "inside the box"
    done
    for point in "90 150" "310 150" "200 90" "200 210"; do
        expect_colour $point 000000 "outside the box"
    done
    # Its edges to the pixel: nothing is shifted or stretched by one.
    for point in "100 150" "299 150" "200 100" "200 199"; do
        expect_colour $point FFFF55 "the box's edge"
    done
    for point in "99 150" "300 150" "200 99" "200 200"; do
        expect_colour $point 000000 "just outside the box"
    done
    expect_colour 402 305 FFFFFF "inside the mouse cursor"
    expect_colour 400 300 000000 "the cursor's outline"
    expect_colour 409 302 000000 "right of the cursor"
}

measure
[ "${WIDTH}x$HEIGHT" = 1280x960 ] || fail "the window is ${WIDTH}x$HEIGHT, not 1280x960"
# The cursor moves over the box and on: the box is whole again behind it.
shot="at 1280x960"
point_to 200 150
point_to 400 300
shoot
expect_picture
expect_colour 202 155 FFFF55 "where the cursor was"

# A wide window: bars left and right.
xdotool windowsize "$wid" 1000 500
for _ in $(seq 50); do
    measure
    [ "${WIDTH}x$HEIGHT" = 1000x500 ] && break
    sleep 0.1
done
[ "${WIDTH}x$HEIGHT" = 1000x500 ] || fail "the window did not take 1000x500 (${WIDTH}x$HEIGHT)"
shot="at 1000x500"
point_to 400 300
shoot
expect_picture
# The word at row 20, column 10 is printed in white.
crop="$((8 * 10 * picture_w / 640))x$((14 * picture_h / 350))+$(sx 72)+$(sy 266)"
convert "$work/shot.png" -crop "$crop" -format %c histogram:info:- | grep -qi '#FFFFFF' ||
    fail "no white text where QUILLBROOK was printed"

xdotool windowfocus "$wid" 2>/dev/null
xdotool key --delay 50 shift+q ctrl+b F5 Up Return
xdotool type --delay 50 'é'
sleep 0.3
xdotool click 1

ended_normally "after the click"

expected="key 81 16 2
key 2 48 4
key 0 63 0
key 0 72 0
key 13 28 0
key 130 0 0
click 400 300"
got=$(cat "$work/GOT.TXT" 2>/dev/null)
[ "$got" = "$expected" ] || fail "the program got
$got
instead of
$expected"

# Closing the window ends the run as the program's own end does. SDL turns a SIGTERM into the
# same quit event as the close button, and no window manager runs here to press that.
"$demo" --dir "$work" --no-speech --mute --trace "$work/trace" 2>>"$work/stderr" &
pid=$!
find_window
kill -TERM "$pid"
ended_normally "when its window was closed"
[ "$(tail -1 "$work/trace" 2>/dev/null)" = "end 0" ] || fail "the closed run's trace does not end with \"end 0\""

[ "$failed" = 0 ] && echo "window test passed"
exit "$failed"
