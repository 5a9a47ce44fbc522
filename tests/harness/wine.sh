# shellcheck shell=bash
# The Wine harness: runs Windows programs under Wine on an X server, finds and drives their windows, and
# ends everything it started. The end-to-end scenarios (tests/e2e/lib.sh), `make run` (scripts/run.sh)
# and the benchmarks (bench/run.sh) source it. Every wait is bounded; `wineserver -k` is only used on a
# prefix the harness made or was handed as its own.
#
# Set-up, in this order (each ends the caller with `fail` when it cannot be done):
#   harness_begin OUT_DIR        output folder (emptied); everything started is ended on exit, error, ^C
#   harness_programs BUILD_DIR   TAPWICK_EXE, TARGET_EXE and E2E_BUILD (the helper programs' folder)
#   harness_display [--wm]       a private Xvfb on DISPLAY (with a window manager: --wm)
#   harness_prefix_fresh         a WINEPREFIX with a pristine registry: the suite's E2E_PREFIX reset,
#                                or a new one removed at the end when E2E_PREFIX is unset
#   harness_prefix_kept DIR      DIR as WINEPREFIX, made on first use and kept
#   harness_fonts                Wine's own fonts in the prefix, so frames and texts look as on Windows
# Then:
#   tapwick_start, tapwick_wait_window      Tapwick (TAPWICK_PID) and its main window
#   target_start LOG [OPTION...]            the click target (TARGET_PID), logging its button messages
#   harness_track PID                       any other program started here, ended at the end
#   e2e_*                                   windows, pointer, keys, screenshots, registry (below)
#   fail, note, e2e_wait                    outcome, progress, bounded waits
# Read-only for callers: E2E_DIR (the output folder), E2E_TITLE (Tapwick's main window title),
# OPTIONS_KEY (Tapwick's options key, slot 1), E2E_WAIT_WINDOW_S (how long a window may take to show).

E2E_TITLE="Brookvane Tapwick"
OPTIONS_KEY='HKCU\Software\VOSK Tapwick 1'
E2E_SCREEN=1024x768x24
E2E_WAIT_WINDOW_S=${E2E_WAIT_WINDOW_S:-40} # the first program in a cold prefix takes long
E2E_X_PIDS=()            # X server and window manager, ended last
E2E_WINE_PIDS=()         # Windows programs
E2E_KILL_WINESERVER=     # set when WINEPREFIX is one of ours: wineserver -k at the end
E2E_REMOVE_PREFIX=       # a prefix made for this run alone, removed at the end

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" # no offers to install Mono or Gecko

# ---------------------------------------------------------------------------------------------------
# Outcome

# Ends the caller as failed; the suite prints the first reason given.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

note() { echo "[$(date +%T)] $*" >&2; }

# e2e_wait SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds; false after SECONDS.
e2e_wait() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# ---------------------------------------------------------------------------------------------------
# Set-up and clean-up

