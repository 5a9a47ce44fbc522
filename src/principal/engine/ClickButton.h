#pragma once
// Which mouse button a run clicks: none while no run is active.
#include <string_view>

enum class ClickButton { None, Left, Right, Middle };

// The run names the hotkeys and the stops use: "left", "right", "middle", and the empty name for none.
// The names are compared exactly; no caller passes any other.
[[nodiscard]] inline ClickButton ClickButtonNamed(std::string_view name) {
    if (name == "left")
        return ClickButton::Left;
    if (name == "right")
        return ClickButton::Right;
    if (name == "middle")
        return ClickButton::Middle;
    return ClickButton::None;
}
