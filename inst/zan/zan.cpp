#include "inst/zan/zan.h"

#include "inst/zan/bridge.h"

namespace tolm::zan {

namespace {
bool isStackPointer(const ZanReg& r) { return r.ZanId == kRegSP || r.ZanId == kRegESP || r.ZanId == kRegRSP; }
}  // namespace

int64_t consolidate(int64_t n) {
  if (n >= 39 && n <= 41) return 0;                // FLAGS, EFLAGS, RFLAGS
  if (n >= 42 && n <= 57) return 100 + (n - 42);   // AX .. R15W
  if (n >= 58 && n <= 73) return 100 + (n - 58);   // EAX .. R15D
  if (n >= 74 && n <= 89) return 100 + (n - 74);   // RAX .. R15
  if (n >= 90 && n <= 109) return 100 + (n - 90);  // AL .. R15B, then AH CH DH BH as 116-119
  if (n >= 114 && n <= 121) return 300 + (n - 114);
  if (n >= 122 && n <= 129) return 400 + (n - 122);
  if (n >= 186 && n <= 217) return 200 + (n - 186);
  if (n >= 218 && n <= 249) return 200 + (n - 218);
  if (n >= 250 && n <= 281) return 200 + (n - 250);
  return -1;
}

int64_t trackedRegClass(int64_t n) {
  if (n >= 39 && n <= 41) return 6;
  if (n >= 42 && n <= 109) return 7;
  if (n >= 114 && n <= 121) return 13;
  if (n >= 122 && n <= 129) return 14;
  if (n >= 186 && n <= 217) return 23;
  if (n >= 218 && n <= 249) return 24;
  if (n >= 250 && n <= 281) return 25;
  return 0;
}

ZanReg MakeReg(int64_t n) { return ZanReg{n, trackedRegClass(n), consolidate(n)}; }

Zan::Zan() {
  static const std::shared_ptr<const Record> blank = std::make_shared<const Record>();
  r_ = blank;
}

Zan::Zan(ZanFacts facts) {
  auto r = std::make_shared<Record>();
  r->facts = std::move(facts);
  const ZanFacts& f = r->facts;
  // The derived lists are kept only where they differ from a list already held: most instructions
  // have no memory source and no stack pointer.
  if (!f.memSrcs.empty()) {
    r->allSrcs = f.srcOps;
    r->allSrcs.insert(r->allSrcs.end(), f.memSrcs.begin(), f.memSrcs.end());
  }
  const RegList& srcs = f.memSrcs.empty() ? f.srcOps : r->allSrcs;
  for (const ZanReg& reg : srcs) r->hasSPSource = r->hasSPSource || isStackPointer(reg);
  for (const ZanReg& reg : f.dstOps) r->hasSPDest = r->hasSPDest || isStackPointer(reg);
  if (r->hasSPSource) {
    for (const ZanReg& reg : srcs) {
      if (!isStackPointer(reg)) r->srcsNoSP.push_back(reg);
    }
  }
  if (r->hasSPDest) {
    for (const ZanReg& reg : f.dstOps) {
      if (!isStackPointer(reg)) r->dstsNoSP.push_back(reg);
    }
  }
  r_ = std::move(r);
}

std::string Zan::IformEnum2Str() const { return zan::IformEnum2Str(r_->facts.iform); }

}  // namespace tolm::zan
