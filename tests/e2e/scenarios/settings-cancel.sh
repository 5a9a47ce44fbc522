#!/usr/bin/env bash
# "Cancela" applies and stores nothing: on a first start, with "Esconder ao Executar", "Iniciar com o
# Windows" and "Rápido (200 ms)" chosen in the dialog, it leaves no options key and no start-with-Windows
# entry (another program's entry in the Run key, there from the start, shows that the look works), and
# the hotkeys then run with the old options: F8 clicks about every second with the main window in view,
# F10 stops.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

run_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
other_entry='OtherProgram REG_SZ C:\Other\Other.exe'
e2e_reg_add "$run_key" OtherProgram REG_SZ 'C:\Other\Other.exe' || fail "could not seed another program's entry"
tapwick_start_over_target

tapwick_open_settings
for choice in "Esconder ao Executar" "Iniciar com o Windows" "Rápido (200 ms)"; do
    e2e_click_control "$dialog" "$choice" || fail "no \"$choice\" to click"
done
chosen() { [ "$(e2e_inspect_window "$dialog" | grep -cE ' checked=1 text=(Esconder ao Executar|Iniciar com o Windows|Rápido \(200 ms\))$')" -eq 3 ]; }
e2e_wait 5 chosen || fail "the dialog did not take the three choices"
e2e_click_control "$dialog" Cancela || fail "no \"Cancela\" button"
dialog_closed() { [ -z "$(e2e_windows "Configurações")" ]; }
e2e_wait 10 dialog_closed || fail "the dialog stayed open after \"Cancela\""

e2e_reg_subkeys 'HKCU\Software'
grep -qx Wine <<<"$reg_subkeys" || fail "HKCU\\Software lists no Wine key: $(tr '\n' ';' <<<"$reg_subkeys")"
! grep -qix "${OPTIONS_KEY##*\\}" <<<"$reg_subkeys" || fail "\"Cancela\" created the options key: $(e2e_reg_values "$OPTIONS_KEY" | tr '\n' ';')"
e2e_reg_read "$run_key"
grep -qxF "$other_entry" <<<"$reg_values" || fail "the Run key lost another program's entry: $(tr '\n' ';' <<<"$reg_values")"
! grep -q '^VOSKTapwickAutoStart' <<<"$reg_values" || fail "\"Cancela\" wrote a start-with-Windows entry"

pointer_onto_target "$log" 150 100
e2e_key F8
e2e_wait 6 log_at_least "$log" WM_LBUTTONDOWN 2 || fail "F8 after \"Cancela\": $(log_count "$log" WM_LBUTTONDOWN) clicks in 6 s, expected 2"
gaps=$(log_gaps_within "$log" WM_LBUTTONDOWN 600 1400) || fail "clicks not about 1 s apart after \"Cancela\": $gaps"
tapwick_shown || fail "the run hid the main window after \"Cancela\""
e2e_key F10
stopped() { [ "$(tapwick_status "$win")" = "$STATUS_IDLE" ]; }
e2e_wait 4 stopped || fail "F10 after \"Cancela\" did not stop the run"
pass
