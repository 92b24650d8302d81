// Stand-ins for stages that other parts of the library provide. Each keeps the decode entry
// linkable and sound until its real definition lands: the lookup finds no template, so every
// decode past the length decoder ends with GENERAL_ERROR. Delete a stand-in when its real
// definition arrives (the link reports the duplicate).
#include "engine_links.h"

uint32_t zan_decoded_inst_get_attribute(const zan_decoded_inst_s*, uint32_t) { return 0; }
uint32_t zan_decoded_inst_get_extension(const zan_decoded_inst_s*) { return 0; }
uint32_t zan_decoded_inst_isa_set_number(const zan_decoded_inst_s*) { return 0; }
uint32_t zan_decoded_inst_allowed_on_chip(const zan_decoded_inst_s*, uint32_t) { return 0; }
