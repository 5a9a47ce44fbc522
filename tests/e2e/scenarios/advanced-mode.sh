#!/usr/bin/env bash
# Advanced mode clicks at the period composed from the stored fields: 50 ms ("DelaySecs" holds the
# milliseconds text) gives presses about 50 ms apart, the first one base period (about 200 ms) after F8.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 3
for field in "DelayHours 0" "DelayMins 0" "DelayMiliSecs 0" "DelaySecs 50"; do
    read -r name text <<<"$field"
    e2e_reg_add "$OPTIONS_KEY" "$name" REG_SZ "$text"
done

tapwick_start_over_target

pressed_at=$(target_clock_now "$log")
e2e_key F8
e2e_wait 5 log_at_least "$log" WM_LBUTTONUP 20 || fail "F8: $(log_count "$log" WM_LBUTTONUP) clicks in 5 s, expected 20"
e2e_key F10
log_pairs_ok "$log" || fail "a press without its release: $(grep -E '^WM_' "$log" | head -n 6 | tr '\n' ';')"

first=$(log_times "$log" WM_LBUTTONDOWN | head -n 1)
delay_ms=$(((first - pressed_at) / 1000))
((delay_ms >= 100 && delay_ms <= 600)) || fail "the first press came $delay_ms ms after F8, expected about 200"
median_ms=$(log_times "$log" WM_LBUTTONDOWN | head -n 20 |
    awk 'NR > 1 {print ($1 - prev) / 1000} {prev = $1}' | sort -n | awk '{g[NR] = $1} END {printf "%.0f", g[int((NR + 1) / 2)]}')
note "first press $delay_ms ms after F8, then a median $median_ms ms apart"
((median_ms >= 30 && median_ms <= 80)) || fail "presses came a median $median_ms ms apart, expected about 50"
pass
