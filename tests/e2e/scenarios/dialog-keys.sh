#!/usr/bin/env bash
# The settings dialog from the keyboard: Esc closes it and stores nothing; Enter in the click-limit field
# confirms it and stores the limit; Shift+Tab out of the right-click hotkey field, then Enter, leaves
# HKRight as it was; after the message about "60" minutes, the dialog is still the active window. (That a
# key typed then lands in the field is not checked: with no window manager, X gives the keyboard to no
# window once the box is gone.)
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start
win=$(tapwick_wait_window)
dialog_closed() { [ -z "$(e2e_windows "Configurações")" ]; }
# click_field CLASS VALUE: a click in the middle of the dialog's first control of CLASS whose line has VALUE.
click_field() {
    local x y w h
    read -r x y w h < <(e2e_inspect_window "$dialog" | grep "^CHILD class=$1 " | grep -F -- "$2" | head -n 1 |
        sed -n 's/^CHILD class=[^ ]* rect=\([0-9-]*\),\([0-9-]*\),\([0-9]*\)x\([0-9]*\) .*/\1 \2 \3 \4/p')
    [ -n "$x" ] || return 1
    e2e_pointer_to $((x + w / 2)) $((y + h / 2))
    xdotool click 1
}

# Esc: the dialog closes as "Cancela" closes it, with nothing stored.
tapwick_open_settings
e2e_click_control "$dialog" "Rápido (200 ms)" || fail "no \"Rápido (200 ms)\" choice"
e2e_key Escape
e2e_wait 10 dialog_closed || fail "Esc left the dialog open"
! wine reg query "$OPTIONS_KEY" >/dev/null 2>&1 || fail "Esc stored options: $(e2e_reg_values "$OPTIONS_KEY" | tr '\n' ';')"

# Enter in the click-limit field (the one 65 pixels wide at 96 DPI) confirms.
tapwick_open_settings
limit_field() { e2e_inspect_window "$dialog" | grep '^CHILD class=Edit rect=[0-9-]*,[0-9-]*,65x'; }
read -r lx ly < <(limit_field | sed -n 's/^CHILD class=Edit rect=\([0-9-]*\),\([0-9-]*\),.*/\1 \2/p')
[ -n "$lx" ] || fail "no click-limit field"
e2e_pointer_to $((lx + 30)) $((ly + 10))
xdotool click 1
e2e_key End BackSpace 7 Return
e2e_wait 10 dialog_closed || fail "Enter in the click-limit field left the dialog open"
limit=$(e2e_reg_values "$OPTIONS_KEY" | awk '$1 == "ClickLimit" {print $3}')
[ "$limit" = 7 ] || fail "Enter stored ClickLimit \"$limit\", expected 7"

# Shift+Tab out of the right-click hotkey field (F9), then Enter: HKRight stays F9.
tapwick_open_settings
click_field msctls_hotkey32 "hotkey=0x0078" || fail "no hotkey field showing F9"
e2e_key shift+Tab
sleep 0.5
e2e_key Return
e2e_wait 10 dialog_closed || fail "Enter after Shift+Tab left the dialog open"
right=$(e2e_reg_values "$OPTIONS_KEY" | awk '$1 == "HKRight" {print $3}')
[ "$right" = 0x78 ] || fail "Shift+Tab through the right-click field stored HKRight $right, expected 0x78 (F9)"

# The range message keeps the dialog active: what is typed after it lands in the minutes field.
tapwick_open_settings
e2e_click_control "$dialog" Avançado || fail "no \"Avançado\" choice"
minutes() { e2e_inspect_window "$dialog" | grep '^CHILD class=Edit rect=[0-9-]*,[0-9-]*,33x' | sort -t= -k3 -n | sed -n '2s/.* text=//p'; }
read -r mx my < <(e2e_inspect_window "$dialog" | grep '^CHILD class=Edit rect=[0-9-]*,[0-9-]*,33x' |
    sed -n 's/^CHILD class=Edit rect=\([0-9-]*\),\([0-9-]*\),.*/\1 \2/p' | sort -n | sed -n 2p)
[ -n "$mx" ] || fail "no minutes field"
e2e_pointer_to $((mx + 16)) $((my + 10))
xdotool click 1
e2e_key End BackSpace 6 0
e2e_wait 10 tapwick_box >/dev/null || fail "no message after 60 minutes"
e2e_click_control "$(tapwick_box)" OK || fail "no \"OK\" in the message box"
e2e_wait 5 tapwick_no_box || fail "the message box stayed open after OK"
dialog_active() { e2e_inspect_window "$dialog" | grep -q '^WINDOW .* active=1 '; }
e2e_wait 5 dialog_active || fail "the dialog is not the active window after the message: $(e2e_inspect_window "$dialog" | head -n 1)"
pass
