#!/usr/bin/env bash
# A paste into a number field of the settings dialog keeps only what typing could put there: "-5" pasted
# with Ctrl+V into the seconds field reads "5"; "1a2b3" pasted with Shift+Insert reads "12", the field's
# two characters.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start
win=$(tapwick_wait_window)
tapwick_open_settings
e2e_click_control "$dialog" Avançado || fail "no \"Avançado\" choice"

# The seconds field is the third of the 33-pixel-wide edits, from the left.
seconds() {
    e2e_inspect_window "$dialog" | sed -n 's/^CHILD class=Edit rect=\([0-9-]*\),\([0-9-]*\),33x\([0-9]*\) /\1 \2 \3 /p' |
        sort -n | sed -n 3p
}
seconds_text() { seconds | sed -n 's/.* text=//p'; }
seconds_enabled() { seconds | grep -q ' enabled=1 '; }
e2e_wait 5 seconds_enabled || fail "the seconds field is not enabled in advanced mode"
read -r sx sy sh _ < <(seconds)
e2e_pointer_to $((sx + 16)) $((sy + sh / 2))
xdotool click 1
e2e_key End BackSpace BackSpace

# paste_with TEXT KEY: puts TEXT on the clipboard and pastes it with KEY.
paste_with() {
    printf '%s' "$1" | xclip -selection clipboard
    sleep 0.3
    e2e_key "$2"
}
reads() { [ "$(seconds_text)" = "$1" ]; }

paste_with -5 ctrl+v
e2e_wait 5 reads 5 || fail "\"-5\" pasted with Ctrl+V left \"$(seconds_text)\", expected \"5\""
e2e_key BackSpace
paste_with 1a2b3 shift+Insert
e2e_wait 5 reads 12 || fail "\"1a2b3\" pasted with Shift+Insert left \"$(seconds_text)\", expected \"12\""
tapwick_no_box || fail "a message box opened: $(tapwick_box_text "$(tapwick_box)")"
pass
