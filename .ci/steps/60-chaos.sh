#!/usr/bin/env bash
# The stand-in's chaos tests with fresh seeds: players who come and go at a
# cash table, and the daily tournament with players who drop, come back
# late, act out of turn and send junk, each run on a driven clock with the
# ledger checked after every event. ctest runs their fixed seeds; here
# CHAOS_SEEDS random ones each, every seed in its row's name (PASS or FAIL).
# A failure prints the seed and the steps that led to it; the seed replays
# it: KARVEMO_CHAOS_SEEDS=<seed> build/tests/bin/tst_standinleaving
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR=${BUILD_DIR:-build}
SEEDS=${CHAOS_SEEDS:-200}
export QT_QPA_PLATFORM=offscreen
export KARVEMO_CHAOS_SEEDS="random:$SEEDS"
"$BUILD_DIR/tests/bin/tst_standinleaving" playersComeAndGo
"$BUILD_DIR/tests/bin/tst_standintournamentchaos" dailyTournamentUnderChaos
