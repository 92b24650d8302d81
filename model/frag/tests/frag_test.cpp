/*
 * Unit tests for fragment records, their trace recording, readiness timing, recycling, the IDQ
 * ring and uop interning. Most share a fixture whose Frags writes into a real trace store, so each
 * test can check both the fragment's fields and what the store holds. The timing tests set
 * producer dispatch cycles by hand and check the exact cycle at which a consumer turns ready.
 */
#include <gtest/gtest.h>

#include "model/frag/frag.h"
#include "infra/platform/expect_fatal.h"

namespace tolm::frag {
namespace {

// One uop that may go to ports 0, 1, 5 or 6; the facts, execution stack and latency vary per test.
inst::Inst makeInst(zan::ZanFacts f = {}, int64_t exeStack = 0, int64_t lat = 1) {
  itypes::IRec row;
  row.Lat = lat;
  row.ExeStack = exeStack;
  row.Uops = {{0, 1, 5, 6}};
  return inst::Inst(0, zan::Zan(std::move(f)), row, {}, 8);
}

struct FragFixture : testing::Test {
  pt::TraceStore store;
  Frags frags{&store};
  inst::Inst in = makeInst();
};

TEST_F(FragFixture, IdsStartAtOneAndAreRecordedWithTheirFirstEvent) {
  Frag* a = frags.CreateFrag(TYPE_OP, &in, 0, UopList{{0, 1}}, 1, false, false);
  Frag* b = frags.CreateFrag(TYPE_LOAD, &in, 2, UopList{{2, 3}}, 5, false, true);
  EXPECT_EQ(a->id, 1);
  EXPECT_EQ(b->id, 2);
  EXPECT_EQ(b->state, PREALLOC);
  EXPECT_EQ(b->InOrder, 0);
  EXPECT_TRUE(b->BeginningOfMessage);
  // A fragment that never shows in the trace costs the store nothing.
  EXPECT_EQ(store.Frag(2), nullptr);
  // The first state change makes the record, from the fragment as created: type name, iteration 2
  // and one uop ({2,3} is a single uop).
  b->SetState(ALLOC, 0);
  ASSERT_NE(store.Frag(2), nullptr);
  EXPECT_EQ(store.Frag(1), nullptr);
  EXPECT_STREQ(store.Frag(2)->T, "TYPE_LOAD");
  EXPECT_EQ(store.Frag(2)->Iteration, 2);
  EXPECT_EQ(store.Frag(2)->UopCount, 1);
}

TEST_F(FragFixture, SetStateRecordsTheCycleAndTheEvent) {
  Frag* f = frags.CreateFrag(TYPE_OP, &in, 0, UopList{{0}}, 1, false, false);
  f->SetState(ALLOC, 3);
  // Cycle 5 is still kept by the store, so the note is asked for and stored with the second event.
  f->SetState(DISPATCHED, 5, "ports: [[0]]");
  EXPECT_EQ(f->SwitchStateTime[ALLOC], 3);
  EXPECT_EQ(f->SwitchStateTime[DISPATCHED], 5);
  ASSERT_EQ(store.Events().size(), 2u);
  EXPECT_STREQ(store.Events()[1].Event, "DISPATCHED");
  EXPECT_EQ(store.Events()[1].Note, "ports: [[0]]");
}

TEST_F(FragFixture, SetUopsKeepsTheTracedCountAndZeroUopsClearsIt) {
  Frag* f = frags.CreateFrag(TYPE_OP, &in, 0, UopList{{0}, {1}}, 1, false, false);
  // The list shrinks to one uop while the traced count stays at the creation count of 2.
  f->SetUops({{5}});
  f->SetState(ALLOC, 0);
  EXPECT_EQ(f->UopCount(), 1);
  EXPECT_EQ(store.Frag(f->id)->UopCount, 2);
  f->ZeroUops();
  EXPECT_EQ(f->UopCount(), 0);
  EXPECT_EQ(store.Frag(f->id)->UopCount, 0);
}

TEST_F(FragFixture, EliminatingAMoveKeepsOnlyItsSyncUop) {
  const UopList* sync = frags.Pool().Intern({{0, 1, 5, 6}});
  const struct {
    bool sync;
    UopList left;
    int64_t lat;
  } cases[] = {
      {false, {}, 3},                           // no uop, and the latency is never waited for
      {true, {{0, 1, 5, 6}}, kSyncUopLatency},  // the sync uop's own cycle
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sync);
    Frag* f = frags.CreateFrag(TYPE_OP, &in, 0, UopList{{0, 1, 5, 6}, {0, 1, 5, 6}}, 3, false, false);
    if (c.sync) f->syncUop = sync;
    f->SetState(ALLOC, 0);
    f->EliminateOwnUops();
    EXPECT_EQ(f->GetUops(), c.left);
    EXPECT_EQ(f->Lat, c.lat);
    EXPECT_EQ(store.Frag(f->id)->UopCount, static_cast<int64_t>(c.left.size()));
    // Releasing the sole hold returns the record, so the next case and `again` reuse it; PeakLive
    // 1 shows no second record was ever made.
    frags.Release(f);
  }
  // A recycled record does not keep the sync uop of its last use.
  Frag* again = frags.CreateFrag(TYPE_OP, &in, 1, UopList{{0}}, 1, false, false);
  EXPECT_EQ(again->syncUop, nullptr);
  EXPECT_EQ(frags.PeakLive(), 1);
}

TEST_F(FragFixture, ReadyNeedsEveryProducerDispatchedAndItsLatencyElapsed) {
  Frag* consumer = frags.CreateFrag(TYPE_OP, &in, 0, UopList{{0}}, 1, false, false);
  // With no producers a fragment is ready at once.
  EXPECT_TRUE(consumer->Ready(0));
  Frag* p = frags.CreateFrag(TYPE_OP, &in, 0, UopList{{0}}, 5, false, false);
  consumer->WaitFor(p, 0);
  p->SetState(SREADY, 0);
  EXPECT_FALSE(consumer->Ready(1000));
  EXPECT_EQ(consumer->ReadyAt(), -1);  // not known before the producer dispatches
  p->FirstUopDispatchCycle = 10;
  p->SetState(DISPATCHED, 12);
  // Lat 5, first uop at 10, DISPATCHED at 12: 3 cycles remain, so ready at 15.
  EXPECT_FALSE(consumer->Ready(14));
  EXPECT_TRUE(consumer->Ready(15));
  EXPECT_EQ(consumer->ReadyAt(), 15);
  // Lat 1 is already spent by cycle 12; the negative remainder clamps to 0, so ready at 12.
  p->Lat = 1;
  EXPECT_FALSE(consumer->Ready(11));
  EXPECT_TRUE(consumer->Ready(12));
  EXPECT_EQ(consumer->ReadyAt(), 12);
}

TEST_F(FragFixture, OverheadShiftsReadinessAndEveryProducerCounts) {
  Frag* consumer = frags.CreateFrag(TYPE_OP, &in, 0, UopList{{0}}, 1, false, false);
  Frag* p1 = frags.CreateFrag(TYPE_OP, &in, 0, UopList{{0}}, 1, false, false);
  Frag* p2 = frags.CreateFrag(TYPE_OP, &in, 0, UopList{{0}}, 3, false, false);
  for (Frag* p : {p1, p2}) {
    p->FirstUopDispatchCycle = 4;
    p->SetState(DISPATCHED, 4);
  }
  consumer->WaitFor(p1, -1);
  // p1: dispatched 4, latency 1, overhead -1, ready at 4.
  EXPECT_TRUE(consumer->Ready(4));
  consumer->WaitFor(p2, 1);
  // p2: 4 + 3 + 1 puts readiness at 8, and the latest producer decides.
  EXPECT_FALSE(consumer->Ready(7));
  EXPECT_TRUE(consumer->Ready(8));
  // Six more links push the list past its three inline slots into the spill vector; p1's links are
  // earlier than 8, so the answer holds.
  for (int i = 0; i < 6; ++i) consumer->WaitFor(p1, 0);  // beyond the inline slots
  EXPECT_EQ(consumer->waitingFor.size(), 8u);
  EXPECT_TRUE(consumer->Ready(8));
}

TEST_F(FragFixture, MicroFusedSetterNeverClears) {
  Frag* f = frags.CreateFrag(TYPE_LOAD, &in, 0, UopList{{2, 3}}, 5, false, false);
  // False never clears the flag, and true also marks the instruction itself.
  f->MicroFusedSetter(false);
  EXPECT_FALSE(f->microFused);
  f->MicroFusedSetter(true);
  f->MicroFusedSetter(false);
  EXPECT_TRUE(f->microFused);
  EXPECT_TRUE(in.MicroFusedFlag);
}

TEST_F(FragFixture, Fma512GainsTwoCyclesOnlyForAnOpBoundToPort5) {
  zan::ZanFacts fma;
  fma.vecLength = 512;
  fma.fma = true;
  inst::Inst z = makeInst(fma, 2, 4);
  struct {
    FragType t;
    int64_t port;
    int64_t lat;
  } cases[] = {{TYPE_OP, 0, 4}, {TYPE_OP, 5, 6}, {TYPE_LOAD, 5, 4}};
  for (auto c : cases) {
    Frag* f = frags.CreateFrag(c.t, &z, 0, UopList{{0, 5}}, 4, false, false);
    f->BindedTo = frags.Pool().Intern({{c.port}});
    f->FMALatancyFixup();
    EXPECT_EQ(f->Lat, c.lat);
  }
}

TEST_F(FragFixture, VecBypassClassByDomainMultiplyAndPort) {
  struct {
    int64_t stack;
    bool imul;
    int64_t port;
    int64_t cls;
  } cases[] = {{3, true, 0, 2}, {3, true, 1, 2}, {3, true, 5, 7}, {3, false, 5, 3}, {5, false, 5, 5},
               {3, false, 0, 0}, {5, false, 1, 0}, {2, false, 5, 6}, {2, false, 0, 1}, {1, false, 6, 4},
               {4, false, 0, 8}, {0, false, 0, -1}, {2, false, 6, -1}, {3, true, 6, -1}};
  for (auto c : cases) {
    zan::ZanFacts f;
    f.simdImul = c.imul;
    inst::Inst z = makeInst(f, c.stack);
    Frag* fr = frags.CreateFrag(TYPE_OP, &z, 0, UopList{{c.port}}, 1, false, false);
    fr->BindedTo = frags.Pool().Intern({{c.port}});
    EXPECT_EQ(fr->GetVecBypassType(), c.cls) << c.stack << " " << c.imul << " " << c.port;
  }
}

TEST_F(FragFixture, DebugText) {
  Frag* f = frags.CreateFrag(TYPE_LOAD, &in, 0, UopList{{2, 3}}, 5, false, false);
  // rfind at position 0 checks only the prefix, since the instruction's own text follows "i: ".
  EXPECT_EQ(f->String().rfind("id: 1, TYPE_LOAD, PREALLOC, Uops: [[2 3]], i: 0: ", 0), 0u);
}

TEST_F(FragFixture, QueueIsFirstInFirstOut) {
  FragQueue q;
  // A queue without a refill just reports empty.
  EXPECT_TRUE(q.IsEmpty());
  Frag* a = frags.CreateFrag(TYPE_OP, &in, 0, UopList{}, 0, true, false);
  Frag* b = frags.CreateFrag(TYPE_OP, &in, 0, UopList{}, 0, true, false);
  q.Push(a);
  q.Push(b);
  EXPECT_EQ(q.Top(), a);
  EXPECT_EQ(q.Bottom(), b);
  EXPECT_EQ(q.GetNext(), a);
  EXPECT_EQ(q.GetNext(), b);
  EXPECT_TRUE(q.IsEmpty());
}

TEST_F(FragFixture, QueueKeepsItsOrderAcrossGrowthAndWrapAround) {
  FragQueue q;
  std::vector<Frag*> made;
  size_t next = 0;
  // Pops lag behind pushes, so the ring wraps around and grows while holding fragments.
  for (int round = 0; round < 300; ++round) {
    made.push_back(frags.CreateFrag(TYPE_OP, &in, round, UopList{}, 0, true, false));
    q.Push(made.back());
    EXPECT_EQ(q.Bottom(), made.back());
    if (round % 3 == 2) {
      ASSERT_EQ(q.GetNext(), made[next++]);
    }
  }
  while (!q.IsEmpty()) ASSERT_EQ(q.GetNext(), made[next++]);
  EXPECT_EQ(next, made.size());
}

TEST_F(FragFixture, RecycledOnlyOnceNoHolderIsLeft) {
  Frag* producer = frags.CreateFrag(TYPE_OP, &in, 0, UopList{{0}}, 3, false, false);
  Frag* consumer = frags.CreateFrag(TYPE_OP, &in, 0, UopList{{1}}, 1, false, false);
  consumer->WaitFor(producer, 0);
  producer->FirstUopDispatchCycle = 4;
  producer->SetState(DISPATCHED, 4);
  // The consumer's hold keeps it live: lat 3 from dispatch at 4 gives readiness at 7.
  frags.Release(producer);  // the pipeline is done with it, the consumer is not
  EXPECT_EQ(frags.Live(), 2);
  EXPECT_FALSE(consumer->Ready(6));
  EXPECT_TRUE(consumer->Ready(7));  // still reads the producer's timing
  // Dropping the consumer's link removes the producer's last hold.
  consumer->ReleaseWaits();
  EXPECT_EQ(frags.Live(), 1);
  // The freed record comes back with every field fresh.
  Frag* again = frags.CreateFrag(TYPE_LOAD, &in, 1, UopList{{2}}, 5, false, false);
  // The freed producer's record is handed out again, with id 3 as the counter goes on.
  EXPECT_EQ(again, producer);
  EXPECT_EQ(again->id, 3);
  EXPECT_EQ(again->state, PREALLOC);
  EXPECT_EQ(again->SwitchStateTime[DISPATCHED], 0);
  EXPECT_EQ(again->waitingFor.size(), 0u);
  EXPECT_EQ(frags.PeakLive(), 2);
}

TEST_F(FragFixture, WaitingForNothingAndPushingNothingAreFatal) {
  Frag* f = frags.CreateFrag(TYPE_OP, &in, 0, UopList{}, 0, true, false);
  // The message carries the waiting fragment's id.
  EXPECT_FATAL(f->WaitFor(nullptr, 0), "frag 1 trying to wait for frag <nil>\n$");
  FragQueue q;
  EXPECT_FATAL(q.Push(nullptr), "trying to push nil entry");
}

TEST(UopPool, EqualListsShareOneCopy) {
  UopPool pool;
  const UopList* a = pool.Intern({{0, 1}, {5}});
  // Same content gives the same pointer; the same ports grouped differently stay distinct.
  const UopList* b = pool.Intern({{0, 1}, {5}});
  const UopList* c = pool.Intern({{0}, {1, 5}});
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_TRUE(pool.Empty()->empty());
}

}  // namespace
}  // namespace tolm::frag
