#pragma once
#include <string>
#include <vector>

// The Program Files folders as the system gives them to this process (a 32-bit process on 64-bit
// Windows is told the x86 one twice), in UTF-8. Bound at the first use: shell32 and ole32 are loaded
// only for this.
std::vector<std::string> ProgramFilesFolders();
