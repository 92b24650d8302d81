import os
import unittest
from types import SimpleNamespace

from dbgen import figures, iforms
from dbgen.figures import FigureError, parse_figures
from dbgen.tables import UNSUPPORTED, Row

NAMES = iforms.load_iforms()
NUM = {n: i for i, n in enumerate(NAMES)}
ICLASS = iforms.load_iclass_of()
HERE = os.path.dirname(__file__)


class FormFigures(unittest.TestCase):
    def test_kept_file(self):
        with open(os.path.join(HERE, "..", "data", "form_figures.tsv"), encoding="utf-8") as f:
            t = parse_figures(f.read(), NUM)
        self.assertEqual({k: len(v) for k, v in t.items()}, {"gather": 40, "scatter": 24, "div": 77})
        self.assertEqual(t["gather"][NUM["VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256"]], [19, -5, 19, 19])
        self.assertEqual(t["scatter"][NUM["VSCATTERDPS_MEMf32_MASKmskw_ZMMf32_AVX512_VL512"]], [None, None, None, 17])
        self.assertEqual(t["div"][NUM["VSQRTPD_ZMMf64_MASKmskw_ZMMf64_AVX512"]], [None, None, None, 9])
        # LRK, WRN, KTE, KTX
        self.assertEqual(t["div"][NUM["DIV_GPRv"]], [5, 5, 3, 3])
        self.assertEqual(t["div"][NUM["IDIV_MEMv"]], [3, 4, 3, 3])
        self.assertEqual(t["div"][NUM["FDIVRP_X87_ST0"]], [5, 5, 5, 5])
        self.assertEqual(t["div"][NUM["FSQRT"]], [8, 8, 6, 6])

    def test_errors(self):
        cases = [
            "gather\t1\t2\t3\tDIVPD_XMMpd_XMMpd\n",                      # five columns
            "latency\t1\t2\t3\t4\tDIVPD_XMMpd_XMMpd\n",                  # unknown table
            "div\t1\tx\t3\t4\tDIVPD_XMMpd_XMMpd\n",                      # not a number
            "div\t1\t2\t3\t40000\tDIVPD_XMMpd_XMMpd\n",                  # out of range
            "div\t1\t2\t3\t4\tNO_SUCH_FORM\n",                           # unknown iform
            "div\t1\t2\t3\t4\tDIVPD_XMMpd_XMMpd,DIVPD_XMMpd_XMMpd\n",    # listed twice
        ]
        for text in cases:
            with self.subTest(text=text), self.assertRaises(FigureError):
                parse_figures(text, NUM)

    def test_emitted_rows_are_sorted_for_the_search(self):
        t = parse_figures("div\t1\t2\t3\t4\tVDIVPD_XMMdq_XMMdq_XMMdq,DIVPD_XMMpd_XMMpd\n"
                          "div\t-\t-\t-\t5\tADDPS_XMMps_XMMps\n", NUM)
        text = figures.emit_figures(t)
        body = text[text.index("kDivRows[]"):]
        lines = [ln for ln in body.splitlines() if ln.startswith("    {")]
        numbers = [int(ln.split("{")[1].split(",")[0]) for ln in lines]
        self.assertEqual(numbers, sorted(numbers))
        self.assertIn("{kNoFigure, kNoFigure, kNoFigure, 5}", body)


def _form(name, throughput):
    return SimpleNamespace(name=name, throughput=throughput)


def _row(*uops):
    return Row(20, 0, 0, tuple(uops))


# The uops of DIV r32 on KTE, in the row's order: two on port 0, the rest where they fit.
_DIV_UOPS = ((0,), (0,), (0, 1, 5, 6), (0, 1, 5, 6), (0, 6), (1, 5), (5,), (5,), (5,), (5,))