harness_begin() {
    E2E_DIR=${1:?harness_begin OUT_DIR}
    rm -rf "$E2E_DIR"
    mkdir -p "$E2E_DIR"
    E2E_DIR=$(cd "$E2E_DIR" && pwd)
    trap harness_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

harness_programs() {
    E2E_BUILD=$(cd "${1:?harness_programs BUILD_DIR}" && pwd) || fail "no build folder $1"
    TAPWICK_EXE=$E2E_BUILD/Tapwick.exe
    TARGET_EXE=$E2E_BUILD/tapwick_target.exe
    [ -f "$TAPWICK_EXE" ] || fail "no $TAPWICK_EXE"
}

harness_track() { E2E_WINE_PIDS+=("$1"); }

harness_cleanup() {
    local pid i
    trap - ERR
    set +e
    for pid in "${E2E_WINE_PIDS[@]}"; do e2e_end_pid "$pid"; done
    if [ -n "$E2E_KILL_WINESERVER" ]; then
        timeout 10 wineserver -k 2>/dev/null
        timeout 10 wineserver -w 2>/dev/null
    fi
    for ((i = ${#E2E_X_PIDS[@]} - 1; i >= 0; i--)); do e2e_end_pid "${E2E_X_PIDS[i]}"; done
    [ -z "$E2E_REMOVE_PREFIX" ] || rm -rf "$E2E_REMOVE_PREFIX"
}

# e2e_end_pid PID: ends one process started here: TERM, then KILL after 3 s.
e2e_end_pid() {
    kill -0 "$1" 2>/dev/null || return 0
    kill -TERM "$1" 2>/dev/null
    e2e_wait 3 e2e_gone "$1" || kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null || true # its status is that of a process ended on purpose
    return 0
}

e2e_gone() { ! kill -0 "$1" 2>/dev/null; }

# A private Xvfb on the first free display from :100 (a display lost to a race is skipped). Programs that
# depend on the foreground window need a window manager (--wm): without one, X focus follows the pointer
# and Wine's idea of the foreground window can go stale.
harness_display() {
    local n pid
    for ((n = 100; n < 200; n++)); do
        if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
        Xvfb ":$n" -screen 0 "$E2E_SCREEN" -nolisten tcp -noreset >"$E2E_DIR/xvfb.log" 2>&1 &
        pid=$!
        if e2e_wait 10 harness_display_up ":$n" "$pid" && kill -0 "$pid" 2>/dev/null; then
            E2E_X_PIDS+=("$pid")
            export DISPLAY=":$n"
            note "X server on $DISPLAY"
            [ "${1:-}" != --wm ] || harness_start_wm
            return 0
        fi
        e2e_end_pid "$pid"
    done
    fail "no free X display"
}

harness_display_up() { # DISPLAY PID
    e2e_gone "$2" || DISPLAY=$1 xwininfo -root >/dev/null 2>&1
}

harness_start_wm() {
    openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
    E2E_X_PIDS+=($!)
    e2e_wait 10 harness_wm_up || fail "the window manager did not start"
}

harness_wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

harness_prefix_fresh() {
    if [ -z "${E2E_PREFIX:-}" ]; then
        E2E_PREFIX=$(mktemp -d /tmp/tapwick-e2e-prefix.XXXXXX)
        E2E_REMOVE_PREFIX=$E2E_PREFIX
        note "preparing a Wine prefix"
        harness_make_prefix "$E2E_PREFIX" "$E2E_DIR/wineboot.log"
    fi
    export WINEPREFIX=$E2E_PREFIX
    E2E_KILL_WINESERVER=1
    timeout 10 wineserver -k 2>/dev/null || true
    timeout 10 wineserver -w 2>/dev/null || true
    cp "$WINEPREFIX"/pristine-registry/*.reg "$WINEPREFIX"/
}

harness_prefix_kept() {
    export WINEPREFIX=${1:?harness_prefix_kept DIR}
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        note "preparing the Wine prefix $WINEPREFIX (once)"
        harness_make_prefix "$WINEPREFIX" "$E2E_DIR/wineboot.log"
    fi
    E2E_KILL_WINESERVER=1 # ours: wineserver -k at the end touches this prefix only
}

# harness_make_prefix DIR LOG: a new Wine prefix whose windows draw their own frame and caption (so a
# screenshot shows them as Windows would, with or without a window manager), with a copy of its
# registry in DIR/pristine-registry.
harness_make_prefix() {
    local dir=$1 log=$2
    mkdir -p "$dir"
    (
        export WINEPREFIX=$dir
        timeout 180 wineboot -i &&
            wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f &&
            timeout 30 wineserver -w
    ) >"$log" 2>&1 || fail "wineboot failed (see $log)"
    mkdir -p "$dir/pristine-registry"
    cp "$dir"/*.reg "$dir/pristine-registry/"
}

# A new prefix lacks the fonts that Wine ships (the caption buttons' Marlett, the bitmap "MS Sans
# Serif"): without them the caption buttons read "0 1 r".
harness_fonts() {
    local fonts=/usr/share/wine/fonts
    [ ! -d "$fonts" ] || cp -u "$fonts"/*.ttf "$fonts"/*.fon "$WINEPREFIX/drive_c/windows/Fonts/"
}

# ---------------------------------------------------------------------------------------------------
# Programs

# tapwick_start: starts Tapwick.exe; TAPWICK_PID is its process.
tapwick_start() {
    wine "$TAPWICK_EXE" >>"$E2E_DIR/tapwick.out" 2>&1 &
    TAPWICK_PID=$!
    harness_track "$TAPWICK_PID"
}

# tapwick_wait_window [PID]: prints the X window of Tapwick's main window once it is shown.
tapwick_wait_window() {
    local pid=${1:-$TAPWICK_PID}
    e2e_wait_window "$E2E_TITLE" "$pid" ||
        fail "no \"$E2E_TITLE\" window within ${E2E_WAIT_WINDOW_S}s; $(e2e_scene "$pid")"
}

# e2e_scene PID: one line on what is there instead of an awaited window, for a failure's reason: whether
# the program still runs, every titled window on the screen and its process, Wine's last words.
e2e_scene() {
    local id said
    if kill -0 "$1" 2>/dev/null; then printf 'the program runs'; else printf 'the program has ended'; fi
    printf '; windows:'
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null | e2e_on_screen); do
        printf ' "%s" (pid %s)' "$(xdotool getwindowname "$id" 2>/dev/null)" "$(xdotool getwindowpid "$id" 2>/dev/null)"
    done
    said=$(tail -n 3 "$E2E_DIR/tapwick.out" 2>/dev/null | tr '\n' ' ')
    [ -z "$said" ] || printf '; its output: %s' "$said"
}

# target_start LOG [OPTION...]: starts the click target logging to LOG, waits for its window; TARGET_PID
# is its process. Options (--title, --rect X,Y,W,H, --popup, --foreground, --hang-after S, --hang-on
# PATH): tests/e2e/target/TargetOptions.h.
target_start() {
    local log=$1
    shift
    [ -f "$TARGET_EXE" ] || fail "no $TARGET_EXE"
    : >"$log"
    wine "$TARGET_EXE" --log "Z:$log" "$@" >>"$E2E_DIR/target.out" 2>&1 &
    TARGET_PID=$!
    harness_track "$TARGET_PID"
    e2e_wait "$E2E_WAIT_WINDOW_S" grep -q '^READY ' "$log" || fail "the click target did not start"
}

# e2e_wait_exit PID SECONDS: waits for a program started here to end; its exit status is then in
# E2E_STATUS. Call it outside $(...): only this shell can read the status of its children.
e2e_wait_exit() {
    e2e_wait "$2" e2e_gone "$1" || return 1
    E2E_STATUS=0
    wait "$1" || E2E_STATUS=$?
}

# ---------------------------------------------------------------------------------------------------
# Windows, pointer, keys, screenshots

# e2e_wait_window TITLE PID: prints the visible X window with exactly that title owned by PID.
# The window printed is the one found: a second look could miss a window Wine is just re-mapping.
e2e_wait_window() {
    local deadline=$((SECONDS + E2E_WAIT_WINDOW_S)) found
    until found=$(e2e_window_of "$1" "$2"); do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
    echo "$found"
}

e2e_window_of() { # TITLE PID
    xdotool search --all --onlyvisible --pid "$2" --name "^$1\$" 2>/dev/null | e2e_on_screen | head -n 1 | grep .
}

# e2e_windows TITLE: prints every visible X window with exactly that title, of any process.
e2e_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | e2e_on_screen || true; }

# e2e_on_screen: of the X windows on stdin, those that can be seen. Wine maps a program's windows that
# lie far off the screen too, such as the one that only stands for Tapwick's taskbar button.
e2e_on_screen() {
    local id x y w h
    while read -r id; do
        read -r x y w h < <(e2e_geometry "$id")
        if [ "${w:-0}" -gt 1 ] && [ "${h:-0}" -gt 1 ] && [ "${x:-0}" -gt -10000 ] && [ "${y:-0}" -gt -10000 ]; then
            echo "$id"
        fi
    done
}

# e2e_geometry WIN: prints "X Y WIDTH HEIGHT" of an X window on the screen. Where Wine draws the frames
# (always here), that is the Windows window's outer rectangle.
e2e_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# e2e_pointer_to X Y: moves the pointer to a screen point. Keys reach Wine's hotkeys only while the
# pointer is over one of its windows. (A --sync move to where the pointer already is waits for a motion
# that never comes.)
e2e_pointer_to() {
    local at
    at=$(xdotool getmouselocation | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/p')
    [ "$at" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}

# e2e_key KEY...: presses and releases each key.
e2e_key() { xdotool key "$@"; }

# e2e_screenshot NAME: saves the screen as E2E_DIR/NAME.png and prints the path.
e2e_screenshot() {
    local file=$E2E_DIR/$1.png
    import -window root "$file" && echo "$file"
}

# e2e_pixel PNG X Y: the colour of one pixel of a screenshot, as RRGGBB.
e2e_pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

# ---------------------------------------------------------------------------------------------------
# Registry

# e2e_reg_values KEY: the values of a registry key, one "NAME TYPE DATA" a line; nothing when the key
# is missing, and nothing too when Wine did not answer: a check that something is absent reads with
# e2e_reg_read instead. Names here hold no blanks.
e2e_reg_values() { wine reg query "$1" 2>/dev/null | e2e_reg_value_lines; }

e2e_reg_value_lines() {
    tr -d '\r' | awk '/^    [^ ]/ {name = $1; type = $2; $1 = ""; $2 = ""; sub(/^ +/, ""); print name, type, $0}'
}

# e2e_reg_read KEY: the values of KEY, as e2e_reg_values prints them, into reg_values, empty when the
# key is missing. A look-up that fails fails the scenario: whether the key exists is read from its
# parent's subkeys (e2e_reg_subkeys), so Wine not answering never passes for "nothing there". Call it
# outside $(...), so that its failure ends the scenario.
e2e_reg_read() {
    local out
    reg_values=
    e2e_reg_subkeys "${1%\\*}"
    grep -qixF "${1##*\\}" <<<"$reg_subkeys" || return 0
    if ! out=$(e2e_reg_query "$1"); then
        e2e_reg_subkeys "${1%\\*}" # the key may have gone in between
        ! grep -qixF "${1##*\\}" <<<"$reg_subkeys" || fail "wine reg query $1 failed"
        return 0
    fi
    reg_values=$(e2e_reg_value_lines <<<"$out")
}

# e2e_reg_subkeys KEY: the names of KEY's subkeys, one a line, into reg_subkeys. KEY must exist: a
# look-up that fails fails the scenario. Call it outside $(...).
e2e_reg_subkeys() {
    local out
    out=$(e2e_reg_query "$1") || fail "wine reg query $1 failed"
    reg_subkeys=$(tr -d '\r' <<<"$out" | awk '/^HKEY_/ && seen++ {sub(/.*\\/, ""); print}')
}

# e2e_reg_query KEY: what `wine reg query KEY` prints; false when it fails three times (a missing key,
# or Wine not starting, which the first program in a prefix just reset can do on a loaded machine).
e2e_reg_query() {
    local attempt
    for attempt in 1 2 3; do
        wine reg query "$1" 2>/dev/null && return 0
        sleep "$attempt"
    done
    return 1
}

# e2e_reg_add KEY NAME TYPE DATA: sets a value (TYPE REG_DWORD, REG_SZ, ...). The first Wine program in
# a prefix that was just reset can fail to start on a loaded machine, so a refused call is tried again;
# the last attempt's output is shown when all fail.
e2e_reg_add() {
    local attempt out
    for attempt in 1 2 3; do
        out=$(wine reg add "$1" /v "$2" /t "$3" /d "$4" /f 2>&1) && return 0
        sleep "$attempt"
    done
    echo "wine reg add $1 /v $2 failed: $out" >&2
    return 1
}

# ---------------------------------------------------------------------------------------------------
# The click target's log (tests/harness/ButtonLog.h): a READY line, then one line per button message:
#   NAME wparam=N lparam=0xHHHHHHHH x=N y=N t=MICROSECONDS

# target_client_origin LOG: "X Y", the screen position of the target's client area.
target_client_origin() { sed -n 's/^READY .* client=\(-\{0,1\}[0-9]*\),\(-\{0,1\}[0-9]*\),.*/\1 \2/p' "$1"; }

# pointer_onto_target LOG DX DY: puts the pointer on the target's client area, DX and DY from its corner,
# which it leaves in tx and ty. Keys reach Wine only while the pointer is over one of its windows, and
# the pointer goes there before Tapwick's window opens: a window that opens under the pointer may hand
# Wine that older position late, and synthesized clicks would go where Wine believes the pointer is.
pointer_onto_target() {
    read -r tx ty < <(target_client_origin "$1")
    e2e_pointer_to $((tx + $2)) $((ty + $3))
}

# log_count LOG NAME_REGEX: how many button messages match.
log_count() { grep -cE "^($2) " "$1" || true; }

# log_at_least LOG NAME_REGEX N: at least N button messages match.
log_at_least() { [ "$(log_count "$1" "$2")" -ge "$3" ]; }

# log_lines_after LOG N: the button messages after the first N lines.
log_lines_after() { tail -n "+$(($2 + 1))" "$1" | grep -E '^WM_' || true; }

# log_times LOG NAME: the times of one message, one a line.
log_times() { awk -v name="$2" '$1 == name {sub(/^t=/, "", $NF); print $NF}' "$1"; }

# log_gaps_within LOG NAME MIN_MS MAX_MS: every gap between successive NAME messages is in range;
# otherwise prints the first gap out of it.
log_gaps_within() {
    log_times "$1" "$2" | awk -v lo="$3" -v hi="$4" 'NR > 1 && !bad {gap = ($1 - prev) / 1000
        if (gap < lo || gap > hi) {printf "a gap of %.0f ms\n", gap; bad = 1}} {prev = $1} END {exit bad}'
}

# log_pairs_ok LOG: every press is followed by the release of the same button before anything else.
log_pairs_ok() {
    grep -E '^WM_[LRM]BUTTON(DOWN|UP) ' "$1" | awk '{button = substr($1, 4, 1); up = ($1 ~ /UP$/)}
        !up {if (held != "") bad = 1; held = button} up {if (held != button) bad = 1; held = ""}
        END {exit bad}'
}

# log_presses LOG: where each press landed, in order, as "WHERE:X,Y" joined by blanks: WHERE the number of
# the target's child window that took it (--child), 0 for the target's own window.
log_presses() {
    awk '$1 ~ /^WM_[LRM]BUTTONDOWN$/ {split("", v); for (i = 2; i <= NF; i++) {split($i, kv, "="); v[kv[1]] = kv[2]}
        print (("child" in v) ? v["child"] : 0) ":" v["x"] "," v["y"]}' "$1" | tr '\n' ' ' | sed 's/ $//'
}

# log_field_values LOG NAME FIELD: the distinct values of FIELD (wparam, x, ...) over NAME messages.
log_field_values() {
    awk -v name="$2" -v field="$3=" '$1 == name {for (i = 2; i <= NF; i++) if (index($i, field) == 1)
        print substr($i, length(field) + 1)}' "$1" | sort -u | tr '\n' ' ' | sed 's/ $//'
}

# target_clock_now LOG: this moment on the clock of the log's t=, from the system clock and the pair of
# both that the READY line holds.
target_clock_now() {
    local now=${EPOCHREALTIME//[!0-9]/}
    sed -n 's/^READY .* wall=\([0-9]*\) t=\([0-9]*\)$/\1 \2/p' "$1" | { read -r wall t && echo $((now - wall + t)); }
}
