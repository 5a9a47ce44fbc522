#!/usr/bin/env bash
# The default hotkeys drive runs on the window under the pointer: F8 starts left clicks, one about every
# second; F9 switches to right clicks; F10 stops them and no click follows; F8 starts again after a stop.
# The status line tells each state.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start_over_target
status_is() { [ "$(tapwick_status "$win")" = "$1" ]; }

e2e_key F8
e2e_wait 8 log_at_least "$log" WM_LBUTTONDOWN 3 || fail "F8: $(log_count "$log" WM_LBUTTONDOWN) left presses in 8 s, expected 3"
gaps=$(log_gaps_within "$log" WM_LBUTTONDOWN 600 1400) || fail "F8: left clicks not about 1 s apart: $gaps"
[ "$(log_count "$log" 'WM_R[A-Z]*')" -eq 0 ] || fail "F8: a right-button message arrived"
status_is "$STATUS_LEFT" || fail "F8: the status line reads \"$(tapwick_status "$win")\""

e2e_key F9
e2e_wait 6 log_at_least "$log" WM_RBUTTONDOWN 2 || fail "F9: $(log_count "$log" WM_RBUTTONDOWN) right presses in 6 s, expected 2"
after_switch=$(sed -n '/^WM_RBUTTON/,$p' "$log")
! grep -q '^WM_LBUTTON' <<<"$after_switch" || fail "F9: left clicks went on after the first right click"
gaps=$(log_gaps_within "$log" WM_RBUTTONDOWN 600 1400) || fail "F9: right clicks not about 1 s apart: $gaps"
status_is "$STATUS_RIGHT" || fail "F9: the status line reads \"$(tapwick_status "$win")\""
log_pairs_ok "$log" || fail "a press without its release: $(grep -E '^WM_' "$log" | tr '\n' ';')"

stop_then_silence F10 "$log"
stopped_at=$(wc -l <"$log")
status_is "$STATUS_IDLE" || fail "F10: the status line reads \"$(tapwick_status "$win")\""

e2e_key F8
new_left() { log_lines_after "$log" "$stopped_at" | grep -q '^WM_LBUTTONDOWN'; }
e2e_wait 4 new_left || fail "F8 after F10: no left click within 4 s"
e2e_screenshot clicking >/dev/null
pass
