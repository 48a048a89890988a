#!/usr/bin/env bash
# Installs what is needed, builds, and plays the programs on the local
# stand-in of the operator: the updater brings the files up to date and
# starts the client (log in as "lin" with the password "lin8888").
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec bash scripts/play.sh "$@"
