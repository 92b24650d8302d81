/*
 * Keeps the selected model's table and a per-iform cache of its rows in one file-level record, and
 * turns a block's bytes into Inst records through the decoder. InitDB must run before DBRow or
 * Diss, which read that record. Each decoded instruction gets its cached row and the figures for
 * its kind before the builder makes its record.
 */
#include "inst/db.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "infra/platform/log.h"
#include "inst/itypes/model_tables.h"
#include "inst/zan/bridge.h"

namespace tolm::inst {

namespace {

struct Selected {
  std::string model;
  const itypes::db::RawTable* table = nullptr;
  // The rows handed out so far, by iform: the copies share their uop lists.
  std::unordered_map<int64_t, itypes::IRec> rows;
};
Selected selected;

// Shared lookup for the three figures: an empty answer from FigureOf is fatal.
int64_t figure(itypes::db::FormFigure kind, int64_t iform, std::string_view model) {
  std::optional<int64_t> value = itypes::db::FigureOf(kind, iform, model);
  if (!value) platform::Fatal("Arch: " + std::string(model) + " is not supported");
  return *value;
}

}  // namespace

void InitDB(const std::string& modelName) {
  const itypes::db::RawTable* table = itypes::db::FindTable(modelName);
  if (table == nullptr) platform::Fatal("Architecture " + modelName + " does not have a database file.");
  // Replacing the whole record also empties the row cache, so rows of the model selected before
  // are never handed out.
  selected = {modelName, table, {}};
}

const std::string& DBModel() { return selected.model; }

itypes::IRec DBRow(int64_t iform) {
  if (selected.table == nullptr) platform::Fatal("FATAL: no instruction database selected");
  // try_emplace inserts an empty row the first time an iform is seen; only then is it filled from
  // the table, and every later call returns a copy of the cached row.
  auto [at, added] = selected.rows.try_emplace(iform);
  if (added) at->second = itypes::db::RecordOf(*selected.table, iform);
  return at->second;
}

int64_t GatherInstLatency(int64_t iform, std::string_view model) {
  return figure(itypes::db::FormFigure::GatherLatency, iform, model);
}

int64_t ScatterInstLatency(int64_t iform, std::string_view model) {
  return figure(itypes::db::FormFigure::ScatterLatency, iform, model);
}

int64_t DivUnitBlockedCount(int64_t iform, std::string_view model) {
  return figure(itypes::db::FormFigure::DivBlockedCount, iform, model);
}

FormFigures FiguresOf(const zan::Zan& z) {
  FormFigures f;
  if (z.IsGatherIform()) f.gatherLatency = GatherInstLatency(z.Enu(), selected.model);
  if (z.IsScatterIform()) f.scatterLatency = ScatterInstLatency(z.Enu(), selected.model);
  if (z.IsDivUnitIform()) f.divBlockedCount = DivUnitBlockedCount(z.Enu(), selected.model);
  return f;
}

std::vector<Inst> Diss(std::span<const uint8_t> block, std::string_view zanArch, InstBuilder& builder,
                       size_t maxInsts) {
  std::vector<Inst> insts;
  // Every instruction takes a byte at least. Room that is reserved but never written is never touched,
  // so this costs no memory and spares the copies of a growing list.
  insts.reserve(std::min(block.size(), maxInsts + 1));
  zan::DissEach(block, zanArch, [&](zan::Zan&& z) {
    itypes::IRec row = DBRow(z.Enu());
    FormFigures figures = FiguresOf(z);
    insts.push_back(builder.CreateInst(std::move(z), std::move(row), figures));
    // Decoding goes on while the list holds at most maxInsts records: with maxInsts 2, the third
    // push makes 3 <= 2 false.
    return insts.size() <= maxInsts;
  });
  return insts;
}

}  // namespace tolm::inst
