#!/usr/bin/env bash
# Every word fits its control, in Portuguese and in English, at 96 and at 144 DPI: in the main window, the
# settings dialog and "More options", each control's text is measured in the font it is designed with
# (8-point "MS Sans Serif"; the title 10-point bold, the status line 10-point) with what the system draws
# beside it (a check box's or radio button's glyph, a frame's indents, a button's frame and picture), and
# must not be wider than the control, nor a label's text taller. "Perfis", opened from "More options", too.
# The inspector must answer for every window, in each language, with a measure for each of the window's
# controls.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

# The controls of each window: the main window's include its title and status line, measured in their own
# fonts.
MAIN_CONTROLS=11
SETTINGS_CONTROLS=35
MORE_CONTROLS=52
PROFILES_CONTROLS=11

# fit_lines TITLE POINTS: the inspector's measures of the window's controls in that font, in `fit`; a
# failed inspector fails the scenario.
fit_lines() { fit=$(e2e_inspector --fit "MS Sans Serif" "$2" "$1") || fail "the inspector could not measure \"$1\" in $2 points"; }

# check_fit WINDOW_NAME DPI PICTURED COUNT LINES: fails when LINES hold fewer than COUNT measures, or on
# the first control whose words do not fit; PICTURED lists (separated by |) the texts of the buttons that
# carry a picture, drawn at the largest of 16, 20, 24 and 32 pixels that is not above 16 at 96 DPI, with a
# gap of 4 at 96 DPI after it.
check_fit() {
    local short measured
    measured=$(grep -c '^FIT ' <<<"$5" || true)
    ((measured >= $4)) || fail "$1 at $2 DPI: $measured controls measured, expected $4"
    short=$(awk -v dpi="$2" -v pictured="|$3|" '
        function scaled(n) { return int(n * dpi / 96 + 0.5) }
        BEGIN { picture = 16; split("20 24 32", drawn, " "); for (i = 1; i <= 3; i++) if (drawn[i] <= scaled(16)) picture = drawn[i] }
        /^FIT / {
            split($3, r, /[=x]/); split($4, n, /=/); split($5, t, /=/); text = substr($0, index($0, " text=") + 6)
            need = n[2]
            if ($2 == "kind=owner" && index(pictured, "|" text "|")) need += picture + scaled(4)
            if (need > r[2] || ($2 == "kind=label" && t[2] > r[3])) { print "\"" text "\" needs " need "x" t[2] " in " r[2] "x" r[3]; exit }
        }' <<<"$5")
    [ -z "$short" ] || fail "$1 at $2 DPI: $short"
}

window_gone() { [ -z "$(e2e_windows "$1")" ]; }

# check_main DPI PICTURED: the main window, its title and status line in their larger fonts.
check_main() {
    local title='^FIT .* text=Brookvane Tapwick v' status='^FIT .* text= Status:'
    fit_lines "$E2E_TITLE" 8
    check_fit "the main window" "$1" "$2" $((MAIN_CONTROLS - 2)) "$(grep -Ev "$title|$status" <<<"$fit")"
    fit_lines "$E2E_TITLE" 10b
    check_fit "the main window's title" "$1" "" 1 "$(grep -E "$title" <<<"$fit")"
    fit_lines "$E2E_TITLE" 10
    check_fit "the status line" "$1" "" 1 "$(grep -E "$status" <<<"$fit")"
}

# check_language DPI LANGUAGE, then the words of that language: settings button, settings caption,
# confirm, cancel, more options button, more options caption, its cancel, exit, profiles button, profiles
# caption, its close.
check_language() {
    local dpi=$1 language=$2 conf=$3 settings=$4 confirm=$5 cancel=$6 more_button=$7 more_caption=$8
    local cancelar=$9 exit=${10} profiles_button=${11} profiles_caption=${12} close=${13}
    e2e_reg_add "$OPTIONS_KEY" Language REG_SZ "$language"
    tapwick_start
    win=$(tapwick_wait_window)
    check_main "$dpi" "$conf|$exit"

    e2e_click_control "$win" "$conf" || fail "no \"$conf\" button"
    dialog=$(e2e_wait_window "$settings" "$TAPWICK_PID") || fail "no \"$settings\" dialog"
    fit_lines "$settings" 8
    check_fit "\"$settings\"" "$dpi" "$confirm|$cancel" "$SETTINGS_CONTROLS" "$fit"

    e2e_click_control "$dialog" "$more_button" || fail "no \"$more_button\" button"
    more=$(e2e_wait_window "$more_caption" "$TAPWICK_PID") || fail "no \"$more_caption\" dialog"
    fit_lines "$more_caption" 8
    check_fit "\"$more_caption\"" "$dpi" "" "$MORE_CONTROLS" "$fit"

    e2e_click_control "$more" "$profiles_button" || fail "no \"$profiles_button\" button"
    profiles=$(e2e_wait_window "$profiles_caption" "$TAPWICK_PID") || fail "no \"$profiles_caption\" dialog"
    fit_lines "$profiles_caption" 8
    check_fit "\"$profiles_caption\"" "$dpi" "" "$PROFILES_CONTROLS" "$fit"
    e2e_click_control "$profiles" "$close" || fail "no \"$close\" in \"$profiles_caption\""
    e2e_wait 10 window_gone "$profiles_caption" || fail "\"$profiles_caption\" stayed open"

    e2e_click_control "$more" "$cancelar" || fail "no \"$cancelar\" in \"$more_caption\""
    e2e_wait 10 window_gone "$more_caption" || fail "\"$more_caption\" stayed open"
    e2e_click_control "$dialog" "$cancel" || fail "no \"$cancel\" in \"$settings\""
    e2e_wait 10 window_gone "$settings" || fail "\"$settings\" stayed open"
    e2e_click_control "$win" "$exit" || fail "no \"$exit\" button"
    e2e_wait_exit "$TAPWICK_PID" 10 || fail "Tapwick did not end on \"$exit\""
}

for dpi in 96 144; do
    e2e_set_dpi "$dpi"
    check_language "$dpi" pt-BR Conf. Configurações Confirma Cancela "Mais opções..." "Mais opções" Cancelar Sair \
        Perfis... Perfis Fechar
    check_language "$dpi" en Settings Settings Confirm Cancel "More options..." "More options" Cancel Exit \
        Profiles... Profiles Close
done
pass
