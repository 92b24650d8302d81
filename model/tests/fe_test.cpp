// Front end: issue width, microcode switches, stack-pointer sync, fusion and fragment layout.
#include <gtest/gtest.h>

#include <memory>

#include "model/fe/fe.h"
#include "model/tests/fixture.h"

namespace tolm::testing_fixture {
namespace {

using frag::Frag;

struct FrontEndHarness {
  arch::ArchKnobs k = TestKnobs();
  pt::TraceStore store;
  frag::Frags frags{&store};
  frag::FragQueue idq;
  inst::SseAvxState sse;
  std::vector<inst::Inst> insts;
  std::unique_ptr<fe::FrontEnd> fe;

  void init(std::vector<I> specs, int64_t maxLoopCount = 100) {
    insts = Build(std::move(specs));
    fe = std::make_unique<fe::FrontEnd>(k, frags, sse);
    fe->InitFE(&insts, &idq, maxLoopCount);
  }
  std::vector<Frag*> drain() {
    std::vector<Frag*> out;
    while (!idq.IsEmpty()) out.push_back(idq.GetNext());
    return out;
  }
};

I nop(int uops = 1) { return I("nop", 1, itypes::UopList(static_cast<size_t>(uops), {0, 1, 5, 6})); }

TEST(FrontEnd, IssuesFourOneUopInstructionsPerCycle) {
  FrontEndHarness h;
  h.init({nop()});
  EXPECT_FALSE(h.fe->RunFE(0, false));
  EXPECT_EQ(h.drain().size(), 4u);
  EXPECT_EQ(h.fe->GetFeUopcount(), 4);
  EXPECT_FALSE(h.fe->RunFE(1, false));
  EXPECT_EQ(h.drain().size(), 4u);
  EXPECT_EQ(h.fe->LoopCount(), 8);
}

TEST(FrontEnd, AWideInstructionBorrowsSlotsFromLaterCycles) {
  FrontEndHarness h;
  h.init({nop(), nop(), nop(), nop(6)});
  h.fe->RunFE(0, false);
  EXPECT_EQ(h.fe->GetFeUopcount(), 9);
  EXPECT_EQ(h.drain().size(), 4u);
  h.fe->RunFE(1, false);
  EXPECT_TRUE(h.drain().empty());
  h.fe->RunFE(2, false);
  EXPECT_FALSE(h.drain().empty());
}

TEST(FrontEnd, ConvergedOrNoIterationsAnswersDoneWithoutIssuing) {
  FrontEndHarness h;
  h.init({nop()});
  EXPECT_TRUE(h.fe->RunFE(0, true));
  EXPECT_TRUE(h.idq.IsEmpty());
  FrontEndHarness z;
  z.init({nop()}, 0);
  EXPECT_TRUE(z.fe->RunFE(0, false));
  EXPECT_TRUE(z.idq.IsEmpty());
}

TEST(FrontEnd, StopsAfterMaxLoopCountIterations) {
  FrontEndHarness h;
  h.init({nop(), nop()}, 3);
  bool done = false;
  for (int c = 0; c < 10 && !done; ++c) done = h.fe->RunFE(c, false);
  EXPECT_TRUE(done);
  EXPECT_EQ(h.drain().size(), 6u);
}

// Issue held back while the IDQ is full comes out exactly as it would have, cycle by cycle: the same
// fragments in the same order, the same uop count and the same marks on the instructions.
TEST(FrontEnd, HeldBackIssueIsTheSameIssueLater) {
  auto block = [] {
    I gather("vgatherdps", 20, {{0}, {2, 3}, {2, 3}, {5}}, 4);
    gather.f.gather = true;
    gather.f.vecNumElements = 8;
    I cmp = nop();
    cmp.f.macroFusionCandidate = true;
    I jcc("jnz", 1, {{0, 6}});
    jcc.f.conditionalBranch = true;
    return std::vector<I>{nop(3), gather, nop(6), cmp, jcc, I("unsupported", -1, {})};
  };
  struct Issued {
    int64_t inst, iteration, type, uops;
    bool operator==(const Issued&) const = default;
  };
  auto describe = [](const std::vector<Frag*>& frags) {
    std::vector<Issued> out;
    for (const Frag* f : frags) out.push_back({f->I->GetId(), f->loopCount, f->T, f->UopCount()});
    return out;
  };
  const int64_t cycles = 3000;
  FrontEndHarness eager;
  eager.init(block(), 400);
  std::vector<Frag*> eagerFrags;
  for (int64_t c = 0; c < cycles; ++c) {
    eager.fe->RunFE(c, false);
    for (Frag* f : eager.drain()) eagerFrags.push_back(f);
  }
  FrontEndHarness held;
  held.init(block(), 400);
  std::vector<Frag*> heldFrags;
  for (int64_t c = 0; c < cycles; ++c) {
    held.fe->RunFE(c, false);
    ASSERT_LE(held.idq.Size(), fe::FrontEnd::kLookahead + 64);
    // Drawn on only now and then, and then only a little, as a slow back end would.
    if (c % 50 == 0) {
      for (int i = 0; i < 20 && !held.idq.IsEmpty(); ++i) heldFrags.push_back(held.idq.GetNext());
    }
  }
  for (Frag* f : held.drain()) heldFrags.push_back(f);
  ASSERT_GT(eagerFrags.size(), 1000u);
  EXPECT_TRUE(describe(eagerFrags) == describe(heldFrags));
  EXPECT_EQ(held.fe->GetFeUopcount(), eager.fe->GetFeUopcount());
  EXPECT_EQ(held.fe->LoopCount(), eager.fe->LoopCount());
  EXPECT_EQ(held.fe->Done(), eager.fe->Done());
  for (size_t i = 0; i < eager.insts.size(); ++i) {
    EXPECT_EQ(held.insts[i].MacroFusedFlag, eager.insts[i].MacroFusedFlag) << i;
    EXPECT_EQ(held.insts[i].Uops, eager.insts[i].Uops) << i;
  }
}

TEST(FrontEnd, MicrocodeSwitchRounding) {
  struct {
    int64_t width;
    bool extra;
    int64_t in, out;
  } cases[] = {{4, false, 5, 8}, {4, false, 8, 12}, {4, true, 5, 12}, {4, true, 8, 16}, {4, false, 0, 4}};
  for (auto c : cases) {
    FrontEndHarness h;
    h.k.MachineWidth = c.width;
    h.k.ExtraCycleToMS = c.extra;
    h.init({nop()});
    EXPECT_EQ(h.fe->OverheadTo(c.in), c.out) << c.in << " " << c.extra;
  }
}

TEST(FrontEnd, GatherWaitsForTheMicrocodeSwitch) {
  FrontEndHarness h;
  I gather("vgatherdps", 20, {{0}, {2, 3}, {2, 3}, {5}}, 4);
  gather.f.gather = true;
  gather.f.vecNumElements = 8;
  h.init({gather});
  EXPECT_FALSE(h.fe->RunFE(0, false));
  EXPECT_EQ(h.fe->GetFeUopcount(), 4);
  EXPECT_TRUE(h.idq.IsEmpty());
  h.fe->RunFE(1, false);
  auto frags = h.drain();
  ASSERT_FALSE(frags.empty());
  EXPECT_EQ(frags[0]->T, frag::TYPE_LOAD);
  // The operation keeps the gather's non-load uops.
  EXPECT_EQ(frags[2]->GetUops(), (frag::UopList{{0}, {5}}));
}

TEST(FrontEnd, GatherStateMachineLoadsGetElementLatencyAndTheFirstIsMicroFused) {
  FrontEndHarness h;
  h.k.GatherFSM = true;
  I gather("vgatherdps", 20, {{0}, {2, 3}, {2, 3}, {5}}, 4);
  gather.f.gather = true;
  gather.f.vecNumElements = 8;
  gather.f.microFusionCandidate = false;
  h.init({gather});
  h.fe->RunFE(0, false);
  h.fe->RunFE(1, false);
  auto frags = h.drain();
  ASSERT_GE(frags.size(), 3u);
  EXPECT_EQ(frags[0]->Lat, h.k.UOP_LOAD256_LATENCY + 3);
  EXPECT_TRUE(frags[0]->microFused);
  EXPECT_FALSE(frags[1]->microFused);
}

I stackOp(int64_t offset) {
  I i("push", 1, {{2, 3, 7}, {4}, {0, 1, 5, 6}}, 8);
  i.f.pushPopCallRet = true;
  i.f.espOffset = offset;
  i.src({RBX, RSP}).dst({RSP});
  return i;
}

TEST(FrontEnd, StackOperationPastTheSyncDistanceGetsASyncUop) {
  struct {
    int64_t offset;
    bool sync;
  } cases[] = {{-248, true}, {-240, false}, {244, true}, {243, false}};
  for (auto c : cases) {
    FrontEndHarness h;
    h.init({stackOp(c.offset)}, 1);
    h.fe->RunFE(0, false);
    auto frags = h.drain();
    Frag* op = frags[0];
    ASSERT_EQ(op->T, frag::TYPE_OP);
    EXPECT_EQ(op->GetUops().size(), c.sync ? 1u : 0u) << c.offset;
    EXPECT_EQ(op->Bogus, !c.sync);
    EXPECT_EQ(h.insts[0].EspSyncUopFlag, c.sync);
    EXPECT_EQ(h.insts[0].Lat, c.sync ? 1 : 0);
    if (c.sync) {
      EXPECT_EQ(op->GetUops()[0], fe::SyncUop());
    }
  }
}

TEST(FrontEnd, ReadingTheStackPointerAfterAPushNeedsASyncUopOnce) {
  FrontEndHarness h;
  I reader("mov rax, [rsp+8]", 3, {{2, 3}}, 2);
  reader.mem({RSP}).dst({RAX});
  h.init({stackOp(-8), reader}, 2);
  h.fe->RunFE(0, false);
  auto frags = h.drain();
  // push: op, store data, store address; reader: load, op (with the sync uop)
  ASSERT_EQ(frags.size(), 10u);
  EXPECT_EQ(frags[4]->GetUops(), (frag::UopList{fe::SyncUop()}));
  EXPECT_TRUE(h.insts[1].EspSyncUopFlag);
  EXPECT_EQ(h.insts[1].Lat, 4);  // raised once, not per iteration
  EXPECT_EQ(frags[9]->GetUops(), (frag::UopList{fe::SyncUop()}));
}

// The back end must tell the sync uop from the instruction's own uops (an eliminated move drops only
// its own): the operation fragment names the sync uop it starts with.
TEST(FrontEnd, OperationFragmentNamesItsSyncUop) {
  FrontEndHarness h;
  I mov("mov rbp, rsp", 1, {{0, 1, 5, 6}});
  mov.src({RSP}).dst({RBP});
  mov.f.moveEliminationInstr = true;
  I addRsp("add rsp, 8", 1, {{0, 1, 5, 6}});
  addRsp.src({RSP}).dst({RSP});
  h.init({stackOp(-8), mov, addRsp}, 2);
  h.fe->RunFE(0, false);
  h.fe->RunFE(1, false);
  auto frags = h.drain();
  // per iteration: push op, store data, store address; mov op; add op
  ASSERT_EQ(frags.size(), 10u);
  for (int it = 0; it < 2; ++it) {
    SCOPED_TRACE(it);
    Frag* const* f = &frags[static_cast<size_t>(5 * it)];
    EXPECT_EQ(f[0]->syncUop, nullptr);
    ASSERT_NE(f[3]->syncUop, nullptr);
    EXPECT_EQ(*f[3]->syncUop, (frag::UopList{fe::SyncUop()}));
    EXPECT_EQ(f[3]->GetUops(), (frag::UopList{fe::SyncUop(), {0, 1, 5, 6}}));
    EXPECT_EQ(f[3]->Lat, 2);
    EXPECT_EQ(f[4]->syncUop, nullptr);
  }
}

TEST(FrontEnd, WritingTheStackPointerResetsTheOffset) {
  FrontEndHarness h;
  I writer("mov rsp, rbp", 1, {{0, 1, 5, 6}});
  writer.src({RBP}).dst({RSP});
  I reader("mov rax, [rsp+8]", 3, {{2, 3}}, 2);
  reader.mem({RSP}).dst({RAX});
  h.init({stackOp(-8), writer, reader}, 1);
  h.fe->RunFE(0, false);
  h.fe->RunFE(1, false);
  EXPECT_FALSE(h.insts[1].EspSyncUopFlag);
  EXPECT_FALSE(h.insts[2].EspSyncUopFlag);
}

I cmpRR() {
  I i("cmp rax, rbx", 1, {{0, 1, 5, 6}});
  i.src({RAX, RBX});
  i.f.macroFusionCandidate = true;
  return i;
}
I jne() {
  I i("jne", 1, {{6}});
  i.f.conditionalBranch = true;
  return i;
}

TEST(FrontEnd, CmpAndJneFuseInEveryIteration) {
  FrontEndHarness h;
  h.init({cmpRR(), jne()}, 3);
  for (int c = 0; c < 3; ++c) h.fe->RunFE(c, false);
  auto frags = h.drain();
  ASSERT_EQ(frags.size(), 6u);
  for (int it = 0; it < 3; ++it) {
    Frag* cmp = frags[2 * it];
    Frag* br = frags[2 * it + 1];
    EXPECT_EQ(cmp->GetUops(), (frag::UopList{{6}})) << "iteration " << it;
    EXPECT_EQ(br->I, &h.insts[1]);
    EXPECT_EQ(br->UopCount(), 0);
    EXPECT_FALSE(br->Bogus);
    EXPECT_EQ(br->Lat, 0);
    EXPECT_EQ(br->loopCount, it);
  }
  EXPECT_TRUE(h.insts[1].MacroFusedFlag);
  EXPECT_TRUE(h.insts[1].Uops.empty());
  // The pair costs only the compare's slots.
  EXPECT_EQ(h.fe->GetFeUopcount(), 3);
}

// A fused pair runs as one operation: the branch's uops take the place of the instruction's own
// operation uops, whatever its load and store fragments; a sync uop in front of them stays. Every
// iteration's fragments, in queue order, with their uops.
TEST(FrontEnd, FusedPairRunsTheBranchInPlaceOfTheOperation) {
  struct Expected {
    frag::FragType type;
    frag::UopList uops;
  };
  struct Case {
    const char* text;
    std::vector<I> block;
    std::vector<Expected> frags;  // one iteration's
  };
  auto candidate = [](const char* text, itypes::UopList uops, int64_t utype, bool indexed) {
    I i(text, 1, std::move(uops), utype);
    i.src({RAX}).mem({RDI, RCX});
    i.f.macroFusionCandidate = true;
    i.f.indexedAddress = i.f.complexAddress = indexed;
    return i;
  };
  const frag::UopList load{{2, 3}}, none{}, branch{{6}};
  const Case cases[] = {
      {"cmp rax, [rdi]: its load micro-fused",
       {candidate("cmp rax, [rdi]", {{2, 3}, {0, 1, 5, 6}}, 2, false), jne()},
       {{frag::TYPE_LOAD, load}, {frag::TYPE_OP, branch}, {frag::TYPE_OP, none}}},
      {"test byte ptr [rdi], 1",
       {candidate("test byte ptr [rdi], 1", {{2, 3}, {0, 1, 5, 6}}, 1, false), jne()},
       {{frag::TYPE_LOAD, load}, {frag::TYPE_OP, branch}, {frag::TYPE_OP, none}}},
      {"cmp rax, [rdi+rcx*8]: its load not micro-fused",
       {candidate("cmp rax, [rdi+rcx*8]", {{2, 3}, {0, 1, 5, 6}}, 2, true), jne()},
       {{frag::TYPE_LOAD, load}, {frag::TYPE_OP, branch}, {frag::TYPE_OP, none}}},
      {"add qword ptr [rdi], 1: load and store stay",
       {candidate("add qword ptr [rdi], 1", {{2, 3}, {0, 1, 5, 6}, {2, 3, 7}, {4}}, 7, false), jne()},
       {{frag::TYPE_LOAD, load},
        {frag::TYPE_OP, branch},
        {frag::TYPE_STOREDATA, {{4}}},
        {frag::TYPE_STOREADDRESS, {{2, 3, 7}}},
        {frag::TYPE_OP, none}}},
      {"add qword ptr [rdi+rcx*8], 1: the store address keeps its uop",
       {candidate("add qword ptr [rdi+rcx*8], 1", {{2, 3}, {0, 1, 5, 6}, {2, 3, 7}, {4}}, 7, true), jne()},
       {{frag::TYPE_LOAD, load},
        {frag::TYPE_OP, branch},
        {frag::TYPE_STOREDATA, {{4}}},
        {frag::TYPE_STOREADDRESS, {{2, 3}}},
        {frag::TYPE_OP, none}}},
      {"push, then cmp rsp, rbx: the sync uop stays",
       {stackOp(-8), I(cmpRR()).src({RSP}), jne()},
       {{frag::TYPE_OP, none},
        {frag::TYPE_STOREDATA, {{4}}},
        {frag::TYPE_STOREADDRESS, {{2, 3, 7}}},
        {frag::TYPE_OP, {fe::SyncUop(), {6}}},
        {frag::TYPE_OP, none}}},
      {"cmp rax, rbx", {cmpRR(), jne()}, {{frag::TYPE_OP, branch}, {frag::TYPE_OP, none}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FrontEndHarness h;
    h.init(c.block, 2);
    h.fe->RunFE(0, false);
    h.fe->RunFE(1, false);
    auto frags = h.drain();
    ASSERT_EQ(frags.size(), 2 * c.frags.size());
    for (size_t i = 0; i < frags.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(frags[i]->T, c.frags[i % c.frags.size()].type);
      EXPECT_EQ(frags[i]->GetUops(), c.frags[i % c.frags.size()].uops);
    }
    EXPECT_TRUE(h.insts.back().MacroFusedFlag);
  }
}

// A form without a row (no figures for it on the model) does not fuse either way: the compare before
// an unknown branch keeps its uop, and a known branch after an unknown compare runs its own.
TEST(FrontEnd, PairWithAFormWithoutARowDoesNotFuse) {
  auto unsupported = [](I i) {
    i.row.Lat = -1;
    i.row.Uops.clear();
    return i;
  };
  struct Case {
    const char* text;
    std::vector<I> block;
    frag::UopList compare, branch;
  };
  const Case cases[] = {
      {"cmp rax, rbx; jecxz", {cmpRR(), unsupported(jne())}, {{0, 1, 5, 6}}, {}},
      {"unknown cmp; jne", {unsupported(cmpRR()), jne()}, {}, {{6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FrontEndHarness h;
    h.init(c.block, 1);
    h.fe->RunFE(0, false);
    auto frags = h.drain();
    ASSERT_EQ(frags.size(), 2u);
    EXPECT_EQ(frags[0]->GetUops(), c.compare);
    EXPECT_EQ(frags[1]->GetUops(), c.branch);
    EXPECT_FALSE(h.insts[1].MacroFusedFlag);
  }
}

TEST(FrontEnd, ZeroIdiomDoesNotFuse) {
  FrontEndHarness h;
  I x("xor eax, eax", 1, {{0, 1, 5, 6}});
  x.src({EAX, EAX}).dst({EAX});
  x.f.macroFusionCandidate = true;
  x.f.zeroIdiom = true;
  x.f.zeroIdiomExecutes = false;
  h.init({x, jne()}, 1);
  h.fe->RunFE(0, false);
  auto frags = h.drain();
  ASSERT_EQ(frags.size(), 2u);
  EXPECT_EQ(frags[1]->GetUops(), (frag::UopList{{6}}));
  EXPECT_FALSE(h.insts[1].MacroFusedFlag);
}

TEST(FrontEnd, LastInstructionNeverFusesWithTheNextIteration) {
  FrontEndHarness h;
  h.init({jne(), cmpRR()}, 2);
  h.fe->RunFE(0, false);
  EXPECT_EQ(h.drain().size(), 4u);
  EXPECT_FALSE(h.insts[0].MacroFusedFlag);
}

// Only an index register keeps a store address off port 7: an address encoded with a SIB byte but
// no index ([rsp+8], [r12+8]) is base plus displacement like [rdi+8].
TEST(FrontEnd, StoreWithIndexUsesComplexAddressPortsAndIsNotMicroFused) {
  struct Case {
    const char* text;
    bool sib, indexed;
  };
  for (const Case& c : {Case{"mov [rdi+8], rax", false, false}, Case{"mov [rsp+8], rax", true, false},
                        Case{"mov [rdi+rcx*8], rax", true, true}}) {
    SCOPED_TRACE(c.text);
    const bool indexed = c.indexed;
    FrontEndHarness h;
    I st(c.text, 0, {{2, 3, 7}, {4}}, 8);
    st.src({RAX}).mem({RDI, RCX});
    st.f.complexAddress = c.sib;
    st.f.indexedAddress = c.indexed;
    h.init({st}, 1);
    h.fe->RunFE(0, false);
    auto frags = h.drain();
    ASSERT_EQ(frags.size(), 3u);
    EXPECT_EQ(frags[0]->T, frag::TYPE_OP);
    EXPECT_TRUE(frags[0]->Bogus);
    EXPECT_EQ(frags[1]->T, frag::TYPE_STOREDATA);
    EXPECT_EQ(frags[2]->T, frag::TYPE_STOREADDRESS);
    EXPECT_EQ(frags[2]->GetUops(), (frag::UopList{indexed ? h.k.StoreComplexAddressPorts : h.k.StoreAddressPorts}));
    EXPECT_EQ(frags[2]->microFused, !indexed);
    EXPECT_EQ(frags[1]->waitingFor.size(), 1u);
    EXPECT_EQ(frags[1]->waitingFor[0].f, frags[0]);
    EXPECT_EQ(frags[2]->waitingFor.size(), 0u);
  }
}

// The pop's load has no operation uop to fuse into, so it takes the issue slot itself: four pops
// issue per cycle, not an unbounded number.
TEST(FrontEnd, PopGivesALoadAndABogusOperation) {
  FrontEndHarness h;
  I pop("pop rax", 2, {{2, 3}}, 2);
  pop.src({RSP}).dst({RAX, RSP});
  pop.f.pushPopCallRet = true;
  pop.f.espOffset = 8;
  h.init({pop}, 1);
  h.fe->RunFE(0, false);
  auto frags = h.drain();
  ASSERT_EQ(frags.size(), 2u);
  EXPECT_EQ(frags[0]->T, frag::TYPE_LOAD);
  EXPECT_FALSE(frags[0]->microFused);
  EXPECT_TRUE(frags[1]->Bogus);
  EXPECT_EQ(frags[1]->Lat, 0);
  EXPECT_EQ(h.fe->GetFeUopcount(), 1);
}

TEST(FrontEnd, LoadWithoutAnOperationUopIsNotMicroFused) {
  struct Case {
    const char* text;
    itypes::UopList uops;
    bool fused;
    int64_t slots;
  };
  for (const Case& c : {Case{"lddqu xmm0, [rsi]", {{2, 3}}, false, 1},
                        Case{"add rax, [rsi]", {{2, 3}, {0, 1, 5, 6}}, true, 1}}) {
    SCOPED_TRACE(c.text);
    FrontEndHarness h;
    I ld(c.text, 1, c.uops, 2);
    ld.src({RAX}).mem({RSI});
    h.init({ld}, 1);
    h.fe->RunFE(0, false);
    auto frags = h.drain();
    ASSERT_EQ(frags[0]->T, frag::TYPE_LOAD);
    EXPECT_EQ(frags[0]->microFused, c.fused);
    EXPECT_EQ(h.fe->GetFeUopcount(), c.slots);
  }
}

TEST(FrontEnd, LoadAndStoreInstructionMakesOpFirstButQueuesLoadFirst) {
  FrontEndHarness h;
  I rmw("add [rdi], rax", 1, {{2, 3}, {0, 1, 5, 6}, {2, 3, 7}, {4}}, 7);
  rmw.src({RAX}).mem({RDI});
  h.init({rmw}, 1);
  EXPECT_TRUE(h.fe->RunFE(0, false));  // its one iteration is issued
  auto frags = h.drain();
  ASSERT_EQ(frags.size(), 4u);
  EXPECT_EQ(frags[0]->T, frag::TYPE_LOAD);
  EXPECT_EQ(frags[1]->T, frag::TYPE_OP);
  EXPECT_EQ(frags[2]->T, frag::TYPE_STOREDATA);
  EXPECT_EQ(frags[3]->T, frag::TYPE_STOREADDRESS);
  EXPECT_EQ(frags[1]->id, 1);
  EXPECT_EQ(frags[0]->id, 2);
  EXPECT_EQ(frags[2]->id, 3);
  EXPECT_EQ(frags[3]->id, 4);
  EXPECT_TRUE(frags[0]->BeginningOfMessage);
  EXPECT_FALSE(frags[1]->BeginningOfMessage);
  EXPECT_EQ(frags[0]->Lat, h.k.UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_LOAD);
  // Load and store address micro-fused: the occurrence costs two slots (op and store data).
  EXPECT_EQ(h.fe->GetFeUopcount(), 2);
}

// A load uop becomes a load fragment only in a form that loads, a store-address uop a store (with
// one store-data uop) only in a form that stores; every other uop of the row runs in the operation
// fragment, so the fragments hold exactly the row's uops.
TEST(FrontEnd, MemoryUopsOfAFormWithoutThatAccessRunAsOperations) {
  struct Case {
    const char* text;
    itypes::UopList uops;
    int64_t utype;
    frag::UopList op;  // the operation fragment's uops
    size_t loads, stores;
  };
  const Case cases[] = {
      {"sfence", {{2, 3}, {4}}, 0, {{2, 3}, {4}}, 0, 0},
      {"mfence", {{2, 3}, {0, 1, 5, 6}, {0, 1, 5, 6}, {4}}, 0, {{2, 3}, {0, 1, 5, 6}, {0, 1, 5, 6}, {4}}, 0, 0},
      {"rdrand rax", {{2, 3}, {0}, {2, 3, 7}, {4}, {4}}, 0, {{2, 3}, {0}, {2, 3, 7}, {4}, {4}}, 0, 0},
      // A load form with a store-data uop that stores nothing.
      {"clflush [rdi]", {{2, 3}, {0, 6}, {1}, {4}}, 2, {{0, 6}, {1}, {4}}, 1, 0},
      // A store form with loads of its microcode's own, and one with more data than addresses.
      {"enter 8, 0", {{2, 3}, {0}, {2, 3, 7}, {4}}, 8, {{2, 3}, {0}}, 0, 1},
      {"store", {{0}, {2, 3, 7}, {4}, {4}}, 8, {{0}, {4}}, 0, 1},
      // A read-modify-write keeps its load and its store.
      {"add [rdi], rax", {{2, 3}, {0, 1, 5, 6}, {2, 3, 7}, {4}}, 7, {{0, 1, 5, 6}}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FrontEndHarness h;
    I x(c.text, 1, c.uops, c.utype);
    x.mem({RDI});
    h.init({x}, 1);
    h.fe->RunFE(0, false);
    size_t loads = 0, data = 0, addresses = 0, uops = 0;
    for (Frag* f : h.drain()) {
      uops += f->GetUops().size();
      if (f->T == frag::TYPE_OP) {
        EXPECT_EQ(f->GetUops(), c.op);
        EXPECT_FALSE(f->Bogus);
      }
      loads += f->T == frag::TYPE_LOAD;
      data += f->T == frag::TYPE_STOREDATA;
      addresses += f->T == frag::TYPE_STOREADDRESS;
    }
    EXPECT_EQ(loads, c.loads);
    EXPECT_EQ(data, c.stores);
    EXPECT_EQ(addresses, c.stores);
    EXPECT_EQ(uops, c.uops.size());
  }
}

TEST(FrontEnd, BlendUopIsDroppedOnceAndTheRecordKeepsTheChange) {
  FrontEndHarness h;
  I blend("vpblendmd zmm, k0, [mem]", 3, {{2, 3}, {0, 1, 5}, {0, 5}}, 6);
  blend.f.maskK0Operands = 2;
  blend.f.containMovUop = true;
  h.init({blend}, 2);
  h.fe->RunFE(0, false);
  auto frags = h.drain();
  EXPECT_EQ(h.insts[0].Uops, (itypes::UopList{{2, 3}, {0, 5}}));
  EXPECT_EQ(h.insts[0].Lat, 2);
  EXPECT_EQ(frags[1]->GetUops(), (frag::UopList{{0, 5}}));
  EXPECT_EQ(frags[1]->Lat, 2);
  EXPECT_EQ(frags[3]->Lat, 2);
}

TEST(FrontEnd, SseAvxPenaltyFollowsIssueOrder) {
  FrontEndHarness h;
  I avx("vaddps ymm1", 4, {{0, 1}});
  avx.f.region = 3;
  avx.dst({ymm(1)});
  I sse("addps xmm1", 4, {{0, 1}});
  sse.f.region = 1;
  sse.dst({xmm(1)});
  h.init({avx, sse}, 1);
  h.fe->RunFE(0, false);
  EXPECT_FALSE(h.insts[0].SseAvxPenaltyFlag);
  EXPECT_TRUE(h.insts[1].SseAvxPenaltyFlag);
}

}  // namespace
}  // namespace tolm::testing_fixture
