#!/usr/bin/env bash
# Two copies run side by side. The second, without options of its own yet, shows and answers Shift+F8,
# Shift+F9 and Shift+F10 while the first keeps F8, F9 and F10; a third copy ends at once, status 0.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

log=$E2E_DIR/target.log
target_start "$log" --title "Click Target" --rect 20,40,320,240
pointer_onto_target "$log" 150 100
tapwick_start
first=$TAPWICK_PID
win1=$(tapwick_wait_window)
tapwick_start
second=$TAPWICK_PID
win2=$(tapwick_wait_window)
xdotool windowmove --sync "$win2" 600 420 # both open in the middle of the screen
windows=$(e2e_windows "$E2E_TITLE" | wc -l)
[ "$windows" -eq 2 ] || fail "expected the two main windows, found $windows \"$E2E_TITLE\" windows (a message box?)"

[ "$(hotkeys_of "$win1")" = "0x0077 0x0078 0x0079 " ] || fail "the first copy shows hotkeys $(hotkeys_of "$win1")"
[ "$(hotkeys_of "$win2")" = "0x0177 0x0178 0x0179 " ] ||
    fail "the second copy shows hotkeys $(hotkeys_of "$win2"), expected Shift+F8, Shift+F9, Shift+F10"

run_by F8 F10 "$win1" "$win2"
run_by shift+F8 shift+F10 "$win2" "$win1"

tapwick_start
third=$TAPWICK_PID
e2e_wait_exit "$third" 30 || fail "a third copy still runs after 30 s"
[ "$E2E_STATUS" -eq 0 ] || fail "the third copy ended with exit status $E2E_STATUS"
kill -0 "$first" "$second" 2>/dev/null || fail "a third copy ended one of the first two"
pass
