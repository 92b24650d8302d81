// Hand-built machine configuration and instructions for simulator tests.
#pragma once

#include <string>
#include <vector>

#include "arch/arch.h"
#include "constants/constants.h"
#include "inst/inst.h"
#include "model/model.h"

namespace tolm::testing_fixture {

// Decoder register numbers used by the tests.
enum Reg : int64_t {
  RAX = 74, RCX = 75, RDX = 76, RBX = 77, RSP = 78, RBP = 79, RSI = 80, RDI = 81,
  R8 = 82, R9 = 83, R10 = 84, R11 = 85, R12 = 86, R13 = 87, R14 = 88, R15 = 89,
  EAX = 58, XMM0 = 186, RFLAGS = 41,
};

inline int64_t xmm(int64_t n) { return 186 + n; }
inline int64_t ymm(int64_t n) { return 218 + n; }
inline int64_t gpr64(int64_t n) { return 74 + n; }

// A test machine: 4 wide, 8 ports with ALUs on 0, 1, 5 and 6, loads on 2 and 3, store data on 4,
// minimal stage gaps so that a dependent one-cycle add can issue every cycle.
inline arch::ArchKnobs TestKnobs() {
  arch::ArchKnobs k;
  k.ZanArch = "KTE";
  k.MachineWidth = 4;
  k.RsSize = 97;
  k.RsMemSize = -1;
  k.VecPrfSize = 168;
  k.LBArraySize = 72;
  k.RetirePostRetireDelay = 1;
  k.NumOfPorts = 8;
  k.NumLoadUnits = 2;
  k.MinimalSreadyToDispatchTime = 0;
  k.MinimalLoadAllocToDispatchTime = 1;
  k.MinimalStoreAddressAllocToDispatchTime = 1;
  k.MinimalAllocToDispatchTime = 1;
  k.MinimalWritebackToRetireTime = 1;
  k.LoadPorts = {2, 3};
  k.StoreAddressPorts = {2, 3, 7};
  k.StoreComplexAddressPorts = {2, 3};
  k.StoreDataPorts = {4};
  k.VecBypass = true;
  k.VecBypassTable.assign(9, std::vector<int64_t>(9, 0));
  k.UOP_LOAD_LATENCY = 5;
  k.UOP_LOAD_2_LATENCY = 6;
  k.UOP_LOAD128_LATENCY = 6;
  k.UOP_LOAD256_LATENCY = 7;
  k.UOP_LOADX87_LATENCY = 8;
  k.UOP_LOAD512_LATENCY = 8;
  k.UOP_STORE_ADDR_LATENCY = 1;
  k.UOP_STORE128_ADDR_LATENCY = 1;
  k.UOP_STORE256_ADDR_LATENCY = 1;
  k.UOP_STORE512_ADDR_LATENCY = 1;
  k.UOP_LOAD_AND_STORE_ADDR_LATENCY = 1;
  k.UOP_STORE_DATA_LATENCY = 1;
  k.UOP_STORE128_DATA_LATENCY = 1;
  k.UOP_STORE256_DATA_LATENCY = 1;
  k.UOP_STORE512_DATA_LATENCY = 1;
  k.UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_LOAD = 5;
  k.UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_STORE = 1;
  return k;
}

inline constants::ConfigKnobs TestConfig() {
  constants::ConfigKnobs c;
  c.Warmup = 2;
  c.MaxLoopCount = 200;
  c.MinLoopCount = 10;
  c.ConvergenceAccuracy = 0;  // run every iteration unless a test asks otherwise
  c.ConvergenceWindow = 20;
  return c;
}

// An instruction under construction: decoded facts plus database row.
struct I {
  zan::ZanFacts f;
  itypes::IRec row;
  inst::FormFigures fig;

  I(std::string text, int64_t lat, itypes::UopList uops, int64_t utype = 0) {
    f.text = std::move(text);
    row.Lat = lat;
    row.Uops = std::move(uops);
    row.Utype = utype;
  }
  I& src(std::initializer_list<int64_t> regs) {
    for (int64_t r : regs) f.srcOps.push_back(zan::MakeReg(r));
    return *this;
  }
  I& dst(std::initializer_list<int64_t> regs) {
    for (int64_t r : regs) f.dstOps.push_back(zan::MakeReg(r));
    return *this;
  }
  I& mem(std::initializer_list<int64_t> regs) {
    for (int64_t r : regs) f.memSrcs.push_back(zan::MakeReg(r));
    return *this;
  }
  I& with(void (*edit)(zan::ZanFacts&)) {
    edit(f);
    return *this;
  }
  I& stack(int64_t s) {
    row.ExeStack = s;
    return *this;
  }
};

// ADD dst, src: one uop on the four ALU ports, macro-fusable.
inline I Add(int64_t dstReg, int64_t srcReg) {
  I i("add", 1, {{0, 1, 5, 6}});
  i.src({dstReg, srcReg}).dst({dstReg});
  i.f.macroFusionCandidate = true;
  return i;
}

// An instruction without registers, for tests that only look at fragment timing.
inline I nopLike() { return I("nop", 1, {{0, 1, 5, 6}}); }

inline std::vector<inst::Inst> Build(std::vector<I> specs, int64_t numOfPorts = 8) {
  inst::InstBuilder b(numOfPorts);
  std::vector<inst::Inst> out;
  for (I& s : specs) out.push_back(b.CreateInst(zan::Zan(s.f), s.row, s.fig));
  return out;
}

struct Outcome {
  model::RunResult r;
  std::vector<inst::Inst> insts;
};

inline Outcome Simulate(std::vector<I> specs, const arch::ArchKnobs& k = TestKnobs(),
                        const constants::ConfigKnobs& c = TestConfig()) {
  Outcome o;
  o.insts = Build(std::move(specs), k.NumOfPorts);
  o.r = model::Run(o.insts, c.MaxLoopCount, c.MinLoopCount, c.ConvergenceAccuracy, k, c, nullptr);
  return o;
}

}  // namespace tolm::testing_fixture
