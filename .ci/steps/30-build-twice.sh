#!/usr/bin/env bash
# A second configure and build of an unchanged tree does nothing: no
# generated file is rewritten, nothing is compiled or linked again.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR=${BUILD_DIR:-build}
log="$BUILD_DIR/build-twice.log"
bash scripts/build.sh > "$log" 2>&1 || { cat "$log"; exit 1; }
if ! grep -q "ninja: no work to do" "$log"; then
  echo "a second build of an unchanged tree did work:"
  grep -E '^\[[0-9]+/[0-9]+\]' "$log" | grep -v 'Re-checking globbed directories' || cat "$log"
  exit 1
fi
echo "a second build does nothing"
