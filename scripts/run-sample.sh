#!/usr/bin/env bash
# Installs what is missing, builds, and runs tolm.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
"${BUILD_DIR:-$root/build}/tolm/tolm" -v
