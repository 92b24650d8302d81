import os
import unittest

from dbgen import figures, iforms
from dbgen.figures import FigureError, parse_figures

NUM = {n: i for i, n in enumerate(iforms.load_iforms())}
HERE = os.path.dirname(__file__)


class FormFigures(unittest.TestCase):
    def test_kept_file(self):
        with open(os.path.join(HERE, "..", "data", "form_figures.tsv"), encoding="utf-8") as f:
            t = parse_figures(f.read(), NUM)
        self.assertEqual({k: len(v) for k, v in t.items()}, {"gather": 40, "scatter": 24, "div": 54})
        self.assertEqual(t["gather"][NUM["VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256"]], [19, -5, 19, 19])
        self.assertEqual(t["scatter"][NUM["VSCATTERDPS_MEMf32_MASKmskw_ZMMf32_AVX512_VL512"]], [None, None, None, 17])
        self.assertEqual(t["div"][NUM["VSQRTPD_ZMMf64_MASKmskw_ZMMf64_AVX512"]], [None, None, None, 9])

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


if __name__ == "__main__":
    unittest.main()
