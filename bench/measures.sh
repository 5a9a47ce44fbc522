# shellcheck shell=bash
# The arithmetic of the benchmarks and the counters they read from the kernel. Source this file.

# Arithmetic, in awk: the shell has only integers.

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b == 0) print "–"; else printf "%.2f", a / b}'; }

# median: the median of the numbers on stdin, one a line.
median() {
    sort -g | awk '{v[NR] = $1} END {i = int((NR + 1) / 2); print (NR % 2) ? v[i] : (v[i] + v[i + 1]) / 2}'
}

# spread: "MEDIAN (MIN–MAX)" of the numbers on stdin, one a line, each with DECIMALS decimals (default 2).
spread() {
    sort -g | awk -v d="${1:-2}" '{v[NR] = $1}
        END {i = int((NR + 1) / 2); m = (NR % 2) ? v[i] : (v[i] + v[i + 1]) / 2
             printf "%." d "f (%." d "f–%." d "f)", m, v[1], v[NR]}'
}

# pair_ratios: for lines "A B", the ratio A / B of each, one a line.
pair_ratios() { awk '{if ($2 == 0) print "inf"; else printf "%.4f\n", $1 / $2}'; }

# timing_stats PERIOD_MS TIMES_FILE: "MEDIAN P90 P99 MAX WITHIN LAST SKIPPED" from press times in
# microseconds: the median, 90th and 99th percentile (nearest rank) and largest |gap − period| over
# successive presses, in ms; the share of gaps within 1 ms of the period, in per cent; how far the last
# press lies, in ms, from the schedule origin + k × period; and how many deadlines passed without a press
# (a timer that skips the deadlines it missed rather than clicking twice in a row). The target's clock
# does not see the run start, so the origin is the latest that none of the first ten presses precedes.
timing_stats() {
    local last
    last=$(awk -v p="$1" 'NR == 1 {first = $1}
        NR <= 10 {off = ($1 - first) / 1000 - (NR - 1) * p; if (NR == 1 || off < origin) origin = off}
        END {since = ($1 - first) / 1000 - origin; k = int(since / p + 0.1) # late, or a little early
             printf "%+.2f %d", since - k * p, k - (NR - 1)}' "$2")
    awk -v p="$1" 'NR > 1 {e = ($1 - prev) / 1000 - p; print (e < 0 ? -e : e)} {prev = $1}' "$2" | sort -g |
        awk -v last="$last" '{v[NR] = $1}
            END {m = int(NR * 0.5 + 0.999999); n = int(NR * 0.9 + 0.999999); q = int(NR * 0.99 + 0.999999)
                 for (i = 1; i <= NR && v[i] <= 1; i++) {}
                 printf "%.2f %.2f %.2f %.2f %.1f %s\n", v[m], v[n], v[q], v[NR], 100 * (i - 1) / NR, last}'
}

# A process's time on CPU and wake-ups come from the kernel's per-thread scheduler counters.

# cpu_snapshot PID: "NANOSECONDS_ON_CPU TIMES_RUN", summed over the process's threads.
cpu_snapshot() {
    { cat /proc/"$1"/task/*/schedstat 2>/dev/null || true; } |
        awk '{ns += $1; runs += $3} END {print ns + 0, runs + 0}'
}

# private_kb PID: the process's resident pages that no other process shares.
private_kb() { awk '/^Private_(Clean|Dirty):/ {kb += $2} END {print kb + 0}' /proc/"$1"/smaps_rollup; }

now_ns() { date +%s%N; }

# thread_snapshot PID: "TID NANOSECONDS_ON_CPU TIMES_RUN", one line for each thread of the process.
thread_snapshot() {
    local task
    for task in /proc/"$1"/task/*; do
        awk -v tid="${task##*/}" '{print tid, $1, $3}' "$task/schedstat" 2>/dev/null || true
    done
}

# cost_begin PID, then run_cost PID PERIOD_MS: "CPU WAKE_UPS WINDOW_CPU WINDOW_WAKE_UPS OTHER_CPU
# OTHER_WAKE_UPS" of the process in between: the whole process's per cent of a core and wake-ups per
# second, then the same per cent and wake-ups per event (one event every PERIOD_MS) of its first thread,
# which runs its windows, and of all its other threads together (a thread made in between counts from 0).
cost_begin() {
    cost_threads=$(thread_snapshot "$1")
    cost_wall=$(now_ns)
}
run_cost() {
    local wall=$(($(now_ns) - cost_wall))
    thread_snapshot "$1" | awk -v pid="$1" -v wall="$wall" -v period="$2" -v before="$cost_threads" '
        BEGIN {n = split(before, lines, "\n")
               for (i = 1; i <= n; i++) {split(lines[i], f, " "); ns0[f[1]] = f[2]; runs0[f[1]] = f[3]}}
        {ns = $2 - ns0[$1]; runs = $3 - runs0[$1]; all_ns += ns; all_runs += runs
         if ($1 == pid) {win_ns += ns; win_runs += runs} else {other_ns += ns; other_runs += runs}}
        END {s = wall / 1e9; events = s * 1000 / period
             printf "%.1f %.0f %.2f %.2f %.2f %.2f", 100 * all_ns / wall, all_runs / s,
                 100 * win_ns / wall, win_runs / events, 100 * other_ns / wall, other_runs / events}'
}
