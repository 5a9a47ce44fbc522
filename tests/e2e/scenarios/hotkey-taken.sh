#!/usr/bin/env bash
# A hotkey that another program already holds is refused: Tapwick says so in a message box naming the
# key ("Erro criar tecla de atalho F8", no icon) and goes on; F9 and F10 work, and F8 stays with its
# holder.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

log=$E2E_DIR/target.log
target_start "$log" --title "Hotkey Holder" --rect 20,40,320,240 --hold-hotkey F8
tapwick_start
e2e_wait "$E2E_WAIT_WINDOW_S" tapwick_box >/dev/null || fail "no message box while F8 is held by another program"
box=$(tapwick_box)
text=$(tapwick_box_text "$box")
[ "$text" = "Erro criar tecla de atalho F8" ] || fail "the message box reads \"$text\""
! e2e_inspect_window "$box" | grep -q '^CHILD class=Static .* icon=1 ' || fail "the message box shows an icon"
e2e_screenshot refused >/dev/null
e2e_click_control "$box" OK || fail "no \"OK\" button in the message box"
# F9 and F10 are taken after the box closes and before the main window shows.
main_window_alone() { tapwick_no_box && win=$(e2e_window_of "$E2E_TITLE" "$TAPWICK_PID"); }
e2e_wait 15 main_window_alone ||
    fail "after \"OK\": $(if tapwick_box >/dev/null; then echo "a box \"$(tapwick_box_text "$(tapwick_box)")\""; else echo "no main window"; fi)"

# With the pointer on the main window the keys reach Wine; the status line tells the runs.
read -r wx wy < <(e2e_client_origin "$win")
e2e_pointer_to $((wx + 4)) $((wy + 4))
status_is() { [ "$(tapwick_status "$win")" = "$1" ]; }
e2e_key F9
e2e_wait 5 status_is "$STATUS_RIGHT" || fail "F9 after the refusal of F8: \"$(tapwick_status "$win")\""
e2e_key F10
e2e_wait 5 status_is "$STATUS_IDLE" || fail "F10 after the refusal of F8: \"$(tapwick_status "$win")\""

e2e_key F8
e2e_wait 5 grep -q '^HOTKEY ' "$log" || fail "F8 did not reach the program that holds it"
status_is "$STATUS_IDLE" || fail "F8 started a run though another program holds it"
pass
