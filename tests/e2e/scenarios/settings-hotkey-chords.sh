#!/usr/bin/env bash
# Keys typed into the settings dialog's left hotkey field reach its check as typed: Ctrl+Shift+F5 brings
# "As Teclas aceitas são qualquer tecla ou os botões do meio e laterais do mouse, ..." and, after OK, the
# field shows the main window's F8 again; a plain letter is taken after its warning; Alt+F12, F1 and
# Ctrl+K are taken without a word; the middle and side buttons pressed on the focused field set it.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start
win=$(tapwick_wait_window)
tapwick_open_settings

# The left field is the hotkey field that opens with F8 (0x0077).
read -r fx fy fw fh < <(e2e_inspect_window "$dialog" |
    sed -n 's/^CHILD class=msctls_hotkey32 rect=\([0-9-]*\),\([0-9-]*\),\([0-9]*\)x\([0-9]*\) .* hotkey=0x0077 .*/\1 \2 \3 \4/p')
[ -n "$fx" ] || fail "no hotkey field showing F8 in the dialog"
left_field() { e2e_inspect_window "$dialog" | awk -v rect="rect=$fx,$fy,${fw}x$fh" '$2 == "class=msctls_hotkey32" && $3 == rect'; }
left_value() { left_field | sed -n 's/.* hotkey=\(0x[0-9a-f]*\) .*/\1/p'; }
type_into_field() {
    e2e_pointer_to $((fx + fw / 2)) $((fy + fh / 2))
    xdotool click 1
    e2e_key "$@"
}

refused="As Teclas aceitas são qualquer tecla ou os botões do meio e laterais do mouse, podem ser combinados com Ctrl, Shift ou Alt !!!"
for keys in ctrl+shift+F5; do
    type_into_field "$keys"
    e2e_wait 5 tapwick_box >/dev/null || fail "$keys: no message (the field reads $(left_value))"
    box=$(tapwick_box)
    message=$(tapwick_box_text "$box")
    [ "$message" = "$refused" ] || fail "$keys: the message reads \"$message\""
    e2e_screenshot chord-refused >/dev/null
    e2e_click_control "$box" OK || fail "$keys: no \"OK\" in the message box"
    e2e_wait 5 tapwick_no_box || fail "$keys: the message box is still open after OK"
    [ "$(left_value)" = 0x0077 ] || fail "$keys: the field reads $(left_value) after the message, expected F8 (0x0077)"
done

warned="A tecla A sem Ctrl, Shift ou Alt deixará de funcionar nos outros programas enquanto o Tapwick estiver aberto."
type_into_field a
e2e_wait 5 tapwick_box >/dev/null || fail "a: no warning (the field reads $(left_value))"
box=$(tapwick_box)
[ "$(tapwick_box_text "$box")" = "$warned" ] || fail "a: the message reads \"$(tapwick_box_text "$box")\""
e2e_click_control "$box" OK || fail "a: no \"OK\" in the message box"
e2e_wait 5 tapwick_no_box || fail "a: the message box is still open after OK"
[ "$(left_value)" = 0x0041 ] || fail "a: the field reads $(left_value) after the warning, expected A (0x0041)"

# HKM_GETHOTKEY's modifier byte: 4 is Alt, 2 Ctrl.
for pair in "alt+F12 0x047b" "F1 0x0070" "ctrl+k 0x024b"; do
    read -r keys want <<<"$pair"
    type_into_field "$keys"
    took() { [ "$(left_value)" = "$want" ]; }
    e2e_wait 5 took || fail "$keys: the field reads $(left_value), expected $want"
    sleep 0.5
    tapwick_no_box || fail "$keys: a message came: $(tapwick_box_text "$(tapwick_box)")"
done

# The focused field takes the middle and side buttons (X buttons 2, 8 and 9) pressed on it.
for pair in "2 0x0004" "8 0x0005" "9 0x0006"; do
    read -r button want <<<"$pair"
    e2e_pointer_to $((fx + fw / 2)) $((fy + fh / 2))
    xdotool click "$button"
    took() { [ "$(left_value)" = "$want" ]; }
    e2e_wait 5 took || fail "button $button: the field reads $(left_value), expected $want"
    tapwick_no_box || fail "button $button: a message came: $(tapwick_box_text "$(tapwick_box)")"
done
e2e_screenshot side-button-field >/dev/null
pass
