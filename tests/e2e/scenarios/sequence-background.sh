#!/usr/bin/env bash
# A list of points in background mode (stored "BackgroundWindow" 1): the run locks the window in front
# under the pointer at its first event, with each point's child window and client point, and goes on
# clicking every point, in the list's order, by messages, once the target has minimized itself after its
# first click.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@" --wm # the target must be the foreground window at the first event

e2e_reg_add "$OPTIONS_KEY" PointSequence REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" PointsInWindow REG_DWORD 1
# On the first child (50, 30 inside it), the second (60, 20 inside it), and the target itself.
e2e_reg_add "$OPTIONS_KEY" Points REG_SZ "70,50,2;260,40,1;150,200,1"
e2e_reg_add "$OPTIONS_KEY" BackgroundWindow REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" HoldPointer REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" ClickLimit REG_SZ 8
tapwick_start
win=$(tapwick_wait_window)

log=$E2E_DIR/target.log
target_start "$log" --title "Click Target" --rect 40,60,400,300 --child 20,20,100,60 --child 200,20,100,60 \
    --foreground --minimize-after 1
grep -q '^READY .* foreground=1' "$log" || fail "the target did not come to the foreground"
pointer_onto_target "$log" 150 150

e2e_key F8
e2e_wait 20 log_at_least "$log" WM_LBUTTONUP 8 || fail "F8: $(log_count "$log" WM_LBUTTONUP) clicks in 20 s, expected 8; $(tapwick_box >/dev/null && echo "a message box is open")"
stopped() { [ "$(tapwick_status "$win")" = "$STATUS_IDLE" ]; }
e2e_wait 10 stopped || fail "the run did not end at the limit of 8 events"

grep -q '^MINIMIZED ' "$log" || fail "the target did not minimize itself after the first click"
round="1:50,30 1:50,30 2:60,20 0:150,200"
[ "$(log_presses "$log")" = "$round $round" ] || fail "the presses landed at $(log_presses "$log"), expected $round twice"
# The target minimizes itself between the first two events, or on a loaded machine soon after.
minimized_presses=$(sed -n '/^MINIMIZED /,$p' "$log" | grep -c '^WM_LBUTTONDOWN ' || true)
((minimized_presses >= 6)) || fail "$minimized_presses presses while the target was minimized, expected 7"
[ "$(log_field_values "$log" WM_LBUTTONUP wparam)" = 1 ] || fail "a release came without MK_LBUTTON: not a message"
pass
