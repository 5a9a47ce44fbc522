# shellcheck shell=bash
# Helpers for driving Tapwick.exe under Wine in a private X server. Source this file.
#
# Everything started here is remembered by PID and ended by e2e_cleanup, which runs on exit, on an
# error and on Ctrl+C; `wineserver -k` is only used on a prefix made here. Every wait is bounded.
#
# A scenario:
#   source "$(dirname "$0")/../lib.sh"
#   e2e_begin "$@"       # build dir argument; output folder, X server, Wine prefix
#   tapwick_start; win=$(tapwick_wait_window)
#   ... checks, each ending the scenario with `fail "why"` when it does not hold ...
#   pass

E2E_REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_TITLE="Brookvane Tapwick"
E2E_SCREEN=1024x768x24
E2E_WAIT_WINDOW_S=${E2E_WAIT_WINDOW_S:-40} # the first program in a cold prefix takes long
E2E_X_PIDS=()            # X server and window manager, ended last
E2E_WINE_PIDS=()         # Windows programs
E2E_KILL_WINESERVER=     # set when WINEPREFIX is one of ours: wineserver -k at the end
E2E_REMOVE_PREFIX=       # a prefix made for this scenario alone, removed at the end

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" # no offers to install Mono or Gecko

# ---------------------------------------------------------------------------------------------------
# Outcome

# Ends the scenario as failed; run.sh prints the first reason given.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pass() {
    echo "PASS" >&2
    exit 0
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

# e2e_begin BUILD_DIR [--wm]: the scenario's output folder build/e2e/<name>/, a private X server (and a
# window manager with --wm), and a Wine prefix with a pristine registry.
e2e_begin() {
    set -Eeuo pipefail
    E2E_BUILD=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
    TAPWICK_EXE=$E2E_BUILD/Tapwick.exe
    TARGET_EXE=$E2E_BUILD/tapwick_target.exe
    E2E_DIR=${E2E_OUT:-$E2E_REPO/build/e2e}/$(basename "$0" .sh)
    rm -rf "$E2E_DIR"
    mkdir -p "$E2E_DIR"
    trap e2e_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR
    [ -f "$TAPWICK_EXE" ] || fail "no $TAPWICK_EXE"
    e2e_start_display
    [ "${2:-}" != --wm ] || e2e_start_wm
    e2e_prefix
}

e2e_cleanup() {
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
    wait "$1" 2>/dev/null
    return 0
}

e2e_gone() { ! kill -0 "$1" 2>/dev/null; }

# A private Xvfb on the first free display from :100 (a display lost to a race is skipped).
e2e_start_display() {
    local n pid
    for ((n = 100; n < 200; n++)); do
        if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
        Xvfb ":$n" -screen 0 "$E2E_SCREEN" -nolisten tcp -noreset >"$E2E_DIR/xvfb.log" 2>&1 &
        pid=$!
        if e2e_wait 10 e2e_display_up ":$n" "$pid" && kill -0 "$pid" 2>/dev/null; then
            E2E_X_PIDS+=("$pid")
            export DISPLAY=":$n"
            note "X server on $DISPLAY"
            return 0
        fi
        e2e_end_pid "$pid"
    done
    fail "no free X display"
}

e2e_display_up() { # DISPLAY PID
    e2e_gone "$2" || DISPLAY=$1 xwininfo -root >/dev/null 2>&1
}

# Scenarios that depend on the foreground window need a window manager: without one, X focus follows
# the pointer and Wine's idea of the foreground window can go stale.
e2e_start_wm() {
    openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
    E2E_X_PIDS+=($!)
    e2e_wait 10 e2e_wm_up || fail "the window manager did not start"
}

