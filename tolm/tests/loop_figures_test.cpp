// Loops whose figures follow from one knob or one rule of the built-in configuration: a chain
// through a load of each width, the reservation station's size, and which merge-masked
// destinations are read. Each loop is assembled with GNU as and goes the program's way in this
// process (decode, simulation); a change to the knob or the rule moves the figure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process.h"
#include "stats/pt/store.h"
#include "tolm/analyse.h"
#include "tolm/setup.h"

namespace tolm {
namespace {

// `line` n times, one per line.
std::string times(int n, const std::string& line) {
  std::string out;
  for (int i = 0; i < n; ++i) out += line + "\n";
  return out;
}

struct Loop {
  const char* what;
  const char* model;
  std::string body;   // GNU as, Intel syntax
  double throughput;  // cycles per iteration
};

// Load-to-use latency (built-in): 4 for a general-purpose load, 6 for 128 bits, 7 for 256 bits.
// movq rax, xmm0 takes 1 cycle on WRN and LRK and 2 on KTE and KTX.
//
// The reservation station: a chase of eight dependent loads (32 cycles) is followed by n tests of
// its result. The tests wait in the station until the last load is done, and the next
// iteration's first load is allocated behind them. With n one below the station's size (97 on KTE
// and KTX, 60 on WRN, 64 on LRK) it finds a free entry and is ready when the chase reaches it;
// with n equal to the size the station is full, the load is allocated only once the tests begin
// to dispatch, and each iteration loses those 2 cycles (allocation, then dispatch).
//
// Merge masking keeps the elements the mask leaves out, so a merge-masked destination is read:
// vaddps zmm1{k1} waits for the previous zmm1 (its 5 cycles), as an unmasked one does not (two
// ports, 0.5 cycles). A compare, test or class test into a mask register zeroes the bits its mask
// leaves out, and a masked blend takes those elements from its first source: their destination is
// written whole, so they run at their port's rate, masked or not.
std::vector<Loop> loops() {
  const std::string chase = times(8, "mov rax, [rax]");
  return {
      {"a 128-bit load chain", "KTE", "movdqu xmm0, [rax]\nmovq rax, xmm0", 8.0},
      {"a 128-bit load chain", "KTX", "vmovdqu xmm0, [rax]\nvmovq rax, xmm0", 8.0},
      {"a 128-bit load chain", "WRN", "movdqu xmm0, [rax]\nmovq rax, xmm0", 7.0},
      {"a 128-bit load feeding an add", "LRK", "paddd xmm0, [rax]\nmovq rax, xmm0", 8.0},
      {"a 256-bit load chain", "KTE", "vmovdqu ymm0, [rax]\nvmovq rax, xmm0", 9.0},
      {"a 64-bit load chain", "KTE", "mov rax, [rax]", 4.0},

      {"tests filling the station but one entry", "KTE", chase + times(96, "test rax, rax"), 32.0},
      {"tests filling the station", "KTE", chase + times(97, "test rax, rax"), 34.0},
      {"tests filling the station", "KTX", chase + times(97, "test rax, rax"), 34.0},
      {"tests filling the station but one entry", "WRN", chase + times(59, "test rax, rax"), 32.0},
      {"tests filling the station", "WRN", chase + times(60, "test rax, rax"), 34.0},
      {"tests filling the station but one entry", "LRK", chase + times(63, "test rax, rax"), 32.0},
      {"tests filling the station", "LRK", chase + times(64, "test rax, rax"), 34.0},

      {"a merge-masked add", "KTX", "vaddps zmm1{k1}, zmm2, zmm3", 5.0},
      {"a zero-masked add", "KTX", "vaddps zmm1{k1}{z}, zmm2, zmm3", 0.5},
      {"an unmasked add", "KTX", "vaddps zmm1, zmm2, zmm3", 0.5},
      {"a merge-masked compare into k", "KTX", "vpcmpd k2{k1}, zmm3, zmm4, 1", 1.0},
      {"an unmasked compare into k", "KTX", "vpcmpd k2, zmm3, zmm4, 1", 1.0},
      {"a merge-masked test into k", "KTX", "vptestmd k2{k1}, zmm3, zmm4", 1.0},
      {"a merge-masked class test into k", "KTX", "vfpclassps k2{k1}, zmm3, 4", 1.0},
      {"a merge-masked blend", "KTX", "vblendmps zmm0{k1}, zmm1, zmm2", 0.5},
      {"a zero-masked blend", "KTX", "vblendmps zmm0{k1}{z}, zmm1, zmm2", 0.5},
  };
}

TEST(LoopFigures, ThroughputFollowsTheKnobOrRule) {
  const std::string dir = tolm_test::FreshDirectory("LoopFigures");
  int n = 0;
  for (const Loop& loop : loops()) {
    SCOPED_TRACE(std::string(loop.what) + " on " + loop.model);
    setup(loop.model);
    const Analysis a = Analyse(tolm_test::AssembleBlock(dir, "loop" + std::to_string(n++), loop.body), nullptr);
    EXPECT_NEAR(a.result.blockThroughput, loop.throughput, 1e-9) << "loop count " << a.result.loopCount;
  }
}

// No register waits on a store and memory is not tracked, so a store's latencies show only in the
// trace: the cycles from its fragment's dispatch (d) to its write-back (w), in the first
// iteration, where nothing contends.
struct Fragment {
  const char* model;
  const char* body;
  const char* type;  // the fragment's row in the trace
  int cycles;        // dispatch to write-back
};

const Fragment kFragments[] = {
    // UOP_STORE_DATA_LATENCY and UOP_STORE_ADDR_LATENCY: 64-bit and narrower stores.
    {"KTE", "mov [rdi], rax", "TYPE_STOREDATA", 1},
    {"WRN", "movups [rdi], xmm1", "TYPE_STOREDATA", 1},
    {"KTE", "mov [rdi], rax", "TYPE_STOREADDRESS", 1},
    // UOP_STORE256_DATA_LATENCY.
    {"KTX", "vmovaps [rdi], ymm1", "TYPE_STOREDATA", 1},
    // The load-to-use latencies the chains above add up.
    {"KTE", "movdqu xmm0, [rsi]", "TYPE_LOAD", 6},
    {"KTE", "mov rax, [rsi]", "TYPE_LOAD", 4},
};

TEST(LoopFigures, TraceShowsEachMemoryFragmentsLatency) {
  const std::string dir = tolm_test::FreshDirectory("LoopFiguresTrace");
  int n = 0;
  for (const Fragment& c : kFragments) {
    SCOPED_TRACE(std::string(c.model) + ": " + c.body + ", " + c.type);
    setup(c.model);
    pt::TraceStore store(40);
    Analyse(tolm_test::AssembleBlock(dir, "frag" + std::to_string(n++), c.body), &store);
    int64_t dispatched = -1, executed = -1;
    for (const pt::eventData& e : store.Events()) {
      const pt::fragData* f = store.Frag(e.FragId);
      if (f == nullptr || f->Iteration != 0 || std::string(f->T) != c.type) continue;
      if (std::string(e.Event) == "DISPATCHED") dispatched = e.Cycle;
      if (std::string(e.Event) == "EXECUTED") executed = e.Cycle;
    }
    ASSERT_GE(dispatched, 0);
    ASSERT_GE(executed, 0);
    EXPECT_EQ(executed - dispatched, c.cycles);
  }
}

}  // namespace
}  // namespace tolm
