#pragma once
// Sleeps of a fraction of a millisecond, where the system keeps them. Wine does, to a tenth of a
// millisecond and without asking its server; Windows ends every sleep on its timer tick (1 to 15.6 ms),
// where the last stretch before a deadline must be waited out awake instead. Which is the case is found
// by timing a few short sleeps, once for the process.
#include <cstdint>

// True when short sleeps end close to when they were asked to; the first call decides, in a few tenths of
// a millisecond, or in up to one tick on a system that rounds them.
bool FineSleepsKept();

// Sleeps about that many performance-counter ticks; only where FineSleepsKept().
void FineSleep(std::int64_t ticks);
