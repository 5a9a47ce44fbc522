#!/usr/bin/env bash
# A click limit that is not a number fails after every click of a run. The error box of the first failure
# stays the only one: the run goes on clicking the target beneath it, F10 still stops the run, OK closes
# the box, and the program answers again (a new run shows the error again).
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 1 # fast mode: a click every 200 ms
e2e_reg_add "$OPTIONS_KEY" ClickLimit REG_SZ abc

# error_boxes: how many message boxes with an "OK" Tapwick shows now.
error_boxes() {
    local id n=0
    for id in $(xdotool search --all --onlyvisible --pid "$TAPWICK_PID" --name "^$E2E_TITLE\$" 2>/dev/null || true); do
        e2e_inspect_window "$id" | grep -q '^CHILD class=Button .* text=OK$' && n=$((n + 1))
    done
    echo "$n"
}

tapwick_start_over_target
e2e_key F8
e2e_wait 5 tapwick_box >/dev/null || fail "no error box after the first click"
box=$(tapwick_box)
message=$(tapwick_box_text "$box")
[ "$message" = "'abc' is not a valid integer value" ] || fail "the error box reads \"$message\""
presses=$(log_count "$log" WM_LBUTTONDOWN)
sleep 3
[ "$(error_boxes)" -eq 1 ] || fail "$(error_boxes) error boxes open after 3 s, expected 1"
more=$(($(log_count "$log" WM_LBUTTONDOWN) - presses))
[ "$more" -ge 10 ] || fail "only $more presses reached the target in the 3 s the box was open"
e2e_screenshot one-error-box >/dev/null

e2e_key F10
status_idle() { [ "$(tapwick_status "$win")" = "$STATUS_IDLE" ]; }
e2e_wait 5 status_idle || fail "F10 with the box open: the status line reads \"$(tapwick_status "$win")\""
stopped_at=$(log_count "$log" WM_LBUTTONDOWN)
sleep 1
[ "$(log_count "$log" WM_LBUTTONDOWN)" -eq "$stopped_at" ] || fail "presses went on after F10"
e2e_click_control "$box" OK || fail "no \"OK\" in the error box"
e2e_wait 5 tapwick_no_box || fail "the box is still open after OK"

pointer_onto_target "$log" 150 100 # the hotkeys hear keys over a Wine window
e2e_key F8
e2e_wait 5 tapwick_box >/dev/null || fail "a new run after the box was closed shows no error box"
e2e_key F10
e2e_wait 5 status_idle || fail "F10 did not stop the second run"
e2e_click_control "$(tapwick_box)" OK || fail "no \"OK\" in the second error box"
e2e_wait 5 tapwick_no_box || fail "the second box is still open after OK"
pass
