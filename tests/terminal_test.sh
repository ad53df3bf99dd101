#!/usr/bin/env bash
# The terminal end to end under tmux: the page's glyphs, keys and a click reaching the program
# as BIOS keys and driver pixels, a resize below 80x25 and back, a start in a pane too small,
# --mono, and the terminal given back whole after the normal end, SIGTERM and SIGSEGV.
#   terminal_test.sh DEMO    exits 77 (skipped) without tmux
set -u
demo=$1
command -v tmux >/dev/null || { echo "skipped: tmux is not installed"; exit 77; }

export LANG=C.UTF-8 LC_ALL=C.UTF-8
work=$(mktemp -d)
failed=0
fail() { echo "FAIL: $*"; failed=1; }
t() { tmux -S "$work/tmux.sock" -f "$work/tmux.conf" "$@"; }
finish() {
    t kill-server 2>/dev/null
    [ -s "$work/stderr" ] && { echo "--- the demo's stderr:"; cat "$work/stderr"; }
    rm -rf "$work"
}
trap finish EXIT
: >"$work/tmux.conf"

# start NAME WIDTH HEIGHT [OPTIONS]: the demo in a new pane whose shell stays when it ends (a
# dead pane shows no cursor); its pid in $work/NAME.pid, its exit status in $work/NAME.status.
cat >"$work/launch.sh" <<END
name=\$1
shift
bash -c 'echo \$\$ >"\$0"; exec "\$@"' "$work/\$name.pid" "$demo" --dir "$work" --mute "\$@" \\
    2>>"$work/stderr"
echo \$? >"$work/\$name.status"
exec sleep 600
END
start() {
    local name=$1 width=$2 height=$3
    shift 3
    t new-session -d -s "$name" -x "$width" -y "$height" bash "$work/launch.sh" "$name" "$@"
    for _ in $(seq 50); do
        [ -s "$work/$name.pid" ] && break
        sleep 0.1
    done
}
screen() { t capture-pane -p -t "$1"; }
# Waits up to five seconds for the pane's screen to show TEXT.
shows() {
    for _ in $(seq 50); do
        screen "$1" | grep -qF -- "$2" && return 0
        sleep 0.1
    done
    return 1
}
# Waits up to ten seconds for the demo to end; its exit status in $status.
dead() {
    status=
    for _ in $(seq 100); do
        [ -s "$work/$1.status" ] && { status=$(cat "$work/$1.status"); return 0; }
        sleep 0.1
    done
    fail "$1: the demo did not end"
    return 1
}
# The pane is back to the shell's terminal: main screen, cursor shown, no mouse reporting.
restored() {
    local got
    got=$(t display -p -t "$1" \
        '#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{mouse_standard_flag} #{mouse_sgr_flag}')
    [ "$got" = "0 1 0 0 0" ] ||
        fail "$1: alternate screen, cursor, mouse any/standard/SGR are \"$got\", not \"0 1 0 0 0\""
}
key() {
    t send-keys -t main "$@"
    sleep 0.15
}

start main 80 25
shows main "DEMO" || fail "the demo's window did not show"
modes=$(t display -p -t main '#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag}')
[ "$modes" = "1 1 1" ] || fail "alternate screen, any-motion and SGR mouse are \"$modes\", not on"
page=$(screen main)
row() { sed -n "$1p" <<<"$page"; }
[ "$(row 1)" = "$(printf '░%.0s' $(seq 80))" ] || fail "row 1 is not the felt: $(row 1)"
[[ "$(row 4)" == *"╔[DEMO]══════════╗"* ]] || fail "no double frame with its title: $(row 4)"
[[ "$(row 5)" == *"║ ☺☻♥♦♣♠•◘○◙♂♀♪♫☼║"* ]] || fail "codes 0-15 are not their glyphs: $(row 5)"
[[ "$(row 16)" == *"║░▒▓│┤╡╢╖╕╣║╗╝╜╛┐║"* ]] || fail "codes 176-191: $(row 16)"
[[ "$(row 23)" == *"░Pause░"* ]] || fail "no Pause on row 23: $(row 23)"
coloured=$(t capture-pane -p -e -t main)
sgr=$'\e\\[[0-9;]*m'
blink=$'\e\\[([0-9;]*;)?5(;[0-9;]*)?m'
grep -qE "$blink($sgr)*Pause" <<<"$coloured" || fail "Pause does not blink"
felt=$(head -1 <<<"$coloured" | grep -oE "^($sgr)*")
[[ "$felt" == *"[32m"* && "$felt" == *"[40m"* ]] || fail "the felt is not green on black"

key a
key Enter
key Escape
sleep 0.2
key Up
key F5
key C-b
t send-keys -t main -l é
sleep 0.3
shows main "key 130 0 0" || fail "the last key is not shown on row 25"

t resize-window -t main -x 60 -y 20
shows main "at least 80x25" || fail "no message in a 60x20 pane: $(screen main)"
t resize-window -t main -x 80 -y 25
shows main "╔[DEMO]" || fail "the page did not come back at 80x25"
screen main | grep -q "at least" && fail "the message stayed after the resize back"

# A left click on cell column 40, row 12 (0-based): driver pixel 320, 96.
t send-keys -t main -l $'\e[<0;41;13M'
sleep 0.1
t send-keys -t main -l $'\e[<0;41;13m'
dead main && {
    [ "$status" = 0 ] || fail "the demo ended with $status"
    restored main
}
expected="key 97 30 0
key 13 28 0
key 27 1 0
key 0 72 0
key 0 63 0
key 2 48 4
key 130 0 0
click 320 96"
got=$(cat "$work/GOT.TXT" 2>/dev/null)
[ "$got" = "$expected" ] || fail "the program got
$got
instead of
$expected"

# SIGTERM ends the run as its own end does; SIGSEGV leaves the terminal whole too.
for sig in TERM SEGV; do
    start "$sig" 80 25
    shows "$sig" "DEMO" || fail "$sig: the demo did not start"
    kill -"$sig" "$(cat "$work/$sig.pid")"
    dead "$sig" && restored "$sig"
    [ "$sig" = TERM ] && [ "$status" != 0 ] && fail "SIGTERM ended the demo with $status"
    [ "$sig" = SEGV ] && [ "$status" != 139 ] && fail "SIGSEGV ended the demo with $status"
done

# Too small at the start: the message and status 1.
start small 70 20
dead small && [ "$status" != 1 ] && fail "a 70x20 start ended with $status, not 1"
grep -q "at least 80x25" "$work/stderr" || fail "no \"at least 80x25\" on stderr"

# --mono: the attributes as a monochrome adapter shows them, no colours.
start mono 80 25 --mono
shows mono "DEMO" || fail "--mono: the demo did not start"
t capture-pane -p -e -t mono | grep -q $'\e\\[[0-9;]*3[0-7]m' && fail "--mono shows colours"
kill -TERM "$(cat "$work/mono.pid")"
dead mono

[ "$failed" = 0 ] && echo "terminal test passed"
exit "$failed"
