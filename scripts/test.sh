#!/usr/bin/env bash
# Runs every test: host unit tests, both Windows builds and their checks, the end-to-end suite under
# Wine. Ends with one line: "N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/.."
logs=build/logs
mkdir -p "$logs"
passed=0
failed=0

step() { # name command...: one counted check
  local name=$1; shift
  if "$@" >"$logs/$name.log" 2>&1; then
    passed=$((passed + 1)); echo "PASS $name"
  else
    failed=$((failed + 1)); echo "FAIL $name (see $logs/$name.log)"; tail -n 30 "$logs/$name.log"
  fi
}

# Unit tests: every gtest case counts on its own.
if make --no-print-directory host >"$logs/host-build.log" 2>&1; then
  build/host/unit_tests --gtest_brief=1 >"$logs/unit.log" 2>&1
  unit_rc=$?
  p=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) test.*/\1/p' "$logs/unit.log" | tail -n 1)
  f=$(sed -n 's/^\[  FAILED  \] \([0-9]*\) test.*/\1/p' "$logs/unit.log" | tail -n 1)
  passed=$((passed + ${p:-0})); failed=$((failed + ${f:-0}))
  if [ "$unit_rc" -ne 0 ]; then
    grep -E '^\[  FAILED  \]|Failure|ERROR|Sanitizer' "$logs/unit.log" | head -n 40
    [ -n "$f" ] || failed=$((failed + 1))
  fi
  echo "unit tests: ${p:-0} passed, ${f:-0} failed"
else
  failed=$((failed + 1)); echo "FAIL host build"; tail -n 30 "$logs/host-build.log"
fi

step include-order scripts/check-includes.sh
# Every source and test file as the repo's .clang-format writes it (`make format` rewrites them).
check_format() {
  git ls-files -z 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' | xargs -0 clang-format --dry-run --Werror
}
step format check_format
step build-win64 make --no-print-directory win64
step build-win32 make --no-print-directory win32
step exe-checks scripts/check-exes.sh build/win32/Tapwick.exe build/win64/Tapwick.exe

# The release: its files, signing, the 64-bit installer under Wine (a first installation, the options
# its language presets, an upgrade, its pages run elevated), the same bytes from two clones.
step dist make --no-print-directory dist
step dist-files tests/dist/files.sh dist
step dist-signing tests/dist/signing.sh
step dist-install tests/dist/install.sh build/win64 dist
step dist-language tests/dist/language.sh build/win64 dist
step dist-upgrade tests/dist/upgrade.sh build/win64 dist
step dist-elevated tests/dist/elevated.sh build/win64 dist
step dist-reproducible tests/dist/reproducible.sh

# End-to-end: the scenarios print PASS/FAIL lines of their own.
if [ -x tests/e2e/run.sh ] && [ -f build/win64/Tapwick.exe ]; then
  tests/e2e/run.sh build/win64 2>&1 | tee "$logs/e2e.log"
  p=$(grep -c '^PASS ' "$logs/e2e.log"); f=$(grep -c '^FAIL ' "$logs/e2e.log")
  passed=$((passed + p)); failed=$((failed + f))
  grep -q '^E2E DONE' "$logs/e2e.log" || { failed=$((failed + 1)); echo "FAIL e2e suite did not finish"; }
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
