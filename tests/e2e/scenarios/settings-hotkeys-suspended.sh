#!/usr/bin/env bash
# A run goes on while the settings dialog is open, and F10 cannot stop it then: the dialog suspends the
# hotkeys, so F10 typed into its left hotkey field reaches the field (which says the key is in use)
# rather than stopping the run. After "Cancela" the stored options are as they were and F10 stops the
# run.
#
# The run is a background one on a bare popup in the foreground: it sends its clicks to the window it
# locked at the first click, so the clicks keep their target while the pointer works the dialog.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@" --wm # the foreground window must stay what Wine says it is

e2e_reg_add "$OPTIONS_KEY" BackgroundWindow REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 1 # "Rápido (200 ms)"
stored=$(e2e_reg_values "$OPTIONS_KEY")
tapwick_start
win=$(tapwick_wait_window)
log=$E2E_DIR/target.log
target_start "$log" --title "Popup Target" --rect 40,60,300,200 --popup --foreground
grep -q '^READY .* foreground=1' "$log" || fail "the popup target did not come to the foreground"
read -r tx ty < <(target_client_origin "$log")
# Every key goes with the pointer on the same spot of the target, which the dialog leaves uncovered.
over_target() { e2e_pointer_to $((tx + 50)) $((ty + 50)); }
over_target
running() { [ "$(tapwick_status "$win")" = "$STATUS_LEFT" ]; }
stopped() { [ "$(tapwick_status "$win")" = "$STATUS_IDLE" ]; }
# clicks_after N: at least one click came after the first N lines of the log.
clicks_after() { log_lines_after "$log" "$1" | grep -q '^WM_LBUTTONUP '; }

e2e_key F8
e2e_wait 4 log_at_least "$log" WM_LBUTTONUP 2 || fail "F8 started no clicks on the target"

tapwick_open_settings
over_target
lines=$(wc -l <"$log")
e2e_wait 3 clicks_after "$lines" || fail "the run stopped clicking when the dialog opened"
# The left hotkey field is the one that opens with F8 (0x0077). A registered F10 would never reach it:
# its answer shows that Tapwick has had the key, and only then is the run looked at.
read -r fx fy fw fh < <(e2e_inspect_window "$dialog" |
    sed -n 's/^CHILD class=msctls_hotkey32 rect=\([0-9-]*\),\([0-9-]*\),\([0-9]*\)x\([0-9]*\) .* hotkey=0x0077 .*/\1 \2 \3 \4/p')
[ -n "$fx" ] || fail "no hotkey field showing F8 in the dialog"
e2e_pointer_to $((fx + fw / 2)) $((fy + fh / 2))
xdotool click 1
e2e_key F10
e2e_wait 5 tapwick_box >/dev/null || fail "F10 did not reach the dialog's hotkey field"
box=$(tapwick_box)
message=$(tapwick_box_text "$box")
[ "$message" = "Tecla de atalho já está sendo utilizado em outro clique!!!" ] || fail "F10 in the left field brought \"$message\""
lines=$(wc -l <"$log")
e2e_wait 3 clicks_after "$lines" || fail "F10 stopped the run while the dialog was open"
running || fail "with the dialog open after F10 the status line reads \"$(tapwick_status "$win")\""
e2e_click_control "$box" OK || fail "no \"OK\" in the message box"
e2e_wait 5 tapwick_no_box || fail "the message box is still open after OK"

e2e_click_control "$dialog" Cancela || fail "no \"Cancela\" button"
dialog_closed() { [ -z "$(e2e_windows "Configurações")" ]; }
e2e_wait 10 dialog_closed || fail "the dialog stayed open after \"Cancela\""
[ "$(e2e_reg_values "$OPTIONS_KEY")" = "$stored" ] || fail "\"Cancela\" changed the stored options: $(e2e_reg_values "$OPTIONS_KEY" | tr '\n' ';')"

over_target
stop_then_silence F10 "$log"
stopped || fail "F10 after \"Cancela\" did not stop the run: the status line reads \"$(tapwick_status "$win")\""
pass
