// The four per-model instruction databases as compiled data, indexed by the decoder's iform
// number. Each row packs Lat, ExeStack and Utype and names a run of uops in the table's uop
// pool; a uop is a port mask (bit p set when the uop may run on port p). The tables are
// generated (tools/dbgen/generate.py) and constant; the database module turns a row into an
// IRec with UopsOf.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tolm::itypes::db {

inline constexpr int kRowCount = 6050;  // iform numbers 0 (INVALID) .. 6049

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

}  // namespace tolm::itypes::db
