#!/usr/bin/env bash
# The close box hides Tapwick into the notification area without ending it: its hotkeys still work
# there, and a double-click on its icon brings the window back and removes the icon.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start_over_target 20,200,320,240

tapwick_close_box "$win"
e2e_wait 10 tapwick_hidden || fail "the close box left the main window on screen"
tray=$(tray_wait_window) || fail "no icon in the notification area after the close box"
kill -0 "$TAPWICK_PID" 2>/dev/null || fail "the close box ended Tapwick"
e2e_screenshot in-tray >/dev/null

pointer_onto_target "$log" 150 100
e2e_key F8
e2e_wait 4 log_at_least "$log" WM_LBUTTONDOWN 1 || fail "F8 started no clicks while Tapwick was in the tray"
e2e_key F10

tray_click_icon "$tray" 1 1 2
e2e_wait 10 tapwick_shown || fail "a double-click on the tray icon did not bring the window back"
e2e_wait 10 tray_empty || fail "the tray icon stayed after the window came back"
pass
