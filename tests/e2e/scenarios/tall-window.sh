#!/usr/bin/env bash
# At 144 DPI (150 %) on a 768-pixel screen "Mais opções" is taller than the screen: it opens with its title
# bar at the top of the work area rather than above it, and like the settings dialog it opens over the
# window that opened it (their centres in one column). A screenshot is left in the scenario's folder.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

e2e_set_dpi 144
tapwick_start
win=$(tapwick_wait_window)
tapwick_open_settings
e2e_click_control "$dialog" "Mais opções..." || fail "no \"Mais opções...\" button"
more=$(e2e_wait_window "Mais opções" "$TAPWICK_PID") || fail "no \"Mais opções\" dialog after \"Mais opções...\""

# rect_of WIN: "LEFT TOP WIDTH HEIGHT" of the window as Wine has it.
rect_of() { e2e_inspect_window "$1" | sed -n '1s/^WINDOW rect=\([-0-9]*\),\([-0-9]*\),\([0-9]*\)x\([0-9]*\) .*/\1 \2 \3 \4/p'; }
read -r ml mt mw mh < <(rect_of "$win")
read -r dl dt dw dh < <(rect_of "$dialog")
read -r ol ot ow oh < <(rect_of "$more")
screen_height=$(xwininfo -root | awk '/^ *Height:/ {print $NF}')
((oh > screen_height)) || fail "\"Mais opções\" is ${oh} pixels tall, not taller than the ${screen_height}-pixel screen"
((ot == 0)) || fail "\"Mais opções\" opens at top $ot, expected its title bar at the top of the screen (0)"
centre_near() { (($1 + $2 / 2 - $3 - $4 / 2 <= 1 && $3 + $4 / 2 - $1 - $2 / 2 <= 1)); }
centre_near "$ol" "$ow" "$dl" "$dw" || fail "\"Mais opções\" ($ol+$ow) is not centred over the settings dialog ($dl+$dw)"
centre_near "$dl" "$dw" "$ml" "$mw" || fail "the settings dialog ($dl+$dw) is not centred over the main window ($ml+$mw)"
centre_near "$dt" "$dh" "$mt" "$mh" || fail "the settings dialog ($dt+$dh) is not centred over the main window ($mt+$mh) from top to bottom"
sleep 1
e2e_screenshot more-options-tall >/dev/null
pass
