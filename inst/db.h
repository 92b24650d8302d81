// The selected model's instruction database and the per-form figures outside its rows, and the
// turning of a block's bytes into instruction records.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inst/inst.h"
#include "inst/itypes/irec.h"
#include "inst/zan/zan.h"

namespace tolm::inst {

// Selects the table of model "LRK", "WRN", "KTE" or "KTX" (exact match) for the rest of the run;
// any other name is fatal: "Architecture <name> does not have a database file.".
void InitDB(const std::string& modelName);

// The model InitDB selected; empty before.
const std::string& DBModel();

// The selected table's row for an iform (row 0, unsupported, for numbers outside the table).
// Fatal when no table was selected.
itypes::IRec DBRow(int64_t iform);

// GatherInstLatency, ScatterInstLatency and DivUnitBlockedCount of an iform on a model: the figure
// of a listed form on its model, the table's default for a form it does not list; fatal
// "Arch: <model> is not supported" for a listed form the model has no figure for.
int64_t GatherInstLatency(int64_t iform, std::string_view model);
int64_t ScatterInstLatency(int64_t iform, std::string_view model);
int64_t DivUnitBlockedCount(int64_t iform, std::string_view model);

// The figures an instruction can be asked for on the selected model: the gather latency of a
// gather, the scatter latency of a scatter, the divider's busy time of a divide or square root;
// the others keep their defaults and are never looked up.
FormFigures FiguresOf(const zan::Zan& z);

// The block's instruction records in block order: decoded for the chip of `zanArch` (fatal on a
// decode error, see zan::Diss), each with its row of the selected table and its figures. Decoding
// stops after `maxInsts` + 1 instructions, so a caller with a size limit sees it was passed without
// holding the whole block.
std::vector<Inst> Diss(std::span<const uint8_t> block, std::string_view zanArch, InstBuilder& builder,
                       size_t maxInsts = SIZE_MAX - 1);

}  // namespace tolm::inst
