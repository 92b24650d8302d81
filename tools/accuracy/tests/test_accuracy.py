"""Tests of the accuracy tool: the figures it computes, the report parsing, the block file and the
quality gate's verdicts (with a stand-in for tolm)."""
import csv
import io
import itertools
import json
import os
import random
import stat
import subprocess
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import accuracy  # noqa: E402


def brute_tau_b(xs, ys):
    conc = disc = tx = ty = 0
    for (x1, y1), (x2, y2) in itertools.combinations(zip(xs, ys), 2):
        dx, dy = x1 - x2, y1 - y2
        if dx == 0 and dy == 0:
            continue
        if dx == 0:
            tx += 1
        elif dy == 0:
            ty += 1
        elif (dx > 0) == (dy > 0):
            conc += 1
        else:
            disc += 1
    return (conc - disc) / ((conc + disc + tx) * (conc + disc + ty)) ** 0.5


class KendallTau(unittest.TestCase):
    def test_matches_the_pairwise_definition_with_ties(self):
        rng = random.Random(7)
        for n in (2, 3, 10, 57, 200):
            xs = [rng.choice([0.5, 1.0, 1.25, 2.0, 3.0]) for _ in range(n)]
            ys = [x * rng.choice([0.8, 1.0, 1.0, 1.3]) + rng.choice([0, 0, 0.25]) for x in xs]
            if len(set(xs)) < 2 or len(set(ys)) < 2:
                continue
            self.assertAlmostEqual(accuracy.kendall_tau_b(xs, ys), brute_tau_b(xs, ys), places=12, msg=n)

    def test_orders(self):
        self.assertAlmostEqual(accuracy.kendall_tau_b([1, 2, 3, 4], [10, 20, 30, 40]), 1.0)
        self.assertAlmostEqual(accuracy.kendall_tau_b([1, 2, 3, 4], [4, 3, 2, 1]), -1.0)


class Figures(unittest.TestCase):
    def test_summary(self):
        rows = []
        for measured, predicted in [(1.0, 1.05), (2.0, 1.5), (4.0, 4.0), (1.0, 1.2)]:
            rows.append({"measured": measured, "predicted": predicted,
                         "ape": abs(predicted - measured) / measured,
                         "signed": (predicted - measured) / measured})
        s = accuracy.summarize(rows)
        self.assertAlmostEqual(s["mape"], (5 + 25 + 0 + 20) / 4)
        self.assertAlmostEqual(s["median_ape"], 12.5)
        self.assertAlmostEqual(s["within10"], 50)
        self.assertAlmostEqual(s["within25"], 100)  # 25% itself counts as within
        self.assertAlmostEqual(s["bias"], (5 - 25 + 0 + 20) / 4)
        self.assertAlmostEqual(s["under"], 25)


REPORT = textwrap.dedent("""\

    Throughput Analysis Report
    --------------------------
    Block Throughput: 12.34 Cycles       Throughput Bottleneck: Dependency chains
    Loop Count:  43
    Port Binding In Cycles Per Iteration:
    --------------------------------------------------------------------------------------------------
    |  Port  |   0   -  DV   |   1   |   2   -  D    |   3   -  D    |   4   |   5   |   6   |   7   |
    --------------------------------------------------------------------------------------------------
    | Cycles |  2.3    14.0  |  2.4  |  0.5     0.5  |  0.5     0.5  |  0.0  | 12.5  |  2.3  |  0.0  |
    --------------------------------------------------------------------------------------------------
    | Num Of   |                    Ports pressure in cycles                         |      |
    -----------------------------------------------------------------------------------------
    |   0X     |             |      |             |             |      |      |      |      | f2xm1
    |   2^     | 0.2         | 0.5  | 0.5     0.5 | 0.5     0.5 |      | 0.2  |      |      | add rax, qword ptr [rdi]
    |   0*F    |             |      |             |             |      |      |      |      | jnz 0x0
    """)


class LoopCountsAndPortBound(unittest.TestCase):
    @staticmethod
    def row(predicted, loop_count, busiest):
        return {"predicted": predicted, "loop_count": loop_count, "busiest_port": busiest}

    def test_loop_count_distribution(self):
        rows = [self.row(1, n, 1) for n in (51, 64, 64, 70, 130, 599, 599)] + [self.row(1, None, None)]
        f = accuracy.loop_count_figures(rows, 600)
        self.assertEqual((f["min"], f["median"], f["max"], f["at_cap"]), (51, 70, 599, 2))
        self.assertEqual(f["ranges"], [("0-49", 0), ("50-99", 4), ("100-199", 1), ("200-399", 0), ("400-598", 0),
                                       ("599+", 2)])
        self.assertIsNone(accuracy.loop_count_figures([self.row(1, None, None)], 600))

    def test_only_converged_runs_below_their_busiest_port_beyond_the_rounding_count(self):
        rows = [
            self.row(3.48, 41, 4.0),   # below: counts
            self.row(3.94, 41, 4.0),   # at most 3.945 against at least 3.95: counts
            self.row(3.95, 41, 4.0),   # may be 3.955 against 3.95: may hold
            self.row(3.48, 599, 4.0),  # not converged (the cap of 600 reached)
            self.row(4.0, 41, 4.0),
            self.row(3.0, 41, None),   # no port line
        ]
        self.assertEqual([r["predicted"] for r in accuracy.port_bound_violations(rows, 600)], [3.48, 3.94])


