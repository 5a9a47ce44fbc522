#!/usr/bin/env bash
# DLLs with the names of the system's (winmm, shcore, shell32, dwmapi) planted beside Tapwick.exe, and allowed by
# Wine to stand in for its own, are never loaded: Tapwick takes the DLLs it binds at run time from the
# system folder only. A run clicks as usual meanwhile, hidden in the notification area, so that Tapwick
# wants shell32 for its icon as well as shcore for the window's DPI (winmm only serves a timer without
# high resolution); then a capture of a point in a window, for which Tapwick wants dwmapi to pass over the
# windows the system keeps out of sight. The click target in the same folder, which loads winmm.dll by its bare name, does
# get the planted one: the plant is one that a program trusting the plain search order falls for.
source "$(dirname "$0")/../lib.sh"
e2e_begin "$@"
e2e_reg_add "$OPTIONS_KEY" MinOnRun REG_DWORD 1
e2e_reg_add "$OPTIONS_KEY" ShowOnStop REG_DWORD 1 # the window back at F10, for the capture

planted=(winmm shcore shell32 dwmapi)
app=$E2E_DIR/app
mkdir -p "$app"
cp "$TAPWICK_EXE" "$TARGET_EXE" "$app/"
for name in "${planted[@]}"; do cp "$E2E_BUILD/tapwick_planted.dll" "$app/$name.dll"; done
TAPWICK_EXE=$app/Tapwick.exe
TARGET_EXE=$app/tapwick_target.exe
# The planted DLL leaves NAME.dll.loaded beside itself when a process loads it.
markers() { (cd "$app" && ls -- *.loaded 2>/dev/null) | tr '\n' ' '; }

# The target imports shell32 itself: it takes Wine's, and loads the planted winmm on purpose.
log=$E2E_DIR/target.log
WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winmm=n,b;shcore,shell32=b" \
    target_start "$log" --title "Click Target" --rect 20,40,320,240 --load-library winmm.dll
[ "$(markers)" = "winmm.dll.loaded " ] ||
    fail "the target loaded winmm.dll by its bare name and left the markers \"$(markers)\": the plant does not work"
rm -- "$app"/*.loaded

pointer_onto_target "$log" 150 100
WINEDLLOVERRIDES="$WINEDLLOVERRIDES;$(IFS=,; echo "${planted[*]}")=n,b" tapwick_start
win=$(tapwick_wait_window)
e2e_key F8
e2e_wait 8 log_at_least "$log" WM_LBUTTONUP 3 || fail "F8: $(log_count "$log" WM_LBUTTONUP) clicks in 8 s, expected 3"
icon=yes
e2e_wait 5 tray_shown || icon=no
e2e_key F10
e2e_wait 5 tapwick_shown || fail "the main window did not come back after F10"

# A capture in window points, over the target, given up with Esc.
tapwick_open_settings
e2e_click_control "$dialog" "Mais opções..." || fail "no \"Mais opções...\" button"
more=$(e2e_wait_window "Mais opções" "$TAPWICK_PID") || fail "no \"Mais opções\" dialog"
e2e_click_control "$more" "Pontos relativos à janela" || fail "no \"Pontos relativos à janela\" check box"
e2e_click_control "$more" Capturar || fail "no enabled \"Capturar\" button"
layer_shown() { e2e_window_of "Clique no ponto a acrescentar — Esc ou o botão direito cancela" "$TAPWICK_PID" >/dev/null; }
layer_gone() { ! layer_shown; }
e2e_wait 10 layer_shown || fail "no capture layer after \"Capturar\""
xdotool mousemove --sync $((tx + 40)) $((ty + 30)) sleep 0.3 key Escape
e2e_wait 10 layer_gone || fail "the capture layer stayed after Esc"
[ -z "$(markers)" ] || fail "Tapwick loaded planted DLLs: $(markers)"
[ "$icon" = yes ] || fail "the run shows no icon in the notification area"
pass
