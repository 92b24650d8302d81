/*
 * Holds the machine-model knobs the simulator runs with and fills them from a JSON configuration
 * document. SetupFromJSON splits the document's ArchKnobs object into named blocks, then reads the
 * "default" block and the selected model's block into one fresh ArchKnobs through a single binder.
 * The model block therefore overrides only the keys it names. Only a fully successful read
 * replaces the global archKnobs. On a knob set, initValues derives RsMemEnable, and checkValues
 * returns the first value later stages cannot use, testing in a fixed order.
 */
#include "arch/arch.h"

#include <map>

#include "infra/platform/json_binder.h"

namespace tolm::arch {

// SetupFromJSON replaces this whole on success and leaves it unchanged on any error.
ArchKnobs archKnobs;
// SetupFromJSON assigns this before parsing anything, so it holds the requested name even when
// setup fails.
std::string ModelName;

namespace {

// The bindings write straight into k's fields, so the binder must not outlive k. A read sets only
// the fields whose keys the block contains. The tests show a block's LoadPorts replacing the
// earlier list whole rather than extending it.
platform::JsonBinder knobBinder(ArchKnobs& k) {
  platform::JsonBinder binder;
  binder.Bind("ZanArch", k.ZanArch)
      .Bind("MachineWidth", k.MachineWidth)
      .Bind("RsSize", k.RsSize)
      .Bind("RsMemSize", k.RsMemSize)
      .Bind("RsMemEnable", k.RsMemEnable)
      .Bind("VecPrfSize", k.VecPrfSize)
      .Bind("LBArraySize", k.LBArraySize)
      .Bind("RetirePostRetireDelay", k.RetirePostRetireDelay)
      .Bind("NumOfPorts", k.NumOfPorts)
      .Bind("NumLoadUnits", k.NumLoadUnits)
      .Bind("MinimalSreadyToDispatchTime", k.MinimalSreadyToDispatchTime)
      .Bind("MinimalLoadAllocToDispatchTime", k.MinimalLoadAllocToDispatchTime)
      .Bind("MinimalStoreAddressAllocToDispatchTime", k.MinimalStoreAddressAllocToDispatchTime)
      .Bind("MinimalAllocToDispatchTime", k.MinimalAllocToDispatchTime)
      .Bind("MinimalWritebackToRetireTime", k.MinimalWritebackToRetireTime)
      .Bind("LoadPorts", k.LoadPorts)
      .Bind("StoreAddressPorts", k.StoreAddressPorts)
      .Bind("StoreComplexAddressPorts", k.StoreComplexAddressPorts)
      .Bind("StoreDataPorts", k.StoreDataPorts)
      .Bind("ExtraCycleToMS", k.ExtraCycleToMS)
      .Bind("GatherFSM", k.GatherFSM)
      .Bind("AvxSsePenaltyByRegStates", k.AvxSsePenaltyByRegStates)
      .Bind("ApplyGatherOverheadDirectly", k.ApplyGatherOverheadDirectly)
      .Bind("VecBypass", k.VecBypass)
      .Bind("UOP_LOAD_LATENCY", k.UOP_LOAD_LATENCY)
      .Bind("UOP_LOAD_2_LATENCY", k.UOP_LOAD_2_LATENCY)
      .Bind("UOP_LOAD128_LATENCY", k.UOP_LOAD128_LATENCY)
      .Bind("UOP_LOAD256_LATENCY", k.UOP_LOAD256_LATENCY)
      .Bind("UOP_LOADX87_LATENCY", k.UOP_LOADX87_LATENCY)
      .Bind("UOP_LOAD512_LATENCY", k.UOP_LOAD512_LATENCY)
      .Bind("UOP_STORE_ADDR_LATENCY", k.UOP_STORE_ADDR_LATENCY)
      .Bind("UOP_STORE128_ADDR_LATENCY", k.UOP_STORE128_ADDR_LATENCY)
      .Bind("UOP_STORE256_ADDR_LATENCY", k.UOP_STORE256_ADDR_LATENCY)
      .Bind("UOP_STORE512_ADDR_LATENCY", k.UOP_STORE512_ADDR_LATENCY)
      .Bind("UOP_LOAD_AND_STORE_ADDR_LATENCY", k.UOP_LOAD_AND_STORE_ADDR_LATENCY)
      .Bind("UOP_STORE_DATA_LATENCY", k.UOP_STORE_DATA_LATENCY)
      .Bind("UOP_STORE128_DATA_LATENCY", k.UOP_STORE128_DATA_LATENCY)
      .Bind("UOP_STORE256_DATA_LATENCY", k.UOP_STORE256_DATA_LATENCY)
      .Bind("UOP_STORE512_DATA_LATENCY", k.UOP_STORE512_DATA_LATENCY)
      .Bind("UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_LOAD", k.UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_LOAD)
      .Bind("UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_STORE", k.UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_STORE)
      .Bind("VecBypassTable", k.VecBypassTable);
  return binder;
}

// A block that is absent gives the reader nothing to read.
std::string readBlock(const std::map<std::string, platform::Json>& blocks, std::string_view name, ArchKnobs& knobs) {
  auto found = blocks.find(std::string(name));
  if (found == blocks.end()) {
    // This message begins like a truncated-document error, so the setup failures share one leading
    // text. A missing "default" block fails this way even when the model block exists.
    return "unexpected end of JSON input (ArchKnobs has no block \"" + std::string(name) + "\")";
  }
  // An empty string means success. A block stored as null reads nothing and leaves earlier values
  // in place, as the NUL test case shows.
  return knobBinder(knobs).Read(found->second);
}

// Refuses an empty list and reports only the first port outside 0 to numOfPorts-1. With 8 ports,
// {2, 8} fails on 8 and {-1} fails on -1, both with the "is not below" wording.
aux::Error checkPorts(const char* name, const std::vector<int64_t>& ports, int64_t numOfPorts) {
  if (ports.empty()) return aux::Error::Of(std::string("FATAL: ") + name + " names no port");
  for (int64_t port : ports) {
    if (port < 0 || port >= numOfPorts) {
      return aux::Error::Of(std::string("FATAL: ") + name + " port " + std::to_string(port) +
                            " is not below NumOfPorts");
    }
  }
  return {};
}

// The range is inclusive: 1000 passes, while 1001 and -1 fail. name is a std::string because
// bypass-table entries build their names at run time.
aux::Error checkCycles(const std::string& name, int64_t value) {
  if (value >= 0 && value <= MAX_KNOB_CYCLES) return {};
  return aux::Error::Of("FATAL: " + name + " must be from 0 to " + std::to_string(MAX_KNOB_CYCLES) + " cycles, is " +
                        std::to_string(value));
}

aux::Error sizeError(const char* name, int64_t value) {
  return aux::Error::Of(std::string("FATAL: ") + name + " must be from 1 to " + std::to_string(MAX_STRUCTURE_SIZE) +
                        " entries, is " + std::to_string(value));
}

}  // namespace

void ArchKnobs::initValues() {
  // This only ever sets the flag. Any size but -1, 0 included, turns the station on. A flag
  // already set by the document stays set with -1, and checkValues then refuses that size.
  if (RsMemSize != -1) RsMemEnable = true;
}

aux::Error ArchKnobs::checkValues() const {
  // Returns the first failure only. For example, 26 ports together with RsSize 0 reports the port
  // count, because that check comes first.
  if (NumOfPorts > MAX_NUM_OF_PORTS) return aux::Error::Of("FATAL: NumOfPorts > MAX_NUM_OF_PORTS");
  if (RsSize < 1 || VecPrfSize < 1 || LBArraySize < 1) return aux::Error::Of("FATAL: knob value invalid");
  for (auto [name, size] : {std::pair{"RsSize", RsSize}, std::pair{"VecPrfSize", VecPrfSize},
                            std::pair{"LBArraySize", LBArraySize}}) {
    if (size > MAX_STRUCTURE_SIZE) return sizeError(name, size);
  }
  // The checks below guard later stages: the front end divides by MachineWidth, the report lays out
  // 8 ports and 2 load units, ports and load units index per-port tables, the back end fills the
  // memory reservation station, and the bypass table is indexed by the classes 0 to 8.
  if (MachineWidth < 1) return aux::Error::Of("FATAL: MachineWidth < 1");
  if (NumOfPorts < MIN_NUM_OF_PORTS) return aux::Error::Of("FATAL: NumOfPorts < MIN_NUM_OF_PORTS (8)");
  if (NumLoadUnits < MIN_NUM_LOAD_UNITS || NumLoadUnits > NumOfPorts) {
    return aux::Error::Of("FATAL: NumLoadUnits must be from 2 to NumOfPorts");
  }
  for (auto [name, ports] : {std::pair{"LoadPorts", &LoadPorts}, std::pair{"StoreAddressPorts", &StoreAddressPorts},
                             std::pair{"StoreComplexAddressPorts", &StoreComplexAddressPorts},
                             std::pair{"StoreDataPorts", &StoreDataPorts}}) {
    if (aux::Error error = checkPorts(name, *ports, NumOfPorts)) return error;
  }
  // Load units are numbered from the first load port.
  for (int64_t port : LoadPorts) {
    // LoadPorts is already known to be non-empty here, so front() exists. {3, 2} fails on 2,
    // because the first port must be the lowest; the others need not be sorted.
    if (port < LoadPorts.front()) return aux::Error::Of("FATAL: LoadPorts port " + std::to_string(port) + " is below the first load port");
  }
  // Both size checks apply only with the station enabled, so RsMemSize -1 with the flag off
  // passes.
  if (RsMemEnable && RsMemSize < 1) return aux::Error::Of("FATAL: RsMemSize < 1 with the memory reservation station enabled");
  if (RsMemEnable && RsMemSize > MAX_STRUCTURE_SIZE) return sizeError("RsMemSize", RsMemSize);
  bool square = true;
  // Each row must have as many entries as there are rows. An empty table counts as square and is
  // caught by the row minimum below.
  for (const auto& row : VecBypassTable) square = square && row.size() == VecBypassTable.size();
  if (!square) return aux::Error::Of("FATAL: VecBypassTable is not square");
  if (static_cast<int64_t>(VecBypassTable.size()) < NUM_VEC_BYPASS_CLASSES) {
    return aux::Error::Of("FATAL: VecBypassTable has fewer than 9 rows");
  }
  if (MachineWidth > MAX_MACHINE_WIDTH) {
    return aux::Error::Of("FATAL: MachineWidth must be at most " + std::to_string(MAX_MACHINE_WIDTH) + ", is " +
                          std::to_string(MachineWidth));
  }
  // A new latency knob has to be added to the struct, to knobBinder and to this list to be both
  // read and bounded.
  const std::pair<const char*, int64_t> cycles[] = {
      {"MinimalSreadyToDispatchTime", MinimalSreadyToDispatchTime},
      {"MinimalLoadAllocToDispatchTime", MinimalLoadAllocToDispatchTime},
      {"MinimalStoreAddressAllocToDispatchTime", MinimalStoreAddressAllocToDispatchTime},
      {"MinimalAllocToDispatchTime", MinimalAllocToDispatchTime},
      {"MinimalWritebackToRetireTime", MinimalWritebackToRetireTime},
      {"RetirePostRetireDelay", RetirePostRetireDelay},
      {"UOP_LOAD_LATENCY", UOP_LOAD_LATENCY},
      {"UOP_LOAD_2_LATENCY", UOP_LOAD_2_LATENCY},
      {"UOP_LOAD128_LATENCY", UOP_LOAD128_LATENCY},
      {"UOP_LOAD256_LATENCY", UOP_LOAD256_LATENCY},
      {"UOP_LOADX87_LATENCY", UOP_LOADX87_LATENCY},
      {"UOP_LOAD512_LATENCY", UOP_LOAD512_LATENCY},
      {"UOP_STORE_ADDR_LATENCY", UOP_STORE_ADDR_LATENCY},
      {"UOP_STORE128_ADDR_LATENCY", UOP_STORE128_ADDR_LATENCY},
      {"UOP_STORE256_ADDR_LATENCY", UOP_STORE256_ADDR_LATENCY},
      {"UOP_STORE512_ADDR_LATENCY", UOP_STORE512_ADDR_LATENCY},
      {"UOP_LOAD_AND_STORE_ADDR_LATENCY", UOP_LOAD_AND_STORE_ADDR_LATENCY},
      {"UOP_STORE_DATA_LATENCY", UOP_STORE_DATA_LATENCY},
      {"UOP_STORE128_DATA_LATENCY", UOP_STORE128_DATA_LATENCY},
      {"UOP_STORE256_DATA_LATENCY", UOP_STORE256_DATA_LATENCY},
      {"UOP_STORE512_DATA_LATENCY", UOP_STORE512_DATA_LATENCY},
      {"UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_LOAD", UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_LOAD},
      {"UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_STORE", UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_STORE},
  };
  for (const auto& [name, value] : cycles) {
    if (aux::Error error = checkCycles(name, value)) return error;
  }
  // Runs only once the table is square and has at least 9 rows. The message names the entry, e.g.
  // VecBypassTable[3][5].
  for (size_t row = 0; row < VecBypassTable.size(); ++row) {
    for (size_t column = 0; column < VecBypassTable[row].size(); ++column) {
      const std::string name = "VecBypassTable[" + std::to_string(row) + "][" + std::to_string(column) + "]";
      if (aux::Error error = checkCycles(name, VecBypassTable[row][column])) return error;
    }
  }
  return {};
}

// Parses the whole document and both blocks before touching archKnobs, so a failure at any step
// keeps the previous knobs. It does not run initValues or checkValues itself.
aux::Error SetupFromJSON(std::string_view plainDocument, std::string_view modelName) {
  ModelName = std::string(modelName);
  std::map<std::string, platform::Json> blocks;
  platform::JsonBinder documentBinder;
  // Each block is copied into blocks under its model name. A null ArchKnobs yields no blocks, so
  // the "default" lookup fails later. A non-object value is refused with the field named.
  documentBinder.BindWith("ArchKnobs", [&blocks](const platform::Json& value, const std::string& field) -> std::string {
    if (value.is_null()) return {};
    if (!value.is_object()) return platform::WrongKind(value, field, "an object of model blocks");
    for (const auto& [name, block] : value.items()) blocks[name] = block;
    return {};
  });
  if (std::string reason = documentBinder.ReadText(plainDocument); !reason.empty()) {
    return aux::Error::Of("JSON Parse Error:" + reason);
  }
  // A fresh set for each call: a knob that no block names stays at the struct default, not at a
  // value from an earlier call.
  ArchKnobs knobs;
  if (std::string reason = readBlock(blocks, "default", knobs); !reason.empty()) {
    return aux::Error::Of("JSON Parse Error:" + reason);
  }
  // Read into the same struct after the default, so model keys override it. Asking for the model
  // "default" reads that block twice.
  if (std::string reason = readBlock(blocks, modelName, knobs); !reason.empty()) {
    return aux::Error::Of("JSON Parse Error:" + reason);
  }
  archKnobs = std::move(knobs);
  return {};
}

}  // namespace tolm::arch
