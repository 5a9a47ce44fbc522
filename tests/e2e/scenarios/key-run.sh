#!/usr/bin/env bash
# Key runs on the target in the foreground, started by the key-run hotkey (stored "HKKey", here F6):
# "PressKey" A in fast mode gives pairs of key-down and key-up of 'A' with its scan code $1E, each
# followed by the target's WM_CHAR 'a'; the Left arrow arrives with the extended bit and types no
# character; in hold mode the key goes down once, repeats (previous state set) and comes up exactly once,
# after F10. The status line names the key. A run that presses F10 itself is stopped only by the user's F10.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@" --wm # the target must stay the foreground window, which takes the keys

e2e_reg_add "$OPTIONS_KEY" HKKey REG_DWORD 117 # F6

# part NAME PRESSKEY TYPEINTERVAL: Tapwick with those options, then a fresh target in front of it, its log
# in `log`, the pointer over it so that the hotkeys reach Wine.
part() {
    e2e_reg_add "$OPTIONS_KEY" PressKey REG_DWORD "$2"
    e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD "$3"
    tapwick_start
    win=$(tapwick_wait_window)
    log=$E2E_DIR/$1.log
    target_start "$log" --title "Key Target $1" --rect 40,60,300,200 --popup --foreground --log-keys
    grep -q '^READY .* foreground=1' "$log" || fail "$1: the target did not come to the foreground"
    pointer_onto_target "$log" 100 80
}
end_part() {
    e2e_click_control "$win" Sair || fail "no \"Sair\" button to click"
    e2e_wait_exit "$TAPWICK_PID" 15 || fail "Tapwick still runs 15 s after \"Sair\""
    e2e_end_pid "$TARGET_PID"
}
keys() { grep -E '^WM_(SYS)?(KEY|CHAR)' "$1" | cut -d' ' -f1-4 | tr '\n' ';'; }

part letter 65 1
e2e_key F6
e2e_wait 6 log_at_least "$log" 'WM_KEYUP vk=0x41' 4 || fail "F6: $(log_count "$log" 'WM_KEYUP vk=0x41') releases of A in 6 s: $(keys "$log")"
[ "$(tapwick_status "$win")" = " Status: tecla A ativada" ] || fail "F6: the status line reads \"$(tapwick_status "$win")\""
e2e_key F10
[ "$(tapwick_status "$win")" = "$STATUS_IDLE" ] || fail "F10: the status line reads \"$(tapwick_status "$win")\""
# Each press: the key down with its scan code, the character it types, the key up.
grep -E '^WM_(KEY(DOWN|UP) vk=0x41|CHAR) ' "$log" | awk '
    $1 == "WM_KEYDOWN" { if (state != 0 || $2 != "vk=0x41" || $3 != "scan=0x1e" || $4 != "ext=0") bad = 1; state = 1 }
    $1 == "WM_CHAR" { if (state != 1 || $2 != "char=0x61") bad = 1; state = 2 }
    $1 == "WM_KEYUP" { if (state != 2 || $2 != "vk=0x41" || $3 != "scan=0x1e") bad = 1; state = 0 }
    END { exit bad || state != 0 }' || fail "the presses of A came as: $(keys "$log")"
end_part

part arrow 37 1
e2e_key F6
e2e_wait 6 log_at_least "$log" 'WM_KEYUP vk=0x25' 2 || fail "F6: $(log_count "$log" 'WM_KEYUP vk=0x25') releases of Left in 6 s: $(keys "$log")"
e2e_key F10
[ "$(log_field_values "$log" WM_KEYDOWN scan)/$(log_field_values "$log" WM_KEYDOWN ext)" = 0x4b/1 ] ||
    fail "the Left arrow came as: $(keys "$log")"
[ "$(log_count "$log" 'WM_CHAR')" -eq 0 ] || fail "the Left arrow typed a character: $(keys "$log")"
end_part

part hold 65 2
e2e_key F6
e2e_wait 4 log_at_least "$log" 'WM_KEYDOWN vk=0x41' 1 || fail "F6 in hold mode pressed nothing within 4 s"
e2e_wait 6 log_at_least "$log" 'WM_KEYDOWN vk=0x41 .* prev=1' 3 || fail "the held key did not repeat: $(keys "$log")"
[ "$(log_count "$log" 'WM_KEYUP vk=0x41')" -eq 0 ] || fail "the held key came up before F10: $(keys "$log")"
[ "$(grep -c '^WM_KEYDOWN vk=0x41 .* prev=0' "$log")" -eq 1 ] || fail "the key went down afresh more than once: $(keys "$log")"
e2e_key F10
e2e_wait 4 log_at_least "$log" 'WM_KEYUP vk=0x41' 1 || fail "F10 did not release the held key"
sleep 1
[ "$(log_count "$log" 'WM_KEYUP vk=0x41')" -eq 1 ] || fail "the held key came up $(log_count "$log" 'WM_KEYUP vk=0x41') times"
end_part

# A run that presses the stop hotkey's own key goes on: only the user's F10 ends it. The hotkey takes each
# press of F10, so the target sees only its releases (a system key's).
part own 121 1
e2e_key F6
e2e_wait 6 log_at_least "$log" 'WM_SYSKEYUP vk=0x79' 3 || fail "the run pressing F10 stopped itself: $(keys "$log")"
[ "$(tapwick_status "$win")" = " Status: tecla F10 ativada" ] || fail "the run pressing F10: the status line reads \"$(tapwick_status "$win")\""
idle() { [ "$(tapwick_status "$win")" = "$STATUS_IDLE" ]; }
e2e_key F10
e2e_wait 4 idle || fail "the user's F10 did not stop the run pressing F10"
end_part
pass
