#include <algorithm>

#include "infra/platform/log.h"
#include "model/be/be.h"

namespace tolm::be {

using namespace frag;

int64_t findLeastLoadedPort(const Ports& table, const std::vector<int64_t>& candidates) {
  if (candidates.empty()) return -1;
  int64_t best = candidates[0];
  for (size_t i = 1; i < candidates.size(); ++i) {
    const int64_t p = candidates[i];
    if (table[static_cast<size_t>(p)].load < table[static_cast<size_t>(best)].load) best = p;
  }
  return best;
}

UopList removePort(const UopList& uops, int64_t port) {
  UopList out;
  out.reserve(uops.size());
  for (const auto& uop : uops) {
    std::vector<int64_t> kept;
    for (int64_t p : uop) {
      if (p != port) kept.push_back(p);
    }
    if (!kept.empty()) out.push_back(std::move(kept));
  }
  return out;
}

std::string formatPorts(const UopList& ports) { return inst::FormatUops(ports); }

void BackEnd::Bind(Ports& table, Frag& f) {
  const int64_t weight = portHold(f);
  // One scratch list per uop count, each of one-port lists: filling it in place allocates nothing.
  const size_t n = f.Uops->size();
  if (boundBySize_.size() <= n) boundBySize_.resize(n + 1);
  UopList& bound = boundBySize_[n];
  if (bound.size() != n) bound.assign(n, itypes::PortList(1, 0));
  size_t u = 0;
  for (const auto& uop : *f.Uops) {
    // The database and the knobs are outside the simulator's control: a uop that could never be
    // dispatched is refused here rather than read past the port table.
    if (uop.empty()) {
      platform::Fatal("instruction " + std::to_string(f.I->GetId()) + " (" + f.I->zan::Zan::String() +
                      "): a uop lists no port");
    }
    for (int64_t p : uop) {
      if (p < 0 || p >= static_cast<int64_t>(table.size())) {
        platform::Fatal("instruction " + std::to_string(f.I->GetId()) + " (" + f.I->zan::Zan::String() +
                        "): port " + std::to_string(p) + " is outside the model's " +
                        std::to_string(table.size()) + " ports");
      }
    }
    const int64_t port = findLeastLoadedPort(table, uop);
    table[static_cast<size_t>(port)].load += weight;
    bound[u][0] = port;
    ++u;
  }
  if (bound.size() == 1) {
    // Most fragments have one uop: their bound list is one of a handful, kept per port.
    const size_t port = static_cast<size_t>(bound[0][0]);
    if (singleBound_.size() <= port) singleBound_.resize(port + 1, nullptr);
    if (singleBound_[port] == nullptr) singleBound_[port] = frags_.Pool().Intern(bound);
    f.BindedTo = singleBound_[port];
    return;
  }
  f.BindedTo = frags_.Pool().Intern(bound);
}

bool BackEnd::divUnitOp(int64_t port, const Frag& f) const { return port == 0 && f.I->IsDivUnitIform(); }

void BackEnd::updatePortStats(Frag& f, int64_t port, int64_t weight) {
  if (f.loopCount <= c_.Warmup) return;
  inst::Inst& in = *f.I;
  in.PortStats[static_cast<size_t>(port)] += weight;
  if (!in.IsLoad()) return;
  for (int64_t lp : k_.LoadPorts) {
    if (lp != port) continue;
    // Load units are numbered from the first load port; a port list that is not consecutive from
    // there has no unit for this port.
    const int64_t unit = port - k_.LoadPorts.front();
    if (unit >= 0 && unit < static_cast<int64_t>(in.LoadUnitStats.size())) {
      in.LoadUnitStats[static_cast<size_t>(unit)] += weight;
    }
  }
}

void BackEnd::updateDivUnitStats(Frag& f, int64_t cycles) {
  if (f.loopCount > c_.Warmup) f.I->DivUnitStats += cycles;
}

bool BackEnd::DispatchOneUop(Resources& res, Frag& f, int64_t cycle) {
  const UopList& bound = *f.BindedTo;
  if (bound.empty()) return true;
  const auto& ports = bound[static_cast<size_t>(f.IndexUopToDispatch)];
  Ports& table = *res.ports;
  for (int64_t p : ports) {
    if (divUnitOp(p, f) && res.divUnit > cycle) return false;
    const PortEntry& e = table[static_cast<size_t>(p)];
    if (e.load > cycle) {
      frags_.Record(f, cycle, "c", [&] {
        return "Conflict on port " + std::to_string(p) + " with frag " + std::to_string(e.lastUser);
      });
      return false;
    }
  }
  const int64_t w = portHold(f);
  for (int64_t p : ports) {
    updatePortStats(f, p, w);
    PortEntry& e = table[static_cast<size_t>(p)];
    if (e.load > cycle) platform::Fatal("port appears multiple times in BindedTo");
    e.load = cycle + w;
    e.lastUser = f.id;
    if (divUnitOp(p, f)) {
      // Occupancy adds to the busy-until value itself: an idle divider lets later uops through until
      // the accumulated occupancies overtake the cycle count.
      const int64_t blocked = f.I->DivUnitBlockedCount();
      res.divUnit += blocked;
      updateDivUnitStats(f, blocked);
    }
  }
  if (f.IndexUopToDispatch == 0) f.FirstUopDispatchCycle = cycle;
  ++f.IndexUopToDispatch;
  return true;
}

int64_t BackEnd::interstackOverhead(const zan::ZanReg& reg, const Frag& producer, const Frag& consumer) const {
  if (zan::IsGPR(reg) && consumer.I->IsInterstack()) return 1;
  int64_t overhead = 0;
  const int64_t pc = producer.BypassClass();
  const int64_t cc = consumer.BypassClass();
  if (pc >= 0 && cc >= 0) {
    const auto& table = k_.VecBypassTable;
    // A table without the row or column gives no extra cycles rather than a read past its end.
    if (static_cast<size_t>(pc) < table.size() && static_cast<size_t>(cc) < table[static_cast<size_t>(pc)].size()) {
      overhead = table[static_cast<size_t>(pc)][static_cast<size_t>(cc)];
    }
  }
  if (!k_.VecBypass) overhead = -1;
  return overhead;
}

}  // namespace tolm::be
