// Template lookup: encoding space and map pick a finder array, the nominal opcode a finder, and the
// finder turns its pattern key into a template index.
#include "internal/template_lookup.h"

#include <iterator>

uint32_t zan_empty_finder(const zan_decoded_inst_s*) { return 0; }

uint32_t zan_find_template_index(const zan_decoded_inst_s* d) {
  const zan_operand_storage_s* o = &d->_operands;
  const uint32_t space = zan_storage_get_vexvalid(o);
  const uint32_t map = zan_storage_get_map(o);
  // The length decoder keeps vexvalid within 0-3; the test costs nothing and keeps a hand-made
  // record from reading outside the array.
  if (space >= std::size(zan_finder_arrays) || map >= std::size(zan_finder_arrays[0])) return 0;
  const zan_finder_fn* array = zan_finder_arrays[space][map];
  if (array == nullptr) return 0;
  const zan_finder_fn finder = array[zan_storage_get_nominal_opcode(o) & 0xFF];
  return finder == nullptr ? 0 : finder(d);
}

void zan_set_template(zan_decoded_inst_s* d, const zan_inst_s* t) {
  d->_inst = t;
  zan_storage_set_iclass(&d->_operands, zan_inst_iclass(t));
}

void zan_find_inst(zan_decoded_inst_s* d) {
  uint32_t index = zan_find_template_index(d);
  if (index >= std::size(zan_template_table)) index = 0;
  zan_set_template(d, &zan_template_table[index]);
}
