#!/usr/bin/env bash
# `make dist` with a code-signing certificate: with a throwaway self-signed one, both exes (as the zips
# hold them) and both installers carry a signature that osslsigncode verifies, and the password shows
# nowhere in what the build prints. Built twice: without a time-stamp server, and with a throwaway one
# (tests/dist/timestamp_server.py) named in TAPWICK_SIGN_TIMESTAMP_URL, whose countersignature each
# signature then carries and which verifies against that server's certificate.
#   tests/dist/signing.sh     (builds into folders of its own; reuses the build folders)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
version=$(head -n 1 "$repo/VERSION")
work=$(mktemp -d /tmp/tapwick-signing.XXXXXX)
server=
trap '[ -z "$server" ] || kill "$server"; rm -rf "$work"' EXIT
status=0
bad() { echo "FAIL: $*"; status=1; }

password=$(head -c 18 /dev/urandom | base64)
printf '%s' "$password" >"$work/password"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Tapwick test signer" \
    -addext extendedKeyUsage=codeSigning -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/signer.pfx" \
    -passout "file:$work/password"

# The time-stamp server: its own certificate, and openssl's time-stamp configuration.
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Tapwick test time-stamper" \
    -addext "extendedKeyUsage=critical,timeStamping" -keyout "$work/tsa-key.pem" -out "$work/tsa-cert.pem" 2>/dev/null
echo 01 >"$work/tsa-serial"
cat >"$work/tsa.cnf" <<CONF
[ tsa ]
default_tsa = test_tsa
[ test_tsa ]
serial = $work/tsa-serial
crypto_device = builtin
signer_cert = $work/tsa-cert.pem
certs = $work/tsa-cert.pem
signer_key = $work/tsa-key.pem
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256, sha384, sha512
accuracy = secs:1
ess_cert_id_chain = no
ess_cert_id_alg = sha256
CONF
python3 "$repo/tests/dist/timestamp_server.py" "$work/tsa.cnf" "$work/tsa-port" &
server=$!
for _ in $(seq 100); do [ -s "$work/tsa-port" ] && break; sleep 0.1; done
[ -s "$work/tsa-port" ] || { echo "FAIL: the time-stamp server did not start"; exit 1; }

# signed_build NAME URL: `make dist` into $work/NAME, time-stamped by URL unless it is empty; checks it.
signed_build() {
    local name=$1 url=$2 file
    TAPWICK_SIGN_PFX=$work/signer.pfx TAPWICK_SIGN_PASSWORD=$password TAPWICK_SIGN_TIMESTAMP_URL=$url \
        DIST_DIR=$work/$name/dist "$repo/scripts/dist.sh" >"$work/dist.log" 2>&1 || { cat "$work/dist.log"; exit 1; }
    cat "$work/dist.log"
    ! grep -qF "$password" "$work/dist.log" || bad "$name: the build printed the password"

    local signed=("$work/$name/dist/Tapwick-$version-win32-setup.exe" "$work/$name/dist/Tapwick-$version-win64-setup.exe")
    for arch in win32 win64; do
        unzip -q -d "$work/$name/$arch" "$work/$name/dist/Tapwick-$version-$arch.zip" Tapwick.exe
        signed+=("$work/$name/$arch/Tapwick.exe")
    done
    for file in "${signed[@]}"; do
        if ! osslsigncode verify -CAfile "$work/cert.pem" -TSA-CAfile "$work/tsa-cert.pem" -in "$file" \
            >"$work/verify.log" 2>&1; then
            cat "$work/verify.log"
            bad "osslsigncode verify refuses $file"
        elif [ -n "$url" ] && ! grep -qx 'Timestamp Server Signature verification: ok' "$work/verify.log"; then
            cat "$work/verify.log"
            bad "$file carries no time stamp that verifies"
        else
            echo "signed${url:+ and time-stamped}, and verified: $file"
        fi
    done
}
signed_build plain ""
signed_build time-stamped "http://127.0.0.1:$(cat "$work/tsa-port")"
exit $status
