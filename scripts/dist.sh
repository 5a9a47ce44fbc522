#!/usr/bin/env bash
# Builds the release files of the version in VERSION (`make dist`), into dist/ (or $DIST_DIR):
#   Tapwick-<version>-win32.zip, Tapwick-<version>-win64.zip     Tapwick.exe, LEIA-ME.txt (Portuguese),
#                                                                README.txt (English), LICENSE.txt
#   Tapwick-<version>-win32-setup.exe, ...-win64-setup.exe        per-user installers (packaging/Tapwick.nsi)
#   SHA256SUMS                                                    of the four files above
#   winget/                                                       manifests of Brookvane.Tapwick (en-US, pt-BR)
# The same commit gives the same bytes from any folder: every file put in a zip or an installer carries
# the commit's time, and the zips are written in UTC, in a fixed order, without extra attributes.
#
# Signing: with TAPWICK_SIGN_PFX (a PFX file) and TAPWICK_SIGN_PASSWORD (its password) set, both exes
# (before they are packed) and both installers are signed with osslsigncode; otherwise nothing is. With
# TAPWICK_SIGN_TIMESTAMP_URL naming an RFC 3161 time-stamp server too, each signature is countersigned by
# it, so that it stays valid after the certificate expires; such files differ from build to build.
# The winget manifests point at TAPWICK_DOWNLOAD_URL/<file> (by default the GitHub release v<version>).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
version=$(head -n 1 VERSION)
build=${BUILD:-build}
out=$(mkdir -p "${DIST_DIR:-dist}" && cd "${DIST_DIR:-dist}" && pwd)
stage_root=$(mkdir -p "$build/dist-stage" && cd "$build/dist-stage" && pwd)
epoch=$(git log -1 --format=%ct)
download_url=${TAPWICK_DOWNLOAD_URL:-https://github.com/Brookvane/Tapwick/releases/download/v$version}
arches=(win32 win64)

note() { echo "dist: $*" >&2; }

# Signing, when both variables are set. The password reaches osslsigncode in a file only this user can
# read, never on a command line.
sign=
if [ -n "${TAPWICK_SIGN_PFX:-}" ] || [ -n "${TAPWICK_SIGN_PASSWORD+set}" ]; then
    [ -f "${TAPWICK_SIGN_PFX:-}" ] || { note "TAPWICK_SIGN_PFX names no file"; exit 1; }
    [ -n "${TAPWICK_SIGN_PASSWORD+set}" ] || { note "TAPWICK_SIGN_PASSWORD is not set"; exit 1; }
    pass_file=$(mktemp)
    trap 'rm -f "$pass_file"' EXIT
    chmod 600 "$pass_file"
    printf '%s' "$TAPWICK_SIGN_PASSWORD" >"$pass_file"
    sign=1
    note "signing with $TAPWICK_SIGN_PFX"
else
    note "no TAPWICK_SIGN_PFX and TAPWICK_SIGN_PASSWORD: nothing is signed"
fi

# Without a time-stamp server the signature is dated at the commit's time, so that the same commit gives
# the same signed bytes; with one, the server's countersignature dates it.
dated=(-time "$epoch")
if [ -n "${TAPWICK_SIGN_TIMESTAMP_URL:-}" ]; then
    if [ -n "$sign" ]; then
        dated=(-ts "$TAPWICK_SIGN_TIMESTAMP_URL")
        note "time-stamping with $TAPWICK_SIGN_TIMESTAMP_URL"
    else
        note "TAPWICK_SIGN_TIMESTAMP_URL is set, but nothing is signed to time-stamp"
    fi
fi

sign_file() { # FILE: signed in place
    [ -n "$sign" ] || return 0
    osslsigncode sign -pkcs12 "$TAPWICK_SIGN_PFX" -readpass "$pass_file" -h sha256 \
        -n "Brookvane Tapwick" "${dated[@]}" -in "$1" -out "$1.signed" >/dev/null
    mv "$1.signed" "$1"
}

# text_for_windows SOURCE DEST: a text file with CRLF line ends.
text_for_windows() { sed 's/\r*$/\r/' "$1" >"$2"; }

toolchain_of() { case $1 in win32) echo mingw-i686 ;; win64) echo mingw-x86_64 ;; esac; }

