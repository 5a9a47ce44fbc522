#!/usr/bin/env bash
# The release files of `make dist`, checked as files: each zip holds exactly Tapwick.exe, LEIA-ME.txt,
# README.txt and LICENSE.txt, its exe the GUI program of its architecture importing system DLLs only, its
# texts with Windows line ends; SHA256SUMS holds; each installer is a GUI program of its architecture that
# carries that same exe, byte for byte; the winget manifests name this version, both installers by their
# hashes, and the en-US (default) and pt-BR locales.
#   tests/dist/files.sh [DIST_DIR]
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
dist=$(cd "${1:-$repo/dist}" && pwd)
version=$(head -n 1 "$repo/VERSION")
work=$(mktemp -d /tmp/tapwick-dist-files.XXXXXX)
trap 'rm -rf "$work"' EXIT
status=0
bad() { echo "FAIL: $*"; status=1; }

hex() { od -An -v -tx1 "$1" | tr -d ' \n'; }

declare -A setup_kind=([win32]="PE32 executable (GUI) Intel 80386" [win64]="PE32+ executable (GUI) x86-64")
for arch in win32 win64; do
    zip=$dist/Tapwick-$version-$arch.zip
    setup=$dist/Tapwick-$version-$arch-setup.exe
    listed=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
    [ "$listed" = "LEIA-ME.txt LICENSE.txt README.txt Tapwick.exe " ] || bad "$zip holds: $listed"
    mkdir -p "$work/$arch"
    unzip -q -d "$work/$arch" "$zip"
    "$repo/scripts/check-exes.sh" "$work/$arch/Tapwick.exe" || bad "$zip: Tapwick.exe is not the $arch GUI program"
    grep -q 'Equipe Brookvane' "$work/$arch/LICENSE.txt" || bad "$zip: LICENSE.txt names no copyright holder"
    for text in LEIA-ME.txt README.txt LICENSE.txt; do
        ! grep -qv $'\r$' "$work/$arch/$text" || bad "$zip: $text has a line without CRLF"
    done

    kind=$(file -b "$setup")
    echo "$setup: $kind"
    [[ $kind == "${setup_kind[$arch]}"* ]] || bad "$setup is not a ${setup_kind[$arch]}"
    hex "$setup" >"$work/$arch-setup.hex"
    grep -qF -f <(hex "$work/$arch/Tapwick.exe") "$work/$arch-setup.hex" ||
        bad "$setup does not carry the $arch Tapwick.exe"
done
cmp -s "$work/win32/Tapwick.exe" "$work/win64/Tapwick.exe" && bad "both zips hold the same exe"
(cd "$dist" && sha256sum -c SHA256SUMS) || bad "sha256sum -c SHA256SUMS"

manifests=$dist/winget/Brookvane.Tapwick
for file in "$manifests".yaml "$manifests".installer.yaml "$manifests".locale.{en-US,pt-BR}.yaml; do
    grep -qx "PackageVersion: $version" "$file" || bad "$file does not name version $version"
done
grep -qx 'DefaultLocale: en-US' "$manifests.yaml" || bad "$manifests.yaml: the default locale is not en-US"
grep -qx 'ManifestType: defaultLocale' "$manifests.locale.en-US.yaml" || bad "en-US is not the default-locale manifest"
grep -qx 'ManifestType: locale' "$manifests.locale.pt-BR.yaml" || bad "pt-BR is not a locale manifest"
for arch in win32 win64; do
    sha=$(sha256sum "$dist/Tapwick-$version-$arch-setup.exe" | cut -d' ' -f1)
    grep -qix "    InstallerSha256: $sha" "$manifests.installer.yaml" || bad "the installer manifest lacks the $arch installer's hash"
done
exit $status
