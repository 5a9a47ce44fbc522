#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine, and nothing when all is there.
# Usage: install-deps.sh [host|windows|e2e|dist]...   (no argument: everything)
set -euo pipefail
want=("$@")
[ ${#want[@]} -gt 0 ] || want=(host windows e2e dist)

need=()
check() { # command package
  command -v "$1" >/dev/null 2>&1 || need+=("$2")
}
for w in "${want[@]}"; do
  case "$w" in
    host)
      check cmake cmake; check ninja ninja-build; check g++ g++; check clang-format clang-format
      [ -f /usr/include/gtest/gtest.h ] || need+=(googletest libgtest-dev)
      ;;
    windows)
      check cmake cmake; check ninja ninja-build
      check i686-w64-mingw32-g++-win32 g++-mingw-w64-i686
      check x86_64-w64-mingw32-g++-win32 g++-mingw-w64-x86-64
      check file file
      ;;
    e2e)
      check wine wine64; check Xvfb xvfb; check xdotool xdotool; check import imagemagick
      check xwininfo x11-utils; check openbox openbox; check xclip xclip
      ;;
    dist)
      check git git; check makensis nsis; check zip zip; check unzip unzip; check osslsigncode osslsigncode
      check openssl openssl; check python3 python3
      [ -f /usr/share/i18n/locales/pt_BR ] || need+=(locales) # the installer tests build locales of their own
      ;;
  esac
done
[ ${#need[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages: ${need[*]} (run as root to install them)" >&2
  exit 1
fi
echo "installing: ${need[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${need[@]}" >/dev/null
