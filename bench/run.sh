#!/usr/bin/env bash
# Benchmarks of the real Tapwick.exe under Wine in a private Xvfb: click timing against a plain SetTimer
# clicker, idle cost, memory, size and start-up. Builds what it needs, prints one Markdown table (also
# left in build/bench/run/table.md with the raw figures beside it) in about five minutes after the builds.
#   bench/run.sh [WIN64_BUILD_DIR [WIN32_BUILD_DIR]]     (default build/win64 and build/win32)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
win64_dir=${1:-build/win64}
win32_dir=${2:-build/win32}
jobs=${BENCH_JOBS:-2}

scripts/install-deps.sh windows e2e

build() { # DIR TOOLCHAIN
    local log=$1/bench-build.log
    echo "building $1" >&2
    mkdir -p "$1"
    if ! { cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="cmake/$2" &&
        cmake --build "$1" -j "$jobs"; } >"$log" 2>&1; then
        tail -n 30 "$log" >&2
        echo "the build in $1 failed (see $log)" >&2
        exit 1
    fi
}
build "$win64_dir" mingw-x86_64.cmake
build "$win32_dir" mingw-i686.cmake
win32_exe=$(cd "$win32_dir" && pwd)/Tapwick.exe

export E2E_OUT=$repo/build/bench
source tests/e2e/lib.sh
e2e_begin "$win64_dir"
began=$SECONDS
load_before=$(cut -d ' ' -f 1 /proc/loadavg) # other work on the machine shows in every timing

BASELINE_TITLE="Tapwick Bench Baseline" # the caption of bench_minimal_window.exe
BASELINE_EXE=$E2E_BUILD/bench_minimal_window.exe
PROBE_EXE=$E2E_BUILD/bench_probe.exe
OPTIONS_KEY='HKCU\Software\VOSK Tapwick 1'

# The table's rows, each behind the number of its section so that they print in this order: click
# timing, idle cost, memory, size, start-up, whatever the order of measuring.
rows=()
row() { # SECTION MEASURE TAPWICK REFERENCE RATIO AIM MET
    rows+=("$1"$'\t'"| $2 | $3 | $4 | $5 | $6 | $7 |")
}

# ---------------------------------------------------------------------------------------------------
# Arithmetic (awk: the shell has only integers)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b == 0) print "–"; else printf "%.2f", a / b}'; }

# median: the median of the numbers on stdin, one a line.
median() { sort -g | awk '{v[NR] = $1} END {i = int((NR + 1) / 2); print (NR % 2) ? v[i] : (v[i] + v[i + 1]) / 2}'; }

