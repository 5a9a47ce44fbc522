#pragma once
#include "platform/Processes.h"

// The tool-help snapshot of the machine's processes, its functions looked up in kernel32 at run time.
class Win32Processes : public IProcessList {
public:
    std::optional<std::vector<std::string>> SnapshotExeFiles() override;
};
