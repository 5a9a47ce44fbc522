#!/usr/bin/env bash
# "Sair" during a hold-mode run releases the held button before Tapwick ends: F8 presses the left
# button once and keeps it down; only "Sair" brings the release, and Tapwick then ends with status 0.
#
# The target is a bare popup in the foreground, so the press and the release travel as button messages
# sent to it. Synthesized input would act where the pointer is, and clicking "Sair" takes the pointer
# onto Tapwick's own window: the release would land there and the target would never log it.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@" --wm # the foreground window must stay what Wine says it is

e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 2 # "Simular botão pressionado"
tapwick_start
win=$(tapwick_wait_window)
log=$E2E_DIR/target.log
target_start "$log" --title "Popup Target" --rect 40,60,300,200 --popup --foreground
grep -q '^READY .* foreground=1' "$log" || fail "the popup target did not come to the foreground"
pointer_onto_target "$log" 100 80

e2e_key F8
e2e_wait 4 log_at_least "$log" WM_LBUTTONDOWN 1 || fail "F8 pressed no button on the target within 4 s"
sleep 1.5 # a click run would have released and pressed again by now
held=$(grep -E '^WM_' "$log" | cut -d' ' -f1 | tr '\n' ' ')
[ "$held" = "WM_LBUTTONDOWN " ] || fail "while the button is held the target got: $held"
[ "$(log_field_values "$log" WM_LBUTTONDOWN wparam)" = 1 ] || fail "the press did not come as a message"

pressed=$(wc -l <"$log")
e2e_click_control "$win" Sair || fail "no \"Sair\" button to click"
e2e_wait_exit "$TAPWICK_PID" 15 || fail "Tapwick still runs 15 s after \"Sair\""
[ "$E2E_STATUS" -eq 0 ] || fail "Tapwick ended with exit status $E2E_STATUS"
released=$(log_lines_after "$log" "$pressed")
[ "$(cut -d' ' -f1-2 <<<"$released")" = "WM_LBUTTONUP wparam=1" ] ||
    fail "after \"Sair\" the target got \"$(tr '\n' ';' <<<"$released")\", expected one left release"
pass
