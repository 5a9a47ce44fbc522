#!/usr/bin/env bash
# The built Tapwick.exe carries its version block (the release version of VERSION with a fourth number
# 0, 2.0.1.0, one string table for Portuguese (Brazil) and code page 1252 with FileVersion "2.0.1.0" and
# ProductVersion "1.0.0.6") and a manifest of that version that asks for the common controls 6.0.0.0, the
# asInvoker level and per-monitor DPI awareness (v2, falling back to v1), read back from the file. The
# 32-bit build is read too when it lies beside the 64-bit one (.../win32 for .../win64) or E2E_WIN32_BUILD
# names it.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"
file_version=$(head -n 1 "$E2E_REPO/VERSION").0

exes=("$TAPWICK_EXE")
win32=${E2E_WIN32_BUILD:-${E2E_BUILD/%win64/win32}}
[ "$win32" = "$E2E_BUILD" ] || [ ! -f "$win32/Tapwick.exe" ] || exes+=("$win32/Tapwick.exe")

for exe in "${exes[@]}"; do
    note "reading $exe"
    read_back=$(wine "$E2E_BUILD/tapwick_resources.exe" "$(winepath -w "$exe")" 2>/dev/null | tr -d '\r') ||
        fail "$exe: no version block or no manifest"
    expect() { grep -qxF "$1" <<<"$read_back" || fail "$exe: no \"$1\" in: $(grep -v '^MANIFEST' <<<"$read_back" | tr '\n' ';')"; }
    expect "FIXED file=$file_version product=$file_version"
    [ "$(grep '^TRANSLATION ' <<<"$read_back")" = "TRANSLATION lang=0x0416 codepage=1252" ] ||
        fail "$exe: string tables $(grep '^TRANSLATION ' <<<"$read_back" | tr '\n' ';'), expected Portuguese (Brazil) / 1252 alone"
    expect "STRING lang=0x0416 codepage=1252 FileVersion=$file_version"
    expect "STRING lang=0x0416 codepage=1252 ProductVersion=1.0.0.6"

    manifest=$(sed -n 's/^MANIFEST //p' <<<"$read_back" | tr '\n' ' ')
    controls=$(grep -oE '<assemblyIdentity [^>]*name="Microsoft\.Windows\.Common-Controls"[^>]*>' <<<"$manifest" || true)
    grep -q 'version="6\.0\.0\.0"' <<<"$controls" || fail "$exe: the manifest asks for no common controls 6.0.0.0: ${controls:-$manifest}"
    grep -qE '<requestedExecutionLevel [^>]*level="asInvoker"' <<<"$manifest" || fail "$exe: the manifest does not ask for asInvoker"
    grep -qE "<assemblyIdentity [^>]*name=\"Brookvane\.Tapwick\" version=\"$file_version\"" <<<"$manifest" ||
        fail "$exe: the manifest does not name Brookvane.Tapwick $file_version: $manifest"
    grep -qE '<dpiAware [^>]*>true/pm</dpiAware>' <<<"$manifest" || fail "$exe: the manifest does not declare dpiAware true/pm"
    grep -qE '<dpiAwareness [^>]*>PerMonitorV2, PerMonitor</dpiAwareness>' <<<"$manifest" ||
        fail "$exe: the manifest does not declare dpiAwareness PerMonitorV2, PerMonitor"
done
pass