class DividerCounts(unittest.TestCase):
    def test_a_count_is_the_measured_throughput_per_port0_uop(self):
        cases = [
            # (throughput cell as read, uops, count)
            ((1.0, 8.04), ((0,),), 8),                    # the second figure is the measured one
            ((2.0, 16.12), ((0,), (0,), (0, 1, 5)), 8),   # two divider uops on port 0
            ((4.0, 6.0), _DIV_UOPS, 3),                   # uops that may also go elsewhere do not count
            ((2.5, 9.0), _DIV_UOPS, 5),                   # 4.5: a half rounds up
            ((1.0, 2.6), ((0,),), 3),
            ((5.0, None), ((0,),), 5),                    # a published row: its one figure
            ((5.0, None), ((2, 3), (0,), (0,)), 3),       # 2.5
            ((1.0, 1.0), ((0, 1),), None),                # nothing on port 0 alone
            ((), ((0,),), None),                          # no figure
        ]
        for tp, uops, want in cases:
            with self.subTest(tp=tp, uops=uops):
                self.assertEqual(figures.divider_count(_form("X", tp), _row(*uops)), want)

    def _problems(self, text, rows, forms):
        """Problems of a one-model table (KTE) whose rows and measured forms are given by iform name."""
        table = parse_figures(text, NUM)["div"]
        built = SimpleNamespace(rows=[UNSUPPORTED] * len(NAMES), sources={})
        for name, (row, source) in rows.items():
            built.rows[NUM[name]] = row
            built.sources[NUM[name]] = source
        return figures.divider_problems(table, NAMES, ICLASS, figures.load_divider_iclasses(iforms.repo_root()),
                                        {"KTE": built}, {"KTE": {f.name: f for f in forms}})

    def test_counts_that_agree_with_their_rows_stand(self):
        rows = {"DIV_GPRv": (_row(*_DIV_UOPS), "DIV (R32)"), "FSQRT": (_row((0,)), "FSQRT"),
                "DIVPD_XMMpd_XMMpd": (_row((0,)), "hand-kept")}
        forms = [_form("DIV (R32)", (4.0, 6.0)), _form("FSQRT", (6.0, None))]
        text = ("div\t5\t5\t3\t3\tDIV_GPRv\ndiv\t8\t8\t6\t6\tFSQRT\n"
                # a row kept by hand has no measured figure to check against
                "div\t8\t8\t99\t4\tDIVPD_XMMpd_XMMpd\n"
                # no row on the model, or no value for it: nothing to check
                "div\t8\t8\t8\t8\tVDIVPD_YMMqq_YMMqq_YMMqq\ndiv\t-\t-\t-\t8\tVDIVPD_ZMMf64_MASKmskw_ZMMf64_ZMMf64_AVX512\n")
        self.assertEqual(self._problems(text, rows, forms), [])

    def test_a_count_its_row_does_not_give_is_named(self):
        rows = {"IDIV_GPRv": (_row(*_DIV_UOPS), "IDIV (R32)")}
        problems = self._problems("div\t3\t4\t6\t3\tIDIV_GPRv\n", rows, [_form("IDIV (R32)", (4.0, 6.0))])
        self.assertEqual(len(problems), 1)
        self.assertIn("KTE IDIV_GPRv: divider count 6, but its row (IDIV (R32)) gives 3", problems[0])

    def test_a_count_for_a_form_the_divider_never_sees_is_named(self):
        problems = self._problems("div\t3\t3\t3\t3\tIMUL_GPRv_GPRv\n", {}, [])
        self.assertEqual(len(problems), 1)
        self.assertIn("IMUL_GPRv_GPRv has a divider count, but IMUL is not a divider class", problems[0])

    def test_the_divider_classes_are_the_analyzers(self):
        classes = figures.load_divider_iclasses(iforms.repo_root())
        for name in ["DIV", "IDIV", "FDIV", "FDIVRP", "FIDIV", "FIDIVR", "FSQRT", "DIVSD", "VSQRTPD"]:
            self.assertIn(name, classes)
        for name in ["IMUL", "MUL", "FMUL", "PFSQRT"]:
            self.assertNotIn(name, classes)


if __name__ == "__main__":
    unittest.main()
