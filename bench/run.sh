#!/usr/bin/env bash
# Benchmarks of the real Tapwick.exe under Wine in a private Xvfb: click timing against a plain SetTimer
# clicker, idle cost, memory, size and start-up. Builds what it needs, prints one Markdown table (also
# left in build/bench/run/table.md with the raw figures beside it) in about ten minutes after the builds.
# Each comparison runs in BENCH_ROUNDS interleaved rounds (default 5), Tapwick then the other program.
#   bench/run.sh [WIN64_BUILD_DIR [WIN32_BUILD_DIR]]     (default build/win64 and build/win32)
# BENCH_ONLY names the sections to measure (default "size startup memory timing soak"; timing: the click timing and the cost of runs); BENCH_PERIODS (default
# "200 20 1000") the periods timed; BENCH_BEFORE=WIN64_BUILD_DIR an earlier build whose Tapwick.exe clicks
# first in each timing round, for a table of the two side by side (that build is not made here).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
win64_dir=${1:-build/win64}
win32_dir=${2:-build/win32}
jobs=${BENCH_JOBS:-2}

scripts/install-deps.sh host windows e2e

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
sections=${BENCH_ONLY:-size startup memory timing soak}
periods=${BENCH_PERIODS:-200 20 1000}
measures() { [[ " $sections " == *" $1 "* ]]; }
build "$win64_dir" mingw-x86_64.cmake
if measures size; then
    build "$win32_dir" mingw-i686.cmake
    win32_exe=$(cd "$win32_dir" && pwd)/Tapwick.exe
fi
before_exe=
if [ -n "${BENCH_BEFORE:-}" ]; then
    before_exe=$(cd "$BENCH_BEFORE" && pwd)/Tapwick.exe
    [ -f "$before_exe" ] || { echo "no $before_exe" >&2; exit 1; }
fi

source tests/harness/wine.sh
source bench/measures.sh
harness_begin "$repo/build/bench/run"
set -E
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR
harness_programs "$win64_dir"
harness_display
harness_prefix_fresh
began=$SECONDS
load_before=$(cut -d ' ' -f 1 /proc/loadavg) # other work on the machine shows in every timing

BASELINE_TITLE="Tapwick Bench Baseline" # the caption of bench_minimal_window.exe
BASELINE_EXE=$E2E_BUILD/bench_minimal_window.exe
PROBE_EXE=$E2E_BUILD/bench_probe.exe

# The table's rows, each behind the number of its section so that they print in this order: click
# timing, idle cost, memory, size, start-up, whatever the order of measuring.
rows=()
row() { # SECTION MEASURE TAPWICK REFERENCE RATIO AIM MET
    rows+=("$1"$'\t'"| $2 | $3 | $4 | $5 | $6 | $7 |")
}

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
if measures size; then
    size_row win64 "$TAPWICK_EXE"
    size_row win32 "$win32_exe"
fi

# ---------------------------------------------------------------------------------------------------
# 5. Start-up: from CreateProcess to a visible main window, in turn with the baseline program

startup_rounds=7
startup_section() {
note "start-up, $startup_rounds rounds"
wine "$PROBE_EXE" startup "$startup_rounds" "Z:$TAPWICK_EXE" "$E2E_TITLE" "Z:$BASELINE_EXE" "$BASELINE_TITLE" \
    >"$E2E_DIR/startup.txt" 2>>"$E2E_DIR/probe.out" || fail "the start-up probe failed (see $E2E_DIR/probe.out)"
startup_times() { tr -d '\r' <"$E2E_DIR/startup.txt" | awk -F '\t' -v t="$1" '$1 == t {print $2}'; }
t_start=$(startup_times "$E2E_TITLE" | median)
b_start=$(startup_times "$BASELINE_TITLE" | median)
# The probe starts the two in turn: round i's ratio is the i-th Tapwick time over the i-th baseline time.
startup_ratio=$(paste <(startup_times "$E2E_TITLE") <(startup_times "$BASELINE_TITLE") | pair_ratios | spread)
startup_met=no
if awk -v r="${startup_ratio%% *}" 'BEGIN {exit !(r <= 1.15)}'; then startup_met=yes; fi
row 5 "Start-up: launch to main window visible (median of $startup_rounds)" "$t_start ms" \
    "$b_start ms (baseline window)" "$startup_ratio" "≤ 1.15 ×" "$startup_met"
}
if measures startup; then startup_section; fi

