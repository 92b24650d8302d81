#!/usr/bin/env python3
"""Makes the input files for the simulator benchmarks and the report comparison.

    python3 bench/fixtures.py OUTDIR [--blocks N] [--csv-dir DIR]

tolm reads no file format: each file is the block's bytes between the start marker
BB 6F 00 00 00 64 67 90 and the end marker BB DE 00 00 00 64 67 90. Written to OUTDIR:

  blocks/<csv>-<row>.bin  N measured basic blocks taken evenly from each CSV (default 150 each)
  loops/<csv>-<row>.bin   the same blocks closed by a JNE back to their start, as a loop ends: a block
                          that ends in a compare, test or arithmetic has it fused with the branch
  real20k.bin, real20k.s  20,000 instructions of real code: the CSV blocks one after another, and
                          the same instructions as assembly text for llvm-mca
  real1k.bin              the first 1,000 of them
  nops100k.bin            100,000 one-byte NOPs
  nops1m.bin              1,000,000 one-byte NOPs (above the block-size limit)
  unsupported100.bin      100 FBLD (a BCD load), an instruction the models do not support

The CSV files are the measured blocks of ../shared/data/blocks (columns hex, cycles_per_iteration).
llvm-mc (any version) splits the real code into instructions. Nothing here is committed: the files are
rebuilt by this script, the same bytes every time.
"""
import argparse
import csv
import os
import re
import shutil
import subprocess
import sys

START = bytes.fromhex("BB6F000000646790")
END = bytes.fromhex("BBDE000000646790")
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_CSV_DIR = os.path.normpath(os.path.join(ROOT, "..", "shared", "data", "blocks"))
REAL_COUNT = 20000
SMALL_COUNT = 1000
ENCODING = re.compile(r"# encoding: \[([^\]]*)\]")


def llvm_mc():
    for name in ("llvm-mc-19", "llvm-mc"):
        path = shutil.which(name)
        if path:
            return path
    sys.exit("fixtures.py: llvm-mc is needed to split the real code into instructions")


def marked(code):
    return START + code + END


def closed(code):
    """The block followed by JNE rel32 back to its first byte."""
    return code + b"\x0f\x85" + (-(len(code) + 6)).to_bytes(4, "little", signed=True)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def read_blocks(csv_dir):
    blocks = {}
    for name in ("skl", "hsw"):
        with open(os.path.join(csv_dir, name + ".csv"), newline="") as f:
            blocks[name] = [bytes.fromhex(row["hex"]) for row in csv.DictReader(f)]
    return blocks


def disassemble(mc, code):
    """(text, length) per instruction, or None when llvm-mc does not take every byte."""
    text = " ".join("0x%02x" % b for b in code) + "\n"
    run = subprocess.run([mc, "--disassemble", "-triple=x86_64", "--show-encoding"], input=text,
                         capture_output=True, text=True)
    if run.returncode != 0 or "warning" in run.stderr or "error" in run.stderr:
        return None
    insts = []
    pending = ""  # an instruction whose comment (# imm = ...) pushed its encoding to the next line
    for line in run.stdout.splitlines():
        text = line.split("#", 1)[0].strip()
        m = ENCODING.search(line)
        if m:
            insts.append((text or pending, len(m.group(1).split(","))))
            pending = ""
        elif text and not text.startswith("."):
            pending = text
    return insts if sum(n for _, n in insts) == len(code) else None


def split_blocks(mc, blocks):
    """Per block its instructions, None for a block llvm-mc cannot decode whole. Blocks go to llvm-mc
    in batches; a batch whose instructions do not start every block again is redone block by block."""
    out = []
    batch = 64
    for first in range(0, len(blocks), batch):
        group = blocks[first:first + batch]
        insts = disassemble(mc, b"".join(group))
        split = None
        if insts is not None:
            split, pos = [], 0
            for code in group:
                mine, size = [], 0
                while size < len(code) and pos < len(insts):
                    mine.append(insts[pos])
                    size += insts[pos][1]
                    pos += 1
                if size != len(code):
                    split = None
                    break
                split.append(mine)
        if split is None:
            split = [disassemble(mc, code) for code in group]
        out.extend(split)
    return out


# Instructions tolm's decoder or llvm-mca's models leave out; blocks holding one are skipped.
SKIP = re.compile(r"^(gf2p8|rdpid|serialize|pconfig|enclv|monitorx|mwaitx|rdpru|ud1|ud2)")


def real_code(mc, blocks):
    code, asm, count, cut = bytearray(), [], 0, 0
    candidates = blocks["skl"] + blocks["hsw"]
    for start in range(0, len(candidates), 512):
        group = candidates[start:start + 512]
        for block, insts in zip(group, split_blocks(mc, group)):
            if insts is None or any(SKIP.match(text) for text, _ in insts):
                continue
            offset = 0
            for text, size in insts:
                code += block[offset:offset + size]
                asm.append("\t" + text)
                offset += size
                count += 1
                if count == SMALL_COUNT:
                    cut = len(code)
                if count == REAL_COUNT:
                    return bytes(code), "\n".join(asm) + "\n", cut
    sys.exit("fixtures.py: the CSV blocks hold fewer than %d instructions" % REAL_COUNT)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("outdir")
    parser.add_argument("--blocks", type=int, default=150, help="blocks taken from each CSV")
    parser.add_argument("--csv-dir", default=DEFAULT_CSV_DIR)
    args = parser.parse_args()
    blocks = read_blocks(args.csv_dir)
    for name, rows in blocks.items():
        step = max(1, len(rows) // max(1, args.blocks))
        for row in range(0, len(rows), step)[: args.blocks]:
            file = "%s-%05d.bin" % (name, row + 1)
            write(os.path.join(args.outdir, "blocks", file), marked(rows[row]))
            write(os.path.join(args.outdir, "loops", file), marked(closed(rows[row])))
    code, asm, cut = real_code(llvm_mc(), blocks)
    write(os.path.join(args.outdir, "real20k.bin"), marked(code))
    write(os.path.join(args.outdir, "real1k.bin"), marked(code[:cut]))
    with open(os.path.join(args.outdir, "real20k.s"), "w") as out:
        out.write(asm)
    write(os.path.join(args.outdir, "nops100k.bin"), marked(b"\x90" * 100000))
    write(os.path.join(args.outdir, "nops1m.bin"), marked(b"\x90" * 1000000))
    write(os.path.join(args.outdir, "unsupported100.bin"), marked(b"\xdf\x26" * 100))


if __name__ == "__main__":
    main()
