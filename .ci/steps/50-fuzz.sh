#!/usr/bin/env bash
# Fuzzes with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# (signed overflow included, no recovery), one target after the other:
#  - fuzz_protocol: the decoding of received server lines, leaks included;
#  - fuzz_presenters: the table presenters in their windows, the lobby and
#    the tournament lobby presenters, fed sequences of server messages with
#    hostile bodies, seeded with recorded lines (fuzz/seeds/presenters/).
# The suite replays the seeds, and the inputs kept under fuzz/crashes/, with
# the normal compiler (tests/fuzz/).
# Fails on a crash, a sanitizer report, a time-out or (decoder) a leak.
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
DECODER_SECONDS=${FUZZ_DECODER_SECONDS:-30}
PRESENTER_SECONDS=${FUZZ_PRESENTER_SECONDS:-50}
FLAGS="-g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" \
  -DKARVEMO_FUZZ=ON -DKARVEMO_BUILD_TESTS=OFF -DKARVEMO_BUILD_BENCHMARKS=OFF > "$BUILD.configure.log" 2>&1 \
  || { cat "$BUILD.configure.log"; exit 1; }
cmake --build "$BUILD" --target fuzz_protocol fuzz_presenters -j "$(nproc)"

# A few seeds: the first byte picks how the rest reaches the parser.
CORPUS="$BUILD/corpus"
mkdir -p "$CORPUS"
cp fuzz/seeds/protocol/* "$CORPUS/"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ARTIFACTS="$BUILD/artifacts/"
mkdir -p "$ARTIFACTS"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1 \
"$BUILD/bin/fuzz_protocol" -max_total_time="$DECODER_SECONDS" -timeout=10 -rss_limit_mb=2048 \
  -max_len=8192 -print_final_stats=1 -artifact_prefix="$ARTIFACTS" "$CORPUS"

# The presenters' seeds: a hand at each table as the stand-in deals it (in
# the window, and again with the recording view), and the lobby's and a
# tournament lobby's replies. Qt keeps fonts, styles and other caches for
# the whole process, so leaks are not looked for here.
PRESENTER_CORPUS="$BUILD/corpus-presenters"
mkdir -p "$PRESENTER_CORPUS"
cp fuzz/seeds/presenters/* "$PRESENTER_CORPUS/"
for hand in fuzz/seeds/presenters/*-hand; do
  sed '1s/$/-view/' "$hand" > "$PRESENTER_CORPUS/$(basename "$hand")-view"
done
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:allocator_may_return_null=1:malloc_context_size=8 \
"$BUILD/bin/fuzz_presenters" -max_total_time="$PRESENTER_SECONDS" -timeout=20 -rss_limit_mb=4096 \
  -max_len=32768 -print_final_stats=1 -artifact_prefix="$ARTIFACTS" "$PRESENTER_CORPUS"
