import os
import unittest

from dbgen import measurements, public, select
from dbgen.measurements import (Latency, MeasurementError, parse_latency, parse_name, parse_ports,
                                parse_throughput, parse_uops)
from tests.helpers import forms_from_csv


class LatencyCells(unittest.TestCase):
    def test_forms_of_the_cell(self):
        cases = [
            ("7", Latency(7, 7)),
            ("≤3", Latency(3, 3, True, True)),
            ("[1;≤10]", Latency(1, 10, False, True)),
            ("[≤19;≤20]", Latency(19, 20, True, True)),
            ("[≤3;9]", Latency(3, 9, True, False)),
            ("[≤13.0;≤15]", Latency(13.0, 15, True, True)),
            ("[≤0;21]", Latency(0, 21, True, False)),
            (" 4 ", Latency(4, 4)),
        ]
        for cell, want in cases:
            with self.subTest(cell=cell):
                self.assertEqual(parse_latency(cell), want)

    def test_empty_cell_is_not_measured(self):
        self.assertIsNone(parse_latency(""))

    def test_range_written_high_first_is_normalised(self):
        self.assertEqual(parse_latency("[9;≤3]"), Latency(3, 9, True, False))

    def test_highest_and_lowest(self):
        lat = parse_latency("[1;≤10]")
        self.assertEqual((lat.lowest(), lat.highest()), (1, 10))

    def test_malformed_cells_are_refused(self):
        for cell in ["[1;2", "1;2]", "[1,2]", "[1;2;3]", "abc", "≤", "[;4]", "~3", "3-4"]:
            with self.subTest(cell=cell), self.assertRaises(MeasurementError):
                parse_latency(cell)


class OtherCells(unittest.TestCase):
    def test_throughput(self):
        self.assertEqual(parse_throughput("0.50 / 0.55"), (0.5, 0.55))
        self.assertEqual(parse_throughput("1.00"), (1.0, None))
        for bad in ["", " / 1", "a / b", "1 / 2 / 3"]:
            with self.subTest(cell=bad), self.assertRaises(MeasurementError):
                parse_throughput(bad)

    def test_uops(self):
        self.assertEqual(parse_uops("4 / 0"), (4, 0))
        self.assertEqual(parse_uops("14 / 13"), (14, 13))
        for bad in ["4", "4 / ", "a / 1", "1.5 / 2"]:
            with self.subTest(cell=bad), self.assertRaises(MeasurementError):
                parse_uops(bad)

    def test_ports(self):
        self.assertEqual(parse_ports("1*p0156+1*p23+1*p237+1*p4"),
                         [(1, (0, 1, 5, 6)), (1, (2, 3)), (1, (2, 3, 7)), (1, (4,))])
        self.assertEqual(parse_ports("5*p0+7*p015+9*p06"), [(5, (0,)), (7, (0, 1, 5)), (9, (0, 6))])
        self.assertEqual(parse_ports(""), [])
        for bad in ["p0", "1*0", "1*p", "0*p01", "1*p00", "1*p0+", "1*p0 + 2"]:
            with self.subTest(cell=bad), self.assertRaises(MeasurementError):
                parse_ports(bad)

    def test_names(self):
        self.assertEqual(parse_name("VADDPS_ER_Z (ZMM, K, ZMM, ZMM)"), ("VADDPS_ER_Z", ["ZMM", "K", "ZMM", "ZMM"]))
        self.assertEqual(parse_name("VZEROUPPER"), ("VZEROUPPER", []))
        self.assertEqual(parse_name("MOV (AL, Moffs8)"), ("MOV", ["AL", "Moffs8"]))
        with self.assertRaises(MeasurementError):
            parse_name("add (R64, R64)")


