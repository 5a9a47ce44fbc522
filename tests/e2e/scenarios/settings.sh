#!/usr/bin/env bash
# "Conf." opens the settings dialog with the hotkeys suspended; "Confirma" writes all fourteen options
# to the registry with their types, and the hotkeys come back with the new options in force: fast mode
# and a limit of 3 give exactly three clicks about 200 ms apart.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start_over_target

e2e_click_control "$win" Conf. || fail "no \"Conf.\" button to click"
dialog=$(e2e_wait_window "Configurações" "$TAPWICK_PID") || fail "no \"Configurações\" dialog after \"Conf.\""
e2e_pointer_to $((tx + 150)) $((ty + 100))
e2e_key F8
sleep 2
[ "$(log_count "$log" 'WM_[A-Z]*')" -eq 0 ] || fail "F8 started clicks while the dialog was open"

e2e_click_control "$dialog" "Rápido (200 ms)" || fail "no \"Rápido (200 ms)\" choice"
e2e_click_control "$dialog" 0 Edit || fail "no enabled number field"
e2e_key End BackSpace 3
e2e_screenshot dialog >/dev/null
e2e_click_control "$dialog" Confirma || fail "no \"Confirma\" button"
dialog_closed() { [ -z "$(e2e_windows "Configurações")" ]; }
e2e_wait 10 dialog_closed || fail "the dialog stayed open after \"Confirma\""

expected="BackgroundWindow REG_DWORD 0x0
ClickLimit REG_SZ 3
DelayHours REG_SZ 0
DelayMiliSecs REG_SZ 0
DelayMins REG_SZ 0
DelaySecs REG_SZ 0
HKCancel REG_DWORD 0x79
HKLeft REG_DWORD 0x77
HKRight REG_DWORD 0x78
HoldPointer REG_DWORD 0x0
MinOnRun REG_DWORD 0x0
ReActiveClick REG_DWORD 0x0
ShowOnStop REG_DWORD 0x0
TypeInterval REG_DWORD 0x1"
stored=$(e2e_reg_values "$OPTIONS_KEY" | sort)
[ "$stored" = "$expected" ] || fail "the stored options differ: $(diff <(echo "$expected") <(echo "$stored") | grep '^[<>]' | tr '\n' ';')"

e2e_pointer_to $((tx + 150)) $((ty + 100))
e2e_key F8
e2e_wait 5 log_at_least "$log" WM_LBUTTONUP 3 || fail "F8 after \"Confirma\": $(log_count "$log" WM_LBUTTONUP) clicks in 5 s, expected 3"
sleep 1.5 # a fourth click would have come by now
[ "$(log_count "$log" WM_LBUTTONDOWN)" -eq 3 ] || fail "$(log_count "$log" WM_LBUTTONDOWN) clicks despite the limit of 3"
gaps=$(log_gaps_within "$log" WM_LBUTTONDOWN 100 400) || fail "clicks not about 200 ms apart: $gaps"
pass
