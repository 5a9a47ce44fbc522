#!/usr/bin/env bash
# A run over a foreground window that has no system menu, minimize or maximize box clicks it with button
# messages sent straight to it: each release carries the wParam of its press (1 left, 2 right), which a
# release made by real or synthesized input never does, and the point is the pointer's, in the
# window's client coordinates.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@" --wm # the foreground window must stay what Wine says it is

tapwick_start
tapwick_wait_window >/dev/null
log=$E2E_DIR/target.log
target_start "$log" --title "Popup Target" --rect 40,60,300,200 --popup --foreground
grep -q '^READY .* foreground=1' "$log" || fail "the popup target did not come to the foreground"
pointer_onto_target "$log" 100 80

e2e_key F8
e2e_wait 6 log_at_least "$log" WM_LBUTTONUP 2 || fail "F8: $(log_count "$log" WM_LBUTTONUP) left releases in 6 s, expected 2"
e2e_key F9
e2e_wait 6 log_at_least "$log" WM_RBUTTONUP 2 || fail "F9: $(log_count "$log" WM_RBUTTONUP) right releases in 6 s, expected 2"
e2e_key F10
e2e_screenshot popup-target >/dev/null

for pair in "WM_LBUTTONDOWN 1" "WM_LBUTTONUP 1" "WM_RBUTTONDOWN 2" "WM_RBUTTONUP 2"; do
    read -r name wparam <<<"$pair"
    seen=$(log_field_values "$log" "$name" wparam)
    [ "$seen" = "$wparam" ] || fail "$name came with wParam $seen, expected $wparam (sent as a message)"
done
for axis in "x 100" "y 80"; do
    read -r field want <<<"$axis"
    seen=$(log_field_values "$log" WM_LBUTTONDOWN "$field")
    [ "$seen" = "$want" ] || fail "clicks at $field = $seen, expected the pointer's client $field = $want"
done
pass
