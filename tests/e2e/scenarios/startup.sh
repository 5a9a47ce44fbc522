#!/usr/bin/env bash
# Tapwick starts under Wine with its main window alone on screen: "Brookvane Tapwick", a teal client area
# of 288 x 142, the hotkeys F8, F9 and F10, the three buttons and the idle status line. "Sair" ends it
# with exit status 0, leaving no window behind.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start
win=$(tapwick_wait_window)
sleep 1 # let it paint
shot=$(e2e_screenshot main-window)
note "screenshot: $shot"

windows=$(e2e_windows "$E2E_TITLE" | wc -l)
[ "$windows" -eq 1 ] || fail "expected one \"$E2E_TITLE\" window at start, found $windows (a message box?)"
info=$(e2e_inspect_window "$win")
has() { grep -qE "$1" <<<"$info" || fail "$2; the window holds: $(grep -o 'class=.*' <<<"$info" | tr '\n' ';')"; }
has '^WINDOW .* client=[0-9-]+,[0-9-]+,288x142 ' "the client area is not 288 x 142"
has 'class=msctls_hotkey32 .* enabled=0 hotkey=0x0077 ' "no disabled hotkey field showing F8"
has 'class=msctls_hotkey32 .* enabled=0 hotkey=0x0078 ' "no disabled hotkey field showing F9"
has 'class=msctls_hotkey32 .* enabled=0 hotkey=0x0079 ' "no disabled hotkey field showing F10"
for button in Conf. Sair Sobre; do has "class=Button .* visible=1 enabled=1 .* text=$button\$" "no button \"$button\""; done
[ "$(tapwick_status "$win")" = "$STATUS_IDLE" ] || fail "status line reads \"$(tapwick_status "$win")\""

# The panel is teal where no control lies: near the client area's corners and under the title line.
read -r ox oy < <(e2e_client_origin "$win")
for point in "4 4" "283 4" "150 32" "283 92"; do
    read -r x y <<<"$point"
    colour=$(e2e_pixel "$shot" $((ox + x)) $((oy + y)))
    [ "$colour" = 008080 ] || fail "client point ($x, $y) is #$colour, not teal"
done

e2e_click_control "$win" Sair || fail "no \"Sair\" button to click"
e2e_wait_exit "$TAPWICK_PID" 15 || fail "Tapwick still runs 15 s after \"Sair\""
[ "$E2E_STATUS" -eq 0 ] || fail "Tapwick ended with exit status $E2E_STATUS"
[ -z "$(e2e_windows "$E2E_TITLE")" ] || fail "a \"$E2E_TITLE\" window remains after the exit"
pass
