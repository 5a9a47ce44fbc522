#!/usr/bin/env bash
# Copies claim their slot rather than count each other: two copies started at the same instant take slot
# 1 and slot 2 (F8 runs the one, Shift+F8 the other, and no error box comes); when the slot-1 copy ends
# while the slot-2 copy runs, the next copy takes slot 1: its F8 works, and "Confirma" stores its options
# under "VOSK Tapwick 1".
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

log=$E2E_DIR/target.log
target_start "$log" --title "Click Target" --rect 20,40,320,240
pointer_onto_target "$log" 150 100
tapwick_start
a=$TAPWICK_PID
tapwick_start
b=$TAPWICK_PID
win_a=$(tapwick_wait_window "$a")
win_b=$(tapwick_wait_window "$b")
xdotool windowmove --sync "$win_b" 700 550 # both open in the middle of the screen
windows=$(e2e_windows "$E2E_TITLE" | wc -l)
[ "$windows" -eq 2 ] || fail "expected the two main windows, found $windows \"$E2E_TITLE\" windows (a message box?)"

slot1_keys="0x0077 0x0078 0x0079 "
slot2_keys="0x0177 0x0178 0x0179 " # the second slot without options of its own: shifted
if [ "$(hotkeys_of "$win_a")" = "$slot1_keys" ]; then
    first=$a win1=$win_a second=$b win2=$win_b
else
    first=$b win1=$win_b second=$a win2=$win_a
fi
[ "$(hotkeys_of "$win1")" = "$slot1_keys" ] && [ "$(hotkeys_of "$win2")" = "$slot2_keys" ] ||
    fail "copies started together show hotkeys \"$(hotkeys_of "$win_a")\" and \"$(hotkeys_of "$win_b")\", expected slot 1's and slot 2's"
# Out of the middle of the screen, where the next copy opens.
xdotool windowmove --sync "$win1" 20 520
xdotool windowmove --sync "$win2" 700 550

run_by F8 F10 "$win1" "$win2"
run_by shift+F8 shift+F10 "$win2" "$win1"

e2e_click_control "$win1" Sair || fail "no \"Sair\" button on the slot-1 copy"
e2e_wait_exit "$first" 15 || fail "the slot-1 copy still runs 15 s after \"Sair\""
tapwick_start
win=$(tapwick_wait_window)
[ "$(hotkeys_of "$win")" = "$slot1_keys" ] ||
    fail "the copy started beside the slot-2 copy shows hotkeys \"$(hotkeys_of "$win")\", expected slot 1's"
run_by F8 F10 "$win" "$win2"

tapwick_open_settings
e2e_click_control "$dialog" Confirma || fail "no \"Confirma\" button"
saved() { e2e_reg_values "$OPTIONS_KEY" | grep -q '^HKLeft REG_DWORD 0x77$'; }
e2e_wait 10 saved || fail "\"Confirma\" stored no options under $OPTIONS_KEY"
e2e_reg_subkeys 'HKCU\Software'
grep -qx 'VOSK Tapwick 1' <<<"$reg_subkeys" || fail "HKCU\\Software does not list the options key: $(tr '\n' ';' <<<"$reg_subkeys")"
! grep -qix 'VOSK Tapwick 2' <<<"$reg_subkeys" || fail "\"Confirma\" stored the options of slot 2"
kill -0 "$second" 2>/dev/null || fail "the slot-2 copy ended"
pass
