#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
(cd "$BUILD_DIR" && ctest --output-on-failure -j "$(nproc)")
# Further checks that are not ctest tests (fuzzing and the like).
for step in .ci/steps/*.sh; do
  [ -e "$step" ] || continue
  echo "== $step"
  bash "$step"
done
