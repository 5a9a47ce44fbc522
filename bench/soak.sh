#!/usr/bin/env bash
# The soak: a run of 15,000 left clicks at 20 ms (advanced mode) into the click target, stopped by its
# click limit, and what Tapwick's process holds before and after it. Prints a Markdown table (also left
# in build/bench/soak/table.md with the target's log beside it). Takes six to eight minutes.
#   bench/soak.sh [WIN64_BUILD_DIR]     (default build/win64, built as `make win64` does)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
clicks=${SOAK_CLICKS:-15000}

source tests/harness/wine.sh
source tests/harness/soak.sh
harness_begin "$repo/build/bench/soak"
set -E
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR
harness_programs "${1:-build/win64}"
harness_display
harness_prefix_fresh
load_before=$(cut -d ' ' -f 1 /proc/loadavg) # a busy machine makes the run longer

note "soak: $clicks clicks at 20 ms"
soak_run "$clicks"
read -r handles0 open0 gdi0 user0 private0 committed0 <<<"$soak_before"
read -r handles1 open1 gdi1 user1 private1 committed1 <<<"$soak_after"

row() { # MEASURE BEFORE AFTER AIM MET
    echo "| $1 | $2 | $3 | $4 | $5 |"
}
# A count that is 0 before and after was not given (Wine's answer to the calls it does not implement).
same() { if [ "$1$2" = 00 ]; then echo "not given"; elif [ "$1" -eq "$2" ]; then echo yes; else echo no; fi; }
kb() { echo "$(($1 / 1024)) KB"; }
grown_under_256_kb() {
    if [ "$1$2" = 00 ]; then echo "not given"; elif [ $((($2 - $1) / 1024)) -lt 256 ]; then echo yes; else echo no; fi
}
pairs=no
if [ "$soak_presses" -eq "$clicks" ] && [ "$soak_releases" -eq "$clicks" ] && log_pairs_ok "$log"; then pairs=yes; fi
{
    echo "Tapwick soak, $(date -u '+%Y-%m-%d %H:%M UTC'): $clicks clicks at 20 ms, stopped by the click limit," \
        "in $soak_seconds s; $(nproc) cores, $(wine --version 2>/dev/null), Xvfb; load average $load_before at the" \
        "start, $(cut -d ' ' -f 1 /proc/loadavg) at the end. Before: after a first short run and 2 s idle;" \
        "after: 2 s after the limit stopped the run."
    echo
    echo "| Measure | Before | After | Aim | Met |"
    echo "|---|---|---|---|---|"
    row "Presses, releases on the target" "" "$soak_presses, $soak_releases" \
        "$clicks each, every press released before the next" "$pairs"
    row "Handles (GetProcessHandleCount)" "$handles0" "$handles1" "the same" "$(same "$handles0" "$handles1")"
    row "Handles (counted)" "$open0" "$open1" "the same" "$(same "$open0" "$open1")"
    row "GDI objects (GetGuiResources)" "$gdi0" "$gdi1" "the same" "$(same "$gdi0" "$gdi1")"
    row "USER objects (GetGuiResources)" "$user0" "$user1" "the same" "$(same "$user0" "$user1")"
    row "Private bytes (PrivateUsage)" "$(kb "$private0")" "$(kb "$private1")" "+ < 256 KB" \
        "$(grown_under_256_kb "$private0" "$private1")"
    row "Private bytes (committed private regions)" "$(kb "$committed0")" "$(kb "$committed1")" "+ < 256 KB" \
        "$(grown_under_256_kb "$committed0" "$committed1")"
} | tee "$E2E_DIR/table.md"
