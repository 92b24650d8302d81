import unittest

from dbgen.measurements import parse_ports
from dbgen.classify import order_form_uops
from dbgen.uops import (ANY_ALU, MAX_UOPS, UopError, cap, complete_store_runs, cut, format_uops, order,
                        order_uops, ordered_runs, parse_uops_text, store_problem)
from tests.helpers import forms_from_csv


def counted(uops):
    """A uop list as "N*pXY" runs, in order."""
    out = []
    for u in uops:
        name = "p" + "".join(str(p) for p in u)
        if out and out[-1][1] == name:
            out[-1][0] += 1
        else:
            out.append([1, name])
    return " ".join(f"{n}*{name}" for n, name in out)


class UopOrder(unittest.TestCase):
    def test_read_modify_write_gives_the_reference_row(self):
        # ADD_MEMv_GPRv: load, operation, store address, store data.
        got = order_uops(parse_ports("1*p0156+1*p23+1*p237+1*p4"))
        self.assertEqual(format_uops(got), "{2,3} {0,1,5,6} {2,3,7} {4}")

    def test_orders(self):
        cases = [
            ("1*p0156+1*p23", "{2,3} {0,1,5,6}"),                      # load-op
            ("1*p237+1*p4", "{2,3,7} {4}"),                             # store
            ("1*p4+1*p237", "{2,3,7} {4}"),                             # store written data first
            ("2*p0", "{0} {0}"),
            ("1*p015+8*p23+1*p4+3*p5",
             "{2,3} {2,3} {2,3} {2,3} {2,3} {2,3} {2,3} {2,3} {0,1,5} {5} {5} {5} {4}"),
            ("1*p06+1*p237+1*p4", "{0,6} {2,3,7} {4}"),
            ("1*p5+1*p01+1*p23", "{2,3} {5} {0,1}"),                    # operations keep measured order
        ]
        for ports, want in cases:
            with self.subTest(ports=ports):
                self.assertEqual(format_uops(order_uops(parse_ports(ports))), want)

    def test_no_ports_but_issued_uops_run_on_any_alu(self):
        self.assertEqual(format_uops(order_uops([], fused=2)), "{0,1,5,6} {0,1,5,6}")
        self.assertEqual(order_uops([], fused=0), [])

    def test_unknown_port_list_is_refused(self):
        for ports in ["1*p7", "1*p016", "1*p25"]:
            with self.subTest(ports=ports), self.assertRaises(UopError):
                order_uops(parse_ports(ports))

    def test_capped_at_a_hundred(self):
        self.assertEqual(len(order_uops(parse_ports("150*p0156"))), 100)

    def test_a_cut_keeps_the_measured_share_of_each_port_list(self):
        # (measured ports, fused uops, the row kept). RDRAND on KTE: 11,045 uops, of them 1,533
        # loads, 10 store addresses and 18 store data in a form that reaches no memory. Cutting the
        # operations first kept 72 loads and 28 store uops, none of the ports the form keeps busy.
        cases = [
            ("2384*p0+2*p015+2538*p06+2329*p1+1533*p23+10*p237+18*p4+2295*p5", 11045,
             "13*p23 21*p0 22*p06 21*p1 20*p5 1*p237 2*p4"),
            # A string store: its stores keep their share, each address with its data.
            ("120*p0156+16*p237+16*p4", 0, "78*p0156 11*p237 11*p4"),
            # Runs far past the cut, as WBINVD measures them.
            ("300000*p06+100000*p1+50000*p23", 0, "11*p23 67*p06 22*p1"),
            # A lone store run: a hundred of it.
            ("300*p4", 0, "100*p4"),
            ("150*p0156", 0, "100*p0156"),
        ]
        for ports, fused, want in cases:
            with self.subTest(ports=ports):
                got = order_uops(parse_ports(ports), fused)
                self.assertEqual(len(got), MAX_UOPS)
                self.assertEqual(counted(got), want)
                self.assertEqual(got, order(got))

    def test_a_cut_keeps_one_of_each_memory_kind_and_every_store_paired(self):
        # One load and one store among thousands of operations: too few for a share of their own,
        # but the row must still load and store, or the front end would build neither.
        got = order_uops(parse_ports("5000*p0156+1*p23+1*p237+1*p4"))
        self.assertEqual(counted(got), "1*p23 97*p0156 1*p237 1*p4")
        # More addresses than data (or the reverse): the pairs the front end builds stores from are
        # cut as pairs, and the unpaired uops keep a share of their own.
        for ports in ["150*p0+38*p237+12*p4", "150*p0+12*p237+38*p4"]:
            with self.subTest(ports=ports):
                got = order_uops(parse_ports(ports))
                whole = parse_ports(ports)
                addrs, datas = got.count((2, 3, 7)), got.count((4,))
                self.assertEqual(len(got), MAX_UOPS)
                self.assertEqual(min(addrs, datas) > 0, True)
                self.assertEqual(addrs > datas, whole[1][0] > whole[2][0])

    def test_long_runs_are_cut_without_building_the_list(self):
        # The runs give what the cut makes of the whole list; a run exactly at the cap stays whole.
        for ports in ["300*p4", "300*p237", "101*p0156", "100*p0156", "250*p0156+300*p237+300*p4",
                      "3*p23+250*p0156+2*p4", "150*p23+150*p05"]:
            with self.subTest(ports=ports):
                whole = []
                for count, group in parse_ports(ports):
                    whole += [tuple(sorted(group))] * count
                self.assertEqual(order_uops(parse_ports(ports)), cap(order(whole)))
        self.assertEqual(len(order_uops([], fused=400000)), MAX_UOPS)
        # Issue slots the ports do not show: the stores still come last.
        wbinvd = forms_from_csv(['"WBINVD","BASE","","200000.00","400000 / 400000","2*p0+1*p237+1*p4"'])[0]
        got = order_form_uops(wbinvd)
        self.assertEqual(got, cap(order([(0,), (0,)] + [ANY_ALU] * (400000 - 4) + [(2, 3, 7), (4,)])))
        self.assertEqual(counted(got), "98*p0156 1*p237 1*p4")

    def test_text_round_trip(self):
        for text in ["none", "{2,3} {0,1,5,6} {2,3,7} {4}", "{0}"]:
            self.assertEqual(format_uops(parse_uops_text(text)), text)
        with self.assertRaises(UopError):
            parse_uops_text("{0} 1")


