/*
 * Answers lookups into the four compiled model tables. FindTable picks a table by exact model
 * code. RowOf turns an iform number into a row, UopsOf expands the row's run of pool bytes into
 * port lists, and RecordOf combines the two into an IRec. FigureOf binary-searches one of three
 * per-form figure tables and then picks the model's column, so each of those tables must be sorted
 * ascending by iform.
 */
#include "inst/itypes/model_tables.h"

#include <algorithm>

namespace tolm::itypes::db {

extern const RawTable kTableLRK;
extern const RawTable kTableWRN;
extern const RawTable kTableKTE;
extern const RawTable kTableKTX;
extern const FormFigureRow kGatherRows[];
extern const size_t kGatherRowsCount;
extern const FormFigureRow kScatterRows[];
extern const size_t kScatterRowsCount;
extern const FormFigureRow kDivRows[];
extern const size_t kDivRowsCount;

const RawTable* FindTable(std::string_view model) {
  for (const RawTable* t : {&kTableLRK, &kTableWRN, &kTableKTE, &kTableKTX}) {
    if (model == t->model) return t;
  }
  return nullptr;
}

const RawRow& RowOf(const RawTable& table, int64_t iform) {
  // Any number below 0, or at or past kRowCount, falls to row 0 (the unsupported row), so no
  // caller can index outside the rows; for example, -1 and 6050 both answer row 0.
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
    // Bit p becomes port p, scanned from low to high, so the list comes out ascending; a mask with
    // bits 0, 1, 5 and 6 set yields {0, 1, 5, 6}.
    for (int64_t p = 0; p < 8; ++p) {
      if (mask & (1u << p)) ports.push_back(p);
    }
    out.push_back(std::move(ports));
  }
  return out;
}

IRec RecordOf(const RawTable& table, int64_t iform) {
  const RawRow& row = RowOf(table, iform);
  IRec rec;
  rec.Lat = row.lat;
  rec.ExeStack = row.exeStack;
  rec.Utype = row.utype;
  rec.Uops = UopsOf(table, row);
  return rec;
}

std::optional<int64_t> FigureOf(FormFigure kind, int64_t iform, std::string_view model) {
  const FormFigureRow* rows = kGatherRows;
  size_t count = kGatherRowsCount;
  // GatherLatency is the fallthrough case, so any kind other than the two tested below reads the
  // gather table and answers -5 for unlisted forms.
  int64_t unlisted = -5;
  if (kind == FormFigure::ScatterLatency) {
    rows = kScatterRows;
    count = kScatterRowsCount;
    unlisted = 0;
  } else if (kind == FormFigure::DivBlockedCount) {
    rows = kDivRows;
    count = kDivRowsCount;
    unlisted = 0;
  }
  const FormFigureRow* end = rows + count;
  // Lands on the first row whose iform is not below the one sought, so the rows must be sorted by
  // iform; a missing form stops at a larger iform or at end.
  const FormFigureRow* it = std::lower_bound(
      rows, end, iform, [](const FormFigureRow& r, int64_t v) { return static_cast<int64_t>(r.iform) < v; });
  if (it == end || it->iform != iform) return unlisted;
  // The order must match the columns of byModel. An unknown model gets nullopt only for a listed
  // form, because unlisted forms already returned the default above.
  static constexpr std::string_view kModels[4] = {"LRK", "WRN", "KTE", "KTX"};
  for (int m = 0; m < 4; ++m) {
    if (model == kModels[m]) {
      if (it->byModel[m] == kNoFigure) return std::nullopt;
      return it->byModel[m];
    }
  }
  return std::nullopt;
}

}  // namespace tolm::itypes::db
