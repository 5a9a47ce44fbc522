#!/usr/bin/env bash
# A run of 3,000 clicks at 20 ms (advanced mode) stops on its own at its click limit, every press on the
# target has its release, and Tapwick's process holds as many handles after the run as before it, its
# committed private bytes grown by less than 256 KB. (bench/soak.sh reports the same for a longer run.)
#
# What this can catch under Wine: a handle of any kind left open per click or per run (the inspector
# counts the handles itself, one by one), and memory that grows with the clicks (the committed private
# regions, summed by the inspector). What it cannot: GDI and USER objects, which Wine's GetGuiResources
# answers with 0 whatever the process holds, so a leaked brush or window goes unseen here; the figures
# Windows itself keeps (GetProcessHandleCount, PrivateUsage), also 0 under Wine, are only noted.
source "$(dirname "$0")/../lib.sh"
source "$E2E_REPO/tests/harness/soak.sh"
e2e_begin "$@"

clicks=3000
soak_run "$clicks"
note "$soak_presses presses in $soak_seconds s; handles (the count, counted), GDI, USER, private bytes" \
    "(PrivateUsage, summed): before $soak_before, after $soak_after"

[ "$soak_presses" -eq "$clicks" ] || fail "$soak_presses presses, expected the limit's $clicks"
[ "$soak_releases" -eq "$clicks" ] || fail "$soak_releases releases for $clicks presses"
log_pairs_ok "$log" || fail "a press without its release"

# Fields 2 and 6 of soak_before and soak_after: the handles and the committed private bytes that the
# inspector counts itself. A process holds some of both, so a 0 is a count that failed.
read -r _ handles_before _ _ _ bytes_before <<<"$soak_before"
read -r _ handles_after _ _ _ bytes_after <<<"$soak_after"
((handles_before > 0 && bytes_before > 0)) || fail "the inspector counted nothing: $soak_before"
((handles_after == handles_before)) || fail "handles: $handles_before before the run, $handles_after after"
grown_kb=$(((bytes_after - bytes_before) / 1024))
((grown_kb < 256)) || fail "committed private bytes grew by $grown_kb KB ($bytes_before to $bytes_after)"
pass
