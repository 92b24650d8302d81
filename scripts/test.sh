#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
# deps.sh installed GNU as and objdump: a test that needs them fails rather than skips.
export TOLM_REQUIRE_GNU_TOOLS=1
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "$(nproc)"
# The decoder's fuzzer, briefly, in its own clang build.
"$root/scripts/fuzz-smoke.sh"
