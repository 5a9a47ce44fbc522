#!/usr/bin/env bash
# Two stored options that cannot be read, "TypeInterval" as a text (the wrong type) and "HKCancel" as a
# text too long for a number, are told in one error box with its icon, one line each in load order; the
# main window opens idle, and the start goes on without them: the hotkeys are taken, F8 starts left
# clicks at the default period and F10 (the default kept for "HKCancel") stops them.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_SZ 1
e2e_reg_add "$OPTIONS_KEY" HKCancel REG_SZ "F10 key"

log=$E2E_DIR/target.log
target_start "$log" --title "Click Target" --rect "20,40,320,240"
pointer_onto_target "$log" 150 100
tapwick_start
e2e_wait "$E2E_WAIT_WINDOW_S" tapwick_box >/dev/null || fail "no error box for the two unreadable options"
box=$(tapwick_box)
text=$(tapwick_box_text "$box" | sed 's/\\r\\n/\\r/g')
expected="Invalid data type for 'TypeInterval'\\rFailed to get data for 'HKCancel'"
[ "$text" = "$expected" ] || fail "the error box reads \"$text\""
[ "$(tapwick_box_text "$box" | wc -l)" -eq 1 ] || fail "the failures are not in one text"
e2e_inspect_window "$box" | grep -q '^CHILD class=Static .* icon=1 ' || fail "the error box shows no icon"
e2e_screenshot error-box >/dev/null
e2e_click_control "$box" OK || fail "no \"OK\" button in the error box"
e2e_wait 10 tapwick_no_box || fail "the box stayed after \"OK\""
win=$(tapwick_wait_window)
e2e_inspect_window "$win" | grep -q 'class=msctls_hotkey32 .* hotkey=0x0079 ' || fail "the main window does not show F10"

status_is() { [ "$(tapwick_status "$win")" = "$1" ]; }
status_is "$STATUS_IDLE" || fail "the status line reads \"$(tapwick_status "$win")\""
pointer_onto_target "$log" 150 100
e2e_key F8
e2e_wait 6 log_at_least "$log" WM_LBUTTONDOWN 3 || fail "F8: $(log_count "$log" WM_LBUTTONDOWN) left presses in 6 s, expected 3"
gaps=$(log_gaps_within "$log" WM_LBUTTONDOWN 600 1400) || fail "F8: left clicks not about 1 s apart: $gaps"
status_is "$STATUS_LEFT" || fail "F8: the status line reads \"$(tapwick_status "$win")\""

stop_then_silence F10 "$log"
status_is "$STATUS_IDLE" || fail "F10: the status line reads \"$(tapwick_status "$win")\""
pass
