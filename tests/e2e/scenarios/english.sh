#!/usr/bin/env bash
# With "Language" = "en" Tapwick speaks English: the main window's labels and buttons, its status line
# during a run and after, the about box, the settings dialog and "More options" with their buttons, and
# a message of the settings dialog. "Português (Brasil)" chosen in "More options" and confirmed turns the
# main window to Portuguese at once, without a restart, and is stored as "pt-BR"; "English" chosen in
# "Mais opções" and confirmed while a run goes on turns it back, the run's status line included.
#
# The run is a background one on a bare popup in the foreground: it sends its clicks to the window it
# locked at the first click, so the clicks keep their target while the pointer works the dialogs.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@" --wm # the foreground window must stay what Wine says it is

e2e_reg_add "$OPTIONS_KEY" Language REG_SZ en
e2e_reg_add "$OPTIONS_KEY" BackgroundWindow REG_DWORD 1
tapwick_start
win=$(tapwick_wait_window)
log=$E2E_DIR/target.log
target_start "$log" --title "Popup Target" --rect 40,60,300,200 --popup --foreground
grep -q '^READY .* foreground=1' "$log" || fail "the popup target did not come to the foreground"
read -r tx ty < <(target_client_origin "$log")
over_target() { e2e_pointer_to $((tx + 50)) $((ty + 50)); }

ENGLISH="Settings|Exit|About|Brookvane Tapwick v$RELEASE_VERSION|Left click|Right click|Stop clicks"
PORTUGUESE="Conf.|Sair|Sobre|Brookvane Tapwick vs $RELEASE_VERSION|Clique Esquerdo|Clique Direito|Cancela Cliques"
# main_texts: the buttons' and labels' words of the main window, status line aside, sorted and
# joined by |.
main_texts() {
    e2e_inspect_window "$win" | grep -E '^CHILD class=(Button|Static) ' | grep -v ' text= Status:' |
        sed 's/.* text=//' | sort | paste -sd'|'
}
# main_speaks WORDS: the main window shows exactly these words (joined by |), in whatever order it made them.
main_speaks() { [ "$(main_texts)" = "$(tr '|' '\n' <<<"$1" | sort | paste -sd'|')" ]; }
status_is() { [ "$(tapwick_status "$win")" = "$1" ]; }
# has_buttons WIN WORDS...: the window shows an enabled button (or a check box, a radio item) for each.
has_buttons() {
    local lines word
    lines=$(e2e_inspect_window "$1")
    shift
    for word in "$@"; do
        grep -qE "^CHILD class=Button .* enabled=1 .*text=$word\$" <<<"$lines" || { echo "$word"; return 1; }
    done
}
window_gone() { [ -z "$(e2e_windows "$1")" ]; }
# clicks_after N: at least one click came after the first N lines of the log.
clicks_after() { log_lines_after "$log" "$1" | grep -q '^WM_LBUTTONUP '; }
stored_language() { e2e_reg_values "$OPTIONS_KEY" | awk '$1 == "Language" {print $2, $3}'; }
# choose_language SETTINGS_BUTTON SETTINGS MORE_BUTTON MORE ITEM OK CONFIRM: the language chosen in the
# second dialog and confirmed in the first, each window found by its words in the current language.
choose_language() {
    e2e_click_control "$win" "$1" || fail "no \"$1\" button"
    dialog=$(e2e_wait_window "$2" "$TAPWICK_PID") || fail "no \"$2\" dialog"
    e2e_click_control "$dialog" "$3" || fail "no \"$3\" button"
    more=$(e2e_wait_window "$4" "$TAPWICK_PID") || fail "no \"$4\" dialog"
    e2e_click_control "$more" "$5" || fail "no \"$5\" choice"
    e2e_click_control "$more" "$6" || fail "no \"$6\" in \"$4\""
    e2e_wait 10 window_gone "$4" || fail "\"$4\" stayed open"
    e2e_click_control "$dialog" "$7" || fail "no \"$7\" in \"$2\""
    e2e_wait 10 window_gone "$2" || fail "\"$2\" stayed open"
}

main_speaks "$ENGLISH" || fail "the main window reads \"$(main_texts)\""
status_is " Status: clicks off" || fail "the status line reads \"$(tapwick_status "$win")\""
over_target
e2e_key F8
e2e_wait 5 status_is " Status: left clicks on" || fail "F8: the status line reads \"$(tapwick_status "$win")\""
e2e_wait 4 log_at_least "$log" WM_LBUTTONUP 1 || fail "F8 started no clicks on the target"
e2e_key F10
e2e_wait 5 status_is " Status: clicks off" || fail "F10: the status line reads \"$(tapwick_status "$win")\""

