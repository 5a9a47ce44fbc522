#include "platform/RegistryText.h"

std::u16string WideRegistryText(const std::vector<std::uint8_t>& bytes) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto unit = static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8); // little-endian
        if (unit == u'\0')
            break;
        text += unit;
    }
    return text;
}
