#!/usr/bin/env bash
# Wall time and peak memory of tolm on the big fixtures, next to llvm-mca on the same real code.
#
#   bash bench/big_blocks.sh [TOLM] [FIXTURES]
#
# TOLM defaults to build/tolm/tolm, FIXTURES to /tmp/tolm-fixtures (made by bench/fixtures.py when
# missing). llvm-mca-19 (apt-get install llvm-19) runs 100 iterations of the same 20,000 instructions.
# One run each: time and memory come from GNU time; on a busy machine, run it twice.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tolm=${1:-$root/build/tolm/tolm}
fix=${2:-/tmp/tolm-fixtures}
[ -f "$fix/real1k.bin" ] || python3 "$root/bench/fixtures.py" "$fix"
trace=$(mktemp)
trap 'rm -f "$trace" "$trace.div" "$trace.nop"' EXIT

measure() {  # label, command...
  local label=$1
  shift
  /usr/bin/time -f "%e %M" -o "$trace.time" "$@" >/dev/null 2>"$trace.err" || true
  read -r secs kb < <(tail -n 1 "$trace.time")  # past GNU time's line on a non-zero status
  printf '%-44s %8.2f s %8.1f MB\n' "$label" "$secs" "$(echo "$kb / 1024" | bc -l)"
}

measure "tolm, 1,000 instructions of real code" "$tolm" "$fix/real1k.bin"
measure "tolm, 20,000 instructions of real code" "$tolm" "$fix/real20k.bin"
mca=$(command -v llvm-mca-19 || command -v llvm-mca || true)
if [ -n "$mca" ]; then
  measure "$(basename "$mca") -iterations=100, the same code" "$mca" -iterations=100 "$fix/real20k.s"
fi
measure "tolm, 100,000 one-byte NOPs" "$tolm" "$fix/nops100k.bin"
measure "tolm, 1,000,000 NOPs (refused)" "$tolm" "$fix/nops1m.bin"
# div rcx takes rdx:rax and leaves rax and rdx: each divide waits for the one before.
python3 -c 'import sys; sys.stdout.buffer.write(bytes.fromhex("BB6F000000646790" + "48F7F1" * 1000 + "BBDE000000646790"))' \
  >"$trace.div"
measure "tolm, 1,000 chained 64-bit divides" "$tolm" "$trace.div"
printf '%-44s %8s cycles\n' "  block throughput" \
  "$("$tolm" -reduceout "$trace.div" | sed -n 's/^Block Throughput: \([0-9.]*\).*/\1/p')"
measure "tolm -trace-cycle-count 10000, 100 FBLD" "$tolm" -trace "$trace" -trace-cycle-count 10000 \
  "$fix/unsupported100.bin"
printf '%-44s %8.1f MB\n' "  trace file written" "$(echo "$(stat -c %s "$trace") / 1048576" | bc -l)"
measure "tolm, 100 FBLD, no trace" "$tolm" "$fix/unsupported100.bin"
# For scale: 100 NOPs converge after 52 iterations (5,200 fragments), where the FBLD block, whose
# instructions take no issue or allocation slot, issues and allocates all 600 iterations (60,000
# fragments) in its first cycle and never converges.
python3 -c 'import sys; sys.stdout.buffer.write(bytes.fromhex("BB6F000000646790" + "90" * 100 + "BBDE000000646790"))' \
  >"$trace.nop"
measure "tolm, 100 one-byte NOPs" "$tolm" "$trace.nop"
rm -f "$trace.time" "$trace.err"
