"""The generator refuses bad instruction-set data: one small mutation of the real data per kind of
refusal, each in a fresh copy of decoder/gen/data, must stop the generator with its message.

    python3 -m unittest discover -s decoder/gen/tests
"""
import os
import re
import shutil
import sys
import tempfile
import unittest

GEN = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, GEN)

import generate  # noqa: E402

# Rows of the real data the mutations start from (stated templates, so they stay put).
ADD_01 = "205\tADD_GPRv_GPRv_01\t3\t0\tarith\tSCALABLE\t-\t"
SHL_C1 = "482\tSHL_GPRv_IMMb_C1r4\t3\t0\tcomplex:shift_1/shift_n\tSCALABLE\tUIMM8\t"
LEA = "1750\tLEA_GPRv_AGEN\t3\t0\t-\tSCALABLE\tMODRM REMOVE_SEGMENT\tREG0=GPRV_R():w:v AGEN=1:r:pseudo"
VCMPPS_SAE = ("3850\tVCMPPS_MASKmskw_MASKmskw_ZMMf32_ZMMf32_IMM8_AVX512\t3\t12\t-\tMASKOP_EVEX,MXCSR\t"
              "FIX_ROUND_LEN512 SAE UIMM8\tREG0=MASK_R():w:MSKW:x=i1:cvt=2 ")
ONEBYTE_00 = "finder 00    lock_mod3_vexvalid               direct:0-3         4"


class Mutation:
    """In `file`, the one occurrence of `old` becomes `new`, or every occurrence with `every`; the
    file is renamed to `new` when `old` is the empty text."""

    def __init__(self, file, old, new, every=False):
        self.file, self.old, self.new, self.every = file, old, new, every

    def apply(self, data):
        path = os.path.join(data, self.file)
        if self.old == "":
            os.rename(path, os.path.join(data, self.new))
            return
        with open(path) as f:
            text = f.read()
        if text.count(self.old) == 0 or (text.count(self.old) > 1 and not self.every):
            raise AssertionError(f"{self.file}: the mutation's anchor occurs {text.count(self.old)} times")
        with open(path, "w") as f:
            f.write(text.replace(self.old, self.new))


