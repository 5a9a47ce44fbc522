#pragma once
#include <cstdint>

// Blocks the calling thread for ms milliseconds, to the millisecond: Sleep may last a whole 15.6 ms
// system tick longer than asked.
void PreciseWait(std::uint32_t ms);
