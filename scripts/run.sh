#!/usr/bin/env bash
# Runs Tapwick under Wine: on $DISPLAY when there is one, otherwise on a private Xvfb. Waits for its
# main window, saves a screenshot and prints its path, then keeps running until Tapwick ends or Ctrl+C,
# which ends what this script started.
#   scripts/run.sh build/win64/Tapwick.exe
# Wine prefix: $WINEPREFIX when set, otherwise build/wineprefix (kept, so options persist between runs,
# with Wine's own fonts in it).
set -uo pipefail
exe=$(realpath "${1:?usage: $0 Tapwick.exe}") || exit 2
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tests/harness/wine.sh"
harness_begin "$repo/build/run"
trap 'echo; note "stopping"; exit 130' INT TERM

if [ -z "${DISPLAY:-}" ]; then
    harness_display
    private_display=1
fi
if [ -z "${WINEPREFIX:-}" ]; then
    harness_prefix_kept "$repo/build/wineprefix"
    harness_fonts
fi

TAPWICK_EXE=$exe
tapwick_start
note "Tapwick started (pid $TAPWICK_PID, DISPLAY=$DISPLAY, WINEPREFIX=$WINEPREFIX)"
if win=$(e2e_wait_window "$E2E_TITLE" "$TAPWICK_PID"); then
    sleep 1 # let it paint
    if [ -n "${private_display:-}" ]; then
        shot=$(e2e_screenshot tapwick)
    else
        shot=$E2E_DIR/tapwick.png
        import -window "$win" "$shot"
    fi
    note "screenshot: $shot"
else
    note "no \"$E2E_TITLE\" window within ${E2E_WAIT_WINDOW_S}s (Wine output: $E2E_DIR/tapwick.out)"
fi
note "running; Ctrl+C ends it"
status=0
wait "$TAPWICK_PID" || status=$?
note "Tapwick ended with exit status $status"
exit "$status"
