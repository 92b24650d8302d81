import contextlib
import io
import unittest

import generate

HEADER = "# comment\n#row\tname\tstatus\tasm\thex\tdecode\n"


def forms(*rows):
    return HEADER + "".join("\t".join(r) + "\n" for r in rows)


ADD = ("0", "ADD (R64, R64)", "ok", "add rcx, rdx", "4801d1", "OK 39 ADD_GPRv_GPRv_01 3 0 0 0 - 0")
SUB = ("1", "SUB (R64, R64)", "ok", "sub rcx, rdx", "4829d1", "OK 1955 SUB_GPRv_GPRv_29 3 0 0 0 - 0")


class StaleFormsFiles(unittest.TestCase):
    def test_rows_that_moved_are_named(self):
        moved = SUB[:5] + ("OK 1956 SUB_GPRv_GPRv_2B 3 0 0 0 - 0",)
        out = generate.forms_differences("KTE", forms(ADD, SUB), forms(ADD, moved))
        self.assertEqual(out, ["KTE row 1 SUB (R64, R64): decode was OK 1955 SUB_GPRv_GPRv_29 3 0 0 0 - 0, "
                               "now OK 1956 SUB_GPRv_GPRv_2B 3 0 0 0 - 0"])

    def test_assembler_changes_and_row_counts(self):
        fixed = ADD[:2] + ("fixed", ADD[3], "4889d1") + ADD[5:]
        out = generate.forms_differences("WRN", forms(ADD, SUB), forms(fixed))
        self.assertEqual(out[0], "WRN: 2 stored rows, 1 now")
        self.assertIn("assembler was ok | add rcx, rdx | 4801d1, now fixed | add rcx, rdx | 4889d1", out[1])
        self.assertEqual(generate.forms_differences("WRN", forms(ADD), forms(ADD)), [])

    def test_long_lists_are_cut(self):
        rows = [(str(i), f"NOP{i}", "ok", "nop", "90", "-") for i in range(30)]
        moved = [r[:5] + ("ERR GENERAL_ERROR",) for r in rows]
        out = generate.forms_differences("KTX", forms(*rows), forms(*moved), limit=5)
        self.assertEqual(len(out), 6)
        self.assertEqual(out[-1], "KTX: 25 more rows differ")


class CommandLine(unittest.TestCase):
    def refused(self, argv):
        with contextlib.redirect_stderr(io.StringIO()) as err, self.assertRaises(SystemExit) as e:
            generate.main(argv)
        self.assertEqual(e.exception.code, 2)
        return err.getvalue()

    def test_combinations_that_would_write_wrong_data_are_refused(self):
        # A refresh without the decoder would store every row undecoded and empty the tables.
        self.assertIn("--refresh needs --decoder", self.refused(["--refresh"]))
        self.assertIn("writes nothing", self.refused(["--check", "--refresh", "--decoder", "x"]))
        self.assertIn("--decoder goes with", self.refused(["--decoder", "x"]))


if __name__ == "__main__":
    unittest.main()
