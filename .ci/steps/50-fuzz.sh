#!/usr/bin/env bash
# Fuzzes the decoding of received server lines for about a minute with
# libFuzzer, AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer.
# Fails on a crash, a sanitizer report or a leak.
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_TO_RUN=${FUZZ_SECONDS:-60}
FLAGS="-g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" \
  -DKARVEMO_FUZZ=ON -DKARVEMO_BUILD_TESTS=OFF -DKARVEMO_BUILD_BENCHMARKS=OFF > "$BUILD.configure.log" 2>&1 \
  || { cat "$BUILD.configure.log"; exit 1; }
cmake --build "$BUILD" --target fuzz_protocol -j "$(nproc)"

# A few seeds: the first byte picks how the rest reaches the parser.
CORPUS="$BUILD/corpus"
mkdir -p "$CORPUS"
printf '\x01{"CMD_ID":36,"CMD_STATUS":1,"CMD_BODY":{"N":1,"L":[1,"x",{"A":9007199254740993}]}}' > "$CORPUS/plain"
printf '\x02{"CMD_ID":19,"CMD_STATUS":1,"CMD_BODY":{"WINNERS":[{"RANK":1}]}}' > "$CORPUS/compressed"
printf '\x00!12!20!12!QWERTYUIOPASDFGH\r\n' > "$CORPUS/header"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ARTIFACTS="$BUILD/artifacts/"
mkdir -p "$ARTIFACTS"
"$BUILD/bin/fuzz_protocol" -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 \
  -max_len=8192 -print_final_stats=1 -artifact_prefix="$ARTIFACTS" "$CORPUS"
