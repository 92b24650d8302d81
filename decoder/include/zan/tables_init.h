// One-time start-up fill of the decoder's tables. The first decode or query that reads them runs
// it by itself; calling zan_tables_init() on the start-up path only moves that cost there. Later
// calls do nothing, cheaply. Safe to call, and to decode for the first time, from several threads
// at once: each returns once the tables are whole.
#pragma once

void zan_tables_init();
