#!/usr/bin/env bash
# A list of points in the window (stored "PointsInWindow" 1): the points lie in the client area of the
# window the pointer stands over when the run starts. The target is moved before the run and moves
# itself again after the list's first round: the presses still land in the list's order, twice round,
# each at the client point of the window under it, wherever the target is. Normal mode leaves a second
# between two events, for the target's move to be done before the next one however loaded the machine.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

e2e_reg_add "$OPTIONS_KEY" PointSequence REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" PointsInWindow REG_DWORD 1
# On the first child (50, 30 inside it), the second (60, 20 inside it), and the target itself.
e2e_reg_add "$OPTIONS_KEY" Points REG_SZ "70,50,2;260,40,1;150,200,1"
e2e_reg_add "$OPTIONS_KEY" ClickLimit REG_SZ 8

log=$E2E_DIR/target.log
target_start "$log" --title "Click Target" --rect 40,60,400,300 --child 20,20,100,60 --child 200,20,100,60 \
    --move-after 4,250,150
read -r tx0 ty0 < <(target_client_origin "$log")
xdotool windowmove "$(e2e_wait_window "Click Target" "$TARGET_PID")" 100 90
moved() { read -r tx ty < <(e2e_client_origin "$(e2e_window_of "Click Target" "$TARGET_PID")") && [ "$tx $ty" != "$tx0 $ty0" ]; }
e2e_wait 10 moved || fail "the target did not move before the run"
note "the target's client area moved from $tx0,$ty0 to $tx,$ty"
e2e_pointer_to $((tx + 150)) $((ty + 150))
tapwick_start
win=$(tapwick_wait_window)
# Out of the way of the target where it goes: system input clicks whatever window lies on top.
xdotool windowmove "$win" 700 600
away() { read -r x y _ < <(e2e_geometry "$win") && [ "$x $y" = "700 600" ]; }
e2e_wait 10 away || fail "Tapwick's window did not move out of the target's way"

e2e_key F8
e2e_wait 30 log_at_least "$log" WM_LBUTTONUP 8 || fail "F8: $(log_count "$log" WM_LBUTTONUP) clicks in 30 s, expected 8"
stopped() { [ "$(tapwick_status "$win")" = "$STATUS_IDLE" ]; }
e2e_wait 10 stopped || fail "the run did not end at the limit of 8 events"

grep -q '^MOVED ' "$log" || fail "the target did not move after the first round"
round="1:50,30 1:50,30 2:60,20 0:150,200"
[ "$(log_presses "$log")" = "$round $round" ] || fail "the presses landed at $(log_presses "$log"), expected $round twice"
after_move=$(sed -n '/^MOVED /,$p' "$log" | grep -c '^WM_LBUTTONDOWN ' || true)
[ "$after_move" -eq 4 ] || fail "$after_move presses after the target moved, expected the second round's 4"
pass
