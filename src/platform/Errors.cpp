#include "platform/Errors.h"

std::string WithArgument(const std::string& pattern, const std::string& arg) {
    std::string text = pattern;
    if (auto at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, arg);
    return text;
}
