#include "model/frag/frag.h"

#include "infra/platform/log.h"

namespace tolm::frag {

namespace {
const char* const kStateNames[] = {"PREALLOC", "ALLOC", "SREADY", "DISPATCHED", "EXECUTED", "RETIRED", "POST_RETIRED"};
const char* const kTypeNames[] = {"", "TYPE_LOAD", "TYPE_STOREADDRESS", "TYPE_STOREDATA", "TYPE_OP"};
}  // namespace

const char* StateName(int64_t s) { return s >= 0 && s <= 6 ? kStateNames[s] : ""; }
const char* TypeName(int64_t t) { return t >= 1 && t <= 4 ? kTypeNames[t] : ""; }

size_t UopPool::Hash::operator()(const UopList& u) const {
  size_t h = u.size() * 0x9E3779B97F4A7C15ull;
  for (const auto& uop : u) {
    h = (h ^ uop.size()) * 0x100000001B3ull;
    for (int64_t p : uop) h = (h ^ static_cast<size_t>(p + 1)) * 0x100000001B3ull;
  }
  return h;
}

const UopList* UopPool::Intern(const UopList& uops) { return &*lists_.insert(uops).first; }

const UopList* UopPool::WithoutPort(const UopList* uops, int64_t port) {
  auto key = std::make_pair(uops, port);
  auto it = without_.find(key);
  if (it != without_.end()) return it->second;
  UopList out;
  for (const auto& uop : *uops) {
    itypes::PortList kept;
    for (int64_t p : uop) {
      if (p != port) kept.push_back(p);
    }
    if (!kept.empty()) out.push_back(std::move(kept));
  }
  const UopList* interned = Intern(out);
  without_.emplace(key, interned);
  return interned;
}

Frag* Frags::allocate() {
  if (used_ == kChunk) {
    chunks_.push_back(std::make_unique<Frag[]>(kChunk));
    used_ = 0;
  }
  return &chunks_.back()[used_++];
}

Frag* Frags::CreateFrag(FragType t, inst::Inst* in, int64_t iteration, const UopList& uops, int64_t lat, bool bogus,
                        bool beginning) {
  return CreateFrag(t, in, iteration, pool_.Intern(uops), lat, bogus, beginning);
}

Frag* Frags::CreateFrag(FragType t, inst::Inst* in, int64_t iteration, const UopList* interned, int64_t lat,
                        bool bogus, bool beginning) {
  Frag& f = *allocate();
  f.id = ++counter_;
  f.T = t;
  f.I = in;
  f.loopCount = iteration;
  f.Uops = interned;
  f.BindedTo = pool_.Empty();
  f.Lat = lat;
  f.Bogus = bogus;
  f.BeginningOfMessage = beginning;
  f.owner = this;
  store_.AddFrag(f.id, in->GetId(), iteration, static_cast<int64_t>(interned->size()), TypeName(t), bogus);
  return &f;
}

void Frag::SetUops(const UopList& uops) { Uops = owner->Pool().Intern(uops); }

void Frag::SetState(FragState s, int64_t cycle, std::string note) {
  state = s;
  SwitchStateTime[static_cast<size_t>(s)] = cycle;
  owner->Store().AddEvent(id, cycle, StateName(s), std::move(note));
}

void Frag::ZeroUops() {
  Uops = owner->Pool().Empty();
  owner->Store().UpdateFragUopCount(id, 0);
}

std::string Frag::String() const {
  return "id: " + std::to_string(id) + ", " + TypeName(T) + ", " + StateName(state) +
         ", Uops: " + inst::FormatUops(*Uops) + ", i: " + (I ? I->String() : std::string("<nil>"));
}

void Frag::WaitFor(Frag* producer, int64_t overhead) {
  if (producer == nullptr) platform::Fatal("frag " + std::to_string(id) + " trying to wait for frag <nil>\n");
  waitingFor.push_back({producer, overhead});
}

int64_t Frag::ComputeWritebackLatency() const {
  int64_t left = Lat - (SwitchStateTime[DISPATCHED] - FirstUopDispatchCycle);
  return left < 0 ? 0 : left;
}

bool Frag::Ready(int64_t cycle) const {
  for (size_t i = 0; i < waitingFor.size(); ++i) {
    const waitForType& w = waitingFor[i];
    if (w.f->state < DISPATCHED) return false;
    if (w.f->SwitchStateTime[DISPATCHED] + w.f->ComputeWritebackLatency() + w.interStackOvhd > cycle) return false;
  }
  return true;
}

void Frag::MicroFusedSetter(bool flag) {
  if (!flag) return;
  microFused = true;
  I->MicroFusedFlag = true;
}

bool Frag::isBoundToPort(int64_t port) const {
  for (const auto& b : *BindedTo) {
    if (!b.empty() && b[0] == port) return true;
  }
  return false;
}

void Frag::FMALatancyFixup() {
  if (T == TYPE_OP && I->GetVecLength() == 512 && I->IsFMA() && isBoundToPort(5)) Lat += 2;
}

int64_t Frag::GetVecBypassType() const {
  const int64_t s = I->ExeStack;
  const bool imul = I->IsSimdImulClass();
  const bool p01 = isBoundToPort(0) || isBoundToPort(1);
  const bool p5 = isBoundToPort(5);
  if (s == 3 && imul && p01) return 2;
  if (s == 3 && imul && p5) return 7;
  if (s == 3 && p5) return 3;
  if (s == 5 && p5) return 5;
  if ((s == 3 || s == 5) && p01) return 0;
  if (s == 2 && p5) return 6;
  if (s == 2 && p01) return 1;
  if (s == 1) return 4;
  if (s == 4) return 8;
  return -1;
}

void FragQueue::Push(Frag* f) {
  if (f == nullptr) platform::Fatal("trying to push nil entry");
  q_.push_back(f);
}

std::string FragQueue::String() const {
  std::string out;
  for (const Frag* f : q_) out += f->String() + "\n";
  return out;
}

}  // namespace tolm::frag