class Parsing(unittest.TestCase):
    def test_report(self):
        # The busiest port is port 5; the divider column (14.0) is no port.
        self.assertEqual(accuracy.parse_report(REPORT), (12.34, "Dependency chains", 1, 43, 12.5))
        self.assertIsNone(accuracy.parse_report("Loop Count: 3\n"))
        self.assertEqual(accuracy.parse_report("Block Throughput: 2.00 Cycles       Throughput Bottleneck: FrontEnd\n"),
                         (2.0, "FrontEnd", 0, None, None))

    def test_wrap(self):
        self.assertEqual(accuracy.wrap("4801d8").hex(), "bb6f000000646790" "4801d8" "bbde000000646790")

    def test_blocks_below_a_quarter_cycle_are_left_out_before_the_limit(self):
        with tempfile.NamedTemporaryFile("w", suffix=".csv", delete=False) as f:
            f.write("hex,cycles_per_iteration\n90,1.0\n90,0.2\n91,0.25\n92,3\n93,0.1\n94,5\n")
        try:
            blocks, low = accuracy.read_blocks(f.name, limit=3)
            self.assertEqual([(i, h) for i, h, _ in blocks], [(0, "90"), (2, "91"), (3, "92")])
            self.assertEqual(low, 1)
            blocks, low = accuracy.read_blocks(f.name)
            self.assertEqual(len(blocks), 4)
            self.assertEqual(low, 2)
        finally:
            os.unlink(f.name)


class BlocksFile(unittest.TestCase):
    """A blocks file the tool cannot read ends with status 2 and says why, never with a traceback."""

    def run_main(self, content, *extra):
        with tempfile.NamedTemporaryFile("w", suffix=".csv", delete=False) as f:
            f.write(content)
        err = io.StringIO()
        old, sys.stderr = sys.stderr, err
        try:
            rc = accuracy.main(["--tolm", "/bin/true", "--blocks", f.name, "--no-progress", *extra])
        finally:
            sys.stderr = old
            os.unlink(f.name)
        return rc, err.getvalue().replace(f.name, "FILE")

    def test_columns_missing_or_not_numbers(self):
        needs = "error: FILE: a blocks file needs the columns hex, cycles_per_iteration; "
        cases = [
            ("code,cycles\n90,1\n", needs + "missing hex, cycles_per_iteration; found code, cycles\n"),
            ("hex,cycles\n90,1\n", needs + "missing cycles_per_iteration; found hex, cycles\n"),
            ("", needs + "missing hex, cycles_per_iteration; found no header\n"),
            ("hex,cycles_per_iteration\n90,1\n91,fast\n",
             "error: FILE: data row 2: cycles_per_iteration 'fast' is not a number\n"),
        ]
        for content, message in cases:
            with self.subTest(content=content):
                self.assertEqual(self.run_main(content), (2, message))
        # As a program: the status and the message, no traceback.
        with tempfile.NamedTemporaryFile("w", suffix=".csv", delete=False) as f:
            f.write("code,cycles\n90,1\n")
        try:
            p = subprocess.run([sys.executable, accuracy.__file__, "--tolm", "/bin/true", "--blocks", f.name],
                               capture_output=True, text=True)
        finally:
            os.unlink(f.name)
        self.assertEqual(p.returncode, 2)
        self.assertEqual(p.stderr.replace(f.name, "FILE"), cases[0][1])
        # The sample writer reads the same files.
        rc, err = self.run_main("code\n90\n", "--write-sample", os.devnull)
        self.assertEqual(rc, 2)
        self.assertIn("missing hex, cycles_per_iteration; found code", err)


# A stand-in for tolm: answers twice the number of block bytes as the block throughput, fails on a
# block whose first byte is 0xcc, and puts one cycle more on port 5 for a block whose first byte is
# 0xcd.
FAKE_TOLM = textwrap.dedent("""\
    #!/usr/bin/env python3
    import sys
    data = open(sys.argv[-1], "rb").read()
    assert sys.argv[1:4] == ["-arch", sys.argv[2], "-reduceout"], sys.argv
    body = data[8:-8]
    if body[:1] == b"\\xcc":
        sys.stderr.write("2026/01/01 00:00:00 ILLEGAL INSTRUCTION - 2\\n")
        sys.exit(1)
    print("Block Throughput: %.2f Cycles       Throughput Bottleneck: Backend" % (2 * len(body)))
    print("Loop Count:  64")
    port5 = 2 * len(body) + (1 if body[:1] == b"\\xcd" else 0)
    print("| Cycles |  0.0     0.0  |  0.0  |  0.0     0.0  |  0.0     0.0  |  0.0  | %4.1f  |  0.0  |  0.0  |" % port5)
    """)


