#!/usr/bin/env bash
# A list of points in a window that minimizes itself during the run: the events wait for it instead of
# pressing where its far-off client area would put the pointer (the screen's corner), and the stop hotkey
# ends the waiting run with no button left down.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start_list_in_window

corner=$E2E_DIR/corner.log
target_start "$corner" --title "Corner Target" --rect 0,0,300,200 --popup # all client area, to the very corner
log=$E2E_DIR/target.log
target_start "$log" --title "Click Target" --rect 340,260,400,300 --foreground --minimize-after 2
pointer_onto_target "$log" 150 150

e2e_key F8
e2e_wait 20 grep -q '^MINIMIZED' "$log" || fail "the target did not minimize itself after 2 clicks: $(grep -v '^WM_MOUSEMOVE' "$log" | tail -n 2 | tr '\n' ';')"
# Normal mode leaves a second between two events: three of them would have gone.
sleep 3
[ "$(tapwick_status "$win")" = "$STATUS_LEFT" ] || fail "the run did not wait for its window: \"$(tapwick_status "$win")\""
[ "$(log_count "$corner" 'WM_[LMR]BUTTON[A-Z]*')" -eq 0 ] || fail "a press reached the screen's corner: $(grep '^WM_' "$corner" | head -n 2 | tr '\n' ';')"
after=$(sed -n '/^MINIMIZED/,$p' "$log" | grep -c '^WM_LBUTTONDOWN ' || true)
[ "$after" -eq 0 ] || fail "$after presses reached the minimized window"
e2e_key F10
stopped() { [ "$(tapwick_status "$win")" = "$STATUS_IDLE" ]; }
e2e_wait 10 stopped || fail "the stop hotkey did not end the waiting run"
[ "$(log_count "$log" WM_LBUTTONDOWN)" -eq "$(log_count "$log" WM_LBUTTONUP)" ] || fail "a press had no release"
pass
