# shellcheck shell=bash
# What the installer tests under Wine share. Source it after the end-to-end helpers and e2e_begin:
#   source "$(dirname "$0")/../e2e/lib.sh"; dist=...; e2e_begin "$1"; source "$(dirname "$0")/lib.sh"
# It sets version, uninstall_key, folder (the installation folder as a Unix path) and shortcut.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d" # no menu entries on this machine

version=$(head -n 1 "$E2E_REPO/VERSION")
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tapwick'

unix_path_of() { winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
folder=$(unix_path_of LOCALAPPDATA)/Programs/Tapwick
shortcut="$(unix_path_of APPDATA)/Microsoft/Windows/Start Menu/Programs/Brookvane Tapwick.lnk"

entry_version() { e2e_reg_values "$uninstall_key" | sed -n 's/^DisplayVersion REG_SZ //p'; }

# tapwick_processes: how many Tapwick.exe processes run in this Wine prefix (other tests may run their
# own in other prefixes).
tapwick_processes() {
    local pid count=0
    for pid in $(pgrep -f -i 'tapwick\.exe' || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && count=$((count + 1))
    done
    echo "$count"
}

# in_locale NAME COMMAND...: runs COMMAND in the Unix locale NAME.UTF-8 (pt_BR, en_US), which Wine takes
# for Windows's display language, and so the installer for its language. The locale is built into the
# test's folder: the machine need not have it installed.
in_locale() {
    local dir=$E2E_DIR/locale
    if [ ! -d "$dir/$1.UTF-8" ]; then
        mkdir -p "$dir"
        localedef -i "$1" -f UTF-8 "$dir/$1.UTF-8" >>"$E2E_DIR/localedef.out" 2>&1 ||
            fail "cannot build the locale $1.UTF-8: $(tail -n 2 "$E2E_DIR/localedef.out")"
    fi
    LOCPATH=$dir LC_ALL=$1.UTF-8 "${@:2}"
}

# options_key_exists N: whether Tapwick's options key of slot N exists. A look that fails fails the test,
# so that a Wine program that did not start never passes for a missing key.
options_key_exists() {
    e2e_reg_subkeys 'HKCU\Software'
    grep -qix "VOSK Tapwick $1" <<<"$reg_subkeys"
}
