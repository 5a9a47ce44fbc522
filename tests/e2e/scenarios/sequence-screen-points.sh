#!/usr/bin/env bash
# A list of three screen points (stored "PointSequence" 1 and "Points"), the first for two events, in fast
# mode with a limit of eight events: the target's windows under the points take the presses in the
# list's order, twice round, each at the client point under its list point, and the run ends there.
# Each point finds its own window (two child windows of the target and the target itself); the pointer
# is taken to each and comes back to where it stood.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

log=$E2E_DIR/target.log
target_start "$log" --title "Click Target" --rect 40,60,400,300 --child 20,20,100,60 --child 200,20,100,60
pointer_onto_target "$log" 150 150
start_at=$(xdotool getmouselocation | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/p')

# In the target's client area: on the first child (50, 30 inside it), on the second (60, 20 inside it),
# and on the target itself.
e2e_reg_add "$OPTIONS_KEY" PointSequence REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" Points REG_SZ "$((tx + 70)),$((ty + 50)),2;$((tx + 260)),$((ty + 40)),1;$((tx + 150)),$((ty + 200)),1"
e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" ClickLimit REG_SZ 8
tapwick_start
win=$(tapwick_wait_window)

e2e_key F8
e2e_wait 20 log_at_least "$log" WM_LBUTTONUP 8 || fail "F8: $(log_count "$log" WM_LBUTTONUP) clicks in 20 s, expected 8"
stopped() { [ "$(tapwick_status "$win")" = "$STATUS_IDLE" ]; }
e2e_wait 10 stopped || fail "the run did not end at the limit of 8 events"

round="1:50,30 1:50,30 2:60,20 0:150,200"
[ "$(log_presses "$log")" = "$round $round" ] || fail "the presses landed at $(log_presses "$log"), expected $round twice"
log_pairs_ok "$log" || fail "a press was not followed by its own release"
end_at=$(xdotool getmouselocation | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/p')
[ "$end_at" = "$start_at" ] || fail "the pointer ended at $end_at, not where it stood ($start_at)"
pass