class StoreCompletion(unittest.TestCase):
    # (measured ports, reads memory, writes memory, row the table keeps)
    CASES = [
        ("1*p23+1*p4", False, True, "{2,3,7} {4}"),                                   # MOVNTI
        ("1*p0156+1*p23+1*p4", False, True, "{0,1,5,6} {2,3,7} {4}"),                 # STOSQ
        ("4*p0156+2*p06+2*p23+1*p4", True, True,                                       # lock add
         "{2,3} {0,1,5,6} {0,1,5,6} {0,1,5,6} {0,1,5,6} {0,6} {0,6} {2,3,7} {4}"),
        ("1*p0+4*p23+2*p4+2*p5", False, True, "{2,3} {2,3} {0} {5} {5} {2,3,7} {2,3,7} {4} {4}"),  # MASKMOVDQU
        ("1*p0156+1*p23+1*p237+1*p4", True, True, "{2,3} {0,1,5,6} {2,3,7} {4}"),     # add [m], r: as measured
        ("2*p0+2*p4", False, True, "{0} {0} {2,3,7} {2,3,7} {4} {4}"),                # data without addresses
        ("1*p23+1*p5", True, False, "{2,3} {5}"),                                      # a load stays a load
    ]

    def test_every_store_data_uop_gets_its_address(self):
        for ports, reads, writes, want in self.CASES:
            with self.subTest(ports=ports):
                got = cut(complete_store_runs(ordered_runs(parse_ports(ports)), reads, writes))
                self.assertEqual(format_uops(got), want)
                self.assertIsNone(store_problem(got, writes))

    def test_a_store_without_store_uops_is_a_problem(self):
        self.assertIn("store-data", store_problem(order_uops(parse_ports("1*p0")), True))
        self.assertIn("store-address", store_problem([(4,)], True))
        self.assertIsNone(store_problem(order_uops(parse_ports("1*p0")), False))
        self.assertIsNone(store_problem([], True, "REP_INSB"))


if __name__ == "__main__":
    unittest.main()