class ReadingRows(unittest.TestCase):
    def test_real_rows(self):
        forms = forms_from_csv([
            '"VZEROUPPER","AVX","","1.00","4 / 0",""',
            '"ADD (M64, R64)","BASE","[1;≤10]","1.00 / 1.00","2 / 4","1*p0156+1*p23+1*p237+1*p4"',
            '"VGATHERDPS (YMM, VSIB_YMM, YMM)","AVX2GATHER","[≤0;21]","4.00 / 6.00","14 / 13",'
            '"1*p015+8*p23+1*p4+3*p5"',
        ])
        vz, add, gather = forms
        self.assertIsNone(vz.latency)
        self.assertEqual(vz.ports, [])
        self.assertEqual(vz.uops, (4, 0))
        self.assertEqual(vz.throughput, (1.0, None))
        self.assertEqual((add.mnemonic, add.kinds, add.family), ("ADD", ["M64", "R64"], "BASE"))
        self.assertEqual(gather.latency.highest(), 21)
        self.assertEqual([f.index for f in forms], [0, 1, 2])

    def test_bad_row_names_its_line(self):
        with self.assertRaisesRegex(MeasurementError, "row 3"):
            forms_from_csv(['"NOP","BASE","","0.25","1 / 0",""', '"NOP","BASE","x","0.25","1 / 0",""'])


if __name__ == "__main__":
    unittest.main()


class PublishedRows(unittest.TestCase):
    ROW = "KTE,KTX\tFADD (ST0, M64)\tfadd qword ptr [rsi+0x40]\t3\t1\t1 / 2\t1*p5+1*p23\tAgner Fog, Skylake\n"

    def test_rows_become_forms_of_their_models_after_the_measured_ones(self):
        rows = public.parse(self.ROW)
        forms = public.forms_for("KTX", rows, 100)
        self.assertEqual([(f.index, f.name, f.asm, f.uops, f.source) for f in forms],
                         [(100, "FADD (ST0, M64)", "fadd qword ptr [rsi+0x40]", (1, 2), "Agner Fog, Skylake")])
        self.assertEqual(public.forms_for("WRN", rows, 100), [])

    def test_a_measured_row_wins_over_a_published_one(self):
        pub = public.forms_for("KTE", public.parse(self.ROW), 0)[0]
        measured = measurements.Form(7, "FADD (ST0, M64)", "X87", None, (1.0, None), (1, 2), [(1, (5,)), (1, (2, 3))])
        self.assertIs(select.representative([pub, measured]), measured)

    def test_bad_rows(self):
        for text in ["KTE\tFADD\tfadd\t3\t1\t1 / 1\t1*p5\n",                 # no source column
                     "SKL\tFADD\tfadd\t3\t1\t1 / 1\t1*p5\tAgner\n",          # unknown model
                     "KTE\tFADD\tfadd\t3\t1\t1 / 1\t1*p5\t \n",               # empty source
                     "KTE\tFADD\t\t3\t1\t1 / 1\t1*p5\tAgner\n"]:             # no assembly line
            with self.subTest(text=text), self.assertRaises(public.PublicFigureError):
                public.parse(text)
        rows = public.parse("KTE\tFADD\tfadd\t3\t1\t1 / 1\t1*x5\tAgner\n")
        with self.assertRaises(public.PublicFigureError):
            public.forms_for("KTE", rows, 0)   # bad port term
        rows = public.parse("KTE\tFADD\tfadd\t3\t1\t1 / 1\t1*p5\tAgner\n" * 2)
        with self.assertRaises(public.PublicFigureError):
            public.forms_for("KTE", rows, 0)   # given twice

    def test_a_published_name_is_never_a_measured_one(self):
        measured = [measurements.Form(0, "FADD (ST0, M64)", "X87", None, (1.0, None), (1, 2), [])]
        pub = public.forms_for("KTE", public.parse(self.ROW), 1)
        with self.assertRaises(public.PublicFigureError):
            public.join(measured, pub)
        other = [measurements.Form(0, "FADD (ST0, M32)", "X87", None, (1.0, None), (1, 2), [])]
        self.assertEqual([f.name for f in public.join(other, pub)], ["FADD (ST0, M32)", "FADD (ST0, M64)"])

    def test_the_committed_file_reads(self):
        rows = public.load(os.path.join(os.path.dirname(__file__), "..", "data", "public_figures.tsv"))
        for model in public.MODELS:
            self.assertTrue(public.forms_for(model, rows, 0))
