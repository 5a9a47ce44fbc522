#!/usr/bin/env bash
# "Capturar" in "Mais opções" hides both dialogs and covers the screen with its layer; a click over the
# click target adds exactly the screen point clicked, which OK and "Confirma" store in "Points", and the
# target receives no click. In the next opening Esc and a right click add nothing, Esc with the left
# button held adds nothing and lets no lone release through, the arrow keys (Shift: ten pixels) and Enter
# add the point under the pointer, and with "Pontos relativos à janela" a click adds the point in the
# target's client area.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start_over_target

open_more() {
    tapwick_open_settings
    e2e_click_control "$dialog" "Mais opções..." || fail "no \"Mais opções...\" button"
    more=$(e2e_wait_window "Mais opções" "$TAPWICK_PID") || fail "no \"Mais opções\" dialog after \"Mais opções...\""
}
layer_shown() { e2e_window_of "Clique no ponto a acrescentar — Esc ou o botão direito cancela" "$TAPWICK_PID" >/dev/null; }
dialogs_hidden() { [ -z "$(e2e_windows "Mais opções")$(e2e_windows "Configurações")" ]; }
# capture THEN...: "Capturar", then the layer over the screen with both dialogs hidden, then the xdotool
# commands THEN (a pointer move and a click or key), then "Mais opções" back in `more`.
capture() {
    e2e_click_control "$more" Capturar || fail "no enabled \"Capturar\" button"
    e2e_wait 10 layer_shown || fail "no capture layer after \"Capturar\"; $(e2e_scene "$TAPWICK_PID")"
    e2e_wait 10 dialogs_hidden || fail "the dialogs stay shown under the capture layer"
    xdotool "$@"
    more=$(e2e_wait_window "Mais opções" "$TAPWICK_PID") || fail "\"Mais opções\" did not come back after: $*; $(e2e_scene "$TAPWICK_PID")"
    ! layer_shown || fail "the capture layer stayed after: $*"
    e2e_window_of "Configurações" "$TAPWICK_PID" >/dev/null || fail "the settings dialog did not come back"
}
ok_and_confirm() {
    e2e_click_control "$more" OK || fail "no \"OK\" in \"Mais opções\""
    e2e_wait 10 more_closed || fail "\"Mais opções\" stayed open after OK"
    e2e_click_control "$dialog" Confirma || fail "no enabled \"Confirma\""
    e2e_wait 10 dialog_closed || fail "the settings dialog stayed open after \"Confirma\""
}
more_closed() { [ -z "$(e2e_windows "Mais opções")" ]; }
dialog_closed() { [ -z "$(e2e_windows "Configurações")" ]; }
stored() { e2e_reg_values "$OPTIONS_KEY" | sed -n "s/^$1 [A-Z_]* //p"; }

# Screen pixels over the target's client area, 150, 100 from its corner (tx, ty).
sx=$((tx + 150)) sy=$((ty + 100))
open_more
capture mousemove --sync "$sx" "$sy" click 1
ok_and_confirm
[ "$(stored Points)" = "$sx,$sy,1" ] || fail "after a click at $sx, $sy the key holds Points \"$(stored Points)\""
[ "$(log_count "$log" 'WM_[LMR]BUTTON[A-Z]*')" -eq 0 ] || fail "the click reached the target: $(grep '^WM_' "$log" | head -n 2 | tr '\n' ';')"

open_more
capture mousemove --sync $((sx + 20)) $((sy + 10)) key Escape
capture mousemove --sync $((sx + 30)) $((sy + 20)) click 3
# Esc while the left button is down: the layer waits for the release, which it swallows.
e2e_click_control "$more" Capturar || fail "no enabled \"Capturar\" button"
e2e_wait 10 layer_shown || fail "no capture layer after \"Capturar\""
xdotool mousemove --sync $((sx + 40)) $((sy + 30)) mousedown 1 sleep 0.3 key Escape sleep 0.5
layer_shown || fail "the capture ended with the left button still down"
xdotool mouseup 1
more=$(e2e_wait_window "Mais opções" "$TAPWICK_PID") || fail "\"Mais opções\" did not come back after the release"
capture mousemove --sync "$sx" "$sy" key Right Right shift+Down Return
e2e_click_control "$more" "Pontos relativos à janela" || fail "no \"Pontos relativos à janela\" check box"
capture mousemove --sync $((tx + 40)) $((ty + 30)) click 1
ok_and_confirm
expected="$sx,$sy,1;$((sx + 2)),$((sy + 10)),1;40,30,1"
[ "$(stored Points)" = "$expected" ] || fail "after Esc, a right click, Esc with the button down, arrows and Enter, and a click in the window the key holds Points \"$(stored Points)\", expected \"$expected\""
[ "$(stored PointsInWindow)" = 0x1 ] || fail "PointsInWindow is \"$(stored PointsInWindow)\""
[ "$(log_count "$log" 'WM_[LMR]BUTTON[A-Z]*')" -eq 0 ] || fail "a capture reached the target: $(grep '^WM_' "$log" | head -n 2 | tr '\n' ';')"
pass
