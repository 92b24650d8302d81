#pragma once
// Template lookup: the finder arrays by encoding space and map, the finder kinds' table rows, and the
// dispatcher the decode entry calls once the length decoder and the effective sizes have run.
#include <cstdint>

#include "internal/templates.h"
#include "zan/record.h"

// A template finder: builds its pattern key from the record and answers with a template index,
// 0 when no template matches.
typedef uint32_t (*zan_finder_fn)(const zan_decoded_inst_s*);

struct zan_key_row {
  uint32_t key;
  uint32_t template_index;
};

struct zan_bucket_entry {
  uint64_t key;  // the bucket's largest key, 0 in an empty one; nothing reads it
  zan_finder_fn finder;
};

// [vexvalid][map]: 256 finder slots by nominal opcode, or null when the map has no array there.
extern const zan_finder_fn* const zan_finder_arrays[4][11];

// Bucket of a key in a two-level table of m buckets: the low 32 bits of key x 0x9E3779B9, scaled
// to m by a 64-bit product and a shift.
inline uint32_t zan_bucket_of(uint64_t key, uint32_t m) {
  const uint64_t h = (key * 0x9E3779B9ull) & 0xFFFFFFFFull;
  return static_cast<uint32_t>((h * m) >> 32);
}

// The finder of every empty bucket of a two-level table.
uint32_t zan_empty_finder(const zan_decoded_inst_s* d);

// Template index of the record: 0 when no finder array, slot or stored key matches.
uint32_t zan_find_template_index(const zan_decoded_inst_s* d);
// Stores the template in _inst and its iclass in the `iclass` field.
void zan_set_template(zan_decoded_inst_s* d, const zan_inst_s* t);
// The lookup of a decode: zan_find_template_index, then zan_set_template with that row (row 0, the
// invalid template, when nothing matched).
void zan_find_inst(zan_decoded_inst_s* d);
