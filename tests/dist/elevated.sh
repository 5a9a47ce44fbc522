#!/usr/bin/env bash
# The 64-bit installer's pages under Wine, which runs every program elevated: the directory page says that
# Tapwick is installed for the account the installer runs as, and Finish starts no Tapwick (that copy
# would run elevated too). It runs on a Portuguese Windows: its language dialog offers Portuguese first,
# English is chosen there, its pages are then in English and Tapwick's first slot gets Language = "en".
#   tests/dist/elevated.sh BUILD_DIR [DIST_DIR]
source "$(dirname "$0")/../e2e/lib.sh"
dist=$(cd "${2:-$E2E_REPO/dist}" && pwd)
e2e_begin "$1"
source "$E2E_REPO/tests/dist/lib.sh"

# exec: the background job is the installer's own process.
in_locale pt_BR exec wine "$dist/Tapwick-$version-win64-setup.exe" >"$E2E_DIR/setup.out" 2>&1 &
setup_pid=$!
harness_track "$setup_pid"

# The language dialog, under the product's name.
win=$(e2e_wait_window "$E2E_TITLE" "$setup_pid") || fail "no language dialog; $(e2e_scene "$setup_pid")"
read -r x y w h < <(e2e_geometry "$win")
e2e_pointer_to $((x + w / 2)) $((y + h / 2)) # keys go to the window under the pointer
chosen_language() { e2e_inspect "$E2E_TITLE" | sed -n 's/^CHILD class=ComboBox .* text=//p'; }
[ "$(chosen_language)" = "Português Brasileiro" ] || fail "the language dialog offers \"$(chosen_language)\" first"
english_chosen() { [ "$(chosen_language)" = English ]; }
e2e_key e
e2e_wait 5 english_chosen || fail "typing E chose \"$(chosen_language)\""
e2e_key Return
dialog_closed() { ! e2e_window_of "$E2E_TITLE" "$setup_pid" >/dev/null; }
e2e_wait 10 dialog_closed || fail "the language dialog stays open after Return"

setup_window() { xdotool search --onlyvisible --pid "$setup_pid" --name 'Tapwick Setup' 2>/dev/null | e2e_on_screen | head -n 1 | grep .; }
e2e_wait "$E2E_WAIT_WINDOW_S" setup_window >/dev/null || fail "no installer window; $(e2e_scene "$setup_pid")"
win=$(setup_window)
title=$(xdotool getwindowname "$win")
read -r x y w h < <(e2e_geometry "$win")
e2e_pointer_to $((x + w / 2)) $((y + h / 2)) # keys go to the window under the pointer

# page_shows TEXT: a shown control of the installer's window holds TEXT.
page_shows() { e2e_inspect "$title" | grep ' visible=1 ' | grep -qF "$1"; }
# next_page_to TEXT: Enter (the page's default button), until a page shows TEXT.
next_page_to() {
    e2e_key Return
    e2e_wait 20 page_shows "$1"
}

e2e_wait 20 page_shows "License Agreement" || fail "no licence page in English"
next_page_to "Choose Components" || fail "no components page after the licence"
next_page_to "Choose Install Location" || fail "no directory page after the components"
page_shows "installs Tapwick for the account it runs as, $(wine cmd /c echo %USERNAME% 2>/dev/null | tr -d '\r')" ||
    fail "the directory page does not say for which account it installs: $(e2e_inspect "$title" | grep ' visible=1 ')"
next_page_to "Completing" || fail "no finish page after the installation"
e2e_screenshot finish-page >/dev/null
e2e_key Return
e2e_wait_exit "$setup_pid" 30 || fail "the installer still runs after Finish"
# Every process the installer started, however late its start, is a process of this prefix: the prefix's
# server ends only once they all have.
timeout 60 wineserver -w ||
    fail "60 s after Finish Wine programs still run in the prefix, $(tapwick_processes) of them Tapwick"
[ "$(tapwick_processes)" -eq 0 ] || fail "Finish started Tapwick from the elevated installer"
[ "$(entry_version)" = "$version" ] || fail "the uninstall entry says version \"$(entry_version)\""
e2e_reg_values "$OPTIONS_KEY" | grep -qx 'Language REG_SZ en' ||
    fail "installed in English, the options key holds: $(e2e_reg_values "$OPTIONS_KEY" | tr '\n' ';')"
! options_key_exists 2 || fail "the installer created the second slot's options key"
pass
