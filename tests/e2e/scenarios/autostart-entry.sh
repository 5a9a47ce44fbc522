#!/usr/bin/env bash
# A machine-wide start-with-Windows entry found at start, of any type, is rewritten as a REG_SZ holding the
# path that Tapwick runs from, in double quotes, by a copy in Program Files (only there may a machine-wide
# entry name it): a REG_SZ that names another place, and a REG_DWORD met by a copy in a folder whose name
# the ANSI code page cannot spell, which must come back whole; and a REG_SZ of odd length without its
# terminating zero, which Tapwick reads without a library error.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

run_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
value=VOSKTapwickAutoStart1

# run_value: "TYPE DATA" of the entry, read from an export, which keeps every character where "reg query"
# prints "?" for those outside the console's code page.
export_file=$E2E_DIR/run.reg
export_path=$(winepath -w "$export_file")
run_value() {
    wine reg export "$run_key" "$export_path" /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16LE -t UTF-8 "$export_file" | tr -d '\r' | sed -n "s/^\"$value\"=//p" |
        sed -E 's/^dword:0*([0-9a-f]+)$/REG_DWORD 0x\1/; s/^"(.*)"$/REG_SZ \1/; s/\\(.)/\1/g'
}

# seed_odd_sz: the entry as the REG_SZ "C:\T (five bytes: two characters and half a third, no zero), which
# neither "reg add" nor "reg import" can write: put straight into the prefix's registry file while no Wine
# process runs.
seed_odd_sz() {
    e2e_reg_add "$run_key" "$value" REG_SZ odd || return 1
    wineserver -w
    sed -i "s/^\"$value\"=\"odd\"\$/\"$value\"=hex(1):22,00,43,00,3a/" "$WINEPREFIX/system.reg"
    grep -q "^\"$value\"=hex(1):22,00,43,00,3a" "$WINEPREFIX/system.reg"
}

# rewritten_at_start EXE SEED...: with the entry seeded by the command SEED..., EXE started and ended again.
rewritten_at_start() {
    local exe=$1 want
    shift
    "$@" || fail "could not seed the entry: $*"
    TAPWICK_EXE=$exe tapwick_start
    win=$(tapwick_wait_window)
    want="REG_SZ \"$(winepath -w "$exe")\""
    [ "$(run_value)" = "$want" ] || fail "the entry seeded by \"$*\" reads \"$(run_value)\" after start, expected $want"
    tapwick_no_box || fail "a message at start: $(tapwick_box_text "$(tapwick_box)" | tr '\n' ' ')"
    e2e_click_control "$win" Sair || fail "no \"Sair\" button to click"
    e2e_wait_exit "$TAPWICK_PID" 15 || fail "Tapwick still runs 15 s after \"Sair\""
}

# copy_into FOLDER: prints the path of a copy of Tapwick in FOLDER under the prefix's Program Files, a
# folder made afresh (the suite may share the prefix) and removed at the end.
program_files=$WINEPREFIX/drive_c/Program\ Files
copy_into() {
    rm -rf "${program_files:?}/$1"
    mkdir -p "$program_files/$1"
    cp "$TAPWICK_EXE" "$program_files/$1/Tapwick.exe"
    echo "$program_files/$1/Tapwick.exe"
}

rewritten_at_start "$(copy_into "Tapwick e2e")" \
    e2e_reg_add "$run_key" "$value" REG_SZ '"C:\Arquivos de Programas\Tapwick\Tapwick.exe"'
rewritten_at_start "$(copy_into "Tapwick e2e Cópia テスト ☃")" e2e_reg_add "$run_key" "$value" REG_DWORD 0x1
rewritten_at_start "$(copy_into "Tapwick e2e")" seed_odd_sz
rm -rf "$program_files/Tapwick e2e" "$program_files/Tapwick e2e Cópia テスト ☃"
pass
