#!/usr/bin/env bash
# The installers under Wine. Both carry a version block with the release version and the publisher.
# The 64-bit one (the only one Wine runs here), /S, puts the 64-bit Tapwick.exe, LEIA-ME.txt and
# README.txt of the zip and the Start-menu shortcut in place and writes the uninstall entry with the
# release version; the installed Tapwick starts and shows its window; the uninstaller, /S, closes it and
# removes the files, the shortcut, the entry and the start-with-Windows values that start this copy
# (per-user and machine-wide), keeps those that start another copy, and leaves the options key in place.
#   tests/dist/install.sh BUILD_DIR [DIST_DIR]
source "$(dirname "$0")/../e2e/lib.sh"
dist=$(cd "${2:-$E2E_REPO/dist}" && pwd)
e2e_begin "$1"
source "$E2E_REPO/tests/dist/lib.sh"
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
machine_run_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
mkdir -p "$E2E_DIR/zip"
unzip -q -d "$E2E_DIR/zip" "$dist/Tapwick-$version-win64.zip"

for arch in win32 win64; do
    setup=$dist/Tapwick-$version-$arch-setup.exe
    read_back=$(wine "$E2E_BUILD/tapwick_resources.exe" "$(winepath -w "$setup")" 2>/dev/null | tr -d '\r') ||
        fail "$setup: no version block or no manifest"
    for line in "FIXED file=$version.0 product=$version.0" "STRING .* CompanyName=Brookvane" \
        "STRING .* ProductVersion=$version"; do
        grep -qx "$line" <<<"$read_back" || fail "$setup: no \"$line\" in: $(grep -v '^MANIFEST' <<<"$read_back" | tr '\n' ';')"
    done
done

timeout 120 wine "$dist/Tapwick-$version-win64-setup.exe" /S || fail "the installer /S ended with status $?"
for file in Tapwick.exe LEIA-ME.txt README.txt; do
    cmp -s "$folder/$file" "$E2E_DIR/zip/$file" || fail "no $file of the win64 zip in $folder: $(ls "$folder" 2>&1 | tr '\n' ' ')"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
entry=$(e2e_reg_values "$uninstall_key")
for value in "DisplayVersion REG_SZ $version" "DisplayName REG_SZ Brookvane Tapwick" "NoModify REG_DWORD 0x1" \
    "QuietUninstallString REG_SZ \"$(winepath -w "$folder")\\uninstall.exe\" /S"; do
    grep -qxF "$value" <<<"$entry" || fail "the uninstall entry lacks \"$value\": $(tr '\n' ';' <<<"$entry")"
done

TAPWICK_EXE=$folder/Tapwick.exe
tapwick_start
tapwick_wait_window >/dev/null
e2e_screenshot installed >/dev/null
e2e_reg_add "$OPTIONS_KEY" MinOnRun REG_DWORD 1
this_copy="\"$(winepath -w "$folder")\\Tapwick.exe\""
other_copy='"C:\Program Files\Tapwick\Tapwick.exe"'
e2e_reg_add "$run_key" VOSKTapwickAutoStart1 REG_SZ "$this_copy"
e2e_reg_add "$run_key" VOSKTapwickAutoStart2 REG_SZ "$other_copy"
e2e_reg_add "$machine_run_key" VOSKTapwickAutoStart1 REG_SZ "$this_copy"
e2e_reg_add "$machine_run_key" VOSKTapwickAutoStart2 REG_SZ "$other_copy"

# The uninstaller copies itself to %TEMP% and returns at once: its effects are waited for.
wine "$folder/uninstall.exe" /S >>"$E2E_DIR/uninstall.out" 2>&1 || fail "the uninstaller /S did not start"
# A registry look that fails fails the test (e2e_reg_read); the options key, which stays, shows that the
# look works.
removed() {
    e2e_gone "$TAPWICK_PID" && [ ! -e "$folder" ] && [ ! -e "$shortcut" ] || return 1
    e2e_reg_read "$uninstall_key"
    [ -z "$reg_values" ] || return 1
    autostart_entry_in "$run_key"
    [ -z "$entry" ] || return 1
    autostart_entry_in "$machine_run_key"
    [ -z "$entry" ]
}
e2e_wait 60 removed || fail "after the uninstaller: Tapwick $(e2e_gone "$TAPWICK_PID" && echo ended || echo running)," \
    "folder: $(ls "$folder" 2>&1 | tr '\n' ' '), shortcut $([ -e "$shortcut" ] && echo kept || echo gone)," \
    "entry: $(e2e_reg_values "$uninstall_key" | wc -l) values, run: $(e2e_reg_values "$run_key" | tr '\n' ';')," \
    "machine-wide run: $(e2e_reg_values "$machine_run_key" | tr '\n' ';')"
for key in "$run_key" "$machine_run_key"; do
    e2e_reg_read "$key"
    grep -qxF "VOSKTapwickAutoStart2 REG_SZ $other_copy" <<<"$reg_values" ||
        fail "the uninstaller removed $key's value that starts another copy: $(tr '\n' ';' <<<"$reg_values")"
done
e2e_reg_read "$OPTIONS_KEY"
grep -qx 'MinOnRun REG_DWORD 0x1' <<<"$reg_values" || fail "the silent uninstaller removed the options key"
pass