class Gate(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.tolm = os.path.join(self.dir, "tolm")
        with open(self.tolm, "w") as f:
            f.write(FAKE_TOLM)
        os.chmod(self.tolm, os.stat(self.tolm).st_mode | stat.S_IEXEC)
        self.gate = os.path.join(self.dir, "gate")
        os.mkdir(self.gate)

    def tearDown(self):
        for root, dirs, files in os.walk(self.dir, topdown=False):
            for name in files:
                os.unlink(os.path.join(root, name))
            for name in dirs:
                os.rmdir(os.path.join(root, name))
        os.rmdir(self.dir)

    def sample(self, name, rows):
        with open(os.path.join(self.gate, name), "w") as f:
            f.write("hex,cycles_per_iteration\n")
            for hex_bytes, measured in rows:
                f.write(f"{hex_bytes},{measured}\n")

    def run_gate(self, *extra):
        out = io.StringIO()
        old, sys.stdout = sys.stdout, out
        try:
            rc = accuracy.main(["--tolm", self.tolm, "--gate", self.gate, "--no-progress", "--jobs", "2", *extra])
        finally:
            sys.stdout = old
        return rc, out.getvalue()

    def recorded(self):
        with open(os.path.join(self.gate, "figures.json")) as f:
            return json.load(f)

    def test_record_then_pass_then_fail_on_a_rise_above_the_slack(self):
        # Predictions 2, 4, 6 cycles against 2, 4, 5: MAPE 20/3 %.
        self.sample("skl.csv", [("90", 2), ("9090", 4), ("909090", 5)])
        rc, out = self.run_gate("--record")
        self.assertEqual(rc, 0, out)
        self.assertEqual(self.recorded(), {"KTE": 6.667, "KTX": 6.667})
        rc, out = self.run_gate()
        self.assertEqual(rc, 0, out)
        # Up 0.4 points: still within the slack of 0.5.
        with open(os.path.join(self.gate, "figures.json"), "w") as f:
            json.dump({"KTE": 6.267, "KTX": 6.667}, f)
        self.assertEqual(self.run_gate()[0], 0)
        with open(os.path.join(self.gate, "figures.json"), "w") as f:
            json.dump({"KTE": 6.1, "KTX": 6.667}, f)
        rc, out = self.run_gate()
        self.assertEqual(rc, 1)
        self.assertIn("KTE: MAPE 6.667%", out)

    def test_a_failing_block_or_a_run_below_its_busiest_port_fails_the_gate_and_says_why(self):
        cases = [
            ("hsw.csv", [("90", 2), ("cc90", 4)], ["exit 1: ILLEGAL INSTRUCTION - 2", "WRN: 1 blocks failed"]),
            ("skl.csv", [("90", 2), ("cd90", 4)],
             ["converged runs claiming fewer cycles than their busiest port: 1 (rows 1)",
              "KTE: 1 converged runs claim fewer cycles than their busiest port"]),
        ]
        for name, rows, messages in cases:
            with self.subTest(name=name):
                for old in os.listdir(self.gate):
                    os.unlink(os.path.join(self.gate, old))
                self.sample(name, rows)
                with open(os.path.join(self.gate, "figures.json"), "w") as f:
                    json.dump({m: 50.0 for m in accuracy.MODELS}, f)
                rc, out = self.run_gate()
                self.assertEqual(rc, 1)
                for message in messages:
                    self.assertIn(message, out)

    def test_a_model_without_a_recorded_figure_fails(self):
        self.sample("skl.csv", [("90", 2)])
        self.sample("hsw.csv", [("90", 2)])
        with open(os.path.join(self.gate, "figures.json"), "w") as f:
            json.dump({"KTE": 0.0, "KTX": 0.0, "WRN": 0.0}, f)
        rc, out = self.run_gate()
        self.assertEqual(rc, 1)
        self.assertIn("LRK: no MAPE recorded", out)

    def test_per_block_csv(self):
        blocks = os.path.join(self.dir, "blocks.csv")
        with open(blocks, "w") as f:
            f.write("hex,cycles_per_iteration\n90,2\ncc,1\n9090,0.1\n")
        out_csv = os.path.join(self.dir, "out.csv")
        old, sys.stdout = sys.stdout, io.StringIO()
        try:
            rc = accuracy.main(["--tolm", self.tolm, "--blocks", blocks, "--models", "KTE,WRN", "--csv", out_csv,
                                "--no-progress"])
        finally:
            sys.stdout = old
        self.assertEqual(rc, 0)
        with open(out_csv) as f:
            rows = list(csv.DictReader(f))
        self.assertEqual([(r["model"], r["row"]) for r in rows], [("KTE", "0"), ("KTE", "1"), ("WRN", "0"), ("WRN", "1")])
        self.assertEqual(rows[0]["predicted"], "2.0")
        self.assertEqual(rows[0]["ape"], "0.000000")
        self.assertTrue(rows[1]["error"].startswith("exit 1"))
        # Read back (for --plot-from): the analysed blocks with their figures.
        back = accuracy.read_csv(out_csv)
        self.assertEqual([(r["model"], r["index"], r["predicted"], r["measured"]) for r in back],
                         [("KTE", 0, 2.0, 2.0), ("WRN", 0, 2.0, 2.0)])


if __name__ == "__main__":
    unittest.main()
