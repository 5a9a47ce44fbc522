#!/usr/bin/env bash
# The command line acts on the running copy and starts nothing else: "/profile pesca" applies the profile
# "Pesca" (its TypeInterval and ActiveProfile stored, and F8 then clicks at its 100 ms), "/start left"
# makes the copy click and "/stop" stops it, "/toggle left" twice starts and stops a run, "/profile lento
# /start key" presses that profile's key, "/bogus" ends with status 1 and changes nothing. With no copy running, "/start left" starts one that clicks.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

PROFILES='HKCU\Software\VOSK Tapwick Profiles'
# seed_profile NUMBER NAME MODE MS: a profile of that interval mode with MS as its advanced milliseconds.
seed_profile() {
    local key="$PROFILES\\$1" field name text
    e2e_reg_add "$key" Name REG_SZ "$2"
    e2e_reg_add "$key" TypeInterval REG_DWORD "$3"
    for field in "DelayHours 0" "DelayMins 0" "DelayMiliSecs 0" "DelaySecs $4"; do
        read -r name text <<<"$field"
        e2e_reg_add "$key" "$name" REG_SZ "$text"
    done
    e2e_reg_add "$key" ProfileVersion REG_DWORD 1
}
seed_profile 1 Pesca 3 100
seed_profile 2 Lento 0 0
e2e_reg_add "$PROFILES\\2" PressKey REG_DWORD 0x41 # A

# tapwick_command ARG...: runs Tapwick with the arguments and sets STATUS to its exit status; a command
# that has not ended within 60 s (a message box waiting) fails the scenario.
tapwick_command() {
    STATUS=0
    timeout 60 wine "$TAPWICK_EXE" "$@" >>"$E2E_DIR/command.out" 2>&1 || STATUS=$?
    [ "$STATUS" -ne 124 ] || fail "\"Tapwick.exe $*\" had not ended after 60 s"
}
stored() { e2e_reg_values "$OPTIONS_KEY" | awk -v n="$1" '$1 == n {$1 = ""; $2 = ""; sub(/^ +/, ""); print}'; }
copies() { e2e_windows "$E2E_TITLE" | wc -l; }
status_is() { [ "$(tapwick_status "$win")" = "$1" ]; }
clicks_since() { log_lines_after "$log" "$1" | grep -c '^WM_LBUTTONDOWN' || true; }

tapwick_start_over_target 20,40,320,240 --log-keys # its key messages too, for the key run

tapwick_command /profile pesca
[ "$STATUS" -eq 0 ] || fail "/profile pesca ended with status $STATUS: $(cat "$E2E_DIR/command.out")"
[ "$(stored TypeInterval)" = 0x3 ] || fail "/profile pesca stored TypeInterval $(stored TypeInterval), expected 3"
[ "$(stored ActiveProfile)" = Pesca ] || fail "/profile pesca stored ActiveProfile \"$(stored ActiveProfile)\""
before=$(wc -l <"$log")
e2e_key F8
twenty() { [ "$(clicks_since "$before")" -ge 20 ]; }
e2e_wait 6 twenty || fail "F8 after /profile pesca: $(clicks_since "$before") clicks in 6 s, expected 20"
e2e_key F10
median_ms=$(log_lines_after "$log" "$before" | awk '$1 == "WM_LBUTTONDOWN" {sub(/^t=/, "", $NF); print $NF}' |
    head -n 20 | awk 'NR > 1 {print ($1 - prev) / 1000} {prev = $1}' | sort -n |
    awk '{g[NR] = $1} END {printf "%.0f", g[int((NR + 1) / 2)]}')
note "after /profile pesca, F8 clicked a median $median_ms ms apart"
((median_ms >= 70 && median_ms <= 150)) || fail "clicks came a median $median_ms ms apart, expected about 100"
e2e_wait 4 status_is "$STATUS_IDLE" || fail "F10 did not stop the run"

tapwick_command /start left
[ "$STATUS" -eq 0 ] || fail "/start left ended with status $STATUS"
e2e_wait 4 status_is "$STATUS_LEFT" || fail "/start left did not start a left run"
before=$(wc -l <"$log")
clicked() { [ "$(clicks_since "$before")" -ge 2 ]; }
e2e_wait 4 clicked || fail "no clicks after /start left"
tapwick_command -STOP
[ "$STATUS" -eq 0 ] || fail "-STOP ended with status $STATUS"
e2e_wait 4 status_is "$STATUS_IDLE" || fail "-STOP did not stop the run"
[ "$(copies)" -eq 1 ] || fail "$(copies) \"$E2E_TITLE\" windows after /start and /stop, expected the one copy"

tapwick_command --toggle left
e2e_wait 4 status_is "$STATUS_LEFT" || fail "the first /toggle left did not start a left run (status $STATUS)"
tapwick_command /toggle LEFT
e2e_wait 4 status_is "$STATUS_IDLE" || fail "the second /toggle left did not stop the run (status $STATUS)"

# A profile holds the key to press: "Lento"'s A.
tapwick_command /profile lento /start key
[ "$STATUS" -eq 0 ] || fail "/profile lento /start key ended with status $STATUS: $(cat "$E2E_DIR/command.out")"
e2e_wait 6 log_at_least "$log" 'WM_KEYUP vk=0x41' 2 ||
    fail "/start key after /profile lento: $(log_count "$log" 'WM_KEYUP vk=0x41') releases of A in 6 s"
tapwick_command /stop
e2e_wait 4 status_is "$STATUS_IDLE" || fail "/stop did not stop the key run"

values=$(e2e_reg_values "$OPTIONS_KEY")
tapwick_command /bogus
[ "$STATUS" -eq 1 ] || fail "/bogus ended with status $STATUS, expected 1"
grep -q "bogus" "$E2E_DIR/command.out" || fail "/bogus printed no reason: $(cat "$E2E_DIR/command.out")"
[ "$(e2e_reg_values "$OPTIONS_KEY")" = "$values" ] || fail "/bogus changed the stored options"
status_is "$STATUS_IDLE" || fail "/bogus started a run"
tapwick_command /profile Nenhum
[ "$STATUS" -eq 1 ] || fail "/profile Nenhum ended with status $STATUS, expected 1"

e2e_click_control "$win" Sair || fail "no \"Sair\" button to click"
e2e_wait_exit "$TAPWICK_PID" 15 || fail "Tapwick still runs 15 s after \"Sair\""
before=$(wc -l <"$log")
pointer_onto_target "$log" 150 100
tapwick_command /start left
[ "$STATUS" -eq 0 ] || fail "/start left with no copy running ended with status $STATUS"
e2e_wait 6 clicked || fail "/start left with no copy running: no copy clicked"
[ "$(copies)" -eq 1 ] || fail "$(copies) \"$E2E_TITLE\" windows after /start left started a copy"
pass
