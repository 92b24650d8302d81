/*
 * Finds a model's table by exact name and unpacks its rows: iform numbers outside the table map to
 * row 0, and a row's uops are read from the shared pool as port masks.
 */
#include "inst/itypes/generated/model_tables.h"

namespace tolm::itypes::db {

extern const RawTable kTableLRK;
extern const RawTable kTableWRN;
extern const RawTable kTableKTE;
extern const RawTable kTableKTX;

const RawTable* FindTable(std::string_view model) {
  for (const RawTable* t : {&kTableLRK, &kTableWRN, &kTableKTE, &kTableKTX}) {
    if (model == t->model) return t;
  }
  return nullptr;
}

const RawRow& RowOf(const RawTable& table, int64_t iform) {
  return table.rows[iform >= 0 && iform < kRowCount ? iform : 0];
}

std::vector<std::vector<int64_t>> UopsOf(const RawTable& table, const RawRow& row) {
  std::vector<std::vector<int64_t>> out;
  // A run past the pool would be a generator fault; keep to the pool rather than read past it.
  if (row.firstUop + static_cast<uint32_t>(row.uopCount) > table.uopPortCount) return out;
  out.reserve(row.uopCount);
  for (uint32_t j = 0; j < row.uopCount; ++j) {
    const uint8_t mask = table.uopPorts[row.firstUop + j];
    std::vector<int64_t> ports;
    for (int64_t p = 0; p < 8; ++p) {
      // Bit p gives port p, lowest bit first: mask 0x05 gives ports {0, 2}.
      if (mask & (1u << p)) ports.push_back(p);
    }
    out.push_back(std::move(ports));
  }
  return out;
}

}  // namespace tolm::itypes::db
