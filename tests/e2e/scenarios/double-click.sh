#!/usr/bin/env bash
# With two clicks an event (stored "ClicksPerEvent" 2), a window whose class has CS_DBLCLKS takes each
# event as a double-click: button-down, up, double-click, up, the second press well within the
# double-click time of the first. So it goes by synthesized input, which the system turns into the
# double-click message itself, and by messages to a foreground popup, which Tapwick sends as such.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@" --wm # the popup must stay the foreground window

e2e_reg_add "$OPTIONS_KEY" ClicksPerEvent REG_DWORD 2

# events LOG: the button messages of each event, one event a line ("DOWN UP DBLCLK UP").
events() {
    awk '/^WM_LBUTTON/ {name = substr($1, 11); line = line (line == "" ? "" : " ") name
        if (++n % 4 == 0) {print line; line = ""}}' "$1"
}
# dblclk_within LOG MS: each double-click came at most MS after the press before it.
dblclk_within() {
    awk -v most="$2" '/^WM_LBUTTON(DOWN|DBLCLK) / {sub(/^t=/, "", $NF)
        if ($1 == "WM_LBUTTONDBLCLK" && ($NF - down) / 1000 > most) bad = 1; down = $NF} END {exit bad}' "$1"
}
check() { # LOG WHAT
    local odd
    odd=$(events "$1" | head -n 2 | grep -vx 'DOWN UP DBLCLK UP' || true)
    [ -z "$odd" ] || fail "$2: an event came as \"$odd\", expected DOWN UP DBLCLK UP: $(grep -E '^WM_' "$1" | head -n 8 | cut -d' ' -f1 | tr '\n' ' ')"
    dblclk_within "$1" 500 || fail "$2: a double-click came more than 500 ms (the double-click time) after its first press"
}

log=$E2E_DIR/target.log
target_start "$log" --title "Click Target" --rect 20,40,320,240 --dblclks
pointer_onto_target "$log" 150 100
tapwick_start
tapwick_wait_window >/dev/null
e2e_key F8
e2e_wait 6 log_at_least "$log" WM_LBUTTONUP 4 || fail "F8: $(log_count "$log" WM_LBUTTONUP) releases in 6 s, expected 4"
e2e_key F10
check "$log" "synthesized input"

popup_log=$E2E_DIR/popup.log
target_start "$popup_log" --title "Popup Target" --rect 400,60,300,200 --popup --foreground --dblclks
grep -q '^READY .* foreground=1' "$popup_log" || fail "the popup target did not come to the foreground"
pointer_onto_target "$popup_log" 100 80
e2e_key F8
e2e_wait 6 log_at_least "$popup_log" WM_LBUTTONUP 4 || fail "F8 on the popup: $(log_count "$popup_log" WM_LBUTTONUP) releases in 6 s, expected 4"
e2e_key F10
check "$popup_log" "messages"
[ "$(log_field_values "$popup_log" WM_LBUTTONDBLCLK wparam)" = 1 ] || fail "the double-click message came without MK_LBUTTON"
pass
