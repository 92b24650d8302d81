// One row of a machine model's instruction database.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace tolm::itypes {

// A uop is the list of ports it may run on, in database order.
using PortList = std::vector<int64_t>;
using UopList = std::vector<PortList>;

// A row's uop list, shared by the copies of the row: every instruction of one form holds the same
// list, and a block can hold many. The list is never edited in place; the front end gives an
// instruction a new list instead (a dropped blend uop, a branch's uops handed over in a fusion).
class SharedUops {
 public:
  SharedUops() = default;
  SharedUops(UopList uops) : list_(uops.empty() ? nullptr : std::make_shared<const UopList>(std::move(uops))) {}
  SharedUops(std::initializer_list<PortList> uops) : SharedUops(UopList(uops)) {}

  const UopList& List() const { return list_ ? *list_ : none(); }
  operator const UopList&() const { return List(); }
  UopList::const_iterator begin() const { return List().begin(); }
  UopList::const_iterator end() const { return List().end(); }
  size_t size() const { return List().size(); }
  bool empty() const { return List().empty(); }
  const PortList& operator[](size_t i) const { return List()[i]; }
  void clear() { list_.reset(); }
  void push_back(PortList uop) {
    UopList more = List();
    more.push_back(std::move(uop));
    *this = SharedUops(std::move(more));
  }
  bool operator==(const SharedUops& other) const { return List() == other.List(); }
  bool operator==(const UopList& other) const { return List() == other; }

 private:
  static const UopList& none() {
    static const UopList nothing;
    return nothing;
  }
  std::shared_ptr<const UopList> list_;
};

struct IRec {
  int64_t Lat = -1;       // cycles; -1 marks a form the model does not support
  int64_t ExeStack = 0;   // execution domain 0-5, picks the vector bypass class
  int64_t Utype = 0;      // memory-access kind 0-11, picks the load and store latencies
  SharedUops Uops;

  bool IsLoad() const { return Utype >= 1 && Utype <= 7; }
  bool IsStore() const { return Utype >= 7 && Utype <= 11; }
};

}  // namespace tolm::itypes
