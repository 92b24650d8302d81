/*
 * Links each fragment to the last writer of every register it reads, then records it as the last
 * writer of each register it writes. A load fragment writes nothing, a zero idiom reads nothing,
 * and loads, store addresses and LEA address generation read only their memory operand's
 * registers.
 */
#include "model/be/be.h"

namespace tolm::be {

using namespace frag;

namespace {
// Id 0 and ids at or beyond the table's size are skipped, so they neither link nor record.
bool inTable(int64_t id) { return id > 0 && id < Regs::kSize; }
}  // namespace

void BackEnd::CreateRegisterDependencies(Regs& regs, Frag& f) {
  const inst::Inst& in = *f.I;
  const bool zeroIdiom = in.IsZeroIdiom().first;
  const zan::RegList* dsts = nullptr;
  static const zan::RegList kNone;
  if (f.T == TYPE_LOAD) {
    dsts = &kNone;
  } else if (in.IsPushPopCallRet()) {
    dsts = &in.FilterSpSrcDst().second;
  } else {
    dsts = &in.DstOps();
  }
  const zan::RegList* srcs = nullptr;
  if (zeroIdiom) {
    srcs = &kNone;
  } else if (f.T == TYPE_LOAD || f.T == TYPE_STOREADDRESS || in.IsLeaGprvAgen()) {
    srcs = &in.GetSrcFromMemOp();
  } else {
    srcs = &in.SrcOps();
  }
  // Every source is linked before any destination is recorded, so a read-modify-write waits for the
  // previous writer and never for itself.
  for (const zan::ZanReg& r : *srcs) {
    if (!inTable(r.Id)) continue;
    Frag* producer = regs.last[static_cast<size_t>(r.Id)];
    if (producer != nullptr) f.WaitFor(producer, interstackOverhead(r, *producer, f));
  }
  for (const zan::ZanReg& r : *dsts) {
    if (!inTable(r.Id)) continue;
    Frag*& slot = regs.last[static_cast<size_t>(r.Id)];
    // Holding before releasing keeps a fragment alive when it writes the same register twice and
    // the slot already points to it.
    frag::Frags::Hold(&f);
    if (slot != nullptr) frags_.Release(slot);
    slot = &f;
  }
}

}  // namespace tolm::be
