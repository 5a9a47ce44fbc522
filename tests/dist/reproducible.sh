#!/usr/bin/env bash
# Two clones of the last commit, in folders of different paths, build the same release bytes: the same
# SHA256SUMS (zips and installers) and the same winget manifests.
#   tests/dist/reproducible.sh
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/tapwick-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT
for clone in first second/at-a-longer-path; do
    echo "building the release in $work/$clone"
    git clone -q --no-hardlinks "$repo" "$work/$clone"
    (cd "$work/$clone" && scripts/dist.sh)
done
cat "$work/first/dist/SHA256SUMS"
diff -r "$work/first/dist" "$work/second/at-a-longer-path/dist" && echo "the same bytes from both clones"
