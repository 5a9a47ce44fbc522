#!/usr/bin/env bash
# With a random position of 10 pixels (stored "RandomRadiusPx" 10) each click lands somewhere within
# 10 pixels of the pointer, press and release at one point, and the points vary. Tapwick moves the
# pointer there for each click and puts it back: after the run the pointer is where the user left it.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

e2e_reg_add "$OPTIONS_KEY" RandomRadiusPx REG_DWORD 10
e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 1
tapwick_start_over_target
start_at=$(xdotool getmouselocation | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/p')

e2e_key F8
e2e_wait 15 log_at_least "$log" WM_LBUTTONUP 30 || fail "F8: $(log_count "$log" WM_LBUTTONUP) clicks in 15 s, expected 30"
e2e_key F10
sleep 0.5

points=$(awk '/^WM_LBUTTON(DOWN|UP) / {for (i = 2; i <= NF; i++) {split($i, kv, "="); v[kv[1]] = kv[2]}
    print $1, v["x"], v["y"]}' "$log")
far=$(awk '{dx = $2 - 150; dy = $3 - 100; if (dx * dx + dy * dy > 100) {print; exit}}' <<<"$points")
[ -z "$far" ] || fail "a click landed more than 10 pixels from (150, 100): $far"
unpaired=$(awk '$1 == "WM_LBUTTONDOWN" {at = $2 " " $3} $1 == "WM_LBUTTONUP" && $2 " " $3 != at {print; exit}' <<<"$points")
[ -z "$unpaired" ] || fail "a release landed off its press: $unpaired"
distinct=$(awk '$1 == "WM_LBUTTONDOWN" {print $2, $3}' <<<"$points" | sort -u | wc -l)
note "$(log_count "$log" WM_LBUTTONDOWN) clicks at $distinct points"
((distinct >= 10)) || fail "the clicks landed at only $distinct points"
end_at=$(xdotool getmouselocation | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/p')
[ "$end_at" = "$start_at" ] || fail "the pointer ended at $end_at, not where it stood ($start_at)"
pass
