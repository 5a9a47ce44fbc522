#!/usr/bin/env bash
# "Sobre" shows the about text, seven lines of which two are empty, in a modal box in the middle of the
# screen: caption "Brookvane Tapwick", no icon, one button "OK". OK closes it and Tapwick goes on.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start
win=$(tapwick_wait_window)
main_disabled() { # the modal box disables the window it was opened from
    local style
    style=$(e2e_inspect_window "$win" | sed -n 's/^WINDOW .* style=\(0x[0-9a-f]*\) .*/\1/p')
    (((style & 0x08000000) != 0)) # WS_DISABLED
}
main_enabled() { ! main_disabled; }

e2e_click_control "$win" Sobre || fail "no \"Sobre\" button to click"
e2e_wait 10 tapwick_box >/dev/null || fail "no box after \"Sobre\""
box=$(tapwick_box)
e2e_screenshot about >/dev/null
info=$(e2e_inspect_window "$box")

# The box shows each carriage return as a line break, whether or not a line feed goes with it.
text=$(tapwick_box_text "$box" | sed 's/\\r\\n/\\r/g')
expected="Brookvane Tapwick\\rVersão $RELEASE_VERSION ($RELEASE_DATE_PT)\\r\\rDistribuido por Brookvane\\rAutor: Equipe Brookvane\\r\\rContato: suporte@brookvane.example"
[ "$text" = "$expected" ] || fail "the box reads \"$text\""
buttons=$(grep '^CHILD class=Button .* visible=1 ' <<<"$info" | sed 's/.* text=//' | tr '\n' ' ')
[ "$buttons" = "OK " ] || fail "the box has the buttons: $buttons"
! grep -q '^CHILD class=Static .* icon=1 ' <<<"$info" || fail "the box shows an icon"
read -r x y w h < <(e2e_geometry "$box")
read -r sw sh < <(xdotool getdisplaygeometry)
dx=$((2 * x + w - sw)) dy=$((2 * y + h - sh)) # twice the offset from the middle
((dx * dx <= 16 && dy * dy <= 16)) || fail "the box is not in the middle of the screen: $w x $h at ($x, $y)"
main_disabled || fail "the main window takes input while the box is open"

e2e_click_control "$box" OK || fail "no \"OK\" to click"
box_closed() { ! e2e_windows "$E2E_TITLE" | grep -qx "$box"; }
e2e_wait 10 box_closed || fail "the box stayed after \"OK\""
e2e_wait 5 main_enabled || fail "the main window stayed disabled after the box closed"
kill -0 "$TAPWICK_PID" 2>/dev/null || fail "Tapwick ended with the box"
pass
