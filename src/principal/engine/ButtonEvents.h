#pragma once
// A press or a release of a mouse button, as each delivery path spells it.
#include "platform/Types.h"
#include "principal/engine/ClickButton.h"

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
};

inline constexpr MouseButton LeftButton{
    {MouseEventFlag::Absolute | MouseEventFlag::LeftDown, Msg::LButtonDown, MouseKey::LButton, true},
    {MouseEventFlag::Absolute | MouseEventFlag::LeftUp, Msg::LButtonUp, MouseKey::LButton, false}};

inline constexpr MouseButton RightButton{
    {MouseEventFlag::Absolute | MouseEventFlag::RightDown, Msg::RButtonDown, MouseKey::RButton, true},
    {MouseEventFlag::Absolute | MouseEventFlag::RightUp, Msg::RButtonUp, MouseKey::RButton, false}};

// The events of a run's button; only asked for a run that has one.
inline const MouseButton& EventsOf(ClickButton button) {
    return button == ClickButton::Right ? RightButton : LeftButton;
}
