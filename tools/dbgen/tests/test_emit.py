import unittest

from dbgen.emit import emit_model
from dbgen.tables import UNSUPPORTED, Row


class ModelTableText(unittest.TestCase):
    def test_one_row_a_line_with_its_iform_and_shared_uop_lists(self):
        alu = ((0, 1, 5, 6),)
        rows = [UNSUPPORTED, Row(1, 0, 0, alu), Row(1, 0, 2, ((2, 3),) + alu), Row(1, 0, 0, alu)]
        text = emit_model("KTE", rows, ["INVALID", "ADD_GPRv_GPRv_01", "ADD_GPRv_MEMv", "ADD_GPRv_GPRv_03"])
        body = text[text.index("kRows[kRowCount] = {"):].splitlines()[1:5]
        self.assertEqual(body, [
            "    {-1, 0, 1, 0, 0},  // 0 INVALID",
            "    {1, 0, 0, 0, 1},  // 1 ADD_GPRv_GPRv_01",
            "    {1, 0, 2, 1, 2},  // 2 ADD_GPRv_MEMv",
            "    {1, 0, 0, 0, 1},  // 3 ADD_GPRv_GPRv_03",
        ])
        self.assertIn("0x63, 0x0c, 0x63,", text)
        self.assertIn('kTableKTE = {"KTE", kRows, kUopPorts, 3}', text)

    def test_names_must_match_the_rows(self):
        with self.assertRaises(ValueError):
            emit_model("KTE", [UNSUPPORTED, UNSUPPORTED], ["INVALID"])


if __name__ == "__main__":
    unittest.main()
