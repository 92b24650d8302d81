#!/usr/bin/env bash
# Builds the decoder's libFuzzer target with clang and runs it for a few seconds from its seed corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DTOLM_BUILD_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target zan_decode_fuzz
cd "$build"
ctest --output-on-failure -R '^decoder_fuzz_smoke$'
