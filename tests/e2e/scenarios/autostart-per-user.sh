#!/usr/bin/env bash
# A start-with-Windows entry in the user's own Run key stays there: at start it is rewritten in place with
# the quoted path Tapwick runs from, and no machine-wide entry appears, though Wine runs Tapwick with
# the rights to write one. (The per-user entry, read back rewritten, shows that the registry look works.)
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

user_run='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
machine_run='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'

e2e_reg_add "$user_run" "$AUTOSTART_VALUE" REG_SZ '"C:\Arquivos de Programas\Tapwick\Tapwick.exe"' ||
    fail "could not seed the per-user entry"
tapwick_start
win=$(tapwick_wait_window)
want="$AUTOSTART_VALUE REG_SZ \"$(winepath -w "$TAPWICK_EXE")\""
rewritten() { autostart_entry_in "$user_run" && [ "$entry" = "$want" ]; }
e2e_wait 10 rewritten || fail "the per-user entry reads \"$entry\", expected $want"
autostart_entry_in "$machine_run"
[ -z "$entry" ] || fail "a machine-wide entry appeared: $entry"
e2e_click_control "$win" Sair || fail "no \"Sair\" button to click"
e2e_wait_exit "$TAPWICK_PID" 15 || fail "Tapwick still runs 15 s after \"Sair\""
pass
