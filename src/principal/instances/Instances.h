#pragma once
// Counting the running copies of the program by their executable file name.
#include "platform/Processes.h"

#include <cstdint>
#include <string>

struct TInstanceCount {
    bool Found = false;     // at least two matching processes
    std::int32_t Count = 0; // matches seen before the enumeration ended
};

// Matches the file part of each process's executable (or its whole text) against fileName, ignoring the
// case of a-z only. Stops once Count exceeds limit. No snapshot counts nothing.
TInstanceCount CountInstances(IProcessList& processes, const std::string& fileName, std::int32_t limit);
