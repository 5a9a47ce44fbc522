#pragma once
#include <optional>
#include <string>
#include <vector>

// The running processes of the machine.
class IProcessList {
public:
    virtual ~IProcessList() = default;
    // The executable file of each process, in snapshot order; nullopt when no snapshot can be taken.
    virtual std::optional<std::vector<std::string>> SnapshotExeFiles() = 0;
};
