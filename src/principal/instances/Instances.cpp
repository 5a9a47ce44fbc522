#include "principal/instances/Instances.h"

namespace {
// Only a-z: the comparison must not depend on the locale or the code page.
std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string FilePart(const std::string& path) {
    const auto separator = path.find_last_of("\\:");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}
} // namespace

TInstanceCount CountInstances(IProcessList& processes, const std::string& fileName, std::int32_t limit) {
    TInstanceCount result;
    const auto exeFiles = processes.SnapshotExeFiles();
    if (!exeFiles)
        return result;
    const std::string wanted = UpperAscii(fileName);
    for (const std::string& exeFile : *exeFiles) {
        if (UpperAscii(FilePart(exeFile)) != wanted && UpperAscii(exeFile) != wanted)
            continue;
        ++result.Count;
        if (result.Count >= 2)
            result.Found = true;
        if (result.Count > limit)
            break;
    }
    return result;
}
