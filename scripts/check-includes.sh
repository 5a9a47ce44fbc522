#!/usr/bin/env bash
# Folders under src/ depend one way: platform <- settings <- configuracoes <- principal <- app. A file may
# include headers of its own folder and of the folders to its left (engine/, hotkeys/ and instances/ sit
# with principal/; platform/win32/ may use platform/). Windows headers belong to platform/win32/ and app/:
# elsewhere only the C++ library's headers (no ".h") are taken from <>. The click run in principal/engine/
# knows no window: it includes no header of principal/ outside engine/, nor of configuracoes/.
# Prints every include that breaks this and fails when there is one.
set -uo pipefail
cd "$(dirname "$0")/.."

rank() { # folder of a path under src/ -> its place in the order; the Win32 half of platform/ stands apart
  case $1 in
    platform/win32/*) echo win32 ;; platform/*) echo 0 ;; settings/*) echo 1 ;; configuracoes/*) echo 2 ;;
    principal/*) echo 3 ;; app/*) echo app ;; *) echo none ;;
  esac
}

# Whether a file of folder rank $1 may include a header of folder rank $2.
allowed() {
  case $1:$2 in
    app:*) [[ $2 != none ]] ;;
    win32:win32 | win32:0) true ;;
    *:win32 | *:app | *:none | win32:*) false ;;
    *) (($2 <= $1)) ;;
  esac
}

bad=0
while IFS= read -r file; do
  from=${file#src/}
  mine=$(rank "$from")
  while IFS=: read -r line header; do
    if [[ $header == \<* ]]; then
      if [[ $mine != win32 && $mine != app && $header == *.h\> ]]; then
        echo "$file:$line: $header is a system header, kept to platform/win32/ and app/"; bad=1
      fi
    elif ! allowed "$mine" "$(rank "$header")"; then
      echo "$file:$line: \"$header\" is not below ${from%/*}/"; bad=1
    elif [[ $from == principal/engine/* && $header != principal/engine/* &&
            ( $header == principal/* || $header == configuracoes/* ) ]]; then
      echo "$file:$line: \"$header\" is a window header, kept out of principal/engine/"; bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\([<"][^>"]*[>"]\).*/\1/p;t;s/.*//p' "$file" |
           grep -n . | sed 's/"//g')
done < <(find src -name '*.h' -o -name '*.cpp' | sort)
exit $bad
