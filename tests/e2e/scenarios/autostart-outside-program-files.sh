#!/usr/bin/env bash
# A copy outside Program Files never makes a machine-wide start-with-Windows entry name it, though Wine
# runs it with the rights to: a machine-wide entry found at start is left as it is (the box reads on);
# turned off, the entry goes; turned on again, the entry goes to the user's own Run key.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

user_run='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
machine_run='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
value=VOSKTapwickAutoStart1
installed='"C:\Program Files\Tapwick\Tapwick.exe"'
entry_in() { e2e_reg_values "$1" | grep "^$value " || true; }

e2e_reg_add "$machine_run" "$value" REG_SZ "$installed" || fail "could not seed the machine-wide entry"
tapwick_start
win=$(tapwick_wait_window)
[ "$(entry_in "$machine_run")" = "$value REG_SZ $installed" ] ||
    fail "the machine-wide entry reads \"$(entry_in "$machine_run")\" after start, expected it left as $installed"
[ -z "$(entry_in "$user_run")" ] || fail "a per-user entry appeared at start: $(entry_in "$user_run")"

# set_box ON|OFF: "Iniciar com o Windows" shown as the other state in the dialog, clicked, confirmed.
set_box() {
    local shown=1
    [ "$1" = OFF ] || shown=0
    tapwick_open_settings
    e2e_inspect_window "$dialog" | grep -q " checked=$shown text=Iniciar com o Windows\$" ||
        fail "the dialog does not show \"Iniciar com o Windows\" with checked=$shown"
    e2e_click_control "$dialog" "Iniciar com o Windows" || fail "no \"Iniciar com o Windows\" to click"
    e2e_click_control "$dialog" Confirma || fail "no \"Confirma\" button"
    dialog_closed() { [ -z "$(e2e_windows "Configurações")" ]; }
    e2e_wait 10 dialog_closed || fail "the dialog stayed open after \"Confirma\""
}
set_box OFF
machine_gone() { [ -z "$(entry_in "$machine_run")" ]; }
e2e_wait 5 machine_gone || fail "turned off, the machine-wide entry stays: $(entry_in "$machine_run")"

set_box ON
want="$value REG_SZ \"$(winepath -w "$TAPWICK_EXE")\""
per_user() { [ "$(entry_in "$user_run")" = "$want" ]; }
e2e_wait 5 per_user || fail "turned on, the per-user entry reads \"$(entry_in "$user_run")\", expected $want"
[ -z "$(entry_in "$machine_run")" ] || fail "turned on, a machine-wide entry appeared: $(entry_in "$machine_run")"
pass
