#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# A warning anywhere, tests included, fails the build here; the later steps
# that build again see the same setting.
export KARVEMO_WERROR=ON
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
summary="$BUILD_DIR/ctest-summary.txt"
(cd "$BUILD_DIR" && ctest --output-on-failure -j "$(nproc)") | tee "$summary"
# Further checks that are not ctest tests (fuzzing and the like).
for step in .ci/steps/*.sh; do
  [ -e "$step" ] || continue
  echo "== $step"
  bash "$step"
done

# The tests' tally once more, last, after the longer output of the steps.
total=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1 \2/p' "$summary" | tail -n 1)
if [ -n "$total" ]; then
  set -- $total
  echo "ctest: $(( $2 - $1 )) passed, $1 failed"
fi
