/*
 * Checks the trace store's bookkeeping. A later instruction or fragment with the same id replaces
 * the earlier one, and uop counts change only for known fragments. Events keep their insertion
 * order and notes. Recording stops once an event reaches the window end, and new fragments are
 * capped at kMaxTraceCells divided by the window.
 */
#include <gtest/gtest.h>

#include "stats/pt/store.h"

namespace tolm::pt {
namespace {

TEST(TraceStore, LaterRecordWithTheSameIdReplacesTheEarlier) {
  TraceStore s;
  s.AddInst(0, "ADD RAX, RBX");
  s.AddInst(0, "SUB RAX, RBX");
  ASSERT_NE(s.Inst(0), nullptr);
  EXPECT_EQ(s.Inst(0)->Op, "SUB RAX, RBX");
  s.AddFrag(1, 0, 0, 1, "TYPE_OP", false);
  s.AddFrag(1, 0, 3, 2, "TYPE_LOAD", true);
  EXPECT_EQ(s.Frag(1)->Iteration, 3);
  EXPECT_STREQ(s.Frag(1)->T, "TYPE_LOAD");
  EXPECT_TRUE(s.Frag(1)->Bogus);
}

TEST(TraceStore, UpdateUopCountOfUnknownFragmentChangesNothing) {
  TraceStore s;
  s.AddFrag(4, 0, 0, 3, "TYPE_OP", false);
  // Id 5 was never added, so no fragment appears and fragment 4 keeps its 3 uops.
  s.UpdateFragUopCount(5, 0);
  EXPECT_EQ(s.Frag(5), nullptr);
  EXPECT_EQ(s.Frag(4)->UopCount, 3);
  s.UpdateFragUopCount(4, 0);
  EXPECT_EQ(s.Frag(4)->UopCount, 0);
}

TEST(TraceStore, EventsKeepTheirOrder) {
  TraceStore s;
  s.AddEvent(1, 0, "ALLOC", "");
  s.AddEvent(2, 0, "_", "RsFull");
  s.AddEvent(1, 1, "DISPATCHED", "ports: [[0]]");
  ASSERT_EQ(s.Events().size(), 3u);
  EXPECT_STREQ(s.Events()[1].Event, "_");
  EXPECT_EQ(s.Events()[1].Note, "RsFull");
  EXPECT_EQ(s.Events()[2].Cycle, 1);
}

TEST(TraceStore, StopsRecordingPastTheWindowEnd) {
  TraceStore s(10);
  s.AddFrag(1, 0, 0, 1, "TYPE_OP", false);
  s.AddEvent(1, 9, "ALLOC", "");
  // Window 10 keeps cycles 0 to 9. The SREADY at cycle 10 is refused and closes the store, after
  // which even cycle 3 is not kept and fragment 2 is refused along with its event.
  EXPECT_TRUE(s.Keeps(9));
  EXPECT_FALSE(s.Keeps(10));
  s.AddEvent(1, 10, "SREADY", "");
  // Fragments made after the window closed can have no event inside it.
  s.AddFrag(2, 0, 1, 1, "TYPE_OP", false);
  s.AddEvent(2, 10, "ALLOC", "");
  EXPECT_EQ(s.Events().size(), 1u);
  EXPECT_EQ(s.Frag(2), nullptr);
  EXPECT_NE(s.Frag(1), nullptr);
  EXPECT_FALSE(s.Keeps(3));
}

TEST(TraceStore, TakesNoMoreFragmentsThanItsCellsAllow) {
  TraceStore s(kMaxTraceCells / 2);
  // kMaxTraceCells divided by kMaxTraceCells / 2 gives 2 fragments.
  ASSERT_EQ(s.MaxFrags(), 2u);
  EXPECT_TRUE(s.AddFrag(1, 0, 0, 1, "TYPE_OP", false));
  EXPECT_TRUE(s.AddFrag(2, 0, 0, 1, "TYPE_OP", false));
  EXPECT_FALSE(s.Cut());
  // A third new id is refused, and Cut turns true.
  EXPECT_FALSE(s.AddFrag(3, 0, 0, 1, "TYPE_OP", false));
  EXPECT_TRUE(s.Cut());
  EXPECT_EQ(s.Frag(3), nullptr);
  // A fragment already held may still be replaced.
  EXPECT_TRUE(s.AddFrag(2, 0, 4, 1, "TYPE_OP", false));
  EXPECT_EQ(s.Frag(2)->Iteration, 4);
  EXPECT_EQ(TraceStore(150).MaxFrags(), static_cast<size_t>(kMaxTraceCells / 150));
}

TEST(TraceStore, WindowOfZeroOrBelowIsTheDefault) {
  // A zero or negative window falls back to 150.
  TraceStore s(0);
  EXPECT_EQ(s.WindowEnd(), 150);
  s.SetWindowEnd(-4);
  EXPECT_EQ(s.WindowEnd(), 150);
  s.SetWindowEnd(25);
  EXPECT_EQ(s.WindowEnd(), 25);
}

}  // namespace
}  // namespace tolm::pt
