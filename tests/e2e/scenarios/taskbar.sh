#!/usr/bin/env bash
# One taskbar button stands for Tapwick while its window shows or is minimized, and none while it waits
# in the notification area. A click on the button minimizes the window and a second one brings it back,
# as it does after the window's own Minimize and, with the settings dialog open, with the dialog active;
# Close on the button ends Tapwick, exit status 0, where the close box only hides it.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start
win=$(tapwick_wait_window)
[ "$(taskbar_buttons)" -eq 1 ] || fail "$(taskbar_buttons) taskbar buttons for the shown window, expected 1"

tapwick_close_box "$win"
e2e_wait 10 tapwick_hidden || fail "the close box left the main window on screen"
[ "$(taskbar_buttons)" -eq 0 ] || fail "a taskbar button stayed while Tapwick was in the notification area"
tray=$(tray_wait_window) || fail "no icon in the notification area after the close box"
tray_click_icon "$tray" 1 1 2
e2e_wait 10 tapwick_shown || fail "a double-click on the tray icon did not bring the window back"
[ "$(taskbar_buttons)" -eq 1 ] || fail "no taskbar button after the window came back"

taskbar_do minimize || fail "no taskbar button to click"
e2e_wait 10 tapwick_hidden || fail "a click on the taskbar button left the window on screen"
[ "$(taskbar_buttons)" -eq 1 ] || fail "the taskbar button went with the minimized window"
taskbar_do restore || fail "no taskbar button to click while minimized"
e2e_wait 10 tapwick_shown || fail "a click on the button of the minimized program did not bring the window back"

# Keys reach Wine only over one of its windows.
read -r x y w h < <(e2e_geometry "$(tapwick_wait_window)")
e2e_pointer_to $((x + w / 2)) $((y + h / 2))
e2e_key alt+space n # Minimize in the window's own system menu, as the minimize box
e2e_wait 10 tapwick_hidden || fail "the window's Minimize left it on screen"
[ "$(taskbar_buttons)" -eq 1 ] || fail "the taskbar button went with the window minimized from its own menu"
taskbar_do restore || fail "no taskbar button to click after the window's Minimize"
e2e_wait 10 tapwick_shown || fail "the taskbar button did not bring back the window minimized from its own menu"

# With the settings dialog open, the button minimizes both windows and brings them back with the dialog
# active: a key goes to its focused box.
e2e_click_control "$(tapwick_wait_window)" Conf. || fail "no \"Conf.\" button to click"
dialog=$(e2e_wait_window "Configurações" "$TAPWICK_PID") || fail "no \"Configurações\" dialog after \"Conf.\""
taskbar_do minimize || fail "no taskbar button to click with the dialog open"
dialog_gone() { [ -z "$(e2e_windows "Configurações")" ]; }
e2e_wait 10 dialog_gone || fail "the dialog stayed on screen when the program was minimized"
taskbar_do restore || fail "no taskbar button to click with the dialog minimized"
dialog=$(e2e_wait_window "Configurações" "$TAPWICK_PID") || fail "the dialog did not come back with the window"
hide_checked() { e2e_inspect_window "$dialog" | grep -q '^CHILD class=Button .* checked=1 .*text=Esconder ao Executar$'; }
read -r x y w h < <(e2e_geometry "$dialog")
e2e_pointer_to $((x + w / 2)) $((y + h - 10))
e2e_key space
e2e_wait 5 hide_checked || fail "the restored dialog did not take the key: $(e2e_screenshot restored-dialog)"
e2e_click_control "$dialog" Cancela || fail "no \"Cancela\" button"
e2e_wait 10 dialog_gone || fail "the dialog stayed open after \"Cancela\""

taskbar_do close || fail "no taskbar button to close"
e2e_wait_exit "$TAPWICK_PID" 15 || fail "Tapwick still runs 15 s after Close on its taskbar button"
[ "$E2E_STATUS" -eq 0 ] || fail "Close on the taskbar button ended Tapwick with exit status $E2E_STATUS"
pass
