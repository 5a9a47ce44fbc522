#include "platform/PastedText.h"

std::string TypeablePart(TEdit& field, std::string_view pasted, std::size_t kept) {
    const std::size_t limit =
        field.MaxLength > 0 ? static_cast<std::size_t>(field.MaxLength) : std::string::npos;
    const std::size_t room = kept < limit ? limit - kept : 0;
    std::string part;
    for (const char ch : pasted) {
        if (part.size() >= room)
            break;
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            continue;
        if (const char typed = field.KeyPress(ch))
            part += typed;
    }
    return part;
}
