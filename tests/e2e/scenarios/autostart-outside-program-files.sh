#!/usr/bin/env bash
# A copy outside Program Files never makes a machine-wide start-with-Windows entry name it, though Wine
# runs it with the rights to: a machine-wide entry found at start is left as it is (the box reads on);
# turned off, the entry goes; turned on again, the entry goes to the user's own Run key. (The seeded
# machine-wide entry, read back, shows that the registry look works.)
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

user_run='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
machine_run='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
installed='"C:\Program Files\Tapwick\Tapwick.exe"'

e2e_reg_add "$machine_run" "$AUTOSTART_VALUE" REG_SZ "$installed" || fail "could not seed the machine-wide entry"
tapwick_start
win=$(tapwick_wait_window)
autostart_entry_in "$machine_run"
[ "$entry" = "$AUTOSTART_VALUE REG_SZ $installed" ] ||
    fail "the machine-wide entry reads \"$entry\" after start, expected it left as $installed"
autostart_entry_in "$user_run"
[ -z "$entry" ] || fail "a per-user entry appeared at start: $entry"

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
machine_gone() { autostart_entry_in "$machine_run" && [ -z "$entry" ]; }
e2e_wait 5 machine_gone || fail "turned off, the machine-wide entry stays: $entry"

set_box ON
want="$AUTOSTART_VALUE REG_SZ \"$(winepath -w "$TAPWICK_EXE")\""
per_user() { autostart_entry_in "$user_run" && [ "$entry" = "$want" ]; }
e2e_wait 5 per_user || fail "turned on, the per-user entry reads \"$entry\", expected $want"
autostart_entry_in "$machine_run"
[ -z "$entry" ] || fail "turned on, a machine-wide entry appeared: $entry"
pass