# ---------------------------------------------------------------------------------------------------
# 2, 3. Idle cost and memory, side by side with the baseline program

idle_s=30
rounds=${BENCH_ROUNDS:-5} # interleaved rounds of each comparison; the table gives their median and range
stats_of() { # TITLE: the probe's "name=value ..." line for the process of that window
    wine "$PROBE_EXE" stats "$1" 2>>"$E2E_DIR/probe.out" | tr -d '\r'
}
field() { sed -n "s/.*$1=\([0-9]*\).*/\1/p" <<<"$2"; }
idle_cpu() { awk -v ns="$1" -v runs="$2" 'BEGIN {printf "%.1f ms CPU, %d wake-ups", ns / 1e6, runs}'; }
memory_section() {
: >"$E2E_DIR/memory.txt" # per round: Tapwick's and the baseline's peak working set and private bytes, in KB
for ((round = 1; round <= rounds; round++)); do
    note "idle memory, round $round of $rounds"
    tapwick_start
    tapwick_wait_window >/dev/null
    wine "$BASELINE_EXE" >>"$E2E_DIR/baseline.out" 2>&1 &
    baseline_pid=$!
    harness_track "$baseline_pid"
    e2e_wait_window "$BASELINE_TITLE" "$baseline_pid" >/dev/null || fail "the baseline window did not come"
    sleep 5 # past the start-up work
    if [ "$round" -eq 1 ]; then
        note "idle cost over ${idle_s}s"
        read -r t_ns0 t_runs0 < <(cpu_snapshot "$TAPWICK_PID")
        read -r b_ns0 b_runs0 < <(cpu_snapshot "$baseline_pid")
        sleep "$idle_s"
        read -r t_ns1 t_runs1 < <(cpu_snapshot "$TAPWICK_PID")
        read -r b_ns1 b_runs1 < <(cpu_snapshot "$baseline_pid")
        idle_verdict=no
        [ $((t_runs1 - t_runs0)) -ne 0 ] || idle_verdict=yes
        row 2 "Idle ${idle_s} s: CPU time, wake-ups" "$(idle_cpu $((t_ns1 - t_ns0)) $((t_runs1 - t_runs0)))" \
            "$(idle_cpu $((b_ns1 - b_ns0)) $((b_runs1 - b_runs0))) (baseline window)" "" \
            "no periodic wake-ups" "$idle_verdict"
    fi
    t_stats=$(stats_of "$E2E_TITLE")
    b_stats=$(stats_of "$BASELINE_TITLE")
    t_private=$(field private_kb "$t_stats")
    b_private=$(field private_kb "$b_stats")
    # Wine reports PrivateUsage as 0: the process's private resident pages stand in for it there.
    [ "${t_private:-0}" -ne 0 ] || t_private=$(private_kb "$TAPWICK_PID")
    [ "${b_private:-0}" -ne 0 ] || b_private=$(private_kb "$baseline_pid")
    echo "$(field peak_working_set_kb "$t_stats") $(field peak_working_set_kb "$b_stats") $t_private $b_private" \
        >>"$E2E_DIR/memory.txt"
    end_program "$baseline_pid"
    end_program "$TAPWICK_PID"
done
memory_row() { # MEASURE TAPWICK_COLUMN BASELINE_COLUMN MOST_EXTRA_KB
    local t b extra met=no
    t=$(awk -v c="$2" '{print $c}' "$E2E_DIR/memory.txt" | median)
    b=$(awk -v c="$3" '{print $c}' "$E2E_DIR/memory.txt" | median)
    extra=$(awk -v t="$2" -v b="$3" '{print $t - $b}' "$E2E_DIR/memory.txt" | spread 0)
    if [ "${extra%% *}" -le "$4" ]; then met=yes; fi
    row 3 "Idle memory: $1 (median of $rounds)" "$t KB" "$b KB (baseline window)" "+$extra KB" \
        "≤ baseline + $(awk -v k="$4" 'BEGIN {printf "%.1f", k / 1024}') MB" "$met"
}
memory_row "peak working set" 1 2 3072
memory_row "private bytes" 3 4 1536
idle_with_mouse_hotkey_row
}
# With a side button as a hotkey a low-level mouse hook runs on a thread of its own: it must sleep, as
# the window does, while nothing happens.
idle_with_mouse_hotkey_row() {
    local ns0 runs0 ns1 runs1 verdict=no
    e2e_reg_add "$OPTIONS_KEY" HKMiddle REG_DWORD 5 # side button 1
    tapwick_start
    tapwick_wait_window >/dev/null
    sleep 5
    read -r ns0 runs0 < <(cpu_snapshot "$TAPWICK_PID")
    sleep "$idle_s"
    read -r ns1 runs1 < <(cpu_snapshot "$TAPWICK_PID")
    [ $((runs1 - runs0)) -ne 0 ] || verdict=yes
    row 2 "Idle ${idle_s} s, a side button as a hotkey" "$(idle_cpu $((ns1 - ns0)) $((runs1 - runs0)))" "" "" \
        "no periodic wake-ups" "$verdict"
    end_program "$TAPWICK_PID"
    wine reg delete "$OPTIONS_KEY" /v HKMiddle /f >/dev/null 2>&1 || fail "cannot remove the side-button hotkey"
}
if measures memory; then memory_section; fi

