/*
 * Checks the text the trace writer draws from a trace store: the empty grid line, the beautify
 * pass over one row, and whole traces compared line by line. In a whole trace an instruction row
 * is followed by a row for each of its fragments that has uops, and the trace ends with the loop
 * count and the block throughput. Fragments are recorded as id, instruction, iteration, uop count,
 * type and bogus flag. Events are recorded as fragment, cycle and name.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "stats/pt/pt.h"

namespace tolm::pt {
namespace {

// Splits at each newline and drops any text after the last one, so "a\nb" gives {"a"}; the size
// checks therefore count newline-ended lines only.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
    out.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return out;
}

// Right-pads to the 50 columns the writer gives the disassembly before its ':'; needs s no longer
// than 50.
std::string pad50(const std::string& s) { return s + std::string(50 - s.size(), ' '); }

// One event for addEvents: the fragment id, its cycle and the event name.
struct Event {
  int64_t frag, cycle;
  const char* event;
};

// Records each event, in the order given, with no note.
void addEvents(TraceStore& store, std::initializer_list<Event> events) {
  for (const Event& e : events) store.AddEvent(e.frag, e.cycle, e.event, "");
}

// Cell 0 stays blank while cells 10 and 20 hold '|', so a width of 25 ends on four blanks after
// the second mark; width 0 gives an empty string.
TEST(TraceRows, EmptyLineHasGridMarksEveryTenCellsButNotAtZero) {
  EXPECT_EQ(createEmptyLine(25), "          |         |    ");
  EXPECT_EQ(createEmptyLine(0), "");
}

// A gap after a letter becomes '-', except the gap from d to w, which becomes 'e'. A '|' between
// two letters is filled over, while '_' cells, anything before the first letter and blanks after p
// stay as they are.
TEST(TraceRows, BeautifyFillsBetweenLettersAndKeepsStallAndConflictMarks) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"A s  d  w   R  p  ", "A-s--deew---R--p  "},
      {"__A s c d w R p", "__A-s-c-dew-R-p"},
      {"  |  A", "  |  A"},
      {"A  |  p |", "A-----p |"},
  };
  for (auto& c : cases) {
    std::string row = c.in;
    beautify(row);
    EXPECT_EQ(row, c.out) << c.in;
  }
}

// A three-instruction loop's trace, checked line by line.
TEST(TraceWriter, ThreeInstructionLoop) {
  // The store's window of 30 matches the writer's below.
  TraceStore store(30);
  store.AddInst(0, "ADD RAX, RBX");
  store.AddInst(1, "MOV RCX, QWORD PTR [RSI]");
  store.AddInst(2, "JNZ 0x0");
  store.AddFrag(0, 0, 0, 1, "TYPE_OP", false);
  store.AddFrag(1, 1, 0, 1, "TYPE_LOAD", false);
  // Fragment 2 is bogus with 0 uops, so its ALLOC at cycle 12 draws nothing.
  store.AddFrag(2, 2, 0, 0, "TYPE_OP", true);
  addEvents(store, {
      {0, 0, "PREALLOC"}, {1, 0, "PREALLOC"}, {0, 1, "ALLOC"},     {0, 1, "SREADY"},
      {1, 1, "ALLOC"},    {1, 2, "_"},        {1, 3, "SREADY"},    {0, 2, "DISPATCHED"},
      {0, 3, "EXECUTED"}, {1, 4, "DISPATCHED"}, {1, 9, "EXECUTED"}, {0, 5, "RETIRED"},
      {0, 6, "POST_RETIRED"}, {1, 10, "RETIRED"}, {1, 11, "POST_RETIRED"}, {2, 12, "ALLOC"}});
  TraceWriter w;
  w.SetMaxCycleCount(30);
  auto out = lines(w.Text(store, 7, 1.25));
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(out[0], "it|in|Dissasembly                                       :" + std::string("012345678901234567890123456789"));
  EXPECT_EQ(out[1], " 0| 0|" + pad50("ADD RAX, RBX") + ":" + createEmptyLine(30));
  // ALLOC and SREADY both fall on cycle 1 and the cell shows the later 's'; PREALLOC at 0 draws
  // nothing. Then d at 2, w (EXECUTED) at 3, '-' at 4, R at 5 and p at 6, then blanks with marks
  // at 10 and 20.
  EXPECT_EQ(out[2], " 0| 0|" + pad50("    TYPE_OP (1 uops)") + ":" + " sdw-Rp   |         |         ");
  EXPECT_EQ(out[3], " 0| 1|" + pad50("MOV RCX, QWORD PTR [RSI]") + ":" + createEmptyLine(30));
  // The '_' event at cycle 2 stays '_'. EXECUTED at 9 after DISPATCHED at 4 fills cycles 5 to 8
  // with 'e', and R at 10 covers the grid mark.
  EXPECT_EQ(out[4], " 0| 1|" + pad50("    TYPE_LOAD (1 uops)") + ":" + " A_sdeeeewRp        |         ");
  // The bogus fragment gets no row of its own, but its instruction's row is still written.
  EXPECT_EQ(out[5], " 0| 2|" + pad50("JNZ 0x0") + ":" + createEmptyLine(30));
  EXPECT_EQ(out[6], "Loop Count:7");
  // The throughput prints with six decimals.
  EXPECT_EQ(out[7], "Block throughput: 1.250000");
}

// A fragment without uops (the operation part of a POP beside its load, an unsupported form) gets
// no row; the fragments around it keep theirs, and the file gets the same text as Text.
TEST(TraceWriter, BogusFragmentsBesideRowsAndTheFileMatchesTheText) {
  TraceStore store(20);
  store.AddInst(0, "POP RBX");
  store.AddInst(1, "FBLD ST, TBYTE PTR [RSI]");
  store.AddFrag(0, 0, 0, 1, "TYPE_LOAD", false);
  store.AddFrag(1, 0, 0, 0, "TYPE_OP", true);
  store.AddFrag(2, 1, 0, 0, "TYPE_OP", true);
  store.AddFrag(3, 0, 1, 1, "TYPE_LOAD", false);
  addEvents(store, {
      {0, 1, "ALLOC"},    {1, 1, "ALLOC"},      {2, 1, "ALLOC"},   {3, 2, "ALLOC"},   {1, 2, "EXECUTED"},
      {0, 3, "SREADY"},   {2, 3, "EXECUTED"},   {0, 4, "DISPATCHED"}, {3, 5, "SREADY"}, {0, 8, "EXECUTED"},
      {1, 9, "RETIRED"},  {0, 9, "RETIRED"},    {2, 9, "RETIRED"}, {0, 10, "POST_RETIRED"}});
  TraceWriter w;
  w.SetMaxCycleCount(20);
  const std::string text = w.Text(store, 3, 0.5);
  auto out = lines(text);
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(out[1], " 0| 0|" + pad50("POP RBX") + ":" + createEmptyLine(20));
  EXPECT_EQ(out[2], " 0| 0|" + pad50("    TYPE_LOAD (1 uops)") + ":" + " A-sdeeewRp         ");
  EXPECT_EQ(out[3], " 0| 1|" + pad50("FBLD ST, TBYTE PTR [RSI]") + ":" + createEmptyLine(20));
  EXPECT_EQ(out[4], " 1| 0|" + pad50("POP RBX") + ":" + createEmptyLine(20));
  // Fragment 3 stops at SREADY on cycle 5 with no later event, so its row runs on in '-' to the
  // window's last cell, covering the mark at 10.
  EXPECT_EQ(out[5], " 1| 0|" + pad50("    TYPE_LOAD (1 uops)") + ":" + "  A--s--------------");

  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  // Show writes to the file set here; a temporary file read back whole is compared with the Text
  // result.
  w.SetOutput(file);
  w.Show(store, 3, 0.5);
  std::rewind(file);
  std::string written;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) written.append(buffer, n);
  std::fclose(file);
  EXPECT_EQ(written, text);
}

TEST(TraceWriter, WindowCutsEventsAndRulerCoversWholeTensOnly) {
  TraceStore store;  // default window; the writer's window decides what shows
  store.AddInst(0, "NOP");
  store.AddFrag(0, 0, 0, 1, "TYPE_OP", false);
  store.AddFrag(1, 0, 1, 1, "TYPE_OP", false);
  store.AddEvent(0, 20, "ALLOC", "");
  store.AddEvent(0, 24, "SREADY", "");
  store.AddEvent(0, 26, "DISPATCHED", "");  // past the window: not shown
  store.AddEvent(1, 27, "ALLOC", "");       // a fragment with no event inside the window
  TraceWriter w;
  // With a window of 25, DISPATCHED at 26 and fragment 1's lone event at 27 fall outside. Fragment
  // 1 and its iteration get no rows, leaving five lines.
  w.SetMaxCycleCount(25);
  auto out = lines(w.Text(store, 2, 0));
  ASSERT_EQ(out.size(), 5u);
  // The ruler stops at 20, the last whole ten at or below 25, while the rows still run to cycle
  // 24.
  EXPECT_EQ(out[0].substr(out[0].find(':') + 1), "01234567890123456789");
  EXPECT_EQ(out[2].substr(out[2].find(':') + 1), "          |         A---s");
}

TEST(TraceWriter, WindowSizeRules) {
  TraceWriter w;
  // Zero or below keeps the default end of 150 and still answers true.
  EXPECT_TRUE(w.SetMaxCycleCount(0));
  EXPECT_EQ(w.WindowEnd(), 150);
  EXPECT_TRUE(w.SetMaxCycleCount(-3));
  EXPECT_EQ(w.WindowEnd(), 150);
  EXPECT_TRUE(w.SetMaxCycleCount(kMaxWindowEnd));
  // A count above kMaxWindowEnd answers false, and the window is clamped to kMaxWindowEnd.
  EXPECT_FALSE(w.SetMaxCycleCount(int64_t{1} << 50));
  EXPECT_EQ(w.WindowEnd(), kMaxWindowEnd);
}

}  // namespace
}  // namespace tolm::pt
