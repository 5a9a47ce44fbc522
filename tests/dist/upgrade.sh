#!/usr/bin/env bash
# The 64-bit installer under Wine, over an earlier installation (one whose Tapwick.exe differs and whose
# uninstall entry says 2.0.0):
# - with the installed Tapwick running, and a copy of the zip running from another folder, /S ends the
#   installed copy, puts the zip's exe in place byte for byte, writes the new version into the entry,
#   leaves the zip's copy running and starts none: one Tapwick process at most is left;
# - with the installed exe held open by another program (reading, sharing reads only), /S fails with a
#   non-zero exit status, and the exe and the entry's version stay those of the earlier installation;
# - the uninstaller, with the exe still held, fails and keeps its entry and itself; once the exe is let
#   go, it removes everything.
#   tests/dist/upgrade.sh BUILD_DIR [DIST_DIR]
source "$(dirname "$0")/../e2e/lib.sh"
dist=$(cd "${2:-$E2E_REPO/dist}" && pwd)
e2e_begin "$1"
source "$E2E_REPO/tests/dist/lib.sh"
setup=$dist/Tapwick-$version-win64-setup.exe
installed=$folder/Tapwick.exe
mkdir -p "$E2E_DIR/zip"
unzip -q -d "$E2E_DIR/zip" "$dist/Tapwick-$version-win64.zip"
x86_64-w64-mingw32-g++ -std=c++20 -Wall -Wextra -Werror -O2 -municode -static \
    -o "$E2E_DIR/hold_open.exe" "$E2E_REPO/tests/dist/HoldOpen.cpp" || fail "cannot build hold_open.exe"

# install_silently: runs the installer with /S; its exit status in E2E_STATUS.
install_silently() {
    E2E_STATUS=0
    timeout 120 wine "$setup" /S || E2E_STATUS=$?
    [ "$E2E_STATUS" -ne 124 ] || fail "the installer /S still ran after 120 s (a message box waiting?)"
}

# an_earlier_installation: the installed files, with an exe that is not this release's (the same program
# with bytes appended, so that it still runs) and an entry that names an earlier version.
an_earlier_installation() {
    printf 'an earlier build' >>"$installed"
    cp "$installed" "$E2E_DIR/earlier-Tapwick.exe"
    e2e_reg_add "$uninstall_key" DisplayVersion REG_SZ 2.0.0
}

install_silently
[ "$E2E_STATUS" -eq 0 ] || fail "the first installation ended with status $E2E_STATUS"
an_earlier_installation

TAPWICK_EXE=$installed
tapwick_start
installed_pid=$TAPWICK_PID
tapwick_wait_window >/dev/null
TAPWICK_EXE=$E2E_DIR/zip/Tapwick.exe
tapwick_start
zip_pid=$TAPWICK_PID
tapwick_wait_window >/dev/null

install_silently
[ "$E2E_STATUS" -eq 0 ] || fail "the installer /S over a running Tapwick ended with status $E2E_STATUS"
cmp -s "$installed" "$E2E_DIR/zip/Tapwick.exe" || fail "the installed Tapwick.exe is not the zip's"
[ "$(entry_version)" = "$version" ] || fail "the uninstall entry says version \"$(entry_version)\""
e2e_gone "$installed_pid" || fail "the installed Tapwick still runs after the upgrade"
kill -0 "$zip_pid" 2>/dev/null || fail "the installer ended the copy that runs from the zip's folder"
[ "$(tapwick_processes)" -eq 1 ] || fail "$(tapwick_processes) Tapwick processes run after the upgrade, not the zip's alone"

an_earlier_installation
wine "$E2E_DIR/hold_open.exe" "$(winepath -w "$installed")" >"$E2E_DIR/hold_open.out" 2>&1 &
holder=$!
harness_track "$holder"
e2e_wait 30 grep -qs '^HELD' "$E2E_DIR/hold_open.out" || fail "hold_open.exe: $(cat "$E2E_DIR/hold_open.out")"

install_silently
[ "$E2E_STATUS" -ne 0 ] || fail "the installer /S reported success with Tapwick.exe held open"
note "with Tapwick.exe held open the installer /S ended with status $E2E_STATUS"
cmp -s "$installed" "$E2E_DIR/earlier-Tapwick.exe" || fail "the held Tapwick.exe changed"
[ "$(entry_version)" = 2.0.0 ] || fail "after the failed upgrade the uninstall entry says version \"$(entry_version)\""

# _?= runs the uninstaller in place, so that its exit status can be read.
E2E_STATUS=0
timeout 60 wine "$folder/uninstall.exe" /S "_?=$(winepath -w "$folder")" >>"$E2E_DIR/uninstall.out" 2>&1 || E2E_STATUS=$?
[ "$E2E_STATUS" -ne 0 ] || fail "the uninstaller /S reported success with Tapwick.exe held open"
note "with Tapwick.exe held open the uninstaller /S ended with status $E2E_STATUS"
[ "$(entry_version)" = 2.0.0 ] || fail "the uninstaller removed its entry, though Tapwick.exe stays"
[ -f "$folder/uninstall.exe" ] || fail "the uninstaller removed itself, though Tapwick.exe stays"

e2e_end_pid "$holder" || true # its status is that of a killed process
wine "$folder/uninstall.exe" /S >>"$E2E_DIR/uninstall.out" 2>&1 || fail "the uninstaller /S did not start"
# A registry look that fails fails the test (e2e_reg_read); the entry's version, read above, shows that
# the look works.
removed() {
    [ ! -e "$folder" ] || return 1
    e2e_reg_read "$uninstall_key"
    [ -z "$reg_values" ]
}
e2e_wait 60 removed || fail "once Tapwick.exe was let go, the uninstaller left: $(ls "$folder" 2>&1 | tr '\n' ' ')" \
    "and $(e2e_reg_values "$uninstall_key" | wc -l) values of the entry"
pass