# ---------------------------------------------------------------------------------------------------
# 1. Click timing, and the cost of a 20 ms run

# What the machine allows: how late one thread wakes from a timed sleep, with nothing else to do, as a
# native Linux thread and as a Wine thread on a waitable timer.
note "wake-up lateness of one thread"
floor_text() { # "median_us=N p99_us=N max_us=N"
    awk -v line="$1" 'BEGIN {split(line, f, /[ =]/)
        printf "%.2f ms median, %.2f ms p99, %.2f ms at most", f[2] / 1000, f[4] / 1000, f[6] / 1000}'
}
g++ -std=c++20 -O2 -o "$E2E_DIR/native_wakeups" bench/host/NativeWakeups.cpp
native_floor=$(floor_text "$("$E2E_DIR/native_wakeups" 1000 5)")
wine_floor=$(floor_text "$(wine "$PROBE_EXE" wakeups 1000 5 2>>"$E2E_DIR/probe.out" | tr -d '\r')")

target_log=$E2E_DIR/target.log
target_start "$target_log" --title "Bench Target" --rect 600,420,400,300
read -r tx ty < <(target_client_origin "$target_log")
pointer_x=$((tx + 200))
pointer_y=$((ty + 150))

# presses_since LINES: the times of the presses logged after the first LINES lines.
presses_since() {
    log_lines_after "$target_log" "$1" | awk '$1 == "WM_LBUTTONDOWN" {sub(/^t=/, "", $NF); print $NF}'
}
presses_reached() { [ "$(presses_since "$1" | wc -l)" -ge "$2" ]; }

# watch_machine_start SECONDS, then watch_machine_end: a native thread that wakes every 5 ms beside a run
# tells whether the machine itself stalled during it; machine_figures gets "machine: N wake-ups over 1 ms
# late, at most X ms".
watch_machine_start() {
    "$E2E_DIR/native_wakeups" "$(awk -v s="$1" 'BEGIN {printf "%d", s * 200}')" 5 >"$E2E_DIR/machine.txt" &
    watch_pid=$!
}
watch_machine_end() {
    wait "$watch_pid"
    machine_figures=$(awk '{split($0, f, /[ =]/)
        printf "machine: %d wake-ups over 1 ms late, at most %.1f ms", f[8], f[6] / 1000}' "$E2E_DIR/machine.txt")
}

# run_seconds PERIOD PRESSES [EXTRA_S]: how long a run of PRESSES presses lasts, and EXTRA_S more. The
# runs are waited out without looking at them: polling the log, or starting any process, while a run is
# under way takes the CPU from the programs measured and shows in their timing.
run_seconds() { awk -v p="$1" -v n="$2" -v extra="${3:-0}" 'BEGIN {print p * n / 1000 + extra}'; }

