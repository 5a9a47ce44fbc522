#!/usr/bin/env bash
# Runs that end by themselves. "StopAfterSecs" 2 on a fast run: it ends after 10 ± 2 clicks with the idle
# status line. "StopOnMovePx" 20: a move of the pointer by 50 px ends a run, and a run through a list of
# points, whose own moves take the pointer far and back, does not end by them.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" StopAfterSecs REG_DWORD 2
tapwick_start_over_target
e2e_key F8
stopped() { [ "$(tapwick_status "$win")" = "$STATUS_IDLE" ]; }
sleep 1
stopped && fail "the run had ended within a second"
e2e_wait 6 stopped || fail "the run still went on 7 s after a start that ends after 2 s"
clicks=$(log_count "$log" WM_LBUTTONUP)
[ "$clicks" -ge 8 ] && [ "$clicks" -le 12 ] || fail "the run of 2 s clicked $clicks times, expected 10 ± 2"
sleep 1
[ "$(log_count "$log" WM_LBUTTONUP)" -eq "$clicks" ] || fail "clicks came after the run ended"
e2e_click_control "$win" Sair || fail "no \"Sair\" button to click"
e2e_wait_exit "$TAPWICK_PID" 15 || fail "Tapwick still runs 15 s after \"Sair\""

e2e_reg_add "$OPTIONS_KEY" StopAfterSecs REG_DWORD 0
e2e_reg_add "$OPTIONS_KEY" StopOnMovePx REG_DWORD 20
tapwick_start
win=$(tapwick_wait_window)
pointer_onto_target "$log" 150 100
e2e_key F8
e2e_wait 4 log_at_least "$log" WM_LBUTTONUP $((clicks + 2)) || fail "F8 did not start a run"
stopped && fail "the run ended before the pointer moved"
xdotool mousemove_relative --sync 50 0
e2e_wait 2 stopped || fail "a move of 50 px did not end the run"
moved=$(log_count "$log" WM_LBUTTONUP)
sleep 1
[ "$(log_count "$log" WM_LBUTTONUP)" -eq "$moved" ] || fail "clicks came after the run ended"

# A list far from the pointer: every click takes it there and back.
e2e_click_control "$win" Sair || fail "no \"Sair\" button to click"
e2e_wait_exit "$TAPWICK_PID" 15 || fail "Tapwick still runs 15 s after \"Sair\""
e2e_reg_add "$OPTIONS_KEY" PointSequence REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" Points REG_SZ "$((tx + 20)),$((ty + 20)),1;$((tx + 280)),$((ty + 200)),1"
tapwick_start
win=$(tapwick_wait_window)
pointer_onto_target "$log" 150 100
before=$(log_count "$log" WM_LBUTTONUP)
e2e_key F8
e2e_wait 6 log_at_least "$log" WM_LBUTTONUP $((before + 8)) || fail "the list run clicked $(($(log_count "$log" WM_LBUTTONUP) - before)) times in 6 s"
stopped && fail "the list run ended by its own moves"
e2e_key F10
pass
