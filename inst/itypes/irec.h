// One row of a machine model's instruction database.
#pragma once

#include <cstdint>
#include <vector>

namespace tolm::itypes {

// A uop is the list of ports it may run on, in database order.
using PortList = std::vector<int64_t>;
using UopList = std::vector<PortList>;

struct IRec {
  int64_t Lat = -1;       // cycles; -1 marks a form the model does not support
  int64_t ExeStack = 0;   // execution domain 0-5, picks the vector bypass class
  int64_t Utype = 0;      // memory-access kind 0-11, picks the load and store latencies
  UopList Uops;

  bool IsLoad() const { return Utype >= 1 && Utype <= 7; }
  bool IsStore() const { return Utype >= 7 && Utype <= 11; }
};

}  // namespace tolm::itypes
