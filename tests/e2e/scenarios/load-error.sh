#!/usr/bin/env bash
# A stored option of the wrong type is told at start: an error box (with its icon) says "Invalid data
# type for 'TypeInterval'" and the main window opens. The load goes on past it, and the hotkeys are
# taken: F8 starts a run and F10 stops it.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_SZ 1

tapwick_start
e2e_wait "$E2E_WAIT_WINDOW_S" tapwick_box >/dev/null || fail "no error box for a REG_SZ \"TypeInterval\""
box=$(tapwick_box)
text=$(tapwick_box_text "$box")
[ "$text" = "Invalid data type for 'TypeInterval'" ] || fail "the error box reads \"$text\""
e2e_inspect_window "$box" | grep -q '^CHILD class=Static .* icon=1 ' || fail "the error box shows no icon"
e2e_screenshot error-box >/dev/null
e2e_click_control "$box" OK || fail "no \"OK\" button in the error box"
main_window_alone() { tapwick_no_box && win=$(e2e_window_of "$E2E_TITLE" "$TAPWICK_PID"); }
e2e_wait 15 main_window_alone || fail "no main window after the error box"

# With the pointer on the main window F8 reaches Wine; the run shows in the status line.
status_is() { [ "$(tapwick_status "$win")" = "$1" ]; }
status_is "$STATUS_IDLE" || fail "the status line reads \"$(tapwick_status "$win")\""
read -r wx wy < <(e2e_client_origin "$win")
e2e_pointer_to $((wx + 4)) $((wy + 4))
e2e_key F8
e2e_wait 5 status_is "$STATUS_LEFT" || fail "F8 started no run: the status line reads \"$(tapwick_status "$win")\""
e2e_key F10
e2e_wait 5 status_is "$STATUS_IDLE" || fail "F10 did not stop the run: the status line reads \"$(tapwick_status "$win")\""
pass
