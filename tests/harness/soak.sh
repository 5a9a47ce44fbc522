# shellcheck shell=bash
# A long run of Tapwick's left clicks at 20 ms, stopped by its click limit, and what Tapwick's process
# holds before and after it: the soak of the end-to-end tests (tests/e2e/scenarios/soak.sh) and of the
# benchmarks (bench/soak.sh). Source it after wine.sh, once the harness has its display and prefix.
#
#   soak_run CLICKS
# leaves the target's log in `log`, how many presses and releases the run gave in soak_presses and
# soak_releases, how long it took in soak_seconds, and what the process held in soak_before and
# soak_after, each "HANDLES OPEN_HANDLES GDI USER PRIVATE_BYTES COMMITTED_PRIVATE_BYTES", read from
# outside the process by tests/e2e/inspect (--resources, which says what each is). Wine answers
# GetProcessHandleCount, GetGuiResources and PrivateUsage with 0: there OPEN_HANDLES and
# COMMITTED_PRIVATE_BYTES, counted by the inspector itself, are the figures that tell.

# soak_resources: what Tapwick's process holds now. Now and then a Wine program fails to start at all,
# so a failed look is taken again.
soak_resources() {
    local attempt out
    for attempt in 1 2 3; do
        out=$(wine "$E2E_BUILD/tapwick_inspect.exe" --resources "$E2E_TITLE" 2>/dev/null | tr -d '\r') &&
            break
        sleep 0.5
    done
    sed -n 's/^RESOURCES //p' <<<"$out" | sed 's/[a-z_]*=//g' | grep .
}

# soak_presses_since LINES: the presses logged after the first LINES lines of the log.
soak_presses_since() { tail -n "+$(($1 + 1))" "$log" | grep -c '^WM_LBUTTONDOWN ' || true; }

# soak_options CLICKS: advanced mode at 20 ms, limited to CLICKS clicks, in one registry import: a
# Wine program takes seconds to start on a busy machine. Tried again as e2e_reg_add is.
soak_options() {
    local file=$E2E_DIR/options.reg attempt
    printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' "[${OPTIONS_KEY/#HKCU/HKEY_CURRENT_USER}]" \
        '"TypeInterval"=dword:00000003' '"DelayHours"="0"' '"DelayMins"="0"' '"DelayMiliSecs"="0"' \
        '"DelaySecs"="20"' "\"ClickLimit\"=\"$1\"" >"$file"
    for attempt in 1 2 3; do
        wine reg import "Z:$file" >/dev/null 2>&1 && return 0
        sleep "$attempt"
    done
    return 1
}

soak_run() {
    local clicks=$1 started began count=0 last=-1 moved
    soak_options "$clicks" || fail "cannot store the run's options"
    log=$E2E_DIR/target.log
    target_start "$log" --title "Click Target" --rect 20,40,320,240
    pointer_onto_target "$log" 150 100
    tapwick_start
    tapwick_wait_window >/dev/null

    # A short run first: what the first run makes once and keeps (its timer thread)
    # belongs to the program, not to the run, and is there before the run measured.
    e2e_key F8
    e2e_wait 10 log_at_least "$log" WM_LBUTTONUP 10 || fail "F8: no clicks in 10 s"
    e2e_key F10
    sleep 2
    soak_before=$(soak_resources) || fail "cannot read what Tapwick's process holds"

    started=$(wc -l <"$log")
    began=$SECONDS
    note "the run of $clicks clicks begins"
    moved=$SECONDS
    e2e_key F8
    # The run lasts CLICKS × 20 ms at least, longer on a busy machine; it counts as stuck when no press
    # came for 10 s. The log is looked at once a second, which costs the run little.
    while ((count < clicks)); do
        if ((count != last)); then moved=$SECONDS; fi
        ((SECONDS - moved < 10)) || fail "the run stuck after $count of $clicks presses"
        last=$count
        sleep 1
        count=$(soak_presses_since "$started")
    done
    soak_seconds=$((SECONDS - began))
    sleep 2 # the limit stopped the run: nothing more comes
    soak_presses=$(soak_presses_since "$started")
    soak_releases=$(tail -n "+$((started + 1))" "$log" | grep -c '^WM_LBUTTONUP ' || true)
    soak_after=$(soak_resources) || fail "cannot read what Tapwick's process holds after the run"
}
