#pragma once
#include "platform/Types.h"

#include <cstdint>

// System-wide hotkeys registered for a window under an identifier.
class IHotKeySystem {
public:
    virtual ~IHotKeySystem() = default;
    // False when the system refuses.
    [[nodiscard]] virtual bool Register(WindowHandle window, int id, std::uint32_t modFlags,
                                        std::uint32_t virtualKey) = 0;
    virtual void Unregister(WindowHandle window, int id) = 0;
    // Asked at each hotkey message: true when it is the repetition of a key held down since the last
    // message of that hotkey, which the system sends where it does not hold repetitions back itself.
    [[nodiscard]] virtual bool Repeated(WindowHandle window, int id) = 0;
};