# kind of refusal -> (mutations, the message expected, as a regular expression)
CASES = {
    "unknown name": (
        [Mutation("templates_legacy_onebyte.txt", ADD_01, ADD_01.replace("SCALABLE", "SCALABLE,NO_SUCH_ATTRIBUTE"))],
        r"templates_legacy_onebyte\.txt:\d+: unknown attribute NO_SUCH_ATTRIBUTE"),
    "unknown register or nonterminal in an operand": (
        [Mutation("templates_legacy_onebyte.txt", LEA, LEA.replace("GPRV_R()", "GPRV_Q()"))],
        r"templates_legacy_onebyte\.txt:\d+ \(LEA_GPRv_AGEN\): GPRV_Q is not a nonterminal"),
    "number out of range": (
        [Mutation("templates_legacy_onebyte.txt", ADD_01, ADD_01.replace("\t3\t0\t", "\t2\t0\t", 1))],
        r"templates_legacy_onebyte\.txt:\d+: privilege level must be 0 or 3"),
    "duplicate definition": (
        [Mutation("flags.tsv", "2\tfcmov_cf\tmust", "2\tfcmov_zf\tmust")],
        r"flags\.tsv:\d+: flag record fcmov_zf defined twice"),
    "two rules store one key": (
        [Mutation("finders_legacy_onebyte.txt", "  rule 00    mod3=0 lock=1 ", "  rule 00    mod3=0 lock=0 ")],
        r"finders_legacy_onebyte\.txt:\d+: .*(twice|two rules|already)"),
    "stated key count": (
        [Mutation("finders_legacy_onebyte.txt", ONEBYTE_00, ONEBYTE_00[:-1] + "5")],
        r"stores 4 keys, stated 5|4 keys.*5"),
    "stated total over the table": (
        [Mutation("template_totals.tsv", "ring-0 templates\t63\t75", "ring-0 templates\t63\t74")],
        r"ring-0 templates: 75, pinned at 74 in template_totals\.tsv"),
    "stated fact of one template": (
        [Mutation("template_facts.tsv", "205\tADD_GPRv_GPRv_01\tflags\t26", "205\tADD_GPRv_GPRv_01\tflags\t25")],
        r"template_facts\.tsv:\d+: template 205 \(ADD_GPRv_GPRv_01\): flags is '26', stated '25'"),
    "stated enumeration number": (
        [Mutation("enum_numbers_stated.tsv", "iclass\t8\tADD\n", "iclass\t9\tADD\n")],
        r"stated numbers do not hold:\s+iclass 9: stated ADD, table has ADDPD"),
    "missing SAE decorator": (
        [Mutation("templates_evex_0f.txt", VCMPPS_SAE, VCMPPS_SAE.replace(":cvt=2", ""))],
        r"VCMPPS_MASKmskw_MASKmskw_ZMMf32_ZMMf32_IMM8_AVX512\): the first operand must carry decorator list \[2\]"),
    "capture-chain rule": (
        [Mutation("templates_legacy_onebyte.txt", LEA, LEA.replace("MODRM REMOVE_SEGMENT", "REMOVE_SEGMENT"))],
        r"LEA_GPRv_AGEN\): MODRM must be in the pattern chain exactly when there is an explicit memory operand"),
    "immediate steps": (
        [Mutation("templates_legacy_onebyte.txt", SHL_C1, SHL_C1.replace("\tUIMM8\t", "\t-\t"))],
        r"SHL_GPRv_IMMb_C1r4\): immediate steps \[\] do not follow the immediate operands"),
    "malformed row": (
        [Mutation("templates_legacy_onebyte.txt", LEA, LEA.replace("\tMODRM", " MODRM"))],
        r"templates_legacy_onebyte\.txt:\d+: expected 8 tab-separated columns, got 7"),
    "out of order": (
        [Mutation("enum_values.tsv", "error\t1\tBUFFER_TOO_SHORT", "error\t2\tBUFFER_TOO_SHORT")],
        r"enum_values\.tsv: error value 2 out of sequence"),
    "finders out of opcode order": (
        [Mutation("finders_legacy_onebyte.txt", "finder 27 ", "finder 0F "),
         Mutation("finders_legacy_onebyte.txt", "  rule 27 ", "  rule 0F ", every=True)],
        r"finders_legacy_onebyte\.txt:\d+: opcode 0F after 25; finders go in opcode order"),
    "rule names a template that differs": (
        [Mutation("finders_legacy_onebyte.txt", "  rule 01    mod3=1                         205 ADD_GPRv_GPRv_01",
                  "  rule 01    mod3=1                         205 ADD_GPRv_GPRv_03")],
        r"finders_legacy_onebyte\.txt:\d+: template 205 is ADD_GPRv_GPRv_01, not ADD_GPRv_GPRv_03"),
    "row in another map's file": (
        [Mutation("iform_info_legacy_onebyte.tsv", "AAA\t28\t9\t62\n", ""),
         Mutation("iform_info_legacy_0f.tsv", "# name\tcategory\textension\tisa_set\n",
                  "# name\tcategory\textension\tisa_set\nAAA\t28\t9\t62\n")],
        r"iform_info_legacy_0f\.tsv:\d+: the row of AAA belongs in iform_info_legacy_onebyte\.tsv"),
    "data file of an unknown name": (
        [Mutation("templates_xop_map10.txt", "", "templates_xop_map11.txt")],
        r"templates_xop_map11\.txt: a templates file is named templates_<space>_<map>\.txt"),
    "form without its iform row": (
        [Mutation("iform_info_legacy_onebyte.tsv", "AAA\t28\t9\t62\n", "")],
        r"iform AAA: isa-set 0, not one of 1-108"),
    "operand marker that a chain would store": (
        [Mutation("operand_markers.tsv", "REP=3:r:INVALID:SUPP\n", "REP=3:r:INVALID:SUPP\nMEM0=1:r:INVALID:SUPP\n")],
        r"operand_markers\.tsv:\d+: a marker is a constant of a field no capture step sets"),
    "nonterminal the engine lacks": (
        [Mutation("templates_legacy_onebyte.txt", LEA, LEA.replace("GPRV_R()", "GPRM_R()"))],
        r"\(LEA_GPRv_AGEN\): GPRM_R is not implemented by decoder/src/nonterminals\.h"),
    "names that collide as enumerators": (
        [Mutation("registers.tsv", "\tTMP\tTMP1\n", "\tTMP\ttmp0\n")],
        r"REG: names collide as enumerators: ZAN_REG_TMP0"),
    "stated layout of a two-level table": (
        [Mutation("twolevel_checks_evex_0f38.tsv", "evex_0f38_op14\tbuckets\t0-296\tempty=76 keys1=153",
                  "evex_0f38_op14\tbuckets\t0-296\tempty=77 keys1=152")],
        r"twolevel_checks_evex_0f38\.tsv:\d+: .*empty"),
    "key builder position": (
        [Mutation("key_builders.tsv", "mode@7 rexw@9 vexvalid@10 vex_prefix@13 vl@15 zeroing@17\t18",
                  "mode@7 rexw@9 vexvalid@11 vex_prefix@13 vl@15 zeroing@17\t18")],
        r"vexvalid"),
}


class GeneratorRefusals(unittest.TestCase):
    def run_on(self, mutations):
        with tempfile.TemporaryDirectory() as tmp:
            data = os.path.join(tmp, "data")
            shutil.copytree(os.path.join(GEN, "data"), data)
            for m in mutations:
                m.apply(data)
            generate.run_steps(data)

    def test_the_real_data_is_accepted(self):
        self.run_on([])

    def test_each_kind_of_bad_data_is_refused_with_its_message(self):
        for kind, (mutations, expected) in CASES.items():
            with self.subTest(kind):
                with self.assertRaises(generate.GenError) as refused:
                    self.run_on(mutations)
                self.assertRegex(str(refused.exception), re.compile(expected))


if __name__ == "__main__":
    unittest.main()
