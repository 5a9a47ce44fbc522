#pragma once
// Windows paths compared as the file system sees them, component by component.
#include <string>

// Whether path names something inside folder, at any depth. Components are separated by backslashes or
// slashes and compared whole, ignoring the case of a-z; "C:\Program Files (x86)" is not inside
// "C:\Program Files". A path with "." or ".." components, or another spelling the comparison cannot
// see through (a short 8.3 name, non-ASCII letters in another case), counts as outside.
bool InsideFolder(const std::string& path, const std::string& folder);
