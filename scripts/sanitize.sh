#!/usr/bin/env bash
# Builds the whole tree with the address and undefined-behaviour sanitizers into build-asan/ (or
# $BUILD_DIR) and runs the test suite there. Extra arguments go to ctest (`-L unit` for the quick set).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
export BUILD_DIR=${BUILD_DIR:-$root/build-asan}
"$root/scripts/build.sh" -DTOLM_SANITIZE=ON
# Leaks are errors too; a report stops the test that made it.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TOLM_REQUIRE_GNU_TOOLS=1
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" "$@"
