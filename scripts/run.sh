#!/usr/bin/env bash
# Installs what is needed, builds, and starts the updater, which starts the client.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
cd "$BUILD_DIR/bin"
exec ./Velmoor