for arch in "${arches[@]}"; do
    note "building $arch"
    cmake -S . -B "$build/$arch" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="cmake/$(toolchain_of "$arch").cmake" >/dev/null
    cmake --build "$build/$arch" --target Tapwick >/dev/null

    stage=$stage_root/$arch
    rm -rf "$stage"
    mkdir -p "$stage"
    cp "$build/$arch/Tapwick.exe" "$stage/"
    sign_file "$stage/Tapwick.exe"
    text_for_windows packaging/LEIA-ME.txt "$stage/LEIA-ME.txt"
    text_for_windows packaging/README.txt "$stage/README.txt"
    text_for_windows LICENSE "$stage/LICENSE.txt"
    chmod 644 "$stage"/*
    touch -d "@$epoch" "$stage"/*

    zip=$out/Tapwick-$version-$arch.zip
    rm -f "$zip"
    (cd "$stage" && TZ=UTC zip -X -q "$zip" Tapwick.exe LEIA-ME.txt README.txt LICENSE.txt)

    setup=$out/Tapwick-$version-$arch-setup.exe
    makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DARCH="$arch" -DSTAGE="$stage" \
        -DOUTFILE="$setup" packaging/Tapwick.nsi >/dev/null
    sign_file "$setup"
done

(cd "$out" && sha256sum Tapwick-"$version"-*.zip Tapwick-"$version"-*-setup.exe >SHA256SUMS)

# winget: the version, installer, default-locale (en-US) and pt-BR locale manifests, ready to submit.
sha_of() { awk -v f="$1" '$2 == f {print toupper($1)}' "$out/SHA256SUMS"; }
mkdir -p "$out/winget"
id=Brookvane.Tapwick
schema=1.6.0
cat >"$out/winget/$id.yaml" <<EOF
PackageIdentifier: $id
PackageVersion: $version
DefaultLocale: en-US
ManifestType: version
ManifestVersion: $schema
EOF
{
    cat <<EOF
PackageIdentifier: $id
PackageVersion: $version
InstallerType: nullsoft
Scope: user
InstallModes:
  - interactive
  - silent
UpgradeBehavior: install
ProductCode: Tapwick
Installers:
EOF
    for arch in "${arches[@]}"; do
        file=Tapwick-$version-$arch-setup.exe
        cat <<EOF
  - Architecture: $([ "$arch" = win64 ] && echo x64 || echo x86)
    InstallerUrl: $download_url/$file
    InstallerSha256: $(sha_of "$file")
EOF
    done
    cat <<EOF
ManifestType: installer
ManifestVersion: $schema
EOF
} >"$out/winget/$id.installer.yaml"
cat >"$out/winget/$id.locale.en-US.yaml" <<EOF
PackageIdentifier: $id
PackageVersion: $version
PackageLocale: en-US
Publisher: Brookvane
PackageName: Brookvane Tapwick
License: MIT
Copyright: Copyright (c) Equipe Brookvane
ShortDescription: A small auto-clicker driven by global hotkeys (F8 left clicks, F9 right clicks, F10 stops), in Brazilian Portuguese or English.
Tags:
  - auto-clicker
  - clicker
  - mouse
ManifestType: defaultLocale
ManifestVersion: $schema
EOF
cat >"$out/winget/$id.locale.pt-BR.yaml" <<EOF
PackageIdentifier: $id
PackageVersion: $version
PackageLocale: pt-BR
Publisher: Brookvane
PackageName: Brookvane Tapwick
License: MIT
Copyright: Copyright (c) Equipe Brookvane
ShortDescription: Um pequeno clicador automático comandado por teclas de atalho globais (F8 clica com o botão esquerdo, F9 com o direito, F10 para), em português do Brasil ou em inglês.
Tags:
  - auto-clicker
  - clicador-automatico
  - mouse
ManifestType: locale
ManifestVersion: $schema
EOF

note "wrote $out: $(cd "$out" && echo Tapwick-"$version"-* SHA256SUMS winget/)"
