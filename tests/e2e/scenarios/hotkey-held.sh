#!/usr/bin/env bash
# F8 held down for a second in fast mode starts one run, at the press: its clicks come while the key is
# still down, about five of them, and go on after it is let go. The key's repetition does not start the
# run again and again (which would hold every click back until the key came up).
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 1
tapwick_start_over_target

down_at=$(target_clock_now "$log")
xdotool keydown F8
sleep 1
up_at=$(target_clock_now "$log")
xdotool keyup F8
e2e_wait 3 log_at_least "$log" WM_LBUTTONDOWN 8 || fail "$(log_count "$log" WM_LBUTTONDOWN) presses in 2 s after F8 was let go"
e2e_key F10
during=$(log_times "$log" WM_LBUTTONDOWN | awk -v from="$down_at" -v to="$up_at" '$1 > from && $1 <= to' | wc -l)
note "$during presses while F8 was held for $(((up_at - down_at) / 1000)) ms"
((during >= 3)) || fail "$during presses while F8 was held for a second, expected about five"
gaps=$(log_gaps_within "$log" WM_LBUTTONDOWN 100 300) || fail "presses not about 200 ms apart: $gaps"
pass
