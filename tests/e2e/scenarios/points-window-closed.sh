#!/usr/bin/env bash
# A list of points in a window whose program ends during the run: the next point lies over another
# window now, which gets no press; the run ends as the stop hotkey would, with the message that says why.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

tapwick_start_list_in_window

# The window that is left where the list's window was once it is gone.
under=$E2E_DIR/under.log
target_start "$under" --title "Under Target" --rect 40,60,400,300
log=$E2E_DIR/target.log
target_start "$log" --title "Click Target" --rect 40,60,400,300 --foreground --exit-after 3
list_pid=$TARGET_PID
pointer_onto_target "$log" 150 150

e2e_key F8
e2e_wait 20 grep -q '^EXITING' "$log" || fail "the list's window did not close after 3 clicks: $(log_count "$log" WM_LBUTTONUP) in 20 s"
e2e_wait 10 e2e_gone "$list_pid" || fail "the list's program did not end"
box=$(e2e_wait 10 tapwick_box >/dev/null && tapwick_box) || fail "no message after the list's window closed"
said=$(tapwick_box_text "$box")
[ "$said" = "A janela dos pontos foi fechada; os cliques pararam." ] || fail "the message says \"$said\""
[ "$(tapwick_status "$win")" = "$STATUS_IDLE" ] || fail "the run goes on after its window closed: \"$(tapwick_status "$win")\""
[ "$(log_count "$under" 'WM_[LMR]BUTTON[A-Z]*')" -eq 0 ] || fail "a press reached the window beneath: $(grep '^WM_' "$under" | head -n 2 | tr '\n' ';')"
[ "$(log_count "$log" WM_LBUTTONDOWN)" -eq "$(log_count "$log" WM_LBUTTONUP)" ] || fail "a press on the list's window had no release"
pass
