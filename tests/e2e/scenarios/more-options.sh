#!/usr/bin/env bash
# "Mais opções..." in the settings dialog opens "Mais opções" over it, which keeps the settings dialog
# disabled until it closes. F6 typed into the middle button's hotkey field, "Duplo", 250 ms of interval
# variation and "Clicar só enquanto..." are kept by OK and stored by "Confirma" as REG_DWORDs; the next
# opening shows them, and there "Triplo" and Backspace in the hotkey field are dropped by "Cancelar", so
# that "Confirma" stores the same values again. The variation of the position, never used, is not stored.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start
win=$(tapwick_wait_window)

# open_more: the settings dialog in `dialog`, then "Mais opções" over it in `more`.
open_more() {
    tapwick_open_settings
    e2e_click_control "$dialog" "Mais opções..." || fail "no \"Mais opções...\" button"
    more=$(e2e_wait_window "Mais opções" "$TAPWICK_PID") || fail "no \"Mais opções\" dialog after \"Mais opções...\""
}
# click_field CLASS PATTERN: a click in the middle of the child of `more` of that class whose line
# matches the pattern.
click_field() {
    local x y w h
    read -r x y w h < <(e2e_inspect_window "$more" | grep -E "^CHILD class=$1 " | grep -E -- "$2" |
        sed -n '1s/^CHILD class=[^ ]* rect=\([0-9-]*\),\([0-9-]*\),\([0-9]*\)x\([0-9]*\) .*/\1 \2 \3 \4/p')
    [ -n "$x" ] || fail "no $1 matching \"$2\" in \"Mais opções\""
    e2e_pointer_to $((x + w / 2)) $((y + h / 2))
    xdotool click 1
}
more_closed() { [ -z "$(e2e_windows "Mais opções")" ]; }
dialog_closed() { [ -z "$(e2e_windows "Configurações")" ]; }
confirm() {
    e2e_click_control "$dialog" Confirma || fail "no enabled \"Confirma\" after \"Mais opções\" closed"
    e2e_wait 10 dialog_closed || fail "the settings dialog stayed open after \"Confirma\""
}
stored_more() { e2e_reg_values "$OPTIONS_KEY" | grep -E '^(HKMiddle|ClicksPerEvent|RandomIntervalMs|RandomRadiusPx|HoldHotKey) ' | sort; }

open_more
style_of() { e2e_inspect_window "$1" | sed -n 's/^WINDOW .* style=\(0x[0-9a-f]*\) .*/\1/p'; }
(($(style_of "$dialog") & 0x08000000)) || fail "the settings dialog stays enabled under \"Mais opções\" (style $(style_of "$dialog"))"
click_field msctls_hotkey32 'hotkey=0x0000'
e2e_key F6
e2e_click_control "$more" Duplo || fail "no \"Duplo\" choice"
click_field Edit 'text=0$' # the first number field: the interval's
e2e_key End BackSpace 2 5 0
e2e_click_control "$more" "Clicar só enquanto a tecla de atalho estiver pressionada" || fail "no hold check box"
taken() {
    local info
    info=$(e2e_inspect_window "$more")
    grep -q ' hotkey=0x0075 ' <<<"$info" && grep -q ' checked=1 text=Duplo$' <<<"$info" &&
        grep -q ' checked=1 text=Clicar só enquanto' <<<"$info" && grep -q '^CHILD class=Edit .* text=250$' <<<"$info"
}
e2e_wait 5 taken || fail "\"Mais opções\" did not take the edits: $(e2e_inspect_window "$more" | grep -E 'hotkey32|Edit|checked=1' | tr '\n' ';')"
e2e_screenshot more-options >/dev/null
e2e_click_control "$more" OK || fail "no \"OK\" in \"Mais opções\""
e2e_wait 10 more_closed || fail "\"Mais opções\" stayed open after OK"
confirm
expected="ClicksPerEvent REG_DWORD 0x2
HKMiddle REG_DWORD 0x75
HoldHotKey REG_DWORD 0x1
RandomIntervalMs REG_DWORD 0xfa"
[ "$(stored_more)" = "$expected" ] || fail "after OK and \"Confirma\" the key holds: $(stored_more | tr '\n' ';')"

open_more
shown() { e2e_inspect_window "$more" | grep -q ' checked=1 text=Duplo$'; }
e2e_wait 5 shown || fail "the next opening does not show \"Duplo\""
e2e_click_control "$more" Triplo || fail "no \"Triplo\" choice"
click_field msctls_hotkey32 'hotkey=0x0075'
e2e_key BackSpace
dropped_on_screen() { e2e_inspect_window "$more" | grep -q ' hotkey=0x0000 '; }
e2e_wait 5 dropped_on_screen || fail "Backspace left the middle button's field at $(e2e_inspect_window "$more" | sed -n 's/.*class=msctls_hotkey32 .* hotkey=\(0x[0-9a-f]*\) .*/\1/p')"
e2e_click_control "$more" Cancelar || fail "no \"Cancelar\" in \"Mais opções\""
e2e_wait 10 more_closed || fail "\"Mais opções\" stayed open after \"Cancelar\""
confirm
[ "$(stored_more)" = "$expected" ] || fail "after \"Cancelar\" and \"Confirma\" the key holds: $(stored_more | tr '\n' ';')"
pass