# tapwick_presses MODE SECONDS_TEXT MS_TEXT PERIOD PRESSES TIMES_FILE: a run of Tapwick's left clicks on
# the target, F8 to start and F10 once PRESSES presses came; their times go to TIMES_FILE, the run's
# cost (run_cost) to run_cost_figures, the machine's stalls (watch_machine_end) to machine_figures.
# Tapwick stays open, idle.
tapwick_presses() {
    local before run_s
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
    run_s=$(run_seconds "$4" "$5" 0.2) # the first press comes one base period after the key
    watch_machine_start "$run_s"
    cost_begin "$TAPWICK_PID"
    e2e_key F8
    sleep "$run_s"
    run_cost_figures=$(run_cost "$TAPWICK_PID" "$4")
    watch_machine_end
    e2e_wait 20 presses_reached "$before" "$5" ||
        fail "Tapwick gave $(presses_since "$before" | wc -l) of $5 presses at $4 ms ($(e2e_screenshot few-presses))"
    e2e_key F10
    presses_since "$before" | head -n "$5" >"$6"
}

# reference_presses PERIOD PRESSES TIMES_FILE: the same from the SetTimer reference.
reference_presses() {
    local log=$E2E_DIR/reference-$1ms.log before pid delay_s=2 run_s
    : >"$log"
    run_s=$(run_seconds "$1" "$2" 0.2) # counted, as Tapwick's, from 0.2 s before the first press
    before=$(wc -l <"$target_log")
    wine "$E2E_BUILD/bench_reference_clicker.exe" --period "$1" --presses "$2" --log "Z:$log" \
        --delay $((delay_s * 1000)) >>"$E2E_DIR/reference.out" 2>&1 &
    pid=$!
    harness_track "$pid"
    e2e_wait "$E2E_WAIT_WINDOW_S" grep -q '^READY ' "$log" || fail "the reference clicker did not start"
    sleep "$((delay_s - 1)).8"
    watch_machine_start "$run_s"
    cost_begin "$pid"
    sleep "$run_s"
    run_cost_figures=$(run_cost "$pid" "$1")
    watch_machine_end
    e2e_wait 20 grep -q '^DONE ' "$log" || fail "the reference clicker did not finish"
    end_program "$pid"
    presses_since "$before" | head -n "$2" >"$3"
}

# idle_after_run_row: the idle cost of the Tapwick that has just stopped a run: its timers must be quiet.
idle_after_run_row() {
    local ns runs verdict=no
    local ns0 runs0
    sleep 2
    read -r ns0 runs0 < <(cpu_snapshot "$TAPWICK_PID")
    sleep "$idle_after_run_s"
    read -r ns runs < <(cpu_snapshot "$TAPWICK_PID")
    [ $((runs - runs0)) -ne 0 ] || verdict=yes
    row 2 "Idle ${idle_after_run_s} s after a run" "$(idle_cpu $((ns - ns0)) $((runs - runs0)))" "" "" \
        "no periodic wake-ups" "$verdict"
}
idle_after_run_s=10

skipped_text() { [ "$1" -eq 0 ] || echo " after $1 skipped deadlines"; }

# machine_numbers: "LATE_WAKE_UPS MOST_MS" of machine_figures.
machine_numbers() { awk '{print $2, $10}' <<<"$machine_figures"; }

# column FILE WHO N: field N of the lines of FILE that begin with WHO, one a line.
column() { awk -v who="$2" -v n="$3" '$1 == who {print $n}' "$1"; }

