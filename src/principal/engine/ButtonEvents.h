#pragma once
// A press or a release of a mouse button, as each delivery path spells it.
#include "platform/Types.h"
#include "principal/engine/RunKind.h"

#include <cstdint>

struct ButtonEvent {
    std::uint32_t inputFlags; // the synthesized event
    std::uint32_t message;    // the button message
    std::uint32_t wParam;     // the same for press and release
    bool press;
};

struct MouseButton {
    ButtonEvent down;
    ButtonEvent up;
    // The message the system makes of a quick second press for a window whose class asks for it.
    std::uint32_t doubleClickMessage;
};

inline constexpr MouseButton LeftButton{
    {MouseEventFlag::Absolute | MouseEventFlag::LeftDown, Msg::LButtonDown, MouseKey::LButton, true},
    {MouseEventFlag::Absolute | MouseEventFlag::LeftUp, Msg::LButtonUp, MouseKey::LButton, false},
    Msg::LButtonDblClk};

inline constexpr MouseButton RightButton{
    {MouseEventFlag::Absolute | MouseEventFlag::RightDown, Msg::RButtonDown, MouseKey::RButton, true},
    {MouseEventFlag::Absolute | MouseEventFlag::RightUp, Msg::RButtonUp, MouseKey::RButton, false},
    Msg::RButtonDblClk};

inline constexpr MouseButton MiddleButton{
    {MouseEventFlag::Absolute | MouseEventFlag::MiddleDown, Msg::MButtonDown, MouseKey::MButton, true},
    {MouseEventFlag::Absolute | MouseEventFlag::MiddleUp, Msg::MButtonUp, MouseKey::MButton, false},
    Msg::MButtonDblClk};

// The button a run of that kind clicks; only asked while a run goes on.
inline const MouseButton& EventsOf(RunKind kind) {
    switch (kind) {
    case RunKind::Right:
        return RightButton;
    case RunKind::Middle:
        return MiddleButton;
    default:
        return LeftButton;
    }
}
