#!/usr/bin/env bash
# With "HoldHotKey" on, a run started by F8 lasts while F8 is held down: clicks come during the hold and
# none after the key is let go. In hold mode the button stays down as long as the key does, and the
# release of the key releases it; the time from the key's release to the button's is noted.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

e2e_reg_add "$OPTIONS_KEY" HoldHotKey REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 1
tapwick_start_over_target

xdotool keydown F8
sleep 1
# Taken once the key-up is sent: a press that came while it went out still counts as during the hold.
xdotool keyup F8
released_at=$(target_clock_now "$log")
sleep 1
during=$(log_times "$log" WM_LBUTTONDOWN | awk -v t="$released_at" '$1 < t' | wc -l)
after=$(log_times "$log" WM_LBUTTONDOWN | awk -v t="$released_at" '$1 >= t' | wc -l)
((during >= 3)) || fail "F8 held for 1 s: $during presses, expected about 4"
((after == 0)) || fail "$after presses came after F8 was let go"
log_pairs_ok "$log" || fail "a press without its release: $(grep -E '^WM_' "$log" | tr '\n' ';')"
[ "$(tapwick_status "$win")" = "$STATUS_IDLE" ] || fail "after the release the status line reads \"$(tapwick_status "$win")\""

# Hold mode: the button goes up when the key does.
e2e_click_control "$win" Sair || fail "no \"Sair\" button to click"
e2e_wait_exit "$TAPWICK_PID" 15 || fail "Tapwick still runs 15 s after \"Sair\""
e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 2
pointer_onto_target "$log" 150 100
tapwick_start
win=$(tapwick_wait_window)
lags=""
for round in 1 2 3 4 5; do
    before=$(wc -l <"$log")
    xdotool keydown F8
    pressed() { log_lines_after "$log" "$before" | grep -q '^WM_LBUTTONDOWN'; }
    e2e_wait 3 pressed || fail "hold mode, round $round: F8 held, no press within 3 s"
    sleep 0.3
    released_at=$(target_clock_now "$log")
    xdotool keyup F8
    up() { log_lines_after "$log" "$before" | grep -q '^WM_LBUTTONUP'; }
    e2e_wait 3 up || fail "hold mode, round $round: F8 let go, the button still down after 3 s"
    up_at=$(log_lines_after "$log" "$before" | awk '$1 == "WM_LBUTTONUP" {sub(/^t=/, "", $NF); print $NF; exit}')
    ((up_at >= released_at)) || fail "hold mode, round $round: the button went up while F8 was still held"
    lags="$lags $(((up_at - released_at) / 1000))"
done
# How soon is a figure to read, not to assert: on a loaded machine the key's way through X and Wine
# takes its own time.
note "from the key's release to the button's, ms:$lags"
pass