# timing_rows LABEL MODE SECONDS_TEXT MS_TEXT PERIOD PRESSES: rounds of PRESSES presses, Tapwick then the
# reference in each (the earlier build first, where one is given), so that all meet the same machine.
# Each round adds a line to timing-PERIODms.txt for each program:
# WHO MEDIAN P90 P99 MAX WITHIN LAST SKIPPED CPU_PERCENT WAKE_UPS_PER_S WINDOW_THREAD_CPU
# WINDOW_THREAD_WAKE_UPS_PER_EVENT OTHER_THREADS_CPU OTHER_THREADS_WAKE_UPS_PER_EVENT MACHINE_LATE
# MACHINE_MOST_MS (WHO: before, tapwick, reference).
timing_rows() {
    local label=$1 period=$5 presses=$6 round stats=$E2E_DIR/timing-$5ms.txt times current
    : >"$stats"
    for ((round = 1; round <= rounds; round++)); do
        if [ -n "$before_exe" ]; then
            note "click timing: $label, round $round of $rounds, the earlier build"
            current=$TAPWICK_EXE
            TAPWICK_EXE=$before_exe
            times=$E2E_DIR/before-${period}ms-$round.times
            tapwick_presses "$2" "$3" "$4" "$period" "$presses" "$times"
            echo "before $(timing_stats "$period" "$times") $run_cost_figures $(machine_numbers)" >>"$stats"
            end_program "$TAPWICK_PID"
            TAPWICK_EXE=$current
        fi
        note "click timing: $label, round $round of $rounds, $presses presses"
        times=$E2E_DIR/tapwick-${period}ms-$round.times
        tapwick_presses "$2" "$3" "$4" "$period" "$presses" "$times"
        echo "tapwick $(timing_stats "$period" "$times") $run_cost_figures $(machine_numbers)" >>"$stats"
        if [ "$period" -eq 1000 ] && [ "$round" -eq 1 ]; then idle_after_run_row; fi
        end_program "$TAPWICK_PID"
        times=$E2E_DIR/reference-${period}ms-$round.times
        reference_presses "$period" "$presses" "$times"
        echo "reference $(timing_stats "$period" "$times") $run_cost_figures $(machine_numbers)" >>"$stats"
    done
    timing_cell() { # WHO
        local last skipped
        last=$(column "$stats" "$1" 7 | sort -g | awk 'NR == 1 {lo = $1} END {printf "%+.2f to %+.2f", lo, $1}')
        skipped=$(column "$stats" "$1" 8 | awk '{s += $1} END {print s + 0}')
        printf '%s / %s / %s / %s ms, %s %%; %s ms%s; machine: %s wake-ups over 1 ms late, at most %s ms' \
            "$(column "$stats" "$1" 2 | median)" "$(column "$stats" "$1" 3 | median)" \
            "$(column "$stats" "$1" 4 | median)" "$(column "$stats" "$1" 5 | sort -g | tail -n 1)" \
            "$(column "$stats" "$1" 6 | median)" "$last" "$(skipped_text "$skipped")" \
            "$(column "$stats" "$1" 15 | awk '{s += $1} END {print s + 0}')" \
            "$(column "$stats" "$1" 16 | sort -g | tail -n 1)"
    }
    per_round_ratio() { paste <(column "$stats" tapwick "$1") <(column "$stats" reference "$1") | pair_ratios | spread; }
    # timing_met WHO: whether the medians of its rounds keep median ≤ 0.5 ms and p90 ≤ 1.5 ms.
    timing_met() {
        awk -v m="$(column "$stats" "$1" 2 | median)" -v n="$(column "$stats" "$1" 3 | median)" \
            'BEGIN {exit !(m <= 0.5 && n <= 1.5)}'
    }
    local gaps_met=no last_met=no
    if timing_met tapwick; then
        gaps_met=yes
    elif ! timing_met reference; then
        gaps_met="no, nor the reference: the machine's floor"
    fi
    if column "$stats" tapwick 7 | awk '$1 > 2 || $1 < -2 {bad = 1} END {exit bad}'; then last_met=yes; fi
    local measure="\\|gap − period\\| median / p90 / p99 / max, share within 1 ms; last press vs schedule"
    row 1 "$label, $rounds × $presses presses: $measure (medians of the rounds, largest max)" \
        "$(timing_cell tapwick)" "$(timing_cell reference)" "p90: $(per_round_ratio 3)" \
        "median ≤ 0.5 ms, p90 ≤ 1.5 ms; last within 2 ms" "$gaps_met; $last_met"
    if [ "$period" -ne 1000 ]; then
        local cpu_ratio cost_met=no
        cpu_ratio=$(per_round_ratio 9)
        if awk -v c="${cpu_ratio%% *}" 'BEGIN {exit !(c <= 1.5)}'; then cost_met=yes; fi
        row 2 "During a $period ms run: CPU, wake-ups (medians of $rounds rounds)" \
            "$(column "$stats" tapwick 9 | median) % of a core, $(column "$stats" tapwick 10 | median) wake-ups/s" \
            "$(column "$stats" reference 9 | median) % of a core, $(column "$stats" reference 10 | median) wake-ups/s" \
            "CPU: $cpu_ratio; wake-ups: $(per_round_ratio 10)" "CPU ≤ 1.5 ×" "$cost_met"
        local timer_wakes thread_met=no
        timer_wakes=$(column "$stats" tapwick 14 | median)
        if awk -v w="$timer_wakes" 'BEGIN {exit !(w <= 3)}'; then thread_met=yes; fi
        row 2 "During a $period ms run, per thread: CPU, wake-ups per event (medians of $rounds rounds)" \
            "window thread $(column "$stats" tapwick 11 | median) %, $(column "$stats" tapwick 12 | median); timer thread $(column "$stats" tapwick 13 | median) %, $timer_wakes" \
            "its one thread $(column "$stats" reference 11 | median) %, $(column "$stats" reference 12 | median)" \
            "window thread's CPU: $(per_round_ratio 11)" "timer thread ≤ 3 wake-ups per event" "$thread_met"
    fi
}
# before_after_rows PERIOD: the earlier build and this one side by side at PERIOD, for the second table.
before_after_rows() {
    local stats=$E2E_DIR/timing-$1ms.txt who
    [ -s "$stats" ] || return 0
    for who in before tapwick; do
        printf '| %s ms | %s | %s / %s / %s ms | %s %%, %s wake-ups/s | %s %%, %s | %s %%, %s |\n' "$1" \
            "$([ "$who" = before ] && echo "earlier build" || echo "this build")" \
            "$(column "$stats" "$who" 2 | median)" "$(column "$stats" "$who" 3 | median)" \
            "$(column "$stats" "$who" 4 | median)" "$(column "$stats" "$who" 9 | median)" \
            "$(column "$stats" "$who" 10 | median)" "$(column "$stats" "$who" 11 | median)" \
            "$(column "$stats" "$who" 12 | median)" "$(column "$stats" "$who" 13 | median)" \
            "$(column "$stats" "$who" 14 | median)"
    done
}
timing_section() {
    local period
    for period in $periods; do
        # Presses a round: at least 12 s of clicking at 200 and 1000 ms, 5 s at 20 ms.
        case $period in
        200) timing_rows "Fast mode, 200 ms" 1 0 0 200 60 ;;
        20) timing_rows "Advanced mode, 20 ms" 3 0 20 20 250 ;;
        1000) timing_rows "Advanced mode, 1000 ms" 3 1 0 1000 12 ;;
        *) fail "no timing of a $period ms period" ;;
        esac
    done
}
if measures timing; then timing_section; fi

