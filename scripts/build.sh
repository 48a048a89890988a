#!/usr/bin/env bash
# Configures and builds into ./build (or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
# KARVEMO_WERROR=ON makes every compiler warning an error (CI sets it); left
# unset, the build folder keeps what it was configured with.
options=()
[ -n "${KARVEMO_WERROR:-}" ] && options+=(-DKARVEMO_WERROR="$KARVEMO_WERROR")
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "${options[@]}"
cmake --build "$BUILD_DIR" -j "$(nproc)"
