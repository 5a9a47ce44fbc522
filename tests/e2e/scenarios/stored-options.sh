#!/usr/bin/env bash
# Options found in the registry at start are the ones the run uses: with fast mode, a click limit of 5
# and F7 stored for left clicks, F8 does nothing, F7 gives exactly five clicks about 200 ms apart, and
# the main window shows F7.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" ClickLimit REG_SZ 5
e2e_reg_add "$OPTIONS_KEY" HKLeft REG_DWORD 118 # F7

tapwick_start_over_target
e2e_inspect_window "$win" | grep -q 'class=msctls_hotkey32 .* hotkey=0x0076 ' || fail "the main window does not show F7"

e2e_key F8
sleep 2
[ "$(log_count "$log" 'WM_[A-Z]*')" -eq 0 ] || fail "F8 still started clicks"

e2e_key F7
e2e_wait 5 log_at_least "$log" WM_LBUTTONUP 5 || fail "F7: $(log_count "$log" WM_LBUTTONUP) clicks in 5 s, expected 5"
sleep 1.5 # a sixth click would have come by now
[ "$(log_count "$log" WM_LBUTTONDOWN)" -eq 5 ] || fail "$(log_count "$log" WM_LBUTTONDOWN) clicks despite the limit of 5"
gaps=$(log_gaps_within "$log" WM_LBUTTONDOWN 100 400) || fail "clicks not about 200 ms apart: $gaps"
[ "$(tapwick_status "$win")" = "$STATUS_IDLE" ] || fail "the limit did not end the run"
pass
