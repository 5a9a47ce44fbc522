#!/usr/bin/env bash
# With "Esconder ao Executar" and "Exibir ao parar Execução" on, F8 hides the main window into the
# notification area, whose icon shows the left-run picture while the run clicks on; F10 brings the
# window back and takes the icon away.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"

e2e_reg_add "$OPTIONS_KEY" MinOnRun REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" ShowOnStop REG_DWORD 1

tapwick_start_over_target 20,60,320,240
tray_empty || fail "a tray icon before any run"

# tray_icon_is TRAY ICON: of Tapwick's three icons, the first one in the tray looks most like ICON
# (resources/ICON.ico, its 16 x 16 picture on the tray's white); otherwise prints the closest.
tray_icon_is() {
    local cell=$E2E_DIR/tray-icon.png ox oy icon frame closest
    read -r ox oy < <(e2e_client_origin "$1")
    import -window root -crop "20x20+$ox+$oy" +repage "$cell"
    closest=$(for icon in MainIcon MouseLeft MouseRight; do
        frame=$(identify -format '%p %w\n' "$E2E_REPO/resources/$icon.ico" | awk '$2 == 16 {print $1; exit}')
        convert -size 20x20 xc:white "$E2E_REPO/resources/$icon.ico[$frame]" -gravity center -composite \
            "$E2E_DIR/$icon.png"
        echo "$(compare -metric RMSE "$cell" "$E2E_DIR/$icon.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/') $icon"
    done | sort -g | head -n 1)
    [ "${closest#* }" = "$2" ] || { echo "${closest#* }"; return 1; }
}

e2e_key F8
e2e_wait 10 tapwick_hidden || fail "F8 left the main window on screen"
tray=$(tray_wait_window) || fail "no icon in the notification area during the hidden run"
e2e_wait 6 log_at_least "$log" WM_LBUTTONDOWN 1 || fail "the hidden run clicked nothing within 6 s"
e2e_screenshot hidden-run >/dev/null
shown=$(tray_icon_is "$tray" MouseLeft) || fail "the tray icon looks like $shown.ico, not the left-run icon"
tapwick_hidden || fail "the main window came back during the run"

e2e_key F10
e2e_wait 10 tapwick_shown || fail "F10 did not bring the main window back"
e2e_wait 10 tray_empty || fail "the tray icon stayed after the stop"
[ "$(tapwick_status "$win")" = "$STATUS_IDLE" ] || fail "the status line reads \"$(tapwick_status "$win")\""
pass
