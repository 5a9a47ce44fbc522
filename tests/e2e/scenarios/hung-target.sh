#!/usr/bin/env bash
# A target window that stops answering in the middle of a run of message clicks does not freeze
# Tapwick: F10 still ends the run, so that nothing more reaches the target once it answers again, and
# "Sair" still ends Tapwick, with exit status 0.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@" --wm # message clicks need the target in the foreground

tapwick_start
win=$(tapwick_wait_window)
log=$E2E_DIR/target.log
hang=$E2E_DIR/hang-now
target_start "$log" --title "Hanging Target" --rect 40,60,300,200 --popup --foreground --hang-on "Z:$hang"
read -r tx ty < <(target_client_origin "$log")
hang_target() { # N: makes the target hang for the Nth time, while Tapwick sends it clicks
    touch "$hang"
    hangs() { [ "$(grep -c '^HANG ' "$log")" -ge "$1" ]; }
    e2e_wait 5 hangs "$1" || fail "the target did not hang"
    sleep 3
}

e2e_pointer_to $((tx + 100)) $((ty + 80))
e2e_key F8
e2e_wait 6 log_at_least "$log" WM_LBUTTONUP 1 || fail "F8: no left click reached the target"
hang_target 1

# Under Wine a key reaches the hotkeys only through a window that reads its input: not the hung one,
# which holds the keyboard focus.
xdotool windowfocus --sync "$win"
e2e_key F10
status_idle() { [ "$(tapwick_status "$win")" = "$STATUS_IDLE" ]; }
e2e_wait 5 status_idle || fail "F10 while the target hangs: the status line reads \"$(tapwick_status "$win")\""
rm "$hang"
e2e_wait 5 grep -q '^WAKE ' "$log" || fail "the target did not wake"
woke_at=$(grep -n '^WAKE ' "$log" | cut -d: -f1)
sleep 2.5 # a run still going would have clicked twice by now
[ -z "$(log_lines_after "$log" "$woke_at")" ] ||
    fail "after F10, clicks reached the target once it woke: $(log_lines_after "$log" "$woke_at" | head -n 3 | tr '\n' ';')"

# Back in the foreground (a click of our own under the pointer), the target takes message clicks of a new
# run and hangs again.
xdotool click 1
restarted_at=$(wc -l <"$log")
e2e_key F8
new_message_click() { log_lines_after "$log" "$restarted_at" | grep -q '^WM_LBUTTONUP wparam=1 '; }
e2e_wait 6 new_message_click || fail "F8 after F10: no message click reached the target"
hang_target 2

e2e_click_control "$win" Sair || fail "no \"Sair\" button to click"
e2e_wait_exit "$TAPWICK_PID" 20 || fail "Tapwick froze: still running 20 s after \"Sair\""
[ "$E2E_STATUS" -eq 0 ] || fail "Tapwick ended with exit status $E2E_STATUS"
pass
