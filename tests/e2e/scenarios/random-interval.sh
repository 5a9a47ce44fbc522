#!/usr/bin/env bash
# With a random interval of 50 ms (stored "RandomIntervalMs" 50) a fast run's presses come at varied
# gaps, and each lies within 50 ms (and a few ms of the machine's own stalls) of one fixed 200 ms
# schedule: the variation never adds up, so the run does not drift.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

e2e_reg_add "$OPTIONS_KEY" RandomIntervalMs REG_DWORD 50
e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD 1
tapwick_start_over_target

e2e_key F8
e2e_wait 30 log_at_least "$log" WM_LBUTTONUP 60 || fail "F8: $(log_count "$log" WM_LBUTTONUP) clicks in 30 s, expected 60"
e2e_key F10
log_pairs_ok "$log" || fail "a press without its release: $(grep -E '^WM_' "$log" | head -n 6 | tr '\n' ';')"

# Each press against its place k x 200 ms; the schedule's origin is the median of those offsets.
offsets=$(log_times "$log" WM_LBUTTONDOWN | head -n 60 |
    awk 'NR == 1 {first = $1} {printf "%.3f\n", ($1 - first) / 1000 - (NR - 1) * 200}')
origin=$(sort -n <<<"$offsets" | awk '{o[NR] = $1} END {print o[int((NR + 1) / 2)]}')
read -r most early late <<<"$(awk -v o="$origin" '{d = $1 - o; a = d < 0 ? -d : d; if (a > most) most = a
    if (NR <= 20) early += d; if (NR > 40) late += d} END {printf "%.0f %.0f %.0f", most, early / 20, late / 20}' <<<"$offsets")"
read -r least widest <<<"$(log_times "$log" WM_LBUTTONDOWN | head -n 60 |
    awk 'NR > 1 {g = ($1 - prev) / 1000; if (!least || g < least) least = g; if (g > widest) widest = g} {prev = $1}
    END {printf "%.0f %.0f", least, widest}')"
note "presses off the 200 ms schedule by at most $most ms; gaps from $least to $widest ms; mean offset of the first 20 $early ms, of the last 20 $late ms"
((most <= 50 + 15)) || fail "a press lay $most ms off the fixed schedule, more than 50 ms"
((widest - least >= 40)) || fail "the gaps did not vary: from $least to $widest ms"
# Two means of 20 draws within ±50 ms differ by about 9 ms (one standard deviation) on their own; a
# variation that added up would move the last presses by some 100 ms or more.
drift=$((late - early))
((drift >= -40 && drift <= 40)) || fail "the run drifted by $drift ms between its first and last presses"
pass
