#!/usr/bin/env bash
# At 144 DPI (150 %) both windows open 1.5 times their 96-DPI size with every control scaled (main window
# client 432 x 213, the "Conf." button 86 x 38), and a fast-mode run still clicks the window under the
# pointer at the pointer: by system input (releases with wParam 0), and by button messages to a
# per-monitor aware window (releases with MK_LBUTTON). (Wine
# reports an unaware window as working at 96 DPI but does not scale what it sees, so the conversion for
# such windows is proven on the fakes.) Screenshots of both windows are left in the scenario's folder.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@" --wm # the message path needs a foreground window that stays what Wine says it is

e2e_set_dpi 144
e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 1 # "Rápido (200 ms)"
tapwick_start_over_target 40,60,420,300

# size_of LINES PATTERN FIELD: the WxH of FIELD (rect or client) on the first line matching PATTERN.
size_of() { grep -m1 -E "$2" <<<"$1" | grep -oE "$3=[-0-9]+,[-0-9]+,[0-9]+x[0-9]+" | cut -d, -f3; }
lines=$(e2e_inspect_window "$win")
[ "$(size_of "$lines" '^WINDOW' client)" = 432x213 ] || fail "main window client $(size_of "$lines" '^WINDOW' client), expected 432x213"
[ "$(size_of "$lines" 'text=Conf\.$' rect)" = 86x38 ] || fail "\"Conf.\" is $(size_of "$lines" 'text=Conf\.$' rect), expected 86x38"
[ "$(size_of "$lines" 'text= Status:' rect)" = 430x24 ] || fail "the status line is $(size_of "$lines" 'text= Status:' rect), expected 430x24"
e2e_screenshot main-window >/dev/null

e2e_pointer_to $((tx + 150)) $((ty + 100))
e2e_key F8
e2e_wait 6 log_at_least "$log" WM_LBUTTONUP 3 || fail "F8: $(log_count "$log" WM_LBUTTONUP) left releases in 6 s, expected 3"
e2e_key F10
[ "$(log_field_values "$log" WM_LBUTTONUP wparam)" = 0 ] ||
    fail "system input: releases came with wParam $(log_field_values "$log" WM_LBUTTONUP wparam), expected 0 (input, not a message)"
for axis in "x 150" "y 100"; do
    read -r field want <<<"$axis"
    seen=$(log_field_values "$log" WM_LBUTTONDOWN "$field")
    [ "$seen" = "$want" ] || fail "system input: clicks at $field = $seen, expected the pointer's client $field = $want"
done

popup=$E2E_DIR/popup.log
target_start "$popup" --title "Popup Target" --rect 500,60,300,200 --popup --foreground --per-monitor-aware
grep -q '^READY .* foreground=1' "$popup" || fail "the popup target did not come to the foreground"
pointer_onto_target "$popup" 100 80
e2e_key F8
e2e_wait 6 log_at_least "$popup" WM_LBUTTONUP 2 || fail "messages: $(log_count "$popup" WM_LBUTTONUP) left releases in 6 s, expected 2"
e2e_key F10
[ "$(log_field_values "$popup" WM_LBUTTONUP wparam)" = 1 ] || fail "the popup was not clicked by messages"
for axis in "x 100" "y 80"; do
    read -r field want <<<"$axis"
    seen=$(log_field_values "$popup" WM_LBUTTONDOWN "$field")
    [ "$seen" = "$want" ] || fail "messages: clicks at $field = $seen, expected the pointer's client $field = $want"
done

e2e_click_control "$win" Conf. || fail "no \"Conf.\" button to click"
dialog=$(e2e_wait_window "Configurações" "$TAPWICK_PID") || fail "no \"Configurações\" dialog after \"Conf.\""
lines=$(e2e_inspect_window "$dialog")
[ "$(size_of "$lines" '^WINDOW' rect)" = 971x584 ] || fail "the dialog is $(size_of "$lines" '^WINDOW' rect), expected 971x584"
[ "$(size_of "$lines" 'text=Confirma$' rect)" = 113x38 ] || fail "\"Confirma\" is $(size_of "$lines" 'text=Confirma$' rect), expected 113x38"
sleep 1
e2e_screenshot settings-dialog >/dev/null
pass
