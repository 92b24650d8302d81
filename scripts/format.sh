#!/usr/bin/env bash
# Formats the C++ lines a change touches with the tree's .clang-format: those that differ from BASE
# (default HEAD, so the uncommitted change). With --check it only prints what it would change and
# ends with status 1 when there is something.
#   scripts/format.sh [--check] [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
base=${1:-HEAD}
command -v git-clang-format >/dev/null || { echo "format.sh: git-clang-format is needed (apt-get install clang-format)" >&2; exit 2; }
if [ $check = 1 ]; then
  out=$(git clang-format --diff --extensions cpp,h "$base" || true)
  case "$out" in
    ""|"no modified files to format"|"clang-format did not modify any files") exit 0 ;;
    *) printf '%s\n' "$out"; exit 1 ;;
  esac
fi
git clang-format --extensions cpp,h "$base"