# ---------------------------------------------------------------------------------------------------
# The table

{
    echo "Tapwick benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'): $(nproc) cores," \
        "$(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1), $(wine --version 2>/dev/null), Xvfb;" \
        "load average $load_before at the start, $(cut -d ' ' -f 1 /proc/loadavg) at the end." \
        "One thread sleeping to a deadline every 5 ms, 1000 times, woke late by $native_floor as a native" \
        "Linux thread, by $wine_floor as a Wine thread on a waitable timer."
    echo
    echo "| Measure | Tapwick | Reference | Tapwick ÷ reference | Aim | Met |"
    echo "|---|---|---|---|---|---|"
    printf '%s\n' "${rows[@]}" | sort -s -n -k1,1 | cut -f2-
    echo
    if [ -n "$before_exe" ]; then
        echo "The earlier build ($BENCH_BEFORE) and this one, in the same rounds (medians of the rounds):"
        echo
        echo "| Period | Build | \|gap − period\| median / p90 / p99 | Whole process | Window thread: CPU, wake-ups per event | Timer thread: CPU, wake-ups per event |"
        echo "|---|---|---|---|---|---|"
        for period in $periods; do before_after_rows "$period"; done
        echo
    fi
    echo "Measured in $((SECONDS - began)) s."
} | tee "$E2E_DIR/table.md"
if measures soak; then bench/soak.sh "$win64_dir"; fi # its own table: a long run and what Tapwick holds before and after it
