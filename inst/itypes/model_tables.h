// The four per-model instruction databases as compiled data, indexed by the decoder's iform
// number. Each row packs Lat, ExeStack and Utype and names a run of uops in the table's uop
// pool; a uop is a port mask (bit p set when the uop may run on port p). The tables are
// generated (tools/dbgen/generate.py) and constant; the database module turns a row into an
// IRec with RecordOf.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "inst/itypes/irec.h"
#include "zan/enums.h"

namespace tolm::itypes::db {

// One row per iform number, 0 (INVALID) up to the decoder's LAST.
inline constexpr int kRowCount = ZAN_IFORM_LAST;

struct RawRow {
  int16_t lat;        // -1: the model does not support the form
  int8_t exeStack;    // execution domain 0-5
  int8_t utype;       // memory-access kind 0-11
  uint16_t firstUop;  // index of the row's first uop in the pool
  uint16_t uopCount;
};

struct RawTable {
  const char* model;
  const RawRow* rows;        // kRowCount rows
  const uint8_t* uopPorts;   // the uop pool
  uint32_t uopPortCount;
};

// The table of model code "LRK", "WRN", "KTE" or "KTX" (exact match); null for any other name.
const RawTable* FindTable(std::string_view model);

// The row for an iform number; numbers outside the table answer row 0 (unsupported).
const RawRow& RowOf(const RawTable& table, int64_t iform);

// The row's uops in order, each as its ascending port numbers.
std::vector<std::vector<int64_t>> UopsOf(const RawTable& table, const RawRow& row);

// The database row of an iform as the analyzer's record.
IRec RecordOf(const RawTable& table, int64_t iform);

// Per-form figures outside the rows. Each table lists some iforms with one value per model
// (LRK, WRN, KTE, KTX in that order); kNoFigure marks a model without a value for the form.
inline constexpr int16_t kNoFigure = INT16_MIN;
struct FormFigureRow {
  uint16_t iform;
  int16_t byModel[4];
};

enum class FormFigure {
  GatherLatency,    // forms not listed: -5
  ScatterLatency,   // forms not listed: 0
  DivBlockedCount,  // cycles the divider stays busy; forms not listed: 0
};

// The figure of an iform on a model. A form the table does not list answers the table's
// default on any model; a listed form answers its model's value, or nothing when the model has
// no value for it or is not one of the four (the caller reports "Arch: <name> is not supported").
std::optional<int64_t> FigureOf(FormFigure kind, int64_t iform, std::string_view model);

}  // namespace tolm::itypes::db
