// Reports of small assembled loops on a fixed test configuration, compared with golden files.
//
// Each golden file is the report of one loop, with `{i}` standing for the text of the loop's
// instruction i (the report prints it at the end of the instruction's row), so the files hold the
// figures and the layout while the instruction texts come from the decoder. Set TOLM_GOLDEN_WRITE=1
// to rewrite the files from the current output after a deliberate change, and review the diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "process.h"
#include "report_rows.h"
#include "stats/classic/classic.h"
#include "stats/pt/store.h"
#include "tolm/analyse.h"
#include "tolm/setup.h"

namespace tolm {
namespace {

const std::string kData = std::string(TOLM_SOURCE_DIR) + "/tolm/tests/data/";

struct Loop {
  const char* name;   // golden file data/golden/<name>.txt
  const char* model;
  bool reduced;
  const char* body;   // GNU as, Intel syntax; label .Ll is the loop's first instruction
  // Checked on their own, also when the files are rewritten: a new recording cannot change them.
  double throughput;  // cycles per iteration
  const char* bottleneck;
};

// The figures each golden file shows, and why they are right on this machine (4 wide, ALUs on
// ports 0 1 5 6, loads on 2 3, load-to-use 5 cycles, 2000 iterations):
const Loop kLoops[] = {
    // Four adds in one dependency chain: 4 cycles per iteration, one uop each.
    {"add_chain", "KTE", false, "add rax, rbx\nadd rax, rbx\nadd rax, rbx\nadd rax, rbx", 4.00, "Dependency chains"},
    // Eight independent adds: the four ALU ports and the 4-wide issue give 2 cycles.
    {"independent_adds", "KTE", true,
     "add rax, 1\nadd rbx, 1\nadd rcx, 1\nadd rdx, 1\nadd rsi, 1\nadd rdi, 1\nadd r8, 1\nadd r9, 1", 2.00, "FrontEnd"},
    // The bundled sample: a load micro-fused into its add (^), dec macro-fused with jnz (F). The
    // three one-cycle chains would allow 1 cycle per iteration, but with this machine's 5-cycle
    // load the add on rdi now and then finds the port it was bound to at allocation taken by an
    // older uop (a port conflict), and the chain through rdi loses a cycle: 7 cycles for 6
    // iterations. (The built-in 4-cycle load meets no such conflict and runs it at 1 cycle.)
    {"sum", "KTE", false, "add rax, [rdi]\nadd rdi, 8\ndec rcx\njnz .Ll", 1.17, "Backend"},
    // lea (1 cycle) then imul (3 cycles) on one register: 4 cycles.
    {"lea_imul_chain", "WRN", true, "lea rax, [rax+rbx*2]\nimul rax, rax, 3", 4.00, "Dependency chains"},
    // A pointer chase: each load waits for the one before, 5 cycles.
    {"pointer_chase", "LRK", true, "mov rax, [rax]", 5.00, "Dependency chains"},
    // cmp fuses with jnz; the add chain gives 1 cycle.
    {"cmp_jnz", "KTE", true, "add rax, 1\ncmp rax, rbx\njnz .Ll", 1.00, "Dependency chains"},
    // Stores: one store-address and one store-data uop each, the pointer chain 1 cycle (as long
    // as the store-data port's 1 cycle: a tie goes to the chain).
    {"store_loop", "KTX", true, "mov [rdi], rax\nadd rdi, 8\nsub rcx, 1\njnz .Ll", 1.00, "Dependency chains"},
    // A zero idiom needs no port and breaks the chain: 2 uops, 0.5 cycles on 4-wide issue.
    {"zero_idiom", "KTE", true, "xor eax, eax\nadd rax, rbx", 0.50, "FrontEnd"},
    // Push and pop: the stack engine tracks rsp, the store and the load go to their ports; the
    // pop's load takes its own issue slot (no operation uop to fuse into, no ^).
    {"push_pop", "KTE", true, "push rax\npop rbx", 1.00, "Backend"},
    // An explicit read of rsp after a push: the stack engine issues a sync uop first (#). One store
    // per cycle bounds the loop at 1 cycle.
    {"stack_sync", "KTE", true, "push rax\nmov rbx, [rsp]\npop rax", 1.00, "Backend"},
    // An unsupported instruction is marked X, counts no uops and brings its note.
    {"unsupported", "KTE", false, "fbld tbyte ptr [rsi]\nadd rax, rbx", 1.00, "Dependency chains"},
    // An unsupported form the stack engine handles (it sets a pop's latency) is still marked X and
    // brings the note.
    {"unsupported_pop", "KTE", false, "pop fs\nadd rax, rbx", 1.00, "Dependency chains"},
    // A 32-bit divide, chained through edx:eax: the row's 26-cycle latency per iteration (the middle
    // of the measured 23-28; DIV_GPRv keeps the 32-bit row, the size compiled code divides in). Its
    // two port-0 uops keep the divider 3 cycles each (DV 6.0), well inside the latency.
    {"div", "KTE", true, "div ebx", 26.00, "Dependency chains"},
    // Two independent scalar double divides: the divider takes 8 cycles for each (the measured
    // reciprocal throughput of DIVSD on this generation), so 16 cycles on port 0's divider.
    {"divsd_pair", "WRN", true, "divsd xmm0, xmm1\ndivsd xmm2, xmm1", 16.00, "Backend"},
    // Two chains of floating-point xors, which this generation runs on port 5 only: the VEX forms
    // keep that port (no zero idiom here: the sources differ), so 2 cycles per iteration.
    {"fp_xor_chains", "WRN", true, "vxorpd xmm1, xmm1, xmm2\nvxorps ymm3, ymm3, ymm2", 2.00, "Backend"},
    // Stores addressed through rsp and r12 (a SIB byte but no index) share port 7 with the plain
    // base-plus-displacement one; only the indexed store is kept to ports 2 and 3.
    {"stack_stores", "KTE", true, "mov [rsp+8], rax\nmov [r12+16], rbx\nmov [rdi+8], rcx\nmov [rdi+rsi*8], rdx", 4.00, "Backend"},
    // A 128-bit SSE instruction right after a 256-bit AVX one without vzeroupper, on a model with
    // one global SSE/AVX state: the SSE row is marked @ (on KTE, which tracks the state per
    // register, these two registers would not meet).
    {"sse_after_avx", "WRN", false, "vaddps ymm0, ymm1, ymm2\naddps xmm3, xmm4", 3.00, "Dependency chains"},
    // cmovl reads the register it may leave unchanged, and bsr its destination (kept when the
    // source is zero): a 1-cycle chain through rax and a 3-cycle one through rcx, 3 cycles.
    {"cmov_bsr_chains", "KTE", true, "cmovl rax, rbx\nbsr rcx, rdx", 3.00, "Dependency chains"},
    // A move onto its own register is not eliminated: movzx edx, dl takes a port and its cycle,
    // so with the shift the chain through rdx is 2 cycles; mov ecx, ebx is eliminated.
    {"self_move", "KTE", true, "shr dl, 3\nmovzx edx, dl\nmov ecx, ebx", 2.00, "Dependency chains"},
    // An AVX2 gather: one load uop per element on the load ports, its mask consumed and rewritten
    // each iteration, and its destination merged: a chain through both.
    {"gather", "KTE", false, "vpgatherdd ymm0, [rdi+ymm1*4], ymm2", 19.00, "Dependency chains"},
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The report with the text at the end of instruction row i replaced by "{i}".
std::string withPlaceholders(const std::string& report, const std::vector<std::string>& texts) {
  const size_t heads = report.find("|  Uops    |");
  if (heads == std::string::npos) return report;
  size_t at = report.find('\n', report.find('\n', heads) + 1) + 1;  // the first row, past the rule
  std::string out = report.substr(0, at);
  for (size_t i = 0; i < texts.size(); ++i) {
    const size_t end = report.find('\n', at);
    std::string row = report.substr(at, end - at);
    if (row.size() >= texts[i].size() && row.compare(row.size() - texts[i].size(), std::string::npos, texts[i]) == 0) {
      row = row.substr(0, row.size() - texts[i].size()) + "{" + std::to_string(i) + "}";
    }
    out += row + "\n";
    at = end + 1;
  }
  return out + report.substr(at);
}

class GoldenReports : public testing::Test {
 protected:
  void SetUp() override { dir_ = tolm_test::FreshDirectory("GoldenReports"); }

  // The report of the loop and the instruction texts it was made with; `throughput` receives the
  // run's block throughput.
  std::string report(const Loop& loop, std::vector<std::string>& texts, double& throughput) {
    setupFromDocument(readFile(kData + "golden_config.jsonc"), loop.model);
    Analysis a = Analyse(tolm_test::AssembleBlock(dir_, loop.name, std::string(".Ll:\n") + loop.body), nullptr);
    throughput = a.result.blockThroughput;
    classic::ReportInputs in = ReportInputsOf(a.result);
    in.fileName = std::string(loop.name) + ".o";
    in.modelName = loop.model;
    in.versionText = "0.0.0 build date: 2000-01-01;00:00:00";
    in.reduced = loop.reduced;
    texts.clear();
    for (const inst::Inst& i : a.insts) texts.push_back(i.zan::Zan::String());
    return classic::ReportText(in, a.insts);
  }

  std::string dir_;
};

TEST_F(GoldenReports, SmallLoops) {
  const bool write = std::getenv("TOLM_GOLDEN_WRITE") != nullptr;
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(loop.name);
    std::vector<std::string> texts;
    double throughput = 0;
    const std::string actual = report(loop, texts, throughput);
    // To the report's two decimals.
    EXPECT_NEAR(throughput, loop.throughput, 0.005);
    EXPECT_EQ(tolm_test::BottleneckOf(actual), loop.bottleneck);
    const std::string path = kData + "golden/" + loop.name + ".txt";
    if (write) {
      std::ofstream(path, std::ios::binary) << withPlaceholders(actual, texts);
      continue;
    }
    const std::string expected = readFile(path);
    ASSERT_FALSE(expected.empty()) << path;
    EXPECT_EQ(withPlaceholders(actual, texts), expected);
  }
}

}  // namespace
}  // namespace tolm
