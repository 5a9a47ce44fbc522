#!/usr/bin/env bash
# The settings dialog as a person uses it: a click on "Conf." opens it; choosing "Avançado" enables the
# delay fields and their labels; letters typed into a number field are refused (a digit typed after
# them, once it shows, tells that the letters have been handled); "60" typed into minutes
# brings the message "Valor máximo disponivel é 59 min!" and, after OK, leaves "59".
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start
win=$(tapwick_wait_window)
tapwick_open_settings

# The four delay fields are the 33-pixel-wide edits, hours to milliseconds from left to right.
delay_fields() {
    e2e_inspect_window "$dialog" | sed -n 's/^CHILD class=Edit rect=\([0-9-]*\),\([0-9-]*\),33x\([0-9]*\) /\1 \2 \3 /p' |
        sort -n
}
# advanced_states: the enabled flags of the four fields ("0000"), then those of the five labels and of
# the re-press box.
advanced_states() {
    local info label
    info=$(e2e_inspect_window "$dialog")
    delay_fields | sed 's/.* enabled=\([01]\) .*/\1/' | tr -d '\n'
    for label in "Intervalo Avançado:" horas minutos segundos "mili segundos" "Reativar botão pressionado (a cada:)"; do
        grep -F " text=$label" <<<"$info" | sed -n 's/.* enabled=\([01]\) .*/ \1/p'
    done | tr -d '\n'
}
minutes_text() { delay_fields | sed -n '2s/.* text=//p'; }

[ "$(advanced_states)" = "0000 0 0 0 0 0 0" ] || fail "normal mode: the fields, labels, re-press box read enabled $(advanced_states)"
e2e_click_control "$dialog" Avançado || fail "no \"Avançado\" choice"
advanced_on() { [ "$(advanced_states)" = "1111 1 1 1 1 1 0" ]; }
e2e_wait 5 advanced_on || fail "\"Avançado\": the fields, labels, re-press box read enabled $(advanced_states)"

read -r mx my mh _ < <(delay_fields | sed -n 2p)
e2e_pointer_to $((mx + 16)) $((my + mh / 2))
xdotool click 1
e2e_key a x minus space period 5
digits_only() { [[ $(minutes_text) =~ ^[0-9]*5[0-9]*$ ]]; }
e2e_wait 5 digits_only || fail "letters and a 5 typed into minutes left \"$(minutes_text)\""

e2e_key End BackSpace BackSpace 6 0
e2e_wait 10 tapwick_box >/dev/null || fail "no message after typing 60 minutes (the field reads \"$(minutes_text)\")"
box=$(tapwick_box)
message=$(tapwick_box_text "$box")
[ "$message" = "Valor máximo disponivel é 59 min!" ] || fail "the message reads \"$message\""
e2e_screenshot maximum-message >/dev/null
e2e_click_control "$box" OK || fail "no \"OK\" in the message box"
minutes_59() { [ "$(minutes_text)" = 59 ]; }
e2e_wait 5 minutes_59 || fail "minutes reads \"$(minutes_text)\" after the message, expected 59"
pass
