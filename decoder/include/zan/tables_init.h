// One-time start-up fill of the decoder's tables. zan_tables_init() must have run before the
// first decode or query; later calls do nothing. Not safe to race: call it on the start-up path.
#pragma once

void zan_tables_init();
