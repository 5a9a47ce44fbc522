#!/usr/bin/env bash
# Tapwick starts under Wine with its main window alone on screen ("Brookvane Tapwick", teal client area
# of 288 x 142), and "Sair" ends it with exit status 0, leaving no window behind.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start
win=$(tapwick_wait_window)
sleep 1 # let it paint
shot=$(e2e_screenshot main-window)
note "screenshot: $shot"

windows=$(e2e_windows "$E2E_TITLE" | wc -l)
[ "$windows" -eq 1 ] || fail "expected one \"$E2E_TITLE\" window at start, found $windows (a message box?)"

# The panel shows teal where no control lies: inside the client area's corners and between the title
# line and the hotkey labels.
read -r ox oy < <(e2e_client_origin "$win" 288 142)
for point in "4 4" "283 4" "150 32" "283 92"; do
    read -r x y <<<"$point"
    colour=$(e2e_pixel "$shot" $((ox + x)) $((oy + y)))
    [ "$colour" = 008080 ] || fail "client point ($x, $y) is #$colour, not teal: window not where or as expected"
done

e2e_click_client "$win" 288 142 108 108 # "Sair"
e2e_wait_exit "$TAPWICK_PID" 15 || fail "Tapwick still runs 15 s after \"Sair\""
[ "$E2E_STATUS" -eq 0 ] || fail "Tapwick ended with exit status $E2E_STATUS"
[ -z "$(e2e_windows "$E2E_TITLE")" ] || fail "a \"$E2E_TITLE\" window remains after the exit"
pass
