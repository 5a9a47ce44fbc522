#!/usr/bin/env bash
# Hotkeys on any key and on the mouse's middle and side buttons (X buttons 8 and 9 arrive as side buttons
# 1 and 2). Ctrl+K starts a left run and Pause stops it. Side button 1 starts a run and side button 2
# stops it, and the target under the pointer receives no side-button message. A middle-button stop
# hotkey does not stop a middle run started by its F-key: Tapwick's own middle clicks are no hotkey.
# With "HoldHotKey", side button 1 held for a second clicks during the hold and not after.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

restart() {
    e2e_click_control "$win" Sair || fail "no \"Sair\" button to click"
    e2e_wait_exit "$TAPWICK_PID" 15 || fail "Tapwick still runs 15 s after \"Sair\""
    pointer_onto_target "$log" 150 100
    tapwick_start
    win=$(tapwick_wait_window)
}
presses() { log_count "$log" WM_LBUTTONDOWN; }

e2e_reg_add "$OPTIONS_KEY" HKLeft REG_DWORD 0x404B # Ctrl+K
e2e_reg_add "$OPTIONS_KEY" HKCancel REG_DWORD 0x13 # Pause
e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 1
tapwick_start_over_target

e2e_key ctrl+k
e2e_wait 6 log_at_least "$log" WM_LBUTTONUP 2 || fail "Ctrl+K: $(log_count "$log" WM_LBUTTONUP) left releases in 6 s"
e2e_key Pause
sleep 0.5
stopped=$(presses)
sleep 1
[ "$(presses)" = "$stopped" ] || fail "Pause: the clicks went on"
[ "$(tapwick_status "$win")" = "$STATUS_IDLE" ] || fail "Pause: the status line reads \"$(tapwick_status "$win")\""

e2e_reg_add "$OPTIONS_KEY" HKLeft REG_DWORD 5   # side button 1
e2e_reg_add "$OPTIONS_KEY" HKCancel REG_DWORD 6 # side button 2
restart
# The main window names the buttons itself: the system's field has no name for them.
e2e_screenshot main-window-side-buttons >/dev/null
before=$(presses)
xdotool click 8
more() { (($(presses) >= before + 2)); }
e2e_wait 6 more || fail "side button 1: $(($(presses) - before)) presses in 6 s"
[ "$(tapwick_status "$win")" = "$STATUS_LEFT" ] || fail "side button 1: the status line reads \"$(tapwick_status "$win")\""
xdotool click 9
sleep 0.5
stopped=$(presses)
sleep 1
[ "$(presses)" = "$stopped" ] || fail "side button 2: the clicks went on"
[ "$(log_count "$log" 'WM_XBUTTON[A-Z]*')" -eq 0 ] || fail "the target received $(log_count "$log" 'WM_XBUTTON[A-Z]*') side-button messages"

# Tapwick's own middle clicks do not stop its middle run.
e2e_reg_add "$OPTIONS_KEY" HKMiddle REG_DWORD 118 # F7
e2e_reg_add "$OPTIONS_KEY" HKCancel REG_DWORD 4   # the middle button
restart
e2e_key F7
e2e_wait 6 log_at_least "$log" WM_MBUTTONUP 3 || fail "F7: $(log_count "$log" WM_MBUTTONUP) middle releases in 6 s"
[ "$(tapwick_status "$win")" = " Status: clique do meio ativado" ] || fail "the middle run stopped itself: \"$(tapwick_status "$win")\""
middles=$(log_count "$log" WM_MBUTTONDOWN)
xdotool click 2
sleep 1.5
[ "$(tapwick_status "$win")" = "$STATUS_IDLE" ] || fail "the middle button did not stop the run: \"$(tapwick_status "$win")\""
(($(log_count "$log" WM_MBUTTONDOWN) <= middles + 1)) || fail "the clicks went on after the middle button"

# Click while held, on side button 1.
e2e_reg_add "$OPTIONS_KEY" HoldHotKey REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" HKCancel REG_DWORD 6
restart
before=$(presses)
xdotool mousedown 8
sleep 1
released_at=$(target_clock_now "$log")
xdotool mouseup 8
sleep 1
during=$(log_times "$log" WM_LBUTTONDOWN | tail -n "+$((before + 1))" | awk -v t="$released_at" '$1 < t' | wc -l)
# The release takes its way through X and Wine before the hook hears it: a press in its first 100 ms
# came while the button was still down for Tapwick.
after=$(log_times "$log" WM_LBUTTONDOWN | awk -v t="$((released_at + 100000))" '$1 >= t' | wc -l)
((during >= 3)) || fail "side button 1 held for 1 s: $during presses, expected about 4"
((after == 0)) || fail "$after presses came more than 100 ms after side button 1 was let go"
[ "$(log_count "$log" 'WM_XBUTTON[A-Z]*')" -eq 0 ] || fail "the target received side-button messages"
log_pairs_ok "$log" || fail "a press without its release: $(grep -E '^WM_' "$log" | tr '\n' ';')"
pass
