#!/usr/bin/env python3
"""The decode step's line protocol: one answer per input line, in order, whatever the input.
Run by CTest with the path of the decode_forms program."""
import os
import re
import subprocess
import sys
import tempfile

ANSWER = re.compile(r"^(OK\t\d+\t\S+\t\d+\t\d+\t\d+\t\d+\t(r|w|rw|-)\t\d+|ERR\t[A-Z0-9_]+|BADHEX)$")


def main():
    prog = sys.argv[1]
    lines = ["4801d1", "", "zz", "4801d", "00" * 16, "C5F877", "0f", "90", "48 01 d1", "e800000000",
             "48014e40", "48894e40", "4801d1c3"]
    r = subprocess.run([prog], input="\n".join(lines) + "\n", capture_output=True, text=True, timeout=60)
    assert r.returncode == 0, r.stderr
    out = r.stdout.splitlines()
    assert len(out) == len(lines), out
    for line, answer in zip(lines, out):
        assert ANSWER.match(answer), (line, answer)
    assert out[1] == "BADHEX" and out[2] == "BADHEX" and out[3] == "BADHEX" and out[4] == "BADHEX", out
    # Forms of the one-byte map: iform, and what the template does with memory.
    assert out[0] == "OK\t39\tADD_GPRv_GPRv_01\t3\t0\t0\t0\t-\t0", out[0]
    assert out[8] == out[0], out[8]
    assert out[10].startswith("OK\t47\tADD_MEMv_GPRv\t") and out[10].endswith("\trw\t64"), out[10]
    assert out[11].startswith("OK\t840\tMOV_MEMv_GPRv\t") and out[11].endswith("\tw\t64"), out[11]
    # Bytes beyond the one instruction are not a form of it.
    assert out[12] == "ERR\tLENGTH_3", out[12]
    # A file argument reads the same lines.
    with tempfile.NamedTemporaryFile("w", delete=False) as f:
        f.write("\n".join(lines) + "\n")
    try:
        r2 = subprocess.run([prog, f.name], capture_output=True, text=True, timeout=60)
    finally:
        os.unlink(f.name)
    assert r2.returncode == 0 and r2.stdout == r.stdout, (r2.returncode, r2.stderr)
    # Usage and file errors.
    assert subprocess.run([prog, "/nonexistent/file"], capture_output=True).returncode == 2
    assert subprocess.run([prog, "a", "b"], capture_output=True).returncode == 2
    print("decode_forms keeps its line protocol")


if __name__ == "__main__":
    main()
