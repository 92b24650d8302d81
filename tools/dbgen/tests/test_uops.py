import unittest

from dbgen.measurements import parse_ports
from dbgen.classify import order_form_uops
from dbgen.uops import (ANY_ALU, MAX_UOPS, UopError, cap, complete_stores, format_uops, order, order_uops,
                        parse_uops_text, store_problem)
from tests.helpers import forms_from_csv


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

    def test_a_long_string_store_keeps_its_store_uops_under_the_cap(self):
        got = order_uops(parse_ports("120*p0156+16*p237+16*p4"))
        self.assertEqual(len(got), 100)
        self.assertEqual((got.count((2, 3, 7)), got.count((4,))), (16, 16))
        self.assertEqual(got[-1], (4,))

    def test_long_runs_are_cut_before_the_list_is_built_without_changing_it(self):
        # The cut list must give what the cap makes of the whole run: a lone store run of 300 keeps
        # 50 uops, not 100; a run exactly at the cap stays whole.
        for ports in ["300*p4", "300*p237", "101*p0156", "100*p0156", "250*p0156+300*p237+300*p4",
                      "3*p23+250*p0156+2*p4", "150*p23+150*p05"]:
            with self.subTest(ports=ports):
                whole = []
                for count, group in parse_ports(ports):
                    whole += [tuple(sorted(group))] * count
                self.assertEqual(order_uops(parse_ports(ports)), cap(order(whole)))
        self.assertEqual(len(order_uops(parse_ports("300*p4"))), MAX_UOPS // 2)
        self.assertEqual(len(order_uops([], fused=400000)), MAX_UOPS)
        # Issue slots the ports do not show, as WBINVD measures them: the stores still come last.
        wbinvd = forms_from_csv(['"WBINVD","BASE","","200000.00","400000 / 400000","2*p0+1*p237+1*p4"'])[0]
        got = order_form_uops(wbinvd)
        self.assertEqual(got, cap(order([(0,), (0,)] + [ANY_ALU] * (400000 - 4) + [(2, 3, 7), (4,)])))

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
                got = complete_stores(order_uops(parse_ports(ports)), reads, writes)
                self.assertEqual(format_uops(got), want)
                self.assertIsNone(store_problem(got, writes))

    def test_a_store_without_store_uops_is_a_problem(self):
        self.assertIn("store-data", store_problem(order_uops(parse_ports("1*p0")), True))
        self.assertIn("store-address", store_problem([(4,)], True))
        self.assertIsNone(store_problem(order_uops(parse_ports("1*p0")), False))
        self.assertIsNone(store_problem([], True, "REP_INSB"))


if __name__ == "__main__":
    unittest.main()