# timing_stats PERIOD_MS TIMES_FILE: "MEDIAN P99 MAX LAST SKIPPED" from press times in microseconds: the
# median, 99th percentile (nearest rank) and largest |gap − period| over successive presses, in ms; then
# where the last press lies against the schedule first + k × period, in ms, after SKIPPED deadlines that
# passed without a press (a timer that skips late deadlines rather than bursting shows them here).
timing_stats() {
    local last
    last=$(awk -v p="$1" 'NR == 1 {first = $1}
        END {span = ($1 - first) / 1000; k = span / p; k = (k < 0) ? int(k - 0.5) : int(k + 0.5)
             printf "%+.2f %d", span - k * p, k - (NR - 1)}' "$2")
    awk -v p="$1" 'NR > 1 {e = ($1 - prev) / 1000 - p; print (e < 0 ? -e : e)} {prev = $1}' "$2" | sort -g |
        awk -v last="$last" '{v[NR] = $1}
            END {m = int(NR * 0.5 + 0.999999); q = int(NR * 0.99 + 0.999999)
                 printf "%.2f %.2f %.2f %s\n", v[m], v[q], v[NR], last}'
}

# ---------------------------------------------------------------------------------------------------
# Processes: time on CPU and wake-ups, from the kernel's per-thread scheduler counters

# cpu_snapshot PID: "NANOSECONDS_ON_CPU TIMES_RUN", summed over the process's threads.
cpu_snapshot() {
    { cat /proc/"$1"/task/*/schedstat 2>/dev/null || true; } | awk '{ns += $1; runs += $3} END {print ns + 0, runs + 0}'
}

# private_kb PID: the process's resident pages that no other process shares.
private_kb() { awk '/^Private_(Clean|Dirty):/ {kb += $2} END {print kb + 0}' /proc/"$1"/smaps_rollup; }

now_ns() { date +%s%N; }

# end_program PID: ends a program started here. (A killed process's exit status would set off the ERR trap
# inside e2e_end_pid.)
end_program() { e2e_end_pid "$1" || true; }

# ---------------------------------------------------------------------------------------------------
# 4. Size

size_row() { # BUILD_NAME EXE
    local bytes dlls verdict=no
    bytes=$(stat -c %s "$2")
    dlls=$(x86_64-w64-mingw32-objdump -p "$2" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u |
        tr '\n' ' ')
    if [ "$bytes" -lt 1048576 ] && scripts/check-exes.sh "$2" >/dev/null; then verdict=yes; fi
    row 4 "Size of Tapwick.exe ($1); imports" "$((bytes / 1024)) KB; ${dlls% }" "" "" \
        "under 1 MB, system DLLs only" "$verdict"
}
size_row win64 "$TAPWICK_EXE"
size_row win32 "$win32_exe"

# ---------------------------------------------------------------------------------------------------
# 5. Start-up: from CreateProcess to a visible main window, in turn with the baseline program

startup_rounds=7
note "start-up, $startup_rounds rounds"
wine "$PROBE_EXE" startup "$startup_rounds" "Z:$TAPWICK_EXE" "$E2E_TITLE" "Z:$BASELINE_EXE" "$BASELINE_TITLE" \
    >"$E2E_DIR/startup.txt" 2>>"$E2E_DIR/probe.out" || fail "the start-up probe failed (see $E2E_DIR/probe.out)"
startup_of() { tr -d '\r' <"$E2E_DIR/startup.txt" | awk -F '\t' -v t="$1" '$1 == t {print $2}' | median; }
t_start=$(startup_of "$E2E_TITLE")
b_start=$(startup_of "$BASELINE_TITLE")
row 5 "Start-up: launch to main window visible (median of $startup_rounds)" "$t_start ms" \
    "$b_start ms (baseline window)" "$(ratio "$t_start" "$b_start")" "" ""

# ---------------------------------------------------------------------------------------------------
# 2, 3. Idle cost and memory, side by side with the baseline program

idle_s=30
note "idle cost over ${idle_s}s"
tapwick_start
tapwick_wait_window >/dev/null
wine "$BASELINE_EXE" >>"$E2E_DIR/baseline.out" 2>&1 &
baseline_pid=$!
E2E_WINE_PIDS+=("$baseline_pid")
e2e_wait_window "$BASELINE_TITLE" "$baseline_pid" >/dev/null || fail "the baseline window did not come"
sleep 5 # past the start-up work
read -r t_ns0 t_runs0 < <(cpu_snapshot "$TAPWICK_PID")
read -r b_ns0 b_runs0 < <(cpu_snapshot "$baseline_pid")
sleep "$idle_s"
read -r t_ns1 t_runs1 < <(cpu_snapshot "$TAPWICK_PID")
read -r b_ns1 b_runs1 < <(cpu_snapshot "$baseline_pid")
idle_cpu() { awk -v ns="$1" -v runs="$2" 'BEGIN {printf "%.1f ms CPU, %d wake-ups", ns / 1e6, runs}'; }
idle_verdict=no
[ $((t_runs1 - t_runs0)) -ne 0 ] || idle_verdict=yes
row 2 "Idle ${idle_s} s: CPU time, wake-ups" "$(idle_cpu $((t_ns1 - t_ns0)) $((t_runs1 - t_runs0)))" \
    "$(idle_cpu $((b_ns1 - b_ns0)) $((b_runs1 - b_runs0))) (baseline window)" "" "no periodic wake-ups" \
    "$idle_verdict"

stats_of() { # TITLE: the probe's "name=value ..." line for the process of that window
    wine "$PROBE_EXE" stats "$1" 2>>"$E2E_DIR/probe.out" | tr -d '\r'
}
field() { sed -n "s/.*$1=\([0-9]*\).*/\1/p" <<<"$2"; }
t_stats=$(stats_of "$E2E_TITLE")
b_stats=$(stats_of "$BASELINE_TITLE")
t_peak=$(field peak_working_set_kb "$t_stats")
b_peak=$(field peak_working_set_kb "$b_stats")
t_private=$(field private_kb "$t_stats")
b_private=$(field private_kb "$b_stats")
# Wine reports PrivateUsage as 0: the process's private resident pages stand in for it there.
[ "${t_private:-0}" -ne 0 ] || t_private=$(private_kb "$TAPWICK_PID")
[ "${b_private:-0}" -ne 0 ] || b_private=$(private_kb "$baseline_pid")
row 3 "Idle memory: peak working set" "$t_peak KB" "$b_peak KB (baseline window)" \
    "$(ratio "$t_peak" "$b_peak") (+$((t_peak - b_peak)) KB)" "" ""
row 3 "Idle memory: private bytes" "$t_private KB" "$b_private KB (baseline window)" \
    "$(ratio "$t_private" "$b_private") (+$((t_private - b_private)) KB)" "" ""
end_program "$baseline_pid"
end_program "$TAPWICK_PID"

# ---------------------------------------------------------------------------------------------------
# 1. Click timing, and the cost of a 20 ms run

target_log=$E2E_DIR/target.log
target_start "$target_log" --title "Bench Target" --rect 600,420,400,300
read -r tx ty < <(target_client_origin "$target_log")
pointer_x=$((tx + 200))
pointer_y=$((ty + 150))

# presses_since LINES: the times of the presses logged after the first LINES lines.
presses_since() { log_lines_after "$target_log" "$1" | awk '$1 == "WM_LBUTTONDOWN" {sub(/^t=/, "", $NF); print $NF}'; }
presses_reached() { [ "$(presses_since "$1" | wc -l)" -ge "$2" ]; }

# Snapshots of a process's counters around a run; run_cost prints "x.x % of a core, N wake-ups/s".
cost_begin() { read -r cost_ns cost_runs < <(cpu_snapshot "$1"); cost_wall=$(now_ns); }
run_cost() {
    local ns runs
    read -r ns runs < <(cpu_snapshot "$1")
    awk -v ns=$((ns - cost_ns)) -v runs=$((runs - cost_runs)) -v wall=$(($(now_ns) - cost_wall)) \
        'BEGIN {printf "%.1f %% of a core, %.0f wake-ups/s", 100 * ns / wall, runs / (wall / 1e9)}'
}

# tapwick_presses MODE SECONDS_TEXT MS_TEXT PERIOD PRESSES TIMES_FILE: a run of Tapwick's left clicks on
# the target, F8 to start and F10 once PRESSES presses came; their times go to TIMES_FILE, the run's
# cost to run_cost_text.
tapwick_presses() {
    local before
    e2e_reg_add "$OPTIONS_KEY" TypeInterval REG_DWORD "$1"
    e2e_reg_add "$OPTIONS_KEY" DelayHours REG_SZ 0
    e2e_reg_add "$OPTIONS_KEY" DelayMins REG_SZ 0
    e2e_reg_add "$OPTIONS_KEY" DelayMiliSecs REG_SZ "$2" # the seconds field
    e2e_reg_add "$OPTIONS_KEY" DelaySecs REG_SZ "$3"     # the milliseconds field
    tapwick_start
    tapwick_wait_window >/dev/null
    # A real click puts the keyboard focus on the target: the hotkey reaches Wine only through one of its
    # windows, and the clicks go to the window under the pointer.
    e2e_pointer_to "$pointer_x" "$pointer_y"
    xdotool click 1
    sleep 1
    before=$(wc -l <"$target_log")
    cost_begin "$TAPWICK_PID"
    e2e_key F8
    e2e_wait 5 presses_reached "$before" 1 || fail "no press within 5 s of F8 ($(e2e_screenshot no-press))"
    e2e_wait $(($4 * $5 / 1000 + 20)) presses_reached "$before" "$5" ||
        fail "Tapwick gave $(presses_since "$before" | wc -l) of $5 presses at $4 ms"
    run_cost_text=$(run_cost "$TAPWICK_PID")
    e2e_key F10
    end_program "$TAPWICK_PID"
    presses_since "$before" | head -n "$5" >"$6"
}

# reference_presses PERIOD PRESSES TIMES_FILE: the same from the SetTimer reference.
reference_presses() {
    local log=$E2E_DIR/reference-$1ms.log before pid
    : >"$log"
    before=$(wc -l <"$target_log")
    wine "$E2E_BUILD/bench_reference_clicker.exe" --period "$1" --presses "$2" --log "Z:$log" \
        >>"$E2E_DIR/reference.out" 2>&1 &
    pid=$!
    E2E_WINE_PIDS+=("$pid")
    e2e_wait "$E2E_WAIT_WINDOW_S" grep -q '^START ' "$log" || fail "the reference clicker did not start"
    cost_begin "$pid"
    e2e_wait $(($1 * $2 / 1000 + 20)) grep -q '^DONE ' "$log" || fail "the reference clicker did not finish"
    run_cost_text=$(run_cost "$pid")
    end_program "$pid"
    presses_since "$before" | head -n "$2" >"$3"
}

skipped_text() { [ "$1" -eq 0 ] || echo " after $1 skipped deadlines"; }

timing_rows() { # LABEL MODE SECONDS_TEXT MS_TEXT PERIOD PRESSES
    local label=$1 period=$5 presses=$6 verdict=no t_cost r_cost
    local t_times=$E2E_DIR/tapwick-${5}ms.times r_times=$E2E_DIR/reference-${5}ms.times
    note "click timing: $label, $presses presses"
    tapwick_presses "$2" "$3" "$4" "$period" "$presses" "$t_times"
    t_cost=$run_cost_text
    reference_presses "$period" "$presses" "$r_times"
    r_cost=$run_cost_text
    read -r t_med t_p99 t_max t_last t_skipped < <(timing_stats "$period" "$t_times")
    read -r r_med r_p99 r_max r_last r_skipped < <(timing_stats "$period" "$r_times")
    if awk -v p="$t_p99" -v l="$t_last" 'BEGIN {exit !(p <= 1 && l <= 2 && l >= -2)}'; then verdict=yes; fi
    row 1 "$label, $presses presses: \\|gap − period\\| median / p99 / max; last press vs schedule" \
        "$t_med / $t_p99 / $t_max ms; $t_last ms$(skipped_text "$t_skipped")" \
        "$r_med / $r_p99 / $r_max ms; $r_last ms$(skipped_text "$r_skipped")" \
        "p99: $(ratio "$t_p99" "$r_p99")" "p99 ≤ 1 ms, last within 2 ms" "$verdict"
    if [ "$period" -eq 20 ]; then
        row 2 "During a 20 ms run: CPU, wake-ups" "$t_cost" "$r_cost" "" "" ""
    fi
}
timing_rows "Fast mode, 200 ms" 1 0 0 200 200
timing_rows "Advanced mode, 20 ms" 3 0 20 20 500
timing_rows "Advanced mode, 1000 ms" 3 1 0 1000 40

# ---------------------------------------------------------------------------------------------------
# The table

{
    echo "Tapwick benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'): $(nproc) cores," \
        "$(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1), $(wine --version 2>/dev/null), Xvfb;" \
        "load average $load_before at the start, $(cut -d ' ' -f 1 /proc/loadavg) at the end."
    echo
    echo "| Measure | Tapwick | Reference | Tapwick ÷ reference | Aim | Met |"
    echo "|---|---|---|---|---|---|"
    printf '%s\n' "${rows[@]}" | sort -s -n -k1,1 | cut -f2-
    echo
    echo "Measured in $((SECONDS - began)) s."
} | tee "$E2E_DIR/table.md"