e2e_wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The suite makes one prefix (E2E_PREFIX) and each scenario starts it anew from its pristine registry;
# a scenario run alone makes a prefix of its own.
e2e_prefix() {
    if [ -z "${E2E_PREFIX:-}" ]; then
        E2E_PREFIX=$(mktemp -d /tmp/tapwick-e2e-prefix.XXXXXX)
        E2E_REMOVE_PREFIX=$E2E_PREFIX
        note "preparing a Wine prefix"
        e2e_make_prefix "$E2E_PREFIX" "$E2E_DIR/wineboot.log"
    fi
    export WINEPREFIX=$E2E_PREFIX
    E2E_KILL_WINESERVER=1
    timeout 10 wineserver -k 2>/dev/null || true
    timeout 10 wineserver -w 2>/dev/null || true
    cp "$WINEPREFIX"/pristine-registry/*.reg "$WINEPREFIX"/
}

# e2e_make_prefix DIR LOG: a new Wine prefix whose windows draw their own frame and caption (so a
# screenshot shows them as Windows would, with or without a window manager), with a copy of its
# registry in DIR/pristine-registry.
e2e_make_prefix() {
    local dir=$1 log=$2
    (
        export WINEPREFIX=$dir
        timeout 180 wineboot -i &&
            wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f &&
            timeout 30 wineserver -w
    ) >"$log" 2>&1 || fail "wineboot failed (see $log)"
    mkdir -p "$dir/pristine-registry"
    cp "$dir"/*.reg "$dir/pristine-registry/"
}

# ---------------------------------------------------------------------------------------------------
# Programs

# tapwick_start: starts Tapwick.exe; TAPWICK_PID is its process.
tapwick_start() {
    wine "$TAPWICK_EXE" >>"$E2E_DIR/tapwick.out" 2>&1 &
    TAPWICK_PID=$!
    E2E_WINE_PIDS+=("$TAPWICK_PID")
}

# tapwick_wait_window [PID]: prints the X window of Tapwick's main window once it is shown.
tapwick_wait_window() {
    e2e_wait_window "$E2E_TITLE" "${1:-$TAPWICK_PID}" ||
        fail "no \"$E2E_TITLE\" window within ${E2E_WAIT_WINDOW_S}s"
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
    E2E_WINE_PIDS+=("$TARGET_PID")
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
e2e_wait_window() {
    e2e_wait "$E2E_WAIT_WINDOW_S" e2e_window_of "$1" "$2" >/dev/null || return 1
    e2e_window_of "$1" "$2"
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

# e2e_inspect TITLE: what tests/e2e/inspect/Inspect.cpp prints for every window with that title.
e2e_inspect() { wine "$E2E_BUILD/tapwick_inspect.exe" "$1" 2>/dev/null | tr -d '\r'; }

# e2e_inspect_window WIN: the inspector's lines for the window shown as X window WIN (its WINDOW line,
# then one CHILD line per control).
e2e_inspect_window() {
    local x y w h
    read -r x y w h < <(e2e_geometry "$1")
    e2e_inspect "$(xdotool getwindowname "$1")" |
        awk -v rect="rect=$x,$y,${w}x$h" '/^WINDOW / {on = ($2 == rect)} on'
}

# e2e_client_origin WIN: prints the screen position of the window's client area, "X Y".
e2e_client_origin() {
    e2e_inspect_window "$1" | sed -n 's/^WINDOW .* client=\(-\{0,1\}[0-9]*\),\(-\{0,1\}[0-9]*\),.*/\1 \2/p'
}

