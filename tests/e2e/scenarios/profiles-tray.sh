#!/usr/bin/env bash
# The tray icon's menu leads with "Perfis" when profiles exist: its submenu lists them by name ("Lento",
# then "Pesca"), and choosing one applies it: its TypeInterval and ActiveProfile are stored. A profile's
# hotkey applies it too, on a mouse button as on a key: side button 1 for "Pesca", Ctrl+K for "Lento".
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

PROFILES='HKCU\Software\VOSK Tapwick Profiles'
e2e_reg_add "$PROFILES\\1" Name REG_SZ Pesca
e2e_reg_add "$PROFILES\\1" TypeInterval REG_DWORD 1
e2e_reg_add "$PROFILES\\1" ProfileVersion REG_DWORD 1
e2e_reg_add "$PROFILES\\2" Name REG_SZ Lento
e2e_reg_add "$PROFILES\\2" TypeInterval REG_DWORD 3
e2e_reg_add "$PROFILES\\2" DelaySecs REG_SZ 500
e2e_reg_add "$PROFILES\\2" ProfileVersion REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY\\ProfileKeys" 1 REG_DWORD 5      # side button 1
e2e_reg_add "$OPTIONS_KEY\\ProfileKeys" 2 REG_DWORD 0x404B # Ctrl+K

stored() { e2e_reg_values "$OPTIONS_KEY" | awk -v n="$1" '$1 == n {$1 = ""; $2 = ""; sub(/^ +/, ""); print}'; }
# The popup menus of Tapwick's process: its visible windows without a title, the first one opened first.
menus() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$TAPWICK_PID" 2>/dev/null); do
        [ -n "$(xdotool getwindowname "$id" 2>/dev/null)" ] || echo "$id"
    done
}
two_menus() { [ "$(menus | wc -l)" -ge 2 ]; }
# choose_profile N: opens the tray menu, points at "Perfis" (the first of its three items) and clicks
# the Nth of the two profiles in the submenu that opens.
choose_profile() {
    local menu submenu x y w h
    tray_click_icon "$tray" 1 3
    e2e_wait 10 tapwick_menu >/dev/null || fail "no menu on a right click on the tray icon"
    menu=$(tapwick_menu)
    read -r x y w h < <(e2e_geometry "$menu")
    e2e_pointer_to $((x + w / 2)) $((y + h / 6))
    e2e_wait 10 two_menus || fail "pointing at the menu's first item opened no submenu"
    submenu=$(menus | grep -vx "$menu" | head -n 1)
    read -r x y w h < <(e2e_geometry "$submenu")
    e2e_pointer_to $((x + w / 2)) $((y + h * (2 * $1 - 1) / 4))
    xdotool click 1
}
applied() { [ "$(stored ActiveProfile)" = "$1" ] && [ "$(stored TypeInterval)" = "$2" ]; }

tapwick_start
win=$(tapwick_wait_window)
tapwick_close_box "$win"
e2e_wait 10 tapwick_hidden || fail "the close box left the main window on screen"
tray=$(tray_wait_window) || fail "no icon in the notification area after the close box"

choose_profile 2
e2e_wait 10 applied Pesca 0x1 || fail "the submenu's second item stored \"$(stored ActiveProfile)\", TypeInterval $(stored TypeInterval)"
choose_profile 1
e2e_wait 10 applied Lento 0x3 || fail "the submenu's first item stored \"$(stored ActiveProfile)\", TypeInterval $(stored TypeInterval)"
[ "$(stored DelaySecs)" = 500 ] || fail "\"Lento\" stored DelaySecs \"$(stored DelaySecs)\", expected 500"

# The hotkeys reach Tapwick over a Wine window: the tray's, away from the icon.
read -r x y w h < <(e2e_geometry "$tray")
e2e_pointer_to $((x + w - 5)) $((y + h / 2))
xdotool click 8
e2e_wait 10 applied Pesca 0x1 || fail "side button 1 stored \"$(stored ActiveProfile)\", TypeInterval $(stored TypeInterval)"
e2e_key ctrl+k
e2e_wait 10 applied Lento 0x3 || fail "Ctrl+K stored \"$(stored ActiveProfile)\", TypeInterval $(stored TypeInterval)"
pass