e2e_click_control "$win" About || fail "no \"About\" button"
e2e_wait 10 tapwick_box >/dev/null || fail "no box after \"About\""
box=$(tapwick_box)
about=$(tapwick_box_text "$box" | sed 's/\\r\\n/\\r/g')
[ "${about%%\\r\\r*}" = "Brookvane Tapwick\\rVersion $RELEASE_VERSION ($RELEASE_DATE_EN)" ] || fail "the about box reads \"$about\""
e2e_click_control "$box" OK || fail "no \"OK\" in the about box"
e2e_wait 10 tapwick_no_box || fail "the about box stayed"

e2e_click_control "$win" Settings || fail "no \"Settings\" button"
dialog=$(e2e_wait_window Settings "$TAPWICK_PID") || fail "no \"Settings\" dialog after \"Settings\""
missing=$(has_buttons "$dialog" Confirm Cancel 'More options\.\.\.' 'Fast \(200 ms\)' 'Start with Windows') ||
    fail "no \"$missing\" in the settings dialog"
e2e_click_control "$dialog" 0 Edit || fail "no enabled number field" # the click limit
e2e_key End BackSpace 2 0 0 0 0 0 0
e2e_wait 10 tapwick_box >/dev/null || fail "no message after a click limit of 2000000"
box=$(tapwick_box)
[ "$(tapwick_box_text "$box")" = "The largest value allowed is 1,000,000!" ] ||
    fail "the message reads \"$(tapwick_box_text "$box")\""
e2e_click_control "$box" OK || fail "no \"OK\" in the message"
e2e_wait 10 tapwick_no_box || fail "the message stayed"
e2e_click_control "$dialog" "More options..." || fail "no \"More options...\" button"
more=$(e2e_wait_window "More options" "$TAPWICK_PID") || fail "no \"More options\" dialog"
missing=$(has_buttons "$more" OK Cancel Double 'Click only while the hotkey is held down') ||
    fail "no \"$missing\" in \"More options\""
# The window may show before its choices are drawn checked: looked at until they are.
english_chosen() { e2e_inspect_window "$more" | grep -q '^CHILD class=Button .* checked=1 text=English$'; }
e2e_wait 5 english_chosen || fail "\"English\" is not the chosen language in \"More options\""
e2e_click_control "$more" Cancel || fail "no \"Cancel\" in \"More options\""
e2e_wait 10 window_gone "More options" || fail "\"More options\" stayed open"
e2e_click_control "$dialog" Cancel || fail "no \"Cancel\" in the settings dialog"
e2e_wait 10 window_gone "Settings" || fail "the settings dialog stayed open"

choose_language Settings Settings "More options..." "More options" "Português (Brasil)" OK Confirm
e2e_wait 5 main_speaks "$PORTUGUESE" || fail "after \"Português (Brasil)\" the main window reads \"$(main_texts)\""
status_is " Status: cliques desativados" || fail "the status line reads \"$(tapwick_status "$win")\""
[ "$(stored_language)" = "REG_SZ pt-BR" ] || fail "Language is stored as \"$(stored_language)\""

# The dialogs left Tapwick in front: a click brings the target back, as a background run's first event
# needs, and the language changes once that event has locked the run on the target.
over_target
xdotool click 1
lines=$(wc -l <"$log")
e2e_key F8
e2e_wait 5 status_is " Status: clique esquerdo ativado" || fail "F8: the status line reads \"$(tapwick_status "$win")\""
e2e_wait 4 clicks_after "$lines" || fail "the second F8 started no clicks on the target"
choose_language Conf. Configurações "Mais opções..." "Mais opções" English OK Confirma
e2e_wait 5 main_speaks "$ENGLISH" || fail "after \"English\" the main window reads \"$(main_texts)\""
status_is " Status: left clicks on" || fail "the running status line reads \"$(tapwick_status "$win")\""
[ "$(stored_language)" = "REG_SZ en" ] || fail "Language is stored as \"$(stored_language)\""
lines=$(wc -l <"$log")
e2e_wait 4 clicks_after "$lines" || fail "the run stopped clicking"
over_target
e2e_key F10
e2e_wait 5 status_is " Status: clicks off" || fail "F10: the status line reads \"$(tapwick_status "$win")\""
pass
