#!/usr/bin/env bash
# `make dist` with a code-signing certificate: with a throwaway self-signed one, both exes (as the zips
# hold them) and both installers carry a signature that osslsigncode verifies, and the password shows
# nowhere in what the build prints.
#   tests/dist/signing.sh     (builds into a folder of its own; reuses the build folders)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
version=$(head -n 1 "$repo/VERSION")
work=$(mktemp -d /tmp/tapwick-signing.XXXXXX)
trap 'rm -rf "$work"' EXIT
status=0
bad() { echo "FAIL: $*"; status=1; }

password=$(head -c 18 /dev/urandom | base64)
printf '%s' "$password" >"$work/password"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Tapwick test signer" \
    -addext extendedKeyUsage=codeSigning -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/signer.pfx" \
    -passout "file:$work/password"

TAPWICK_SIGN_PFX=$work/signer.pfx TAPWICK_SIGN_PASSWORD=$password DIST_DIR=$work/dist \
    "$repo/scripts/dist.sh" >"$work/dist.log" 2>&1 || { cat "$work/dist.log"; exit 1; }
cat "$work/dist.log"
! grep -qF "$password" "$work/dist.log" || bad "the build printed the password"

signed=("$work/dist/Tapwick-$version-win32-setup.exe" "$work/dist/Tapwick-$version-win64-setup.exe")
for arch in win32 win64; do
    unzip -q -d "$work/$arch" "$work/dist/Tapwick-$version-$arch.zip" Tapwick.exe
    signed+=("$work/$arch/Tapwick.exe")
done
for file in "${signed[@]}"; do
    if osslsigncode verify -CAfile "$work/cert.pem" -in "$file" >"$work/verify.log" 2>&1; then
        echo "signed and verified: $file"
    else
        cat "$work/verify.log"
        bad "osslsigncode verify refuses $file"
    fi
done
exit $status
