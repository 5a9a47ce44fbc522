#!/usr/bin/env bash
# The middle-run hotkey (stored as "HKMiddle", here F7) clicks the middle button: as synthesized input
# on a window with a system menu, which the target receives as middle-button presses and releases (the
# release with wParam 0, as input gives it), and as middle-button messages, MK_MBUTTON on both press and
# release, on a foreground window without one. The status line
# tells the middle run; F10 stops it.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@" --wm # the popup must stay the foreground window

e2e_reg_add "$OPTIONS_KEY" HKMiddle REG_DWORD 118 # F7
e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 1
tapwick_start_over_target

e2e_key F7
e2e_wait 6 log_at_least "$log" WM_MBUTTONUP 2 || fail "F7: $(log_count "$log" WM_MBUTTONUP) middle releases in 6 s, expected 2"
[ "$(tapwick_status "$win")" = " Status: clique do meio ativado" ] || fail "F7: the status line reads \"$(tapwick_status "$win")\""
e2e_key F10
[ "$(log_count "$log" 'WM_[LR][A-Z]*')" -eq 0 ] || fail "F7: a left or right button message arrived"
log_pairs_ok "$log" || fail "a press without its release: $(grep -E '^WM_' "$log" | tr '\n' ';')"
for pair in "WM_MBUTTONDOWN 16" "WM_MBUTTONUP 0"; do
    read -r name wparam <<<"$pair"
    seen=$(log_field_values "$log" "$name" wparam)
    [ "$seen" = "$wparam" ] || fail "synthesized: $name came with wParam $seen, expected $wparam (input, not a message)"
done

popup_log=$E2E_DIR/popup.log
target_start "$popup_log" --title "Popup Target" --rect 400,60,300,200 --popup --foreground
grep -q '^READY .* foreground=1' "$popup_log" || fail "the popup target did not come to the foreground"
pointer_onto_target "$popup_log" 100 80
e2e_key F7
e2e_wait 6 log_at_least "$popup_log" WM_MBUTTONUP 2 || fail "F7 on the popup: $(log_count "$popup_log" WM_MBUTTONUP) middle releases in 6 s, expected 2"
e2e_key F10
for name in WM_MBUTTONDOWN WM_MBUTTONUP; do
    seen=$(log_field_values "$popup_log" "$name" wparam)
    [ "$seen" = 16 ] || fail "$name came with wParam $seen, expected 16 (MK_MBUTTON, sent as a message)"
done
[ "$(tapwick_status "$win")" = "$STATUS_IDLE" ] || fail "F10: the status line reads \"$(tapwick_status "$win")\""
pass
