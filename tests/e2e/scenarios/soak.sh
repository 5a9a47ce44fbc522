#!/usr/bin/env bash
# A run of 3,000 clicks at 20 ms (advanced mode) stops on its own at its click limit, every press on the
# target has its release, and Tapwick's process holds as many handles, GDI and USER objects after the run
# as before it, its private bytes grown by less than 256 KB. (bench/soak.sh reports the same for a
# longer run.)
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

# Wine answers the handle count, both GUI object counts and PrivateUsage with 0: there the handles and
# private bytes that the inspector counts itself are what tells, and the GDI and USER objects, compared all
# the same, show nothing.
read -r -a before <<<"$soak_before"
read -r -a after <<<"$soak_after"
names=("handles" "handles counted" "GDI objects" "USER objects")
for i in 0 1 2 3; do
    [ "${after[i]}" -eq "${before[i]}" ] || fail "${names[i]}: ${before[i]} before the run, ${after[i]} after"
done
for i in 4 5; do
    grown_kb=$(((after[i] - before[i]) / 1024))
    [ "$grown_kb" -lt 256 ] || fail "private bytes grew by $grown_kb KB (${before[i]} to ${after[i]})"
done
pass
