#!/usr/bin/env bash
# Runs every end-to-end scenario (tests/e2e/scenarios/*.sh) against a Windows build directory:
#   tests/e2e/run.sh build/win64
# Prints "PASS <name>" or "FAIL <name>: <reason>" for each, then "E2E DONE"; fails if any failed.
# Each scenario's output is in build/e2e/<name>.log, its screenshots and logs in build/e2e/<name>/.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd) || exit 2
out=${E2E_OUT:-$E2E_REPO/build/e2e}
mkdir -p "$out"
scenario_timeout=${E2E_SCENARIO_TIMEOUT:-150}

# One fresh prefix for the whole suite; every scenario starts from its pristine registry.
E2E_PREFIX=$(mktemp -d /tmp/tapwick-e2e-prefix.XXXXXX)
export E2E_PREFIX E2E_OUT=$out
trap 'rm -rf "$E2E_PREFIX"' EXIT
trap 'exit 130' INT TERM
note "preparing a Wine prefix"
(harness_make_prefix "$E2E_PREFIX" "$out/wineboot.log") 2>/dev/null ||
    { echo "FAIL wineboot: see $out/wineboot.log"; echo "E2E DONE"; exit 1; }

failed=0
for scenario in "$here"/scenarios/*.sh; do
    name=$(basename "$scenario" .sh)
    log=$out/$name.log
    status=0
    timeout -k 10 "$scenario_timeout" bash "$scenario" "$build" >"$log" 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then
        echo "PASS $name"
        continue
    fi
    failed=$((failed + 1))
    reason=$(sed -n 's/^FAIL: //p' "$log" | head -n 1)
    [ "$status" -ne 124 ] || reason="timed out after ${scenario_timeout}s${reason:+ ($reason)}"
    echo "FAIL $name: ${reason:-exit status $status} (log: $log)"
done
echo "E2E DONE"
[ "$failed" -eq 0 ]
