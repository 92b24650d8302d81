// Capture chains over records filled the way the length decoder leaves them: the template lookup,
// then the pattern chain, then (when it succeeded) the operand chain.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>

#include "internal/eff_sizes.h"
#include "internal/template_lookup.h"
#include "internal/templates.h"
#include "zan/enums.h"
#include "zan/record.h"

namespace {

using Set = void (*)(zan_operand_storage_s*, uint32_t);

// The decoded record with the result of the chains: 0 on success, the first failing step's error,
// or ZAN_ERROR_GENERAL_ERROR when no template matched.
struct Decoded {
  zan_decoded_inst_s d;
  uint32_t error;
  zan_operand_storage_s* o() { return &d._operands; }
};

// mode: 0, 1, 2; the fields are given as setter/value pairs.
Decoded run(uint32_t mode, std::initializer_list<std::pair<Set, uint32_t>> fields) {
  Decoded r;
  // Zeroed first, so any field the case does not set reads as 0.
  std::memset(&r.d, 0, sizeof r.d);
  zan_operand_storage_s* o = &r.d._operands;
  zan_storage_set_mode(o, mode);
  zan_storage_set_smode(o, mode);
  // Setters run in list order, so a later pair overrides an earlier one that sets the same field.
  for (const auto& f : fields) f.first(o, f.second);
  // The rm-like field comes from the low three bits of the nominal opcode, so it must follow the
  // setters: 0x53 gives 3 (BX family for push), and 0xB8 gives 0.
  zan_storage_set_srm(o, zan_storage_get_nominal_opcode(o) & 7);
  // The order is fields, then effective sizes, then template lookup, then chains.
  zan_compute_effective_sizes(&r.d);
  zan_find_inst(&r.d);
  r.error = ZAN_ERROR_GENERAL_ERROR;
  // Iform 0 means the lookup found no template; neither chain runs and the error stays
  // GENERAL_ERROR.
  if (zan_inst_iform_enum(r.d._inst) == 0) return r;
  r.error = zan_run_pattern_chain(&r.d);
  // The operand chain runs only when the pattern chain returned 0.
  if (r.error == 0) r.error = zan_run_operand_chain(&r.d);
  return r;
}

// Short names for the setters so each case's field list reads like a row of a table.
constexpr Set OP = zan_storage_set_nominal_opcode;
constexpr Set MOD = zan_storage_set_mod;
constexpr Set REG = zan_storage_set_reg;
constexpr Set RM = zan_storage_set_rm;
constexpr Set REX = zan_storage_set_rex;
constexpr Set REXW = zan_storage_set_rexw;
constexpr Set REXB = zan_storage_set_rexb;
constexpr Set OSZ = zan_storage_set_osz;
constexpr Set SIBBASE = zan_storage_set_sibbase;
constexpr Set SIBINDEX = zan_storage_set_sibindex;
constexpr Set SIBSCALE = zan_storage_set_sibscale;
constexpr Set REP = zan_storage_set_rep;
constexpr Set HINT = zan_storage_set_hint;
constexpr Set SEGOVD = zan_storage_set_seg_ovd;

TEST(CaptureChains, RegisterFormTakesItsSizeFromRexW) {
  // Opcode 0x01 in mode 2, mod 3: reg0 comes from rm 0 and reg1 from reg 1, and reg2 is the flags
  // register.
  Decoded a = run(2, {{OP, 0x01}, {MOD, 3}, {REG, 1}, {RM, 0}});
  ASSERT_EQ(a.error, 0u);
  EXPECT_EQ(zan_storage_get_reg0(a.o()), static_cast<uint32_t>(ZAN_REG_EAX));
  EXPECT_EQ(zan_storage_get_reg1(a.o()), static_cast<uint32_t>(ZAN_REG_ECX));
  EXPECT_EQ(zan_storage_get_reg2(a.o()), static_cast<uint32_t>(ZAN_REG_RFLAGS));

  Decoded w = run(2, {{OP, 0x01}, {MOD, 3}, {REG, 1}, {RM, 0}, {REX, 1}, {REXW, 1}});
  EXPECT_EQ(zan_storage_get_reg0(w.o()), static_cast<uint32_t>(ZAN_REG_RAX));
  EXPECT_EQ(zan_storage_get_reg1(w.o()), static_cast<uint32_t>(ZAN_REG_RCX));

  // In mode 1, OSZ narrows the operands to 16 bits, while the flags operand is EFLAGS.
  Decoded h = run(1, {{OP, 0x01}, {MOD, 3}, {REG, 1}, {RM, 0}, {OSZ, 1}});
  EXPECT_EQ(zan_storage_get_reg0(h.o()), static_cast<uint32_t>(ZAN_REG_AX));
  EXPECT_EQ(zan_storage_get_reg2(h.o()), static_cast<uint32_t>(ZAN_REG_EFLAGS));
}

TEST(CaptureChains, ByteRegistersDependOnRex) {
  // 0x88 with rm 4: without any REX this is AH; with REX present, even with no bit set, it is SPL.
  Decoded plain = run(2, {{OP, 0x88}, {MOD, 3}, {REG, 0}, {RM, 4}});
  ASSERT_EQ(plain.error, 0u);
  EXPECT_EQ(zan_storage_get_reg0(plain.o()), static_cast<uint32_t>(ZAN_REG_AH));
  EXPECT_EQ(zan_storage_get_reg1(plain.o()), static_cast<uint32_t>(ZAN_REG_AL));
  Decoded rex = run(2, {{OP, 0x88}, {MOD, 3}, {REG, 0}, {RM, 4}, {REX, 1}});
  EXPECT_EQ(zan_storage_get_reg0(rex.o()), static_cast<uint32_t>(ZAN_REG_SPL));
}

TEST(CaptureChains, SibWithStackBase) {
  // 32-bit mode 8B 04 24: mov eax, [esp]
  Decoded r = run(1, {{OP, 0x8B}, {MOD, 0}, {REG, 0}, {RM, 4}, {SIBBASE, 4}, {SIBINDEX, 4}, {SIBSCALE, 3}});
  ASSERT_EQ(r.error, 0u);
  EXPECT_EQ(zan_storage_get_base0(r.o()), static_cast<uint32_t>(ZAN_REG_ESP));
  EXPECT_EQ(zan_storage_get_seg0(r.o()), static_cast<uint32_t>(ZAN_REG_SS));
  EXPECT_EQ(zan_storage_get_index(r.o()), 0u);
  EXPECT_EQ(zan_storage_get_scale(r.o()), 1u);
  EXPECT_EQ(zan_storage_get_disp_width(r.o()), 0u);
  EXPECT_EQ(zan_storage_get_mem0(r.o()), 1u);
  EXPECT_EQ(zan_storage_get_modrm(r.o()), 1u);
  EXPECT_EQ(zan_storage_get_reg0(r.o()), static_cast<uint32_t>(ZAN_REG_EAX));
}

TEST(CaptureChains, RipRelativeAndR13) {
  // Mod 0, rm 5 in 64-bit mode is RIP-relative with a 32-bit displacement, and REX.B does not
  // change that; with mod 1, REX.B turns the base into R13 with an 8-bit displacement.
  Decoded rip = run(2, {{OP, 0x8B}, {MOD, 0}, {RM, 5}});
  ASSERT_EQ(rip.error, 0u);
  EXPECT_EQ(zan_storage_get_base0(rip.o()), static_cast<uint32_t>(ZAN_REG_RIP));
  EXPECT_EQ(zan_storage_get_disp_width(rip.o()), 32u);
  // No segment is stored; only the default-segment flag is set.
  EXPECT_EQ(zan_storage_get_seg0(rip.o()), 0u);
  EXPECT_EQ(zan_storage_get_using_default_segment0(rip.o()), 1u);

  Decoded riprexb = run(2, {{OP, 0x8B}, {MOD, 0}, {RM, 5}, {REX, 1}, {REXB, 1}});
  EXPECT_EQ(zan_storage_get_base0(riprexb.o()), static_cast<uint32_t>(ZAN_REG_RIP));

  Decoded r13 = run(2, {{OP, 0x8B}, {MOD, 1}, {RM, 5}, {REX, 1}, {REXB, 1}});
  EXPECT_EQ(zan_storage_get_base0(r13.o()), static_cast<uint32_t>(ZAN_REG_R13));
  EXPECT_EQ(zan_storage_get_disp_width(r13.o()), 8u);

  // an FS override counts in 64-bit mode, a DS override does not
  Decoded fs = run(2, {{OP, 0x8B}, {MOD, 0}, {RM, 0}, {SEGOVD, 4}});
  EXPECT_EQ(zan_storage_get_seg0(fs.o()), static_cast<uint32_t>(ZAN_REG_FS));
  EXPECT_EQ(zan_storage_get_using_default_segment0(fs.o()), 0u);
  Decoded ds = run(2, {{OP, 0x8B}, {MOD, 0}, {RM, 0}, {SEGOVD, 2}});
  EXPECT_EQ(zan_storage_get_seg0(ds.o()), 0u);
  EXPECT_EQ(zan_storage_get_using_default_segment0(ds.o()), 1u);
}

TEST(CaptureChains, SixteenBitAddressing) {
  // 8B 02: mov ax, [bp+si] selects SS
  Decoded r = run(0, {{OP, 0x8B}, {MOD, 0}, {REG, 0}, {RM, 2}});
  ASSERT_EQ(r.error, 0u);
  EXPECT_EQ(zan_storage_get_base0(r.o()), static_cast<uint32_t>(ZAN_REG_BP));
  EXPECT_EQ(zan_storage_get_index(r.o()), static_cast<uint32_t>(ZAN_REG_SI));
  EXPECT_EQ(zan_storage_get_seg0(r.o()), static_cast<uint32_t>(ZAN_REG_SS));
  EXPECT_EQ(zan_storage_get_reg0(r.o()), static_cast<uint32_t>(ZAN_REG_AX));
  // mod 0 rm 6: a bare 16-bit displacement with DS
  Decoded disp = run(0, {{OP, 0x8B}, {MOD, 0}, {RM, 6}});
  EXPECT_EQ(zan_storage_get_base0(disp.o()), 0u);
  EXPECT_EQ(zan_storage_get_disp_width(disp.o()), 16u);
  EXPECT_EQ(zan_storage_get_seg0(disp.o()), static_cast<uint32_t>(ZAN_REG_DS));
}

TEST(CaptureChains, LeaDropsTheSegment) {
  // LEA computes an address only: agen is set while mem0 and seg0 stay 0.
  Decoded r = run(1, {{OP, 0x8D}, {MOD, 0}, {RM, 4}, {SIBBASE, 4}, {SIBINDEX, 4}});
  ASSERT_EQ(r.error, 0u);
  EXPECT_EQ(zan_storage_get_seg0(r.o()), 0u);
  EXPECT_EQ(zan_storage_get_agen(r.o()), 1u);
  EXPECT_EQ(zan_storage_get_mem0(r.o()), 0u);
}

TEST(CaptureChains, MovToCsIsABadRegister) {
  // 0x8E with reg 1 targets CS: the pattern chain fails with BAD_REGISTER and stores the error
  // register in reg0.
  Decoded r = run(2, {{OP, 0x8E}, {MOD, 3}, {REG, 1}, {RM, 0}});
  EXPECT_EQ(r.error, static_cast<uint32_t>(ZAN_ERROR_BAD_REGISTER));
  EXPECT_EQ(zan_storage_get_reg0(r.o()), static_cast<uint32_t>(ZAN_REG_ERROR));
  EXPECT_EQ(zan_storage_get_reg1(r.o()), 0u);  // the step after the failing one does not run
}

TEST(CaptureChains, XlatStoresIndexAndScale) {
  // 0xD7 in 64-bit mode: base RBX with AL as the index, scale 1 and the default segment.
  Decoded r = run(2, {{OP, 0xD7}});
  ASSERT_EQ(r.error, 0u);
  EXPECT_EQ(zan_storage_get_mem0(r.o()), 1u);
  EXPECT_EQ(zan_storage_get_base0(r.o()), static_cast<uint32_t>(ZAN_REG_RBX));
  EXPECT_EQ(zan_storage_get_index(r.o()), static_cast<uint32_t>(ZAN_REG_AL));
  EXPECT_EQ(zan_storage_get_reg0(r.o()), static_cast<uint32_t>(ZAN_REG_AL));
  EXPECT_EQ(zan_storage_get_scale(r.o()), 1u);
  EXPECT_EQ(zan_storage_get_using_default_segment0(r.o()), 1u);
}

TEST(CaptureChains, RepMovsdHasBothSegments) {
  // A5 with REP 3 in mode 1: destination EDI with ES, source ESI with DS, and ECX as the count
  // register in reg0.
  Decoded r = run(1, {{OP, 0xA5}, {REP, 3}});
  ASSERT_EQ(r.error, 0u);
  // The iform is checked against the template at index 99 of the table rather than by name.
  EXPECT_EQ(zan_inst_iform_enum(r.d._inst), zan_inst_iform_enum(&zan_template_table[99]));
  EXPECT_EQ(zan_storage_get_base0(r.o()), static_cast<uint32_t>(ZAN_REG_EDI));
  EXPECT_EQ(zan_storage_get_seg0(r.o()), static_cast<uint32_t>(ZAN_REG_ES));
  EXPECT_EQ(zan_storage_get_base1(r.o()), static_cast<uint32_t>(ZAN_REG_ESI));
  EXPECT_EQ(zan_storage_get_seg1(r.o()), static_cast<uint32_t>(ZAN_REG_DS));
  EXPECT_EQ(zan_storage_get_reg0(r.o()), static_cast<uint32_t>(ZAN_REG_ECX));
  EXPECT_EQ(zan_storage_get_mem1(r.o()), 1u);
}

TEST(CaptureChains, PushDefaultsTo64Bits) {
  // 0x53 gives srm 3, so RBX in 64-bit mode. The stack access uses RSP with no stored segment, OSZ
  // narrows the register to BX, and mode 1 gives EBX with SS.
  Decoded r = run(2, {{OP, 0x53}});
  ASSERT_EQ(r.error, 0u);
  EXPECT_EQ(zan_storage_get_reg0(r.o()), static_cast<uint32_t>(ZAN_REG_RBX));
  EXPECT_EQ(zan_storage_get_reg1(r.o()), static_cast<uint32_t>(ZAN_REG_STACKPUSH));
  EXPECT_EQ(zan_storage_get_base0(r.o()), static_cast<uint32_t>(ZAN_REG_RSP));
  EXPECT_EQ(zan_storage_get_seg0(r.o()), 0u);
  Decoded w = run(2, {{OP, 0x53}, {OSZ, 1}});
  EXPECT_EQ(zan_storage_get_reg0(w.o()), static_cast<uint32_t>(ZAN_REG_BX));
  Decoded r32 = run(1, {{OP, 0x53}});
  EXPECT_EQ(zan_storage_get_reg0(r32.o()), static_cast<uint32_t>(ZAN_REG_EBX));
  EXPECT_EQ(zan_storage_get_seg0(r32.o()), static_cast<uint32_t>(ZAN_REG_SS));
}

TEST(CaptureChains, BranchesSetDisplacementWidthAndHint) {
  // In 64-bit mode, OSZ leaves the call displacement at 32 bits and eosz at 3.
  Decoded call = run(2, {{OP, 0xE8}, {OSZ, 1}});
  ASSERT_EQ(call.error, 0u);
  EXPECT_EQ(zan_storage_get_brdisp_width(call.o()), 32u);
  EXPECT_EQ(zan_storage_get_eosz(call.o()), 3u);
  EXPECT_EQ(zan_storage_get_relbr(call.o()), 1u);
  EXPECT_EQ(zan_storage_get_reg1(call.o()), static_cast<uint32_t>(ZAN_REG_RIP));

  // A HINT field of 2 is expected to come out of the chains as hint 4, with an 8-bit branch
  // displacement.
  Decoded jnz = run(2, {{OP, 0x75}, {HINT, 2}});
  ASSERT_EQ(jnz.error, 0u);
  EXPECT_EQ(zan_storage_get_hint(jnz.o()), 4u);
  EXPECT_EQ(zan_storage_get_brdisp_width(jnz.o()), 8u);

  Decoded jmp16 = run(0, {{OP, 0xE9}});
  EXPECT_EQ(zan_storage_get_brdisp_width(jmp16.o()), 16u);
}

TEST(CaptureChains, MoffsUsesTheAddressSize) {
  // 0xA0 carries no ModRM; its offset is as wide as the address size: 64 bits in mode 2, and 32 in
  // mode 1, where the FS override is kept.
  Decoded r = run(2, {{OP, 0xA0}});
  ASSERT_EQ(r.error, 0u);
  EXPECT_EQ(zan_storage_get_disp_width(r.o()), 64u);
  EXPECT_EQ(zan_storage_get_modrm(r.o()), 0u);
  EXPECT_EQ(zan_storage_get_reg0(r.o()), static_cast<uint32_t>(ZAN_REG_AL));
  Decoded r32 = run(1, {{OP, 0xA1}, {SEGOVD, 4}});
  EXPECT_EQ(zan_storage_get_disp_width(r32.o()), 32u);
  EXPECT_EQ(zan_storage_get_seg0(r32.o()), static_cast<uint32_t>(ZAN_REG_FS));
  EXPECT_EQ(zan_storage_get_reg0(r32.o()), static_cast<uint32_t>(ZAN_REG_EAX));
}

TEST(CaptureChains, ShiftByOneAndImmediates) {
  // D0 /4 shifts by one: the chain stores an 8-bit immediate of 1. B8 with REX.W takes a 64-bit
  // immediate, and 83 /0 a signed 8-bit one.
  Decoded one = run(2, {{OP, 0xD0}, {MOD, 3}, {REG, 4}, {RM, 0}});
  ASSERT_EQ(one.error, 0u);
  EXPECT_EQ(zan_storage_get_imm_width(one.o()), 8u);
  EXPECT_EQ(zan_storage_get_uimm0(one.o()), 1u);
  Decoded movimm = run(2, {{OP, 0xB8}, {REX, 1}, {REXW, 1}});
  EXPECT_EQ(zan_storage_get_imm_width(movimm.o()), 64u);
  Decoded addimm = run(2, {{OP, 0x83}, {MOD, 3}, {REG, 0}, {RM, 0}});
  EXPECT_EQ(zan_storage_get_imm_width(addimm.o()), 8u);
  EXPECT_EQ(zan_storage_get_imm0signed(addimm.o()), 1u);
}

TEST(CaptureChains, AddressSizeThatDoesNotFitTheModeFails) {
  // 64-bit mode with a 16-bit address size cannot happen in a decode; MODRM refuses it.
  zan_decoded_inst_s d;
  std::memset(&d, 0, sizeof d);
  zan_operand_storage_s* o = &d._operands;
  zan_storage_set_mode(o, 2);
  zan_storage_set_easz(o, 1);
  zan_storage_set_eosz(o, 2);
  // The template is set directly, skipping the lookup, so the pattern chain sees the impossible
  // size pair.
  zan_set_template(&d, &zan_template_table[1944]);  // MOV_GPRv_MEMv
  EXPECT_EQ(zan_run_pattern_chain(&d), static_cast<uint32_t>(ZAN_ERROR_GENERAL_ERROR));
  // The failing step leaves the modrm flag unset.
  EXPECT_EQ(zan_storage_get_modrm(o), 0u);
}

TEST(CaptureChains, UnusedChainSlotsReportAnError) {
  zan_decoded_inst_s d;
  std::memset(&d, 0, sizeof d);
  // A zeroed record through pattern slot 0 and operand slot 6475 must return GENERAL_ERROR rather
  // than decode anything.
  EXPECT_EQ(zan_pattern_chains[0](&d), static_cast<uint32_t>(ZAN_ERROR_GENERAL_ERROR));
  EXPECT_EQ(zan_operand_chains[6475](&d), static_cast<uint32_t>(ZAN_ERROR_GENERAL_ERROR));
}

}  // namespace
