#!/usr/bin/env bash
# The 64-bit installer's language under Wine, run silently (/S), where Windows's display language chooses
# it. In Portuguese it writes no Language value (Tapwick's options key is not even created); in English it
# writes Language = "en" into the first slot's options key, creating that key; in English over a Language
# value already there, of any text (or type), it leaves that value as it is, also beside an unnamed default
# value (which an enumeration of the key meets first, and which reads as no name). It never creates the second
# slot's key. Installed in English, Tapwick starts in English.
#   tests/dist/language.sh BUILD_DIR [DIST_DIR]
source "$(dirname "$0")/../e2e/lib.sh"
dist=$(cd "${2:-$E2E_REPO/dist}" && pwd)
e2e_begin "$1"
source "$E2E_REPO/tests/dist/lib.sh"
setup=$dist/Tapwick-$version-win64-setup.exe

install_in() { # LOCALE
    local status=0
    in_locale "$1" timeout 120 wine "$setup" /S || status=$?
    [ "$status" -eq 0 ] || fail "the installer /S in $1 ended with status $status"
    ! options_key_exists 2 || fail "the installer in $1 created the second slot's options key"
}
language_value() { e2e_reg_values "$OPTIONS_KEY" | grep '^Language ' || true; }

install_in pt_BR
! options_key_exists 1 || fail "the Portuguese installer created the options key: $(e2e_reg_values "$OPTIONS_KEY" | tr '\n' ';')"

install_in en_US
[ "$(language_value)" = "Language REG_SZ en" ] ||
    fail "after the English installer the options key holds: $(e2e_reg_values "$OPTIONS_KEY" | tr '\n' ';')"
# Installed in English, Tapwick starts in English; it ends before it could save over the values set next.
TAPWICK_EXE=$folder/Tapwick.exe
tapwick_start
win=$(tapwick_wait_window)
speaks_english() { [ "$(tapwick_status "$win")" = " Status: clicks off" ]; }
e2e_wait 10 speaks_english || fail "the installed Tapwick's status line reads \"$(tapwick_status "$win")\""
e2e_end_pid "$TAPWICK_PID" || true # its status is that of a killed process

# type, data as written, the value as read back
for kept in "REG_SZ|pt-BR|Language REG_SZ pt-BR" "REG_SZ||Language REG_SZ " "REG_SZ|Deutsch|Language REG_SZ Deutsch" \
    "REG_DWORD|16|Language REG_DWORD 0x10"; do
    IFS='|' read -r type data expected <<<"$kept"
    e2e_reg_add "$OPTIONS_KEY" Language "$type" "$data"
    [ "$(language_value)" = "$expected" ] || fail "the value to keep was not set up: \"$(language_value)\""
    install_in en_US
    [ "$(language_value)" = "$expected" ] || fail "the English installer turned \"$expected\" into \"$(language_value)\""
done
wine reg add "$OPTIONS_KEY" /ve /d unnamed /f >/dev/null 2>&1 || fail "could not set the key's default value"
e2e_reg_add "$OPTIONS_KEY" Language REG_SZ pt-BR
install_in en_US
[ "$(language_value)" = "Language REG_SZ pt-BR" ] ||
    fail "beside a default value the English installer turned \"pt-BR\" into \"$(language_value)\""
pass
