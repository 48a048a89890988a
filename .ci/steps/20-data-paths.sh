#!/usr/bin/env bash
# Every picture, sound and page that the client's forms and code name under
# "data/" must exist in the generated data/ tree of the build.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR=${BUILD_DIR:-build}
program_dir="$BUILD_DIR/bin"
[ -d "$program_dir/data" ] || { echo "no data/ tree in $program_dir"; exit 1; }

missing=0
while read -r path; do
  if [ ! -e "$program_dir/$path" ]; then
    echo "missing: $path"
    missing=1
  fi
done < <(grep -rhoE 'data/[A-Za-z0-9_./-]+\.(png|jpg|gif|wav|html)' \
           --include='*.ui' --include='*.cpp' --include='*.h' \
           foundation protocol startup lobby table omaha contest pages 2>/dev/null | sort -u)
if [ "$missing" -ne 0 ]; then
  echo "pictures named by the client but not drawn by tools/datagen"
  exit 1
fi
echo "every named resource exists"
