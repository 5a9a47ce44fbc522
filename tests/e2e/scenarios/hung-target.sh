#!/usr/bin/env bash
# A target window that stops answering in the middle of a run of message clicks does not freeze
# Tapwick: "Sair" still ends it, with exit status 0.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@" --wm # message clicks need the target in the foreground

tapwick_start
win=$(tapwick_wait_window)
log=$E2E_DIR/target.log
hang=$E2E_DIR/hang-now
target_start "$log" --title "Hanging Target" --rect 40,60,300,200 --popup --foreground --hang-on "Z:$hang"
read -r tx ty < <(target_client_origin "$log")
e2e_pointer_to $((tx + 100)) $((ty + 80))

e2e_key F8
e2e_wait 6 log_at_least "$log" WM_LBUTTONUP 1 || fail "F8: no left click reached the target"
touch "$hang"
e2e_wait 5 grep -q '^HANG ' "$log" || fail "the target did not hang"
sleep 3 # Tapwick sends its next clicks to the hung window

e2e_click_control "$win" Sair || fail "no \"Sair\" button to click"
e2e_wait_exit "$TAPWICK_PID" 20 || fail "Tapwick froze: still running 20 s after \"Sair\""
[ "$E2E_STATUS" -eq 0 ] || fail "Tapwick ended with exit status $E2E_STATUS"
pass
