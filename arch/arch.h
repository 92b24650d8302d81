// Machine-model knobs, read from the model's block of the configuration document over its
// "default" block.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "infra/auxiliary/auxiliary.h"

namespace tolm::arch {

inline constexpr int64_t MAX_NUM_OF_PORTS = 25;
// The report lays out ports 0 to 7 and load units 0 and 1.
inline constexpr int64_t MIN_NUM_OF_PORTS = 8;
inline constexpr int64_t MIN_NUM_LOAD_UNITS = 2;
// Bypass classes 0 to 8 index the bypass table.
inline constexpr int64_t NUM_VEC_BYPASS_CLASSES = 9;
// The largest latency, delay or bypass figure a model may give, in cycles. The slowest event a model
// describes, a load that misses every cache, takes a few hundred cycles; a larger figure describes no
// machine, and since every iteration can wait it out, delays of millions of cycles make a run of
// MaxLoopCount iterations practically endless. Within this bound the figures the simulation adds up
// (the cycle limit, the cycle of each state change) stay far inside 64 bits. Negative figures would
// move events into the past and are refused too.
inline constexpr int64_t MAX_KNOB_CYCLES = 1000;
// The widest issue a model may give: no machine issues more than a few uops a cycle, and the back
// end's issue credit adds the width to itself.
inline constexpr int64_t MAX_MACHINE_WIDTH = 1000;
// The most entries a reservation station, the vector register file or the load buffer may have.
// Machines have a few hundred at most; the fragments in flight, and with them each cycle's work and
// the memory of a run, grow with these sizes, so sizes of millions make a big block run for hours.
inline constexpr int64_t MAX_STRUCTURE_SIZE = 1024;

struct ArchKnobs {
  std::string ZanArch;
  int64_t MachineWidth = 0;
  int64_t RsSize = 0;
  int64_t RsMemSize = 0;
  bool RsMemEnable = false;
  int64_t VecPrfSize = 0;
  int64_t LBArraySize = 0;
  int64_t RetirePostRetireDelay = 0;
  int64_t NumOfPorts = 0;
  int64_t NumLoadUnits = 0;
  int64_t MinimalSreadyToDispatchTime = 0;
  int64_t MinimalLoadAllocToDispatchTime = 0;
  int64_t MinimalStoreAddressAllocToDispatchTime = 0;
  int64_t MinimalAllocToDispatchTime = 0;
  int64_t MinimalWritebackToRetireTime = 0;
  std::vector<int64_t> LoadPorts;
  std::vector<int64_t> StoreAddressPorts;
  std::vector<int64_t> StoreComplexAddressPorts;
  std::vector<int64_t> StoreDataPorts;
  bool ExtraCycleToMS = false;
  bool GatherFSM = false;
  bool AvxSsePenaltyByRegStates = false;
  bool ApplyGatherOverheadDirectly = false;
  bool VecBypass = false;
  int64_t UOP_LOAD_LATENCY = 0;
  int64_t UOP_LOAD_2_LATENCY = 0;
  int64_t UOP_LOAD128_LATENCY = 0;
  int64_t UOP_LOAD256_LATENCY = 0;
  int64_t UOP_LOADX87_LATENCY = 0;
  int64_t UOP_LOAD512_LATENCY = 0;
  int64_t UOP_STORE_ADDR_LATENCY = 0;
  int64_t UOP_STORE128_ADDR_LATENCY = 0;
  int64_t UOP_STORE256_ADDR_LATENCY = 0;
  int64_t UOP_STORE512_ADDR_LATENCY = 0;
  int64_t UOP_LOAD_AND_STORE_ADDR_LATENCY = 0;
  int64_t UOP_STORE_DATA_LATENCY = 0;
  int64_t UOP_STORE128_DATA_LATENCY = 0;
  int64_t UOP_STORE256_DATA_LATENCY = 0;
  int64_t UOP_STORE512_DATA_LATENCY = 0;
  int64_t UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_LOAD = 0;
  int64_t UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_STORE = 0;
  std::vector<std::vector<int64_t>> VecBypassTable;

  // A memory reservation station exists whenever RsMemSize is not -1.
  void initValues();
  // The first knob value the simulation or the report cannot work with, as a "FATAL: ..." error.
  aux::Error checkValues() const;
};

extern ArchKnobs archKnobs;
// The selected model name, as given on the command line.
extern std::string ModelName;

// Keeps the model name and fills archKnobs from the "default" block of ArchKnobs, then from the
// model's block. The error text starts with "JSON Parse Error:".
aux::Error SetupFromJSON(std::string_view plainDocument, std::string_view modelName);

}  // namespace tolm::arch