# e2e_click_control WIN TEXT [CLASS]: a real pointer click in the middle of the window's first enabled
# control showing TEXT (of CLASS, when given).
e2e_click_control() {
    local x y w h
    read -r x y w h < <(e2e_inspect_window "$1" | awk -v text="text=$2" -v class="class=${3:-}" '
        /^CHILD / && / visible=1 enabled=1 / && substr($0, index($0, " text=") + 1) == text &&
        (class == "class=" || $2 == class) {
            split(substr($3, 6), r, /[,x]/); print r[1], r[2], r[3], r[4]; exit}')
    [ -n "$x" ] || return 1
    e2e_pointer_to "$((x + w / 2))" "$((y + h / 2))"
    xdotool click 1
}

# tapwick_status WIN: the text of the main window's status line.
tapwick_status() { e2e_inspect_window "$1" | sed -n 's/^CHILD class=Static .* text=\( Status:.*\)/\1/p'; }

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

# e2e_screenshot NAME: saves the screen as build/e2e/<scenario>/NAME.png and prints the path.
e2e_screenshot() {
    local file=$E2E_DIR/$1.png
    import -window root "$file" && echo "$file"
}

# e2e_pixel PNG X Y: the colour of one pixel of a screenshot, as RRGGBB.
e2e_pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

# ---------------------------------------------------------------------------------------------------
# Close box and notification area. Without a window manager Wine draws frames itself: the close box is
# the rightmost caption button, and the notification area is a window "Wine System Tray" holding one
# 20 x 20 icon after another in its client area.

# tapwick_close_box WIN: clicks the close box of a window whose frame Wine draws.
tapwick_close_box() {
    local x y w h
    read -r x y w h < <(e2e_geometry "$1")
    e2e_pointer_to $((x + w - 12)) $((y + 12))
    xdotool click 1
}

# taskbar_buttons: how many taskbar buttons bear Tapwick's title.
taskbar_buttons() { e2e_inspect "$E2E_TITLE" | grep -c '^WINDOW .* taskbar=1 ' || true; }

# taskbar_do close|minimize|restore: what the taskbar does to Tapwick's button (tests/e2e/inspect).
taskbar_do() { wine "$E2E_BUILD/tapwick_inspect.exe" --taskbar "$1" "$E2E_TITLE" >/dev/null 2>&1; }

tapwick_shown() { e2e_window_of "$E2E_TITLE" "$TAPWICK_PID" >/dev/null; }
tapwick_hidden() { ! tapwick_shown; }

# tray_wait_window: prints the notification area's window once it shows an icon.
tray_wait_window() {
    e2e_wait 10 tray_shown || return 1
    e2e_windows "Wine System Tray" | head -n 1
}

tray_shown() { [ -n "$(e2e_windows "Wine System Tray")" ]; }
tray_empty() { ! tray_shown; }

# tray_click_icon TRAY N BUTTON [REPEAT]: clicks the Nth icon (from 1); REPEAT 2 is a double-click.
tray_click_icon() {
    local ox oy
    read -r ox oy < <(e2e_client_origin "$1")
    [ -n "$ox" ] || return 1
    e2e_pointer_to $((ox + 20 * $2 - 10)) $((oy + 10))
    xdotool click --repeat "${4:-1}" --delay 100 "$3"
}

# tray_menu_choose N COUNT: clicks item N (from 1) of the COUNT items of Tapwick's open popup menu,
# the one window of its process without a title.
tray_menu_choose() {
    local menu x y w h
    e2e_wait 10 tapwick_menu >/dev/null || return 1
    menu=$(tapwick_menu)
    read -r x y w h < <(e2e_geometry "$menu")
    e2e_pointer_to $((x + w / 2)) $((y + h * (2 * $1 - 1) / (2 * $2)))
    xdotool click 1
}

tapwick_menu() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$TAPWICK_PID" 2>/dev/null); do
        [ -n "$(xdotool getwindowname "$id" 2>/dev/null)" ] || { echo "$id"; return 0; }
    done
    return 1
}

# ---------------------------------------------------------------------------------------------------
# Registry

# e2e_reg_values KEY: the values of a registry key, one "NAME TYPE DATA" a line; nothing when the key
# is missing. Names here hold no blanks.
e2e_reg_values() {
    wine reg query "$1" 2>/dev/null | tr -d '\r' |
        awk '/^    [^ ]/ {name = $1; type = $2; $1 = ""; $2 = ""; sub(/^ +/, ""); print name, type, $0}'
}

# e2e_reg_add KEY NAME TYPE DATA: sets a value (TYPE REG_DWORD, REG_SZ, ...).
e2e_reg_add() { wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1; }

# ---------------------------------------------------------------------------------------------------
# The click target's log: a READY line, then one line per button message:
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

# log_field_values LOG NAME FIELD: the distinct values of FIELD (wparam, x, ...) over NAME messages.
log_field_values() {
    awk -v name="$2" -v field="$3=" '$1 == name {for (i = 2; i <= NF; i++) if (index($i, field) == 1)
        print substr($i, length(field) + 1)}' "$1" | sort -u | tr '\n' ' ' | sed 's/ $//'
}

# ---------------------------------------------------------------------------------------------------
# Message boxes and clocks

# tapwick_box: prints the X window of the message box Tapwick shows now (a window of its title with an
# "OK" button, which the main window lacks); false when there is none.
tapwick_box() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$TAPWICK_PID" --name "^$E2E_TITLE\$" 2>/dev/null || true); do
        e2e_inspect_window "$id" | grep -q '^CHILD class=Button .* text=OK$' && { echo "$id"; return 0; }
    done
    return 1
}
tapwick_no_box() { ! tapwick_box >/dev/null; }

# tapwick_box_text WIN: the message a box shows (its non-empty static texts, one a line).
tapwick_box_text() { e2e_inspect_window "$1" | sed -n 's/^CHILD class=Static .* text=\(..*\)$/\1/p'; }

# target_clock_now LOG: this moment on the clock of the log's t=, from the system clock and the pair of
# both that the READY line holds.
target_clock_now() {
    local now=${EPOCHREALTIME//[!0-9]/}
    sed -n 's/^READY .* wall=\([0-9]*\) t=\([0-9]*\)$/\1 \2/p' "$1" | { read -r wall t && echo $((now - wall + t)); }
}
