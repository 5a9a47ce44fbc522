#!/usr/bin/env bash
# Takes the README's pictures of the running program under Wine, each cropped to its window with the
# frame Wine draws:
#   tests/e2e/screenshots.sh BUILD_DIR [OUT_DIR]   (OUT_DIR defaults to docs/)
# writes OUT_DIR/main-window.png, OUT_DIR/settings-dialog.png and OUT_DIR/more-options.png at 96 DPI, then
# OUT_DIR/main-window-150.png and OUT_DIR/more-options-150.png at 144 DPI (150 %). "Mais opções" shows a
# sequence of three points, the second selected.
source "$(dirname "$0")/lib.sh"
out=$(mkdir -p "${2:-$E2E_REPO/docs}" && cd "${2:-$E2E_REPO/docs}" && pwd)
unset E2E_PREFIX # a prefix of its own: the fonts below stay out of the suite's
e2e_begin "$1"
harness_fonts
e2e_reg_add "$OPTIONS_KEY" PointSequence REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" Points REG_SZ "412,285,1;630,285,2;-250,140,1"

# shoot WIN NAME: the window as OUT_DIR/NAME.png, once it has painted.
shoot() {
    local x y w h
    sleep 1
    read -r x y w h < <(e2e_geometry "$1")
    import -window root -crop "${w}x$h+$x+$y" +repage -strip "$out/$2.png"
    note "wrote $out/$2.png (${w} x $h)"
}

tapwick_start
win=$(tapwick_wait_window)
e2e_pointer_to 0 767 # no hover highlight in the pictures
shoot "$win" main-window

e2e_click_control "$win" Conf. || fail "no \"Conf.\" button to click"
dialog=$(e2e_wait_window "Configurações" "$TAPWICK_PID") || fail "no \"Configurações\" dialog after \"Conf.\""
e2e_pointer_to 0 767
shoot "$dialog" settings-dialog

# shoot_more NAME DPI: "Mais opções" over the settings dialog as OUT_DIR/NAME.png, with the second point
# of the list selected (a click on the first row, then the Down key), then both closed.
shoot_more() {
    local more x y w h
    e2e_click_control "$dialog" "Mais opções..." || fail "no \"Mais opções...\" button to click"
    more=$(e2e_wait_window "Mais opções" "$TAPWICK_PID") || fail "no \"Mais opções\" dialog"
    read -r x y w h < <(e2e_inspect_window "$more" |
        sed -n 's/^CHILD class=SysListView32 rect=\([0-9-]*\),\([0-9-]*\),\([0-9]*\)x\([0-9]*\) .*/\1 \2 \3 \4/p')
    [ -n "$x" ] || fail "no list of points in \"Mais opções\""
    e2e_pointer_to $((x + w / 4)) $((y + 30 * $2 / 96))
    xdotool click 1
    e2e_key Down
    e2e_pointer_to 0 767
    shoot "$more" "$1"
    e2e_click_control "$more" Cancelar || fail "no \"Cancelar\" button to click"
    sleep 1
    e2e_click_control "$dialog" Cancela || fail "no \"Cancela\" button to click"
}
shoot_more more-options 96
e2e_click_control "$win" Sair || fail "no \"Sair\" button to click"
e2e_wait_exit "$TAPWICK_PID" 10 || fail "Tapwick did not end on \"Sair\""
e2e_set_dpi 144
tapwick_start
win=$(tapwick_wait_window)
e2e_pointer_to 0 767
shoot "$win" main-window-150
e2e_click_control "$win" Conf. || fail "no \"Conf.\" button to click"
dialog=$(e2e_wait_window "Configurações" "$TAPWICK_PID") || fail "no \"Configurações\" dialog after \"Conf.\""
shoot_more more-options-150 144
pass
