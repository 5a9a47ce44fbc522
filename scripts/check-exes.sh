#!/usr/bin/env bash
# Checks the shipped executables: the right PE kind, GUI subsystem, and imports of system DLLs only.
set -euo pipefail
system_dlls='^(kernel32|user32|gdi32|shell32|advapi32|comctl32|ole32|oleaut32|msvcrt|ntdll|uxtheme|winmm|ws2_32|shlwapi|api-ms-win-[a-z0-9-]+)\.dll$'
status=0
for exe in "$@"; do
  kind=$(file -b "$exe")
  echo "$exe: $kind"
  case "$exe" in
    *win32*) [[ $kind == "PE32 executable (GUI) Intel 80386"* ]] || { echo "  not a 32-bit GUI exe"; status=1; } ;;
    *win64*) [[ $kind == "PE32+ executable (GUI) x86-64"* ]] || { echo "  not a 64-bit GUI exe"; status=1; } ;;
  esac
  while read -r dll; do
    lower=$(echo "$dll" | tr 'A-Z' 'a-z')
    if [[ $lower =~ $system_dlls ]]; then echo "  imports $dll"; else echo "  imports non-system $dll"; status=1; fi
  done < <(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
done
exit $status
