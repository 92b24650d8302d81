#!/usr/bin/env bash
# Installs what is missing, builds, assembles the bundled sample loop and analyses it with tolm.
# Extra arguments go to tolm (for example -arch WRN, -reduceout, -trace t.txt).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
mkdir -p "$build/examples"
gcc -c -I "$root/examples" "$root/examples/sum.S" -o "$build/examples/sum.o"
"$build/tolm/tolm" "$@" "$build/examples/sum.o"
