# shellcheck shell=bash
# The end-to-end scenarios' helpers: Tapwick's own texts and names, its windows read through the
# inspector, its notification area and message boxes. The Wine harness underneath (programs, windows,
# pointer, keys, registry, the click target's log) is tests/harness/wine.sh. Source this file.
#
# A scenario:
#   source "$(dirname "$0")/../lib.sh"
#   e2e_begin "$@"       # build dir argument; output folder, X server, Wine prefix
#   tapwick_start; win=$(tapwick_wait_window)      or      tapwick_start_over_target
#   ... checks, each ending the scenario with `fail "why"` when it does not hold ...
#   pass

E2E_REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$E2E_REPO/tests/harness/wine.sh"

# The release version and date as Tapwick shows them, read from VERSION (the version, then the date as
# YYYY-MM-DD).
RELEASE_VERSION=$(sed -n 1p "$E2E_REPO/VERSION")
RELEASE_DATE_PT=$(date -u -d "$(sed -n 2p "$E2E_REPO/VERSION")" +%-d/%-m/%Y)
RELEASE_DATE_EN=$(LC_ALL=C date -u -d "$(sed -n 2p "$E2E_REPO/VERSION")" '+%B %-d, %Y')

# The status line's texts. (Tapwick's options key, OPTIONS_KEY, comes with the harness.)
STATUS_IDLE=" Status: cliques desativados"
STATUS_LEFT=" Status: clique esquerdo ativado"
STATUS_RIGHT=" Status: clique direito  ativado"

pass() {
    echo "PASS" >&2
    exit 0
}

# e2e_begin BUILD_DIR [--wm]: the scenario's output folder build/e2e/<name>/, a private X server (and a
# window manager with --wm), and a Wine prefix with a pristine registry.
e2e_begin() {
    set -Eeuo pipefail
    harness_begin "${E2E_OUT:-$E2E_REPO/build/e2e}/$(basename "$0" .sh)"
    trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR
    harness_programs "${1:?usage: $0 BUILD_DIR}"
    harness_display "${2:-}"
    harness_prefix_fresh
}

# tapwick_start_over_target [X,Y,W,H [TARGET_OPTION...]]: the click target "Click Target" (at 20,40,320,240
# unless given, with those options) logging to `log`, the pointer on it 150, 100 from its client corner
# (tx, ty), then Tapwick with its main window in `win`.
tapwick_start_over_target() {
    log=$E2E_DIR/target.log
    target_start "$log" --title "Click Target" --rect "${1:-20,40,320,240}" "${@:2}"
    pointer_onto_target "$log" 150 100
    tapwick_start
    win=$(tapwick_wait_window)
}

# tapwick_start_list_in_window: Tapwick with a list of two points in the window under the pointer at the
# run's start (150,100 and 200,150 of its client area; normal mode, a second apart; at most 20 events),
# its main window in `win`, out of the targets' way.
tapwick_start_list_in_window() {
    e2e_reg_add "$OPTIONS_KEY" PointSequence REG_DWORD 1
    e2e_reg_add "$OPTIONS_KEY" PointsInWindow REG_DWORD 1
    e2e_reg_add "$OPTIONS_KEY" Points REG_SZ "150,100,1;200,150,1"
    e2e_reg_add "$OPTIONS_KEY" ClickLimit REG_SZ 20
    tapwick_start
    win=$(tapwick_wait_window)
    xdotool windowmove "$win" 700 600
}

# tapwick_open_settings: a click on "Conf." of the main window `win`, then the settings dialog in `dialog`.
tapwick_open_settings() {
    e2e_click_control "$win" Conf. || fail "no \"Conf.\" button to click"
    dialog=$(e2e_wait_window "Configurações" "$TAPWICK_PID") || fail "no \"Configurações\" dialog after \"Conf.\""
}

# autostart_entry_in RUN_KEY: the first slot's start-with-Windows entry in that Run key, "NAME TYPE DATA", into
# `entry` (empty when there is none); a look that fails fails the scenario.
AUTOSTART_VALUE=VOSKTapwickAutoStart1
autostart_entry_in() {
    e2e_reg_read "$1"
    entry=$(grep "^$AUTOSTART_VALUE " <<<"$reg_values" || true)
}

# stop_then_silence KEY LOG: KEY stops the run, after which no button message comes to LOG; a click
# under way when the key came may still complete.
stop_then_silence() {
    local stopped_at
    e2e_key "$1"
    sleep 0.5
    stopped_at=$(wc -l <"$2")
    sleep 2.5
    [ -z "$(log_lines_after "$2" "$stopped_at")" ] ||
        fail "$1: clicks went on: $(log_lines_after "$2" "$stopped_at" | head -n 3 | tr '\n' ';')"
}

# hotkeys_of WIN: the main window's hotkey fields, as "0x0077 0x0078 0x0079 ".
hotkeys_of() { e2e_inspect_window "$1" | sed -n 's/^CHILD class=msctls_hotkey32 .* hotkey=\(0x[0-9a-f]*\) .*/\1/p' | tr '\n' ' '; }

left_on() { [ "$(tapwick_status "$1")" = "$STATUS_LEFT" ]; }
left_off() { ! left_on "$1"; }

# run_by KEYS STOP_KEYS WIN OTHER: with the pointer on the target whose log is `log`, KEYS start a run of
# WIN's copy alone, which clicks; STOP_KEYS end it.
run_by() {
    local before
    pointer_onto_target "$log" 150 100
    before=$(wc -l <"$log")
    e2e_key "$1"
    e2e_wait 4 left_on "$3" || fail "$1 did not start the expected copy's run"
    left_off "$4" || fail "$1 started the other copy's run as well"
    new_left() { log_lines_after "$log" "$before" | grep -q '^WM_LBUTTONDOWN'; }
    e2e_wait 4 new_left || fail "$1: no click came"
    e2e_key "$2"
    e2e_wait 4 left_off "$3" || fail "$2 did not stop the run"
}

# e2e_set_dpi DPI: the DPI of the programs started from now on. Wine reads LogPixels from both places
# when a program starts (144 is 150 %).
e2e_set_dpi() {
    e2e_reg_add 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD "$1"
    e2e_reg_add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' LogPixels REG_DWORD "$1"
}

# ---------------------------------------------------------------------------------------------------
# Tapwick's windows, read by the inspector (tests/e2e/inspect)

# e2e_inspector ARGUMENT...: what tests/e2e/inspect/Inspect.cpp prints for these arguments; false when it
# fails. Now and then a Wine program fails to start at all, so a failed look is taken again before it
# counts.
e2e_inspector() {
    local attempt out
    for attempt in 1 2 3; do
        if out=$(wine "$E2E_BUILD/tapwick_inspect.exe" "$@" 2>/dev/null); then
            tr -d '\r' <<<"$out"
            return 0
        fi
        sleep 0.5
    done
    return 1
}

# e2e_inspect TITLE: the inspector's lines for every window with that title; false when it finds none.
e2e_inspect() { e2e_inspector "$1"; }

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
# Message boxes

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
