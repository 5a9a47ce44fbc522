#!/usr/bin/env bash
# Takes the README's pictures of the running program under Wine, each cropped to its window with the
# frame Wine draws:
#   tests/e2e/screenshots.sh BUILD_DIR [OUT_DIR]   (OUT_DIR defaults to docs/)
# writes OUT_DIR/main-window.png, OUT_DIR/settings-dialog.png and OUT_DIR/more-options.png at 96 DPI, the
# same three in English as OUT_DIR/*-en.png, then OUT_DIR/main-window-150.png and
# OUT_DIR/more-options-150.png at 144 DPI (150 %). "Mais opções" shows a sequence of three points, the
# second selected. "Perfis", with two profiles, is OUT_DIR/profiles.png, profiles-en.png and
# profiles-150.png.
source "$(dirname "$0")/lib.sh"
out=$(mkdir -p "${2:-$E2E_REPO/docs}" && cd "${2:-$E2E_REPO/docs}" && pwd)
unset E2E_PREFIX # a prefix of its own: the fonts below stay out of the suite's
E2E_SCREEN=1280x1024x24 # "Mais opções" at 150 % is taller than the suite's screen
e2e_begin "$1"
harness_fonts
e2e_reg_add "$OPTIONS_KEY" PointSequence REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" Points REG_SZ "412,285,1;630,285,2;-250,140,1"
profiles='HKCU\Software\VOSK Tapwick Profiles'
for profile in "1 Pesca" "2 Colheita"; do
    read -r number name <<<"$profile"
    e2e_reg_add "$profiles\\$number" Name REG_SZ "$name"
    e2e_reg_add "$profiles\\$number" ProfileVersion REG_DWORD 1
done

# shoot WIN NAME: the window as OUT_DIR/NAME.png, once it has painted.
shoot() {
    local x y w h
    sleep 1
    read -r x y w h < <(e2e_geometry "$1")
    import -window root -crop "${w}x$h+$x+$y" +repage -strip "$out/$2.png"
    note "wrote $out/$2.png (${w} x $h)"
}

# select_second MORE DPI: the second point of the list in "Mais opções" selected (a click on the first
# row, then the Down key).
select_second() {
    local x y w h
    read -r x y w h < <(e2e_inspect_window "$1" |
        sed -n 's/^CHILD class=SysListView32 rect=\([0-9-]*\),\([0-9-]*\),\([0-9]*\)x\([0-9]*\) .*/\1 \2 \3 \4/p')
    [ -n "$x" ] || fail "no list of points in \"Mais opções\""
    e2e_pointer_to $((x + w / 4)) $((y + 30 * $2 / 96))
    xdotool click 1
    e2e_key Down
}

# shoot_all SUFFIX LANGUAGE, then the words of that language: settings button, settings caption, more
# options button, more options caption, its cancel, the settings dialog's cancel, exit, profiles button,
# profiles caption, its close. The main window, the settings dialog (not at 150 %, which the README does
# not show), "More options" and "Profiles" as OUT_DIR/NAME$SUFFIX.png.
shoot_all() {
    local suffix=$1 conf=$3 settings=$4 more_button=$5 more_caption=$6 cancelar=$7 cancela=$8 exit=$9
    local profiles_button=${10} profiles_caption=${11} close=${12}
    local more profiles
    e2e_reg_add "$OPTIONS_KEY" Language REG_SZ "$2"
    tapwick_start
    win=$(tapwick_wait_window)
    e2e_pointer_to 0 767 # no hover highlight in the pictures
    shoot "$win" "main-window$suffix"
    e2e_click_control "$win" "$conf" || fail "no \"$conf\" button to click"
    dialog=$(e2e_wait_window "$settings" "$TAPWICK_PID") || fail "no \"$settings\" dialog after \"$conf\""
    e2e_pointer_to 0 767
    [ "$suffix" = -150 ] || shoot "$dialog" "settings-dialog$suffix"
    e2e_click_control "$dialog" "$more_button" || fail "no \"$more_button\" button to click"
    more=$(e2e_wait_window "$more_caption" "$TAPWICK_PID") || fail "no \"$more_caption\" dialog"
    select_second "$more" "$([ "$suffix" = -150 ] && echo 144 || echo 96)"
    e2e_pointer_to 0 767
    shoot "$more" "more-options$suffix"
    e2e_click_control "$more" "$profiles_button" || fail "no \"$profiles_button\" button to click"
    profiles=$(e2e_wait_window "$profiles_caption" "$TAPWICK_PID") || fail "no \"$profiles_caption\" dialog"
    e2e_pointer_to 0 767
    shoot "$profiles" "profiles$suffix"
    e2e_click_control "$profiles" "$close" || fail "no \"$close\" button to click"
    sleep 1
    e2e_click_control "$more" "$cancelar" || fail "no \"$cancelar\" button to click"
    sleep 1
    e2e_click_control "$dialog" "$cancela" || fail "no \"$cancela\" button to click"
    sleep 1
    e2e_click_control "$win" "$exit" || fail "no \"$exit\" button to click"
    e2e_wait_exit "$TAPWICK_PID" 10 || fail "Tapwick did not end on \"$exit\""
}

shoot_all "" pt-BR Conf. Configurações "Mais opções..." "Mais opções" Cancelar Cancela Sair Perfis... Perfis Fechar
shoot_all -en en Settings Settings "More options..." "More options" Cancel Cancel Exit Profiles... Profiles Close
e2e_set_dpi 144
shoot_all -150 pt-BR Conf. Configurações "Mais opções..." "Mais opções" Cancelar Cancela Sair Perfis... Perfis \
    Fechar
pass
