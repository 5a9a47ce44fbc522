#include "platform/FolderPaths.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::string> Components(const std::string& path) {
    std::vector<std::string> components;
    std::string current;
    for (char c : path + '\\') {
        if (c != '\\' && c != '/') {
            current += c;
        } else if (!current.empty()) {
            components.push_back(std::move(current));
            current.clear();
        }
    }
    return components;
}

bool SameName(const std::string& a, const std::string& b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

bool InsideFolder(const std::string& path, const std::string& folder) {
    const std::vector<std::string> inner = Components(path);
    const std::vector<std::string> outer = Components(folder);
    if (outer.empty() || inner.size() <= outer.size())
        return false;
    if (std::any_of(inner.begin(), inner.end(), [](const std::string& c) { return c == "." || c == ".."; }))
        return false;
    return std::equal(outer.begin(), outer.end(), inner.begin(), SameName);
}
