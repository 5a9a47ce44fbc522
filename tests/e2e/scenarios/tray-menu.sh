#!/usr/bin/env bash
# The tray icon's menu, opened with the right button: "Restaurar" brings the window back and removes the
# icon; "Fechar" ends Tapwick with exit status 0, leaving no window and no icon.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start
win=$(tapwick_wait_window)
to_tray() {
    tapwick_close_box "$win"
    e2e_wait 10 tapwick_hidden || fail "the close box left the main window on screen"
    tray=$(tray_wait_window) || fail "no icon in the notification area after the close box"
}

to_tray
tray_click_icon "$tray" 1 3
tray_menu_choose 1 2 || fail "no menu on a right click on the tray icon"
e2e_wait 10 tapwick_shown || fail "\"Restaurar\" did not bring the window back"
e2e_wait 10 tray_empty || fail "the tray icon stayed after \"Restaurar\""

win=$(tapwick_wait_window)
to_tray
tray_click_icon "$tray" 1 3
tray_menu_choose 2 2 || fail "no menu on the second right click on the tray icon"
e2e_wait_exit "$TAPWICK_PID" 15 || fail "Tapwick still runs 15 s after \"Fechar\""
[ "$E2E_STATUS" -eq 0 ] || fail "Tapwick ended with exit status $E2E_STATUS"
e2e_wait 10 tray_empty || fail "the tray icon outlived Tapwick"
[ -z "$(e2e_windows "$E2E_TITLE")" ] || fail "a \"$E2E_TITLE\" window remains after \"Fechar\""
pass
